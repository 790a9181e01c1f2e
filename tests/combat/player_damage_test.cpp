// The player's one damage call: shields, armour, the temporary shield, the tutorial floor and the
// emergency save.
#include "tests/combat/combat_fixture.h"

namespace {

// One row of the table below. expected_loss leaves out the enemy damage scale: the test multiplies
// it in, so the rows hold whatever scale the game returns.
struct HullCase {
  const char* name;
  double defense;
  double shield_time;
  double amount;
  double expected_loss;
};

class HullLossTest : public CombatTest, public ::testing::WithParamInterface<HullCase> {};

TEST_P(HullLossTest, ArmourAndTheTemporaryShieldScaleTheLoss) {
  const HullCase& c = GetParam();
  game->defense = c.defense;
  game->shield_time = c.shield_time;
  // Read before the hit, so the expectation uses the scale in force when damage() runs.
  double scale = game->enemy_damage_scale();
  game->damage(c.amount);
  EXPECT_NEAR(100.0 - game->health, c.expected_loss * scale, 1e-9) << c.name;
  EXPECT_EQ(game->stage_hits_taken, 1);
  EXPECT_GE(game->invulnerable, 0.75);
}

// The two reductions multiply. Armour 100 halves the loss and the temporary shield quarters it, so
// 12 with both comes to 12 × 0.5 × 0.25 = 1.5.
INSTANTIATE_TEST_SUITE_P(Table, HullLossTest,
                         ::testing::Values(HullCase{"bare", 0.0, 0.0, 12.0, 12.0},
                                           HullCase{"armour 100 halves", 100.0, 0.0, 12.0, 6.0},
                                           HullCase{"temporary shield", 0.0, 3.0, 12.0, 3.0},
                                           HullCase{"both", 100.0, 3.0, 12.0, 1.5}));

TEST_F(CombatTest, AHitWhileInvulnerableDashingOrOutsidePlayChangesNothing) {
  game->combo = 7;
  auto expect_untouched = [&](const char* why) {
    game->damage(20.0);
    EXPECT_EQ(game->health, 100.0) << why;
    EXPECT_EQ(game->combo, 7) << why;
    EXPECT_EQ(game->stage_hits_taken, 0) << why;
  };
  game->invulnerable = 0.3;
  expect_untouched("invulnerable");
  // Each guard is cleared before the next is set; otherwise a later case would pass because of the
  // earlier guard.
  game->invulnerable = 0.0;
  game->phase_dash_iframe = 0.2;
  expect_untouched("dashing");
  game->phase_dash_iframe = 0.0;
  game->mode = GameMode::Pause;
  expect_untouched("paused");
}

TEST_F(CombatTest, AHullHitResetsTheComboAndFlashes) {
  game->combo = 9;
  game->combo_burst_time = 1.0;
  game->damage(5.0);
  EXPECT_EQ(game->combo, 0);
  EXPECT_EQ(game->combo_burst_time, 0.0);
  EXPECT_EQ(game->hit_flash, 0.6);
  EXPECT_EQ(game->shake, 0.4);
}

TEST_F(CombatTest, TheTutorialNeverLeavesTheHullBelowThirtyFivePercent) {
  game->tutorial_mode = true;
  game->damage(500.0);
  EXPECT_NEAR(game->health, 35.0, 1e-9);
}

TEST_F(CombatTest, TheEmergencySaveCatchesALethalHitOncePerStage) {
  // At 140 the share of the maximum wins: 0.22 × 140 = 30.8. At 100 it would be 22, below the
  // fixed 24, and the share would go untested.
  game->max_health = 140.0;
  game->health = 5.0;
  game->contingency_save_ready = true;
  game->damage(50.0);
  EXPECT_NEAR(game->health, 30.8, 1e-9);  // 22 % of 140 beats 24
  EXPECT_GE(game->shield_time, 3.0);
  EXPECT_EQ(game->invulnerable, 1.25);
  EXPECT_FALSE(game->contingency_save_ready);
  EXPECT_EQ(game->notice, "战备应急护盾启动 // 致命伤已阻断");

  // The save itself granted invulnerability and shield time. Both must go, or the second hit would
  // be stopped before it could show that the save is spent.
  game->invulnerable = 0.0;
  game->shield_time = 0.0;
  game->health = 5.0;
  game->damage(50.0);
  EXPECT_LE(game->health, 0.0);
}

TEST_F(CombatTest, TheAegisShieldGoesBeforeTheFortressBarrier) {
  game->selected_fighter = Fighter::Aegis;
  game->aegis_shield_ready = true;
  game->fortress_shield_ready = true;
  game->damage(30.0);
  EXPECT_EQ(game->health, 100.0);
  EXPECT_FALSE(game->aegis_shield_ready);
  EXPECT_TRUE(game->fortress_shield_ready);
  EXPECT_EQ(game->aegis_shield_cd, 8.0);
  EXPECT_EQ(game->invulnerable, 0.85);

  game->damage(30.0);  // inside the parry's invulnerability: nothing
  EXPECT_TRUE(game->fortress_shield_ready);
  // Ends the 0.85 s granted by the first parry, so this third hit reaches the barrier.
  game->invulnerable = 0.0;
  game->damage(30.0);
  EXPECT_EQ(game->health, 100.0);
  EXPECT_FALSE(game->fortress_shield_ready);
  EXPECT_EQ(game->fortress_shield_cd, 18.0);
  // An absorbed hit does not count as a hit taken, unlike one that reaches the hull.
  EXPECT_EQ(game->stage_hits_taken, 0);
}

TEST_F(CombatTest, ShieldParriesClearNearbyHostileShots) {
  game->fortress_shield_ready = true;
  // With the ship at x 0, z 4, these shots lie 3 m and 9 m to its side, one within the cleared
  // area and one outside it.
  game->shoot({3.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 1.0f}, false);
  game->shoot({9.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 1.0f}, false);
  game->damage(10.0);
  // A cleared shot stays in the list with no life left, so the index of the second shot has not
  // moved.
  EXPECT_EQ(game->bullets[0].life, 0.0);
  EXPECT_GT(game->bullets[1].life, 0.0);
}

}  // namespace
