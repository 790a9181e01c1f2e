// Contact sheets of the generated models: each model is loaded through engine/model, placed as
// the game places it (hostiles and bosses turned to face the player, the ring boss laid flat,
// the trident squashed), lit by the game's key and rim lights and seen from the chase camera's
// angle. Writes contact_sheet_<family>.png into the build folder; look at them. Each tile must
// show its model against the background.
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/paths.h"
#include "engine/model/model.h"
#include "engine/render/renderer.h"
#include "tests/assets/asset_contract.h"

namespace {

using namespace engine;

constexpr int TILE_WIDTH = 480, TILE_HEIGHT = 320, COLUMNS = 4;
constexpr float PI = 3.14159265f;
const glm::vec3 BACKGROUND{0.03f, 0.035f, 0.06f};

struct Placement {
  std::string asset;
  glm::vec3 turn{0.0f};  // Euler radians of the fitted model inside its root, as spawning sets it
  glm::vec3 stretch{1.0f};
  bool faces_player = true;  // hostiles are turned π about y; the player's fighters are not
  bool exploded = false;     // the showcase's parts moved to their fully open places
};

struct Family {
  std::string name;
  std::vector<Placement> models;
};

std::vector<Family> families() {
  return {
      {"fighters",
       {{"falcon_interceptor", {}, glm::vec3(1.0f), false},
        {"vanguard_assault", {}, glm::vec3(1.0f), false},
        {"aegis_escort", {}, glm::vec3(1.0f), false},
        {"falcon_interceptor_exploded", {}, glm::vec3(1.0f), false, true},
        {"vanguard_assault_exploded", {}, glm::vec3(1.0f), false, true},
        {"aegis_escort_exploded", {}, glm::vec3(1.0f), false, true}}},
      {"hostiles",
       {{"enemy_razor"},
        {"enemy_flanker_k12"},
        {"enemy_bastion"},
        {"enemy_escort_e07"},
        {"enemy_drone_v04"},
        {"enemy_elite_aegis"},
        {"enemy_shield_pod"}}},
      {"bosses",
       {{"boss_rift"},
        {"boss_kronos", {PI * 0.5f, 0.0f, 0.0f}},
        {"boss_trident", {}, {1.0f, 0.62f, 1.0f}},
        {"boss_neptune"},
        {"rift_turret"}}},
      {"rocks",
       {{"hazard_asteroid_a"},
        {"hazard_asteroid_b"},
        {"hazard_asteroid_c"},
        {"hazard_ice_a"},
        {"hazard_ice_b"},
        {"hazard_crystal_a"},
        {"hazard_crystal_b"},
        {"satelliteDish_detailed"}}},
  };
}

std::vector<uint8_t> read_window(int width, int height) {
  std::vector<uint8_t> rows(size_t(width) * size_t(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  std::vector<uint8_t> top_first(rows.size());
  for (int y = 0; y < height; ++y) {
    std::copy_n(&rows[size_t(height - 1 - y) * size_t(width) * 4], size_t(width) * 4,
                &top_first[size_t(y) * size_t(width) * 4]);
  }
  return top_first;
}

// The stage every model stands on: the game's key and rim lights and a dark space background.
struct Stage {
  Scene scene;
  CameraNode* camera = nullptr;
  Node* holder = nullptr;

  Stage() {
    Node& root = scene.root();
    auto environment = std::make_shared<Environment>();
    environment->background_color = BACKGROUND;
    environment->ambient_color = {0.4f, 0.45f, 0.55f};
    environment->ambient_energy = 0.45f;
    environment->glow_enabled = true;
    root.add_child(std::make_shared<EnvironmentNode>("SpaceEnvironment", environment));
    auto* key = root.add_child(std::make_shared<DirectionalLightNode>("KeyLight"));
    key->rotation = glm::radians(glm::vec3(-30.0f, -35.0f, 0.0f));
    key->color = {1.0f, 0.96f, 0.89f};
    key->energy = 1.65f;
    auto* rim = root.add_child(std::make_shared<DirectionalLightNode>("RimLight"));
    rim->rotation = glm::radians(glm::vec3(20.0f, 150.0f, 0.0f));
    rim->color = {0.46f, 0.84f, 1.0f};
    rim->energy = 0.95f;
    camera = root.add_child(std::make_shared<CameraNode>("MainCamera"));
    camera->fov_degrees = 38.0f;
    holder = root.add_child(std::make_shared<Node>("Holder"));
  }

  // Mounts one model like the game's loader does (fitted to 4 m, centred, then turned), and aims
  // the camera along the chase camera's line of sight so the model fills the tile.
  bool mount(const Placement& placement) {
    for (const auto& child : std::vector<std::shared_ptr<Node>>(holder->children())) child->free_now();
    auto model = Model::load(resource_path("assets/" + placement.asset + ".glb"));
    if (!model || model->empty()) return false;
    auto instance = model->instantiate();
    if (placement.exploded) {
      for (const ExplodedPart& part : exploded_parts()) {
        if (Node* found = instance->find_descendant(part.name)) found->position += part.travel;
      }
    }
    const Aabb box = subtree_bounds(*instance);
    const glm::vec3 size = box.size;
    const float factor = 4.0f / std::max(0.01f, std::max({size.x, size.y, size.z}));
    instance->scale = glm::vec3(factor);
    instance->position = -(box.position + box.size * 0.5f) * factor;
    Node* placed = holder->add_child(instance);
    placed->rotation = placement.turn;
    placed->scale *= placement.stretch;
    holder->rotation = {0.0f, placement.faces_player ? PI : 0.0f, 0.0f};
    const glm::vec3 sight = glm::normalize(glm::vec3(0.0f, 20.5f, 46.0f));
    camera->position = sight * 7.2f;
    camera->look_at(glm::vec3(0.0f));
    return true;
  }
};

class ContactSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    PlatformFlags flags;
    app_ = App::open({.width = TILE_WIDTH, .height = TILE_HEIGHT, .msaa_samples = 0}, flags);
    unsetenv("SDL_VIDEODRIVER");
    if (!app_->has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
  }
  std::unique_ptr<App> app_;
};

// Share of a tile's pixels that differ clearly from the background.
float covered_share(const std::vector<uint8_t>& tile) {
  size_t covered = 0;
  for (size_t i = 0; i + 3 < tile.size(); i += 4) {
    glm::vec3 c(tile[i], tile[i + 1], tile[i + 2]);
    if (glm::length(c / 255.0f - BACKGROUND) > 0.08f) ++covered;
  }
  return float(covered) / float(tile.size() / 4);
}

TEST_F(ContactSheet, EveryModelDrawsLitFromTheChaseCamera) {
  Renderer renderer({.msaa_samples = 4, .resolution_scale = 1.0f, .shadows = false});
  ASSERT_TRUE(renderer.ok());
  for (const Family& family : families()) {
    const int rows = int(family.models.size() + COLUMNS - 1) / COLUMNS;
    const int sheet_width = TILE_WIDTH * COLUMNS, sheet_height = TILE_HEIGHT * rows;
    std::vector<uint8_t> sheet(size_t(sheet_width) * size_t(sheet_height) * 4, 255);
    for (size_t p = 0; p < sheet.size(); p += 4) {
      for (int c = 0; c < 3; ++c) sheet[p + size_t(c)] = uint8_t(BACKGROUND[c] * 255.0f);
    }
    for (size_t i = 0; i < family.models.size(); ++i) {
      Stage stage;
      ASSERT_TRUE(stage.mount(family.models[i])) << family.models[i].asset;
      renderer.draw(stage.scene.root(), *stage.camera, TILE_WIDTH, TILE_HEIGHT);
      EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
      const std::vector<uint8_t> tile = read_window(TILE_WIDTH, TILE_HEIGHT);
      EXPECT_GT(covered_share(tile), 0.02f) << family.models[i].asset << " hardly shows";
      const int ox = int(i % COLUMNS) * TILE_WIDTH, oy = int(i / COLUMNS) * TILE_HEIGHT;
      for (int y = 0; y < TILE_HEIGHT; ++y) {
        std::copy_n(&tile[size_t(y) * TILE_WIDTH * 4], size_t(TILE_WIDTH) * 4,
                    &sheet[(size_t(oy + y) * size_t(sheet_width) + size_t(ox)) * 4]);
      }
    }
    for (const auto& error : renderer.shader_errors()) ADD_FAILURE() << error;
    const std::string file = "contact_sheet_" + family.name + ".png";
    EXPECT_TRUE(stbi_write_png(file.c_str(), sheet_width, sheet_height, 4, sheet.data(), sheet_width * 4)) << file;
  }
}

}  // namespace
