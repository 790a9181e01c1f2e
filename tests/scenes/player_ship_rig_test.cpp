#include "scenes/player_ship_rig.h"

#include <gtest/gtest.h>

#include "engine/mesh/primitives.h"
#include "scenes/vfx/engine_exhaust.h"
#include "scenes/vfx/muzzle_flash.h"
#include "world/colour.h"

namespace {

std::shared_ptr<engine::Node> socket(const char* name, glm::vec3 at) {
  auto node = std::make_shared<engine::Node>(name);
  node->position = at;
  return node;
}

// The material name and albedo are what the livery rule classifies by. Each call makes a new mesh
// and material, so no two parts share paint.
std::shared_ptr<engine::MeshInstanceNode> painted_mesh(const char* name, const char* material_name, glm::vec3 albedo) {
  auto mesh = engine::make_box({.size = {2.0f, 1.0f, 4.0f}});
  auto material = std::make_shared<engine::StandardMaterial>();
  material->name = material_name;
  material->albedo_color = glm::vec4(albedo, 1.0f);
  mesh->set_surface_material(0, material);
  return std::make_shared<engine::MeshInstanceNode>(name, mesh);
}

// A 2 x 1 x 4 hull with the sockets asked for.
std::shared_ptr<engine::Node> hull(std::initializer_list<const char*> sockets) {
  auto root = std::make_shared<engine::Node>("fighter");
  root->add_child(painted_mesh("Body", "hull_white", glm::vec3(0.9f)));
  // Sockets step along x at -0.6, -0.2, 0.2 and so on, all at z = 2. None sits at the origin, so a
  // mount at the origin can only mean a missing socket.
  float x = -1.0f;
  for (const char* name : sockets) root->add_child(socket(name, {x += 0.4f, 0.0f, 2.0f}));
  return root;
}

double float_param(const engine::ShaderMaterial& material, const char* name) {
  return std::get<float>(*material.param(name));
}

TEST(PlayerShipRig, PlumesFollowTheSocketsInOrder) {
  PlayerShipRig rig;
  rig.setup_ship(hull({"Engine_L", "Engine_R"}), 3.85f, hex_rgb("cfe6ff"));
  ASSERT_EQ(rig.engines.size(), 2u);

  // A second setup on the same rig must replace the first one's parts. The sockets are listed out
  // of order on purpose: the plumes must come out as L, R, L2, R2, C regardless.
  rig.setup_ship(hull({"Engine_C", "Engine_R2", "Engine_L2", "Engine_R", "Engine_L", "Gun_L", "Gun_R"}), 3.85f,
                 hex_rgb("cfe6ff"));
  ASSERT_EQ(rig.engines.size(), 5u);
  const char* order[] = {"Engine_L_Exhaust", "Engine_R_Exhaust", "Engine_L2_Exhaust", "Engine_R2_Exhaust",
                         "Engine_C_Exhaust"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rig.engines[i]->name, order[i]);
  EXPECT_FLOAT_EQ(rig.engines[2]->scale.x, 0.84f);
  EXPECT_FLOAT_EQ(rig.engines[4]->scale.y, 1.12f);
  // Children in the documented order: hull, plumes, flashes, light.
  EXPECT_EQ(rig.child(0)->name, "HullModel");
  // The hull is child 0, five plumes take 1 to 5, two flashes 6 and 7, and the light 8. A total of
  // nine also shows that nothing from the first setup is left.
  EXPECT_EQ(rig.child(6)->name, "Gun_L_Muzzle");
  EXPECT_EQ(rig.child(8)->name, "AfterburnerLight");
  EXPECT_EQ(rig.child_count(), 9u);
}

TEST(PlayerShipRig, WithoutATintTheAfterburnerIsThePaleDefault) {
  PlayerShipRig rig;
  rig.setup_ship(hull({"Engine_L", "Engine_R"}));
  EXPECT_EQ(rig.afterburner_light->color, hex_rgb("cfe6ff"));
  // Livery 1 recolours the light, so returning to 0 has to bring back the colour chosen at setup.
  rig.apply_livery(1);
  rig.apply_livery(0);
  EXPECT_EQ(rig.afterburner_light->color, hex_rgb("cfe6ff"));
}

TEST(PlayerShipRig, MissingSocketsMountAtTheOrigin) {
  PlayerShipRig rig;
  rig.setup_ship(hull({"Engine_R", "Gun_L"}), 4.0f, glm::vec3(1.0f));
  ASSERT_EQ(rig.engines.size(), 2u);
  // The missing Engine_L still gets a plume, and it keeps its place at index 0, ahead of the one
  // for Engine_R.
  EXPECT_EQ(rig.engines[0]->position, glm::vec3(0.0f));
  EXPECT_NE(rig.engines[1]->position, glm::vec3(0.0f));
  ASSERT_EQ(rig.muzzles.size(), 2u);
  EXPECT_EQ(rig.muzzles[1]->position, glm::vec3(0.0f));
  // A present gun socket's flash sits 0.35 ahead of it, in the rig's frame.
  const glm::vec3 gun = engine::Node::point_between(*rig.find_descendant("Gun_L"), glm::vec3(0.0f), rig);
  EXPECT_NEAR(rig.muzzles[0]->position.z, gun.z - 0.35f, 1e-4f);
}

TEST(PlayerShipRig, HullIsFittedToTheSizeAroundTheOrigin) {
  PlayerShipRig rig;
  rig.setup_ship(hull({}), 3.85f, glm::vec3(1.0f));
  engine::Node* fitted = rig.hull();
  ASSERT_NE(fitted, nullptr);
  // The longest side, 4, sets the scale: 3.85 / 4 = 0.9625.
  EXPECT_NEAR(fitted->scale.x, 3.85f / 4.0f, 1e-4f);
}

TEST(PlayerShipRig, ThrustDrivesPlumeLengthShaderAndLight) {
  PlayerShipRig rig;
  rig.setup_ship(hull({"Engine_L", "Engine_R"}), 3.85f, glm::vec3(1.0f));
  // The first two rows hold the clock at 0, where nothing flickers. In the third the plume's
  // flicker adds 0.03, from 0.65 to 0.68, while the light adds 0.05 * sin(24 * clock), about
  // 0.049. The shader's thrust stays at 0.55, so it follows thrust alone.
  struct Case {
    double thrust, clock, length, shader, light;
  } cases[] = {
      {0.0, 0.0, 0.65, 0.55, 0.45},
      {1.0, 0.0, 1.0, 1.2, 0.75},
      {0.0, 3.14159265 / 56.0, 0.68, 0.55, 0.45 + 0.05 * std::sin(24.0 * 3.14159265 / 56.0)},
  };
  for (const Case& c : cases) {
    rig.update_thrusters(c.thrust, c.clock);
    EXPECT_NEAR(rig.engines[0]->scale.z, c.length, 1e-4);
    EXPECT_NEAR(float_param(*rig.engines[1]->inner_mat, "thrust"), c.shader, 1e-4);
    EXPECT_NEAR(rig.afterburner_light->energy, c.light, 1e-4);
  }
}

TEST(PlayerShipRig, LiveriesStartFromTheAuthoredMaterials) {
  PlayerShipRig rig;
  rig.setup_ship(hull({}), 3.85f, hex_rgb("cfe6ff"));
  auto* body = rig.find_descendant("Body")->as<engine::MeshInstanceNode>();
  ASSERT_NE(body, nullptr);
  // Reads the override afresh on each call, so it shows the coat of the latest livery.
  const auto painted = [&] { return std::static_pointer_cast<engine::StandardMaterial>(body->surface_override(0)); };

  rig.apply_livery(1);
  EXPECT_EQ(glm::vec3(painted()->albedo_color), hex_rgb("1e232e"));
  EXPECT_EQ(rig.afterburner_light->color, hex_rgb("54e4ff"));
  rig.apply_livery(2);  // classified from the authored white, not from livery 1's dark coat
  EXPECT_EQ(glm::vec3(painted()->albedo_color), hex_rgb("f4c156"));
  EXPECT_FLOAT_EQ(painted()->metallic, 0.86f);
  // The repainted material keeps its authored name.
  EXPECT_EQ(painted()->name, "hull_white");
  // Id -1 removes the override, so the authored material shows again and the light returns to the
  // tint given at setup.
  rig.apply_livery(-1);
  EXPECT_EQ(body->surface_override(0), nullptr);
  EXPECT_EQ(rig.afterburner_light->color, hex_rgb("cfe6ff"));
}

TEST(PlayerShipRig, ExhaustMeshesAreNeverRepainted) {
  PlayerShipRig rig;
  auto model = hull({});
  // Same paint as Body, so only the object's name can spare it from livery 2.
  model->add_child(painted_mesh("Nozzle_EXHAUST", "hull_white", glm::vec3(0.9f)));
  rig.setup_ship(model, 3.85f, glm::vec3(1.0f));
  rig.apply_livery(2);
  EXPECT_EQ(rig.find_descendant("Nozzle_EXHAUST")->as<engine::MeshInstanceNode>()->surface_override(0), nullptr);
}

TEST(MuzzleFlash, FadesOnFrameTimeAndRestartsAtFull) {
  MuzzleFlash flash;
  engine::Rng looks(1);
  EXPECT_FALSE(flash.visible);
  flash.trigger(looks, false);
  EXPECT_TRUE(flash.visible);
  // The normal look has a random size, so only its range is checked; the overdrive look is
  // compared with the single value 0.52.
  EXPECT_GE(flash.scale.x, 0.36f);
  EXPECT_LE(flash.scale.x, 0.46f);
  flash.on_frame(0.0275);
  // Shader and light fade to different levels: at the same moment the intensity reads 0.75 while
  // the energy is a quarter of 0.55, about 0.14.
  EXPECT_NEAR(float_param(*flash.flash_mat, "intensity"), 0.75, 1e-4);
  EXPECT_NEAR(flash.flash_light->energy, 0.55 * 0.25, 1e-4);

  flash.trigger(looks, true);  // a second trigger restarts from full with the overdrive look
  EXPECT_DOUBLE_EQ(flash.flash_timer, MuzzleFlash::FLASH_DURATION);
  EXPECT_FLOAT_EQ(flash.scale.x, 0.52f);
  EXPECT_EQ(flash.flash_light->color, hex_rgb("ffe0a8"));
  flash.on_frame(0.1);
  EXPECT_FALSE(flash.visible);
  EXPECT_EQ(flash.flash_light->energy, 0.0f);
  // Going dark zeroes the energy but leaves the last colour in place.
  EXPECT_EQ(flash.flash_light->color, hex_rgb("ffe0a8"));
}

}  // namespace
