// The phase-dash effects: the afterimage template, the caps of the two capped lists, the streak
// and lance geometry and the fade of each effect over its life.
#include "scenes/vfx/phase_dash_vfx.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/mesh/primitives.h"
#include "engine/scene/scene.h"

namespace {

constexpr glm::vec4 GOLD{1.0f, 0.85f, 0.43f, 1.0f};

// The effects node hangs under a live scene root, because its effects are child nodes reached
// through handles. Each test gets its own scene and empty effect lists.
struct PhaseDashVfxTest : ::testing::Test {
  engine::Scene scene;
  std::shared_ptr<PhaseDashVfx> vfx = std::make_shared<PhaseDashVfx>();
  PhaseDashVfxTest() { scene.root().add_child(vfx); }

  // The life of 0.34 matters to the fade test, whose first step of 0.034 is exactly a tenth of it.
  void afterimage(float roll = 0.0f) {
    vfx->spawn_afterimage({1.0f, 0.0f, 2.0f}, {0.1f, 0.0f, roll}, glm::vec3(1.0f), GOLD, 0.34);
  }
  float alpha(const std::shared_ptr<engine::ShaderMaterial>& material) {
    return std::get<float>(*material->param("alpha"));
  }
};

TEST_F(PhaseDashVfxTest, WithoutATemplateAnAfterimageShowsTheDart) {
  auto hull = std::make_shared<engine::Node>("HullModel");
  // The only mesh is an exhaust, so the template ends up empty and the ghost must fall back to its
  // built-in Dart child.
  hull->add_child(std::make_shared<engine::MeshInstanceNode>("Exhaust_L", engine::make_box()));
  vfx->set_fighter_template(hull.get());
  EXPECT_TRUE(vfx->_template_parts.empty()) << "exhaust meshes are left out";
  afterimage();
  engine::Node* ghost = vfx->_ghosts.back().node.get();
  ASSERT_EQ(ghost->child_count(), 1u);
  EXPECT_EQ(ghost->child(0)->name, "Dart");
}

TEST_F(PhaseDashVfxTest, TheTemplateSharesTheHullMeshesWithTheirPlacementUnderTheRig) {
  auto hull = std::make_shared<engine::Node>("HullModel");
  hull->position = {0.0f, 0.5f, 0.0f};
  auto wing = std::make_shared<engine::MeshInstanceNode>("Wing", engine::make_box());
  wing->position = {2.0f, 0.0f, 0.0f};
  auto fin = std::make_shared<engine::MeshInstanceNode>("Fin", engine::make_box());
  fin->position = {0.0f, 1.0f, 0.0f};
  wing->add_child(fin);
  hull->add_child(wing);
  vfx->set_fighter_template(hull.get());
  ASSERT_EQ(vfx->_template_parts.size(), 2u);
  EXPECT_EQ(vfx->_template_parts[0].mesh, wing->mesh);
  // The offsets add up along the chain from the hull itself: x is 0 + 2 + 0 and y is 0.5 + 0 + 1,
  // giving (2, 1.5, 0). Leaving out the hull's own position would give y = 1.
  EXPECT_EQ(glm::vec3(vfx->_template_parts[1].transform[3]), glm::vec3(2.0f, 1.5f, 0.0f));
  afterimage();
  EXPECT_EQ(vfx->_ghosts.back().node.get()->child_count(), 2u);
  vfx->set_fighter_template(nullptr);
  EXPECT_TRUE(vfx->_template_parts.empty());
}

TEST_F(PhaseDashVfxTest, TheEleventhAfterimageFreesTheOldestAndTheRollIsHeld) {
  for (int i = 0; i < 10; ++i) afterimage();
  // The handle is taken before the eleventh spawn, while the oldest entry is still in the list. It
  // does not keep the node alive, so it can report that the node is gone.
  engine::Handle<engine::Node> oldest = vfx->_ghosts.front().node;
  afterimage(0.6f);
  EXPECT_EQ(vfx->_ghosts.size(), 10u);
  EXPECT_FALSE(oldest.alive());
  // A roll of 0.6 is held at 0.45, while the pitch of 0.1 passes through unchanged.
  EXPECT_EQ(vfx->_ghosts.back().node.get()->rotation.z, 0.45f);
  EXPECT_EQ(vfx->_ghosts.back().node.get()->rotation.x, 0.1f);
}

TEST_F(PhaseDashVfxTest, TheSeventhStreakCallFreesTheThreeOldest) {
  // Each call adds three streaks, so six calls reach the cap of 18 and the seventh has to push out
  // three.
  for (int i = 0; i < 6; ++i) vfx->spawn_dash_streaks({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, GOLD);
  ASSERT_EQ(vfx->_streaks.size(), 18u);
  std::vector<engine::Handle<engine::Node>> first(3);
  for (size_t i = 0; i < 3; ++i) first[i] = vfx->_streaks[i].node;
  vfx->spawn_dash_streaks({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, GOLD);
  EXPECT_EQ(vfx->_streaks.size(), 18u);
  for (const auto& handle : first) EXPECT_FALSE(handle.alive());
}

TEST_F(PhaseDashVfxTest, StreaksTrailThePointAndAVerticalDirectionRunsThemAlongX) {
  // Straight up has no horizontal part to lay the streaks along, so the direction falls back to
  // +x. The streaks then trail towards -x.
  vfx->spawn_dash_streaks({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, GOLD);
  ASSERT_EQ(vfx->_streaks.size(), 3u);
  const engine::Node* middle = vfx->_streaks[1].node.get();
  EXPECT_NEAR(middle->position.x, -0.8f, 1e-5);
  EXPECT_NEAR(middle->position.z, 0.0f, 1e-5);
  EXPECT_EQ(middle->scale.z, 1.1f);
  const engine::Node* outer = vfx->_streaks[0].node.get();
  // The outer streak lies 0.5175 further back than the middle one and 1.15 to the side, and it is
  // shorter: 0.78 against 1.1.
  EXPECT_NEAR(outer->position.x, -1.3175f, 1e-5);
  EXPECT_NEAR(outer->position.z, -1.15f, 1e-5);
  EXPECT_EQ(outer->scale.z, 0.78f);
  const glm::vec3 length_axis = glm::normalize(middle->basis() * glm::vec3(0.0f, 0.0f, -1.0f));
  EXPECT_NEAR(length_axis.x, 1.0f, 1e-5) << "its -z faces forward";
}

TEST_F(PhaseDashVfxTest, AShortLanceIsOneMetreLongAtTheMidpointAndBringsThreeGoldStreaks) {
  vfx->spawn_rail_lance({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.4f}, GOLD, 0.3);
  ASSERT_EQ(vfx->_beams.size(), 1u);
  // The ends are only 0.4 apart, so the length is raised to 1, but the midpoint still comes from
  // the real ends: -0.4 / 2 = -0.2.
  EXPECT_EQ(vfx->_beams[0].dist, 1.0f);
  EXPECT_NEAR(vfx->_beams[0].node.get()->position.z, -0.2f, 1e-6);
  const glm::vec3 axis = glm::normalize(vfx->_beams[0].node.get()->basis() * glm::vec3(0.0f, 1.0f, 0.0f));
  EXPECT_NEAR(std::abs(axis.z), 1.0f, 1e-5) << "the cylinder's y runs along the lance";
  EXPECT_EQ(vfx->_streaks.size(), 3u);
}

TEST_F(PhaseDashVfxTest, EffectsShowTheirSpawnLookUntilTheFirstStepThenFadeAndLeave) {
  afterimage();
  const auto material = vfx->_ghosts.back().mat;
  // The spawn value of 0.4 is not on the fade curve, which starts at 0.7. The first tick therefore
  // raises alpha to 0.7 * (1 - 0.1^1.6), about 0.68, before it falls.
  EXPECT_FLOAT_EQ(alpha(material), 0.4f);
  vfx->tick(0.034);
  const float t = 0.1f;
  EXPECT_NEAR(alpha(material), 0.7f * (1.0f - std::pow(t, 1.6f)), 1e-5);
  EXPECT_NEAR(vfx->_ghosts.back().node.get()->scale.x, 1.0f + 0.1f * t, 1e-5);
  engine::Handle<engine::Node> node = vfx->_ghosts.back().node;
  // The two steps add up to 0.344, just past the life of 0.34, so the ghost must leave the list
  // and its node must be freed.
  vfx->tick(0.31);
  EXPECT_TRUE(vfx->_ghosts.empty());
  EXPECT_FALSE(node.alive());
}

TEST_F(PhaseDashVfxTest, AResetFreesEveryEffect) {
  afterimage();
  // The lance brings its own streaks, so these two spawns fill all three lists.
  vfx->spawn_rail_lance({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -54.0f}, GOLD);
  vfx->reset();
  EXPECT_TRUE(vfx->_ghosts.empty() && vfx->_streaks.empty() && vfx->_beams.empty());
  // Checking the children as well shows that the nodes left the tree and not just the lists.
  EXPECT_EQ(vfx->child_count(), 0u);
}

}  // namespace
