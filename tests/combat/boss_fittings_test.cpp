// A spawned boss's fittings through the fight: turret mounts wearing the turret model over hidden
// craters, a turret's fall and rebuild as the crater sees it, and the core bay opening for an
// exposure while the core unit rises.
#include "tests/combat/boss_fixture.h"

namespace {

// Drives a real boss record through the game's own hit and update calls and reads back what its
// mounts, craters and core bay show. A test spawns the boss, fells turrets with shoot_down, then
// steps _update_boss by kStep until the state it wants has come. All tests share the fixture's one
// game, so the order is fixed: turrets fall, the exposure opens, it runs out, and the turrets
// stand again.
constexpr double kStep = 1.0 / 60.0;

struct BossFittingsTest : BossTest {
  void shoot_down(BossTurretRecord& turret) {
    // A turret's offset is in the boss's own space, and the boss is turned to face the player, so
    // it must be converted before aiming.
    const glm::vec3 at = enemy_point_to_world(boss(), turret.offset);
    game->_apply_segment_hit(boss(), at + glm::vec3{0, 0, 2}, at - glm::vec3{0, 0, 2}, 1e4);
  }
};

TEST_F(BossFittingsTest, EveryTurretStandsOnItsMountOverAHiddenCrater) {
  for (int stage = 1; stage <= 4; ++stage) {
    SCOPED_TRACE(stage);
    game->enemies.clear();
    spawn_boss(stage);
    engine::Node* body = boss().node.get();
    ASSERT_FALSE(boss().turrets.empty());
    for (const BossTurretRecord& turret : boss().turrets) {
      ASSERT_TRUE(turret.node.alive());
      EXPECT_EQ(turret.node->parent(), body);
      EXPECT_EQ(turret.node->name, "BossTurretMount");
      EXPECT_EQ(turret.node->position, turret.offset);
      // The turret model rides the recoil pivot.
      ASSERT_TRUE(turret.recoil_pivot.alive());
      EXPECT_GE(turret.recoil_pivot->child_count(), 3u) << "the model and its two glow strips";
      ASSERT_TRUE(turret.scar.alive());
      EXPECT_FALSE(turret.scar->visible);
      EXPECT_FALSE(turret.crater_data.active_damage);
    }
    ASSERT_TRUE(boss().core.alive());
    EXPECT_FALSE(boss().core->visible);
    EXPECT_TRUE(boss().core_bay_data.seams->visible);
  }
}

TEST_F(BossFittingsTest, AFallenTurretLeavesALiveCraterThatGoesColdWhenRebuilt) {
  spawn_boss(1);
  // This reference points into the boss's turret list, so it holds only while neither that list
  // nor the enemy list is reallocated.
  BossTurretRecord& first = boss().turrets[0];
  shoot_down(first);
  EXPECT_FALSE(first.node->visible);
  EXPECT_TRUE(first.scar->visible);
  EXPECT_TRUE(first.crater_data.active_damage);
  EXPECT_EQ(first.crater_data.heat, 1.0);
  // Sixty steps make one second, in which the heat falls by 0.14 from 1.0.
  for (int i = 0; i < 60; ++i) game->_update_boss(boss(), kStep);
  EXPECT_NEAR(boss().turrets[0].crater_data.heat, 0.86, 1e-6) << "the crater cools while the boss fights on";

  for (BossTurretRecord& turret : boss().turrets) shoot_down(turret);
  game->_update_boss(boss(), kStep);
  ASSERT_GT(game->boss_exposure, 0.0);
  EXPECT_TRUE(boss().core->visible);
  // Half a second is enough for the doors to reach exactly 1.0, and the seams are hidden by then.
  for (int i = 0; i < 30; ++i) game->_update_boss(boss(), kStep);
  EXPECT_EQ(boss().core_bay_data.open_t, 1.0);
  EXPECT_FALSE(boss().core_bay_data.seams->visible);

  while (game->boss_exposure > 0.0) game->_update_boss(boss(), kStep);
  EXPECT_FALSE(boss().core->visible) << "the core drops from sight at once";
  EXPECT_GT(boss().core_bay_data.open_t, 0.9) << "while the doors only begin to close";
  for (const BossTurretRecord& turret : boss().turrets) {
    EXPECT_TRUE(turret.node->visible);
    EXPECT_TRUE(turret.scar->visible) << "the crater stays under the rebuilt turret";
    EXPECT_FALSE(turret.crater_data.active_damage);
    EXPECT_EQ(turret.crater_data.heat, 0.05);
    EXPECT_FALSE(turret.crater_data.ribs->visible);
  }
}

TEST_F(BossFittingsTest, AVolleyKicksEveryStandingTurret) {
  spawn_boss(1);
  shoot_down(boss().turrets[1]);
  game->_fire_boss_volley(boss());
  EXPECT_EQ(boss().turrets[0].recoil, 1.0);
  EXPECT_EQ(boss().turrets[1].recoil, 0.0);
  game->_update_boss(boss(), 0.1);
  // The 0.1 s step takes 0.48 off the full kick of 1.0. The pivot slides 0.42 per unit of recoil,
  // so it stands at about 0.218.
  EXPECT_NEAR(boss().turrets[0].recoil, 0.52, 1e-9);
  EXPECT_NEAR(boss().turrets[0].recoil_pivot->position.z, 0.42 * 0.52, 1e-6);
}

}  // namespace
