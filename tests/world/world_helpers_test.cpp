/*
 * Checks the helpers a Flight offers for building visuals: cached materials, shared sphere meshes,
 * bounds, model fitting and the hit overlay. Most tests build small node trees by hand from boxes
 * of known size, so the expected scales and centres can be worked out on paper. The model tests go
 * through the whole path instead, from a name to a fitted instance under the scene root.
 */
#include <gtest/gtest.h>

#include "engine/mesh/primitives.h"
#include "flight/flight.h"
#include "world/model_fitting.h"

namespace {

// Each test gets a new Flight, so cached materials and boxes don't carry over. The flags and input
// are declared before the game and therefore outlive it.
struct WorldHelpersTest : ::testing::Test {
  engine::PlatformFlags flags;
  engine::Input input;
  std::unique_ptr<Flight> game;
  void SetUp() override { game = std::make_unique<Flight>(flags, input); }
};

// Has no material override, which the overlay test relies on for its plain mesh.
std::shared_ptr<engine::MeshInstanceNode> box_node(glm::vec3 size, glm::vec3 at = glm::vec3(0.0f)) {
  auto node = std::make_shared<engine::MeshInstanceNode>("box", engine::make_box({.size = size}));
  node->position = at;
  return node;
}

TEST_F(WorldHelpersTest, TheFirstCallWithAKeyFixesItsLook) {
  const auto first = game->mat("hull", Color(1.0f, 0.0f, 0.0f, 1.0f));
  // The key alone decides: the green colour and the energy of 2.0 are ignored because "hull"
  // already exists.
  const auto again = game->mat("hull", Color(0.0f, 1.0f, 0.0f, 1.0f), 2.0);
  EXPECT_EQ(first, again);
  EXPECT_EQ(again->albedo_color, Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_FALSE(again->emission_enabled);
  // Both helpers share one set of keys, so asking for a glow under a key taken by a plain material
  // returns the plain one.
  EXPECT_EQ(game->glow("hull", Color(1.0f)), first);

  const auto lit = game->glow("core", Color(0.2f, 0.4f, 1.0f, 1.0f));
  EXPECT_TRUE(lit->emission_enabled);
  EXPECT_FLOAT_EQ(lit->emission_energy, 3.2f);
  EXPECT_EQ(lit->shading, engine::Shading::Unshaded);
}

TEST_F(WorldHelpersTest, SpheresShareOneMeshAndTakeTheirSizeAsRadius) {
  const auto a = game->sphere({1.0f, 2.0f, 3.0f}, glm::vec3(4.0f), nullptr);
  const auto b = game->sphere({}, glm::vec3(1.0f), game->mat("m", Color(1.0f)));
  EXPECT_EQ(a->mesh, b->mesh);
  // The shared mesh is 2 high, a radius of 1, so a scale of 4 is a radius of 4.
  EXPECT_NEAR(a->mesh->bounds().size.y, 2.0f, 1e-4f);
  EXPECT_EQ(a->scale, glm::vec3(4.0f));
  // The caller has to attach the sphere to a tree itself.
  EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(WorldHelpersTest, BoundsSkipEmptyChildrenAndCarryTransforms) {
  auto root = std::make_shared<engine::Node>("root");
  root->position = {10.0f, 0.0f, 0.0f};
  root->add_child(box_node({2.0f, 1.0f, 4.0f}, {1.0f, 0.0f, 0.0f}));
  root->add_child(std::make_shared<engine::Node>("empty"));
  const engine::Aabb box = game->model_bounds(*root);
  EXPECT_NEAR(box.size.x, 2.0f, 1e-4f);
  EXPECT_NEAR(box.size.z, 4.0f, 1e-4f);
  // The root's own position counts: 10 for the root plus 1 for the box gives 11.
  EXPECT_NEAR(box.center().x, 11.0f, 1e-4f);
}

TEST_F(WorldHelpersTest, FittingScalesTheLargestSideAndCentresTheBox) {
  auto instance = std::make_shared<engine::Node>("instance");
  instance->add_child(box_node({2.0f, 1.0f, 4.0f}, {3.0f, 0.0f, 0.0f}));
  // The longest side is 4, so fitting to 2 scales by 0.5. The box centre at x 3 then lies at 1.5,
  // and the instance has to shift by -1.5 to centre it.
  fit_model_instance(*instance, engine::subtree_bounds(*instance), 2.0f);
  EXPECT_EQ(instance->scale, glm::vec3(0.5f));
  EXPECT_NEAR(glm::length(engine::subtree_bounds(*instance).center()), 0.0f, 1e-4f);

  auto hollow = std::make_shared<engine::Node>("hollow");
  fit_model_instance(*hollow, engine::subtree_bounds(*hollow), 3.0f);
  // With no meshes there is no box to measure. The scale stays finite, as if the longest side were
  // 0.01: 3 / 0.01 = 300.
  EXPECT_NEAR(hollow->scale.x, 300.0f, 1e-3f);
  EXPECT_EQ(hollow->position, glm::vec3(0.0f));
}

TEST_F(WorldHelpersTest, HitOverlaySkipsCustomShadersAndFlaggedMeshes) {
  auto root = std::make_shared<engine::Node>("root");
  auto plain = root->add_child(box_node(glm::vec3(1.0f)));
  auto flagged = root->add_child(box_node(glm::vec3(1.0f)));
  flagged->set_meta("skip_hit_overlay", true);
  // Hung below the plain mesh, so the walk has to descend past a mesh that takes the overlay and
  // still judge each child separately.
  auto shaded = plain->add_child(box_node(glm::vec3(1.0f)));
  shaded->material_override =
      std::make_shared<engine::ShaderMaterial>(engine::Shader::from_source("test", "void fragment() {}"));
  auto standard = plain->add_child(box_node(glm::vec3(1.0f)));
  standard->material_override = game->mat("std", Color(1.0f));

  game->_hit_overlay(*root, true);
  EXPECT_EQ(plain->overlay, game->hit_overlay);
  // An override alone doesn't exclude a mesh; one with a standard material still takes the
  // overlay.
  EXPECT_EQ(standard->overlay, game->hit_overlay);
  EXPECT_EQ(flagged->overlay, nullptr);
  EXPECT_EQ(shaded->overlay, nullptr);
  game->_hit_overlay(*root, false);
  EXPECT_EQ(plain->overlay, nullptr);
}

// Builds its own Flight because the display name has to be set before construction.
TEST(WorldHelpersHeadless, HitOverlayDoesNothingOnAHeadlessDisplay) {
  engine::PlatformFlags flags;
  flags.display_name = "headless";
  engine::Input input;
  Flight game(flags, input);
  auto mesh = box_node(glm::vec3(1.0f));
  game._hit_overlay(*mesh, true);
  EXPECT_EQ(mesh->overlay, nullptr);
}

}  // namespace

namespace {

TEST_F(WorldHelpersTest, ModelsAreFittedAndLaterInstancesReuseTheFirstBox) {
  engine::Node* first = game->model("enemy_razor", 2.0);
  ASSERT_EQ(first->parent(), &game->scene.root());
  // The returned node is a holder; the fitted scale and offset sit on its single child, leaving
  // the holder's own transform free for the caller.
  ASSERT_EQ(first->child_count(), 1u);
  const engine::Aabb fitted = engine::subtree_bounds(*first->child(0));
  EXPECT_NEAR(fitted.longest_side(), 2.0f, 1e-3f);
  EXPECT_NEAR(glm::length(fitted.center()), 0.0f, 1e-3f);

  // A later instance is fitted with the cached box, whatever its own box is.
  game->bounds_cache["enemy_razor"] = engine::Aabb{.position = {1.0f, -0.5f, -2.0f}, .size = {2.0f, 1.0f, 4.0f}};
  // The planted box has a longest side of 4, giving a scale of 2 / 4 = 0.5, and its centre x of 1
  // + 2 / 2 = 2 becomes an offset of -1.
  engine::Node* second = game->model("enemy_razor", 2.0);
  EXPECT_EQ(second->child(0)->scale, glm::vec3(0.5f));
  EXPECT_NEAR(second->child(0)->position.x, -1.0f, 1e-5f);
  EXPECT_TRUE(game->model_cache.contains("enemy_razor"));
}

TEST_F(WorldHelpersTest, AMissingModelGivesAnEmptyRootAndNoCrash) {
  engine::Node* root = game->model("no_such_model", 3.0);
  ASSERT_NE(root, nullptr);
  // Accepts a bare root or one with a single child; callers get a usable node either way.
  EXPECT_LE(root->child_count(), 1u);
}

}  // namespace
