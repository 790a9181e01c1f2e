// The hangar showcase on the generated exploded-view models: parts and plumes per fighter,
// switching, liveries, the staggered explode and the label anchors.
#include "scenes/hangar_showcase.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/scene/visual_nodes.h"
#include "scenes/hangar_showcase_tables.h"
#include "scenes/vfx/engine_exhaust.h"
#include "world/colour.h"

namespace {

constexpr glm::vec2 VIEWPORT{1440.0f, 900.0f};

struct ShowcaseFixture : ::testing::Test {
  engine::Scene scene;
  engine::ModelCache models;
  std::shared_ptr<engine::CameraNode> camera = std::make_shared<engine::CameraNode>("MainCamera");
  std::unique_ptr<HangarShowcase> showcase;

  void SetUp() override {
    scene.root().add_child(camera);
    showcase = std::make_unique<HangarShowcase>(scene.root(), models, engine::Handle<engine::CameraNode>(camera));
  }
  // Activates the showcase and lets one step place the camera and the parts.
  void show(float explode_t) {
    showcase->set_active(true);
    showcase->explode_t = explode_t;
    showcase->exploded = explode_t > 0.0f;
    showcase->tick(0.0, {}, {});
  }
  engine::Node* part(const char* name) const { return showcase->part_nodes.at(name); }
};

float eased(float explode_t, float start, float end) {
  const float p = std::clamp((explode_t - start) / (end - start), 0.0f, 1.0f);
  return 1.0f - std::pow(1.0f - p, 4.0f);
}

TEST_F(ShowcaseFixture, StartsHiddenWithSlotZeroLightsAndRing) {
  engine::Node* root = showcase->root();
  EXPECT_EQ(root->name, "HangarShowcase");
  EXPECT_EQ(root->position, STAGE_ORIGIN);
  EXPECT_FALSE(showcase->is_active());
  EXPECT_FALSE(root->visible);
  ASSERT_NE(showcase->model_root, nullptr);
  EXPECT_EQ(showcase->model_root->name, "ExplodedFighter_0");
  EXPECT_EQ(showcase->model_root->parent()->name, "ShipFlyInHolder");
  ASSERT_NE(showcase->scale_ring, nullptr);
  EXPECT_EQ(showcase->scale_ring->name, "CadReferenceRing");
  EXPECT_EQ(showcase->scale_ring->parent()->name, "ShowcasePivot");
  EXPECT_FALSE(showcase->scale_ring->visible);
  // 96 circle segments and 24 ticks, two points each.
  EXPECT_EQ(showcase->scale_ring->mesh->surface(0).positions.size(), size_t(2 * (96 + 24)));
  for (const char* light : {"HangarKeyLight", "HangarRimLight", "HangarUnderFill"}) {
    engine::Node* found = showcase->studio_lights->find_child(light);
    ASSERT_NE(found, nullptr) << light;
    EXPECT_FALSE(found->cast_shadow) << light;
  }
}

TEST_F(ShowcaseFixture, EveryFighterMountsItsPartsPlumesAndCoreLight) {
  const size_t plume_counts[] = {2, 4, 3};
  for (int slot = 0; slot < SHOWCASE_FIGHTER_COUNT; ++slot) {
    SCOPED_TRACE(slot);
    showcase->select_fighter(Fighter(slot), false);
    EXPECT_EQ(showcase->model_root->name, "ExplodedFighter_" + std::to_string(slot));
    EXPECT_EQ(showcase->part_nodes.size(), EXPLODE_SPEC.size());
    ASSERT_EQ(showcase->exhaust_nodes.size(), plume_counts[slot]);
    const auto& plumes = EXHAUST_ATTACH_BY_FIGHTER[size_t(slot)];
    for (size_t i = 0; i < plumes.size(); ++i) {
      EXPECT_EQ(showcase->exhaust_nodes[i]->name, std::string(plumes[i].part) + "_Exhaust_" + std::to_string(i));
      EXPECT_EQ(showcase->exhaust_nodes[i]->parent()->name, plumes[i].part);
    }
    ASSERT_NE(showcase->core_light, nullptr);
    EXPECT_EQ(showcase->core_light->parent()->name, "Part_FusionCore");
    EXPECT_EQ(showcase->core_light->color, hex_rgb(CORE_LIGHT_COLORS[size_t(slot)]));
    // Exactly one model below the holder: the old one is gone.
    EXPECT_EQ(showcase->model_root->parent()->child_count(), 1u);
    // The fit puts the centre of the model's box on the holder's origin.
    EXPECT_EQ(showcase->model_root->scale, glm::vec3(showcase->hull_scale));
    EXPECT_EQ(showcase->model_root->position, -showcase->hull_center * showcase->hull_scale);
  }
}

TEST_F(ShowcaseFixture, SelectingTheMountedSlotKeepsTheModel) {
  engine::Node* mounted = showcase->model_root;
  showcase->select_fighter(Fighter::Falcon, true);
  EXPECT_EQ(showcase->model_root, mounted);
  showcase->select_fighter(Fighter(7), false);
  EXPECT_EQ(showcase->selected_slot, 2);
}

TEST_F(ShowcaseFixture, PartsTravelOnTheirOwnWindows) {
  showcase->set_exploded(true, true);
  EXPECT_FLOAT_EQ(showcase->explode_t, 1.0f);
  for (const ExplodePart& motion : EXPLODE_SPEC) {
    EXPECT_EQ(part(motion.part)->position, showcase->part_rest_pos.at(motion.part) + motion.offset) << motion.part;
  }
  showcase->explode_t = 0.5f;
  showcase->place_parts();
  struct Case {
    const char* part;
    float expected;
  };
  for (const Case& row :
       {Case{"Part_CoreFuselage", 0.997f}, Case{"Part_FusionCore", 0.81f}, Case{"Part_Nozzle_L", 0.79f}}) {
    const ExplodePart& motion = *std::find_if(EXPLODE_SPEC.begin(), EXPLODE_SPEC.end(),
                                              [&](const ExplodePart& p) { return std::string(p.part) == row.part; });
    const float travelled = glm::length(part(row.part)->position - showcase->part_rest_pos.at(row.part));
    EXPECT_NEAR(travelled / glm::length(motion.offset), row.expected, 0.01f) << row.part;
    EXPECT_NEAR(eased(0.5f, motion.start, motion.end), row.expected, 0.01f) << row.part;
  }
  showcase->set_exploded(false, true);
  for (const ExplodePart& motion : EXPLODE_SPEC) {
    EXPECT_EQ(part(motion.part)->position, showcase->part_rest_pos.at(motion.part)) << motion.part;
  }
  EXPECT_FALSE(part("Part_FusionCore")->visible);
  EXPECT_FALSE(part("Part_InternalCore")->visible);
  EXPECT_FLOAT_EQ(showcase->core_light->energy, 0.0f);
}

TEST_F(ShowcaseFixture, ExplodeEasesBothWaysWithoutJumps) {
  showcase->set_active(true);
  showcase->toggle_exploded();
  showcase->tick(0.2, {}, {});
  EXPECT_NEAR(showcase->explode_t, 0.45f, 1e-5f);
  showcase->toggle_exploded();
  showcase->tick(0.1, {}, {});
  EXPECT_NEAR(showcase->explode_t, 0.225f, 1e-5f);
  showcase->tick(1.0, {}, {});
  EXPECT_FLOAT_EQ(showcase->explode_t, 0.0f);
}

TEST_F(ShowcaseFixture, SwitchingWhileExplodedOpensTheNewModelAtOnce) {
  showcase->set_exploded(true, true);
  showcase->select_fighter(Fighter::Vanguard, true);
  EXPECT_FLOAT_EQ(showcase->explode_t, 1.0f);
  for (const ExplodePart& motion : EXPLODE_SPEC) {
    EXPECT_EQ(part(motion.part)->position, showcase->part_rest_pos.at(motion.part) + motion.offset) << motion.part;
  }
}

const engine::Material* first_material(engine::Node& node) {
  if (auto* mesh = node.as<engine::MeshInstanceNode>(); mesh && mesh->surface_count() > 0) {
    return mesh->active_material(0).get();
  }
  for (const auto& child : node.children()) {
    if (const engine::Material* found = first_material(*child)) return found;
  }
  return nullptr;
}

TEST_F(ShowcaseFixture, LiveryRecoloursTheHullButNotTheCoreOrPlumes) {
  engine::Node* core = part("Part_FusionCore");
  engine::Node* wing = part("Part_Wing_L");
  const engine::Material* core_before = first_material(*core);
  const engine::Material* wing_before = first_material(*wing);
  ASSERT_NE(wing_before, nullptr);
  std::vector<std::shared_ptr<engine::Material>> plume_looks;
  for (EngineExhaust* plume : showcase->exhaust_nodes) plume_looks.push_back(plume->material_override);
  showcase->apply_livery(3);  // clamped to 2
  ASSERT_NE(core_before, nullptr);
  EXPECT_EQ(first_material(*core), core_before);
  EXPECT_NE(first_material(*wing), wing_before);
  EXPECT_EQ(showcase->core_light->color, hex_rgb("ffbe46"));
  auto* key = showcase->studio_lights->find_child("HangarKeyLight")->as<engine::OmniLightNode>();
  EXPECT_EQ(key->color, hex_rgb("fff2cc"));
  EXPECT_FLOAT_EQ(key->energy, 3.45f * STUDIO_ENERGY_SCALE);
  for (size_t i = 0; i < plume_looks.size(); ++i) {
    EXPECT_EQ(showcase->exhaust_nodes[i]->material_override, plume_looks[i]);
  }

  // A new model takes the current livery at once; livery 0 brings the authored look back.
  showcase->select_fighter(Fighter::Aegis, false);
  EXPECT_EQ(showcase->core_light->color, hex_rgb("ffbe46"));
  const engine::Material* painted = first_material(*part("Part_Wing_L"));
  showcase->apply_livery(0);
  EXPECT_NE(first_material(*part("Part_Wing_L")), painted);
  EXPECT_EQ(showcase->core_light->color, hex_rgb(CORE_LIGHT_COLORS[2]));
  EXPECT_FLOAT_EQ(key->energy, 2.85f * STUDIO_ENERGY_SCALE);
}

TEST_F(ShowcaseFixture, CalloutsAppearFromTheThresholdAndFadeIn) {
  show(0.2f);
  EXPECT_TRUE(showcase->get_callout_items(camera.get(), VIEWPORT).empty());
  show(0.22f);
  auto items = showcase->get_callout_items(camera.get(), VIEWPORT);
  ASSERT_EQ(items.size(), 6u);
  const char* codes[] = {"01", "02", "03", "04", "05", "06"};
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].code, codes[i]);
    EXPECT_FLOAT_EQ(items[i].alpha, 0.0f);
  }
  EXPECT_EQ(items[0].title, "偏振座舱盖");
  show(0.445f);
  items = showcase->get_callout_items(camera.get(), VIEWPORT);
  ASSERT_FALSE(items.empty());
  EXPECT_NEAR(items[0].alpha, 0.5f, 1e-5f);
  EXPECT_TRUE(showcase->get_callout_items(nullptr, VIEWPORT).empty());
  showcase->set_active(false);
  EXPECT_TRUE(showcase->get_callout_items(camera.get(), VIEWPORT).empty());
}

TEST_F(ShowcaseFixture, MirroredCalloutsTakeThePartFartherOutOnScreen) {
  show(1.0f);
  const glm::vec2 centre = camera->unproject_position(STAGE_ORIGIN, VIEWPORT);
  const auto items = showcase->get_callout_items(camera.get(), VIEWPORT);
  const CalloutDef& wing = CALLOUT_DEFS_BY_FIGHTER[0][3];
  const auto anchor = [&](const PartPoint& point) {
    return camera->unproject_position(part(point.part)->to_global(point.offset), VIEWPORT);
  };
  const glm::vec2 main = anchor(wing.main), alternate = anchor(wing.alternate);
  const glm::vec2 expected =
      glm::dot(alternate - centre, alternate - centre) > glm::dot(main - centre, main - centre) ? alternate : main;
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[3].screen, expected);
}

TEST_F(ShowcaseFixture, ActiveShowcaseAimsTheCameraAtTheStage) {
  show(0.0f);
  // The default three-quarter view from the front left, the model right of centre.
  EXPECT_NEAR(camera->position.x, -5.11f, 0.05f);
  EXPECT_NEAR(camera->position.y, 52.51f, 0.1f);
  EXPECT_NEAR(camera->position.z, -9.91f, 0.05f);
  EXPECT_FLOAT_EQ(camera->fov_degrees, 34.0f);
  const glm::vec2 stage = camera->unproject_position(STAGE_ORIGIN, VIEWPORT);
  EXPECT_GT(stage.x, VIEWPORT.x * 0.5f);
}

}  // namespace
