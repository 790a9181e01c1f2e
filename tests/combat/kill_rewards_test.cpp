// The kill pipeline and the hostile update around it.
#include "tests/combat/combat_fixture.h"

namespace {

// The hostile arrives with its hp already at zero, so a single update finds it dead and runs the
// whole payout without a shot being fired.
TEST_F(CombatTest, AScriptedKillPaysExperienceScoreComboAndCounts) {
  place_enemy(HostileKind::Flanker, {0.0f, 0.0f, -30.0f}).hp = 0.0;
  game->combo = 3;  // the fourth kill lifts the score factor to 2
  game->_update_enemies(1.0 / 60.0);
  EXPECT_TRUE(game->enemies.empty());
  EXPECT_EQ(game->kills, 1);
  // The combo goes up before the score is worked out. The factor is 1 + combo / 4 in whole
  // numbers, so a combo of 4 gives 2 and the Flanker's 200 becomes 400; the old combo of 3 would
  // have given 200.
  EXPECT_EQ(game->combo, 4);
  EXPECT_EQ(game->stage_max_combo, 4);
  EXPECT_EQ(game->score, 200 * 2);
  EXPECT_NEAR(game->upgrade_xp, 1.8, 1e-9);
  EXPECT_NEAR(game->combo_timer, game->combo_duration(), 1e-9);
}

// Exact equality holds because the gain is cut at upgrade_xp_needed; the surplus over a start of
// 15.5 is dropped from the bar.
TEST_F(CombatTest, ExperienceNeverPassesTheBar) {
  game->upgrade_xp = 15.5;
  place_enemy(HostileKind::Bastion, {0.0f, 0.0f, -30.0f}).hp = 0.0;
  game->_update_enemies(1.0 / 60.0);
  EXPECT_EQ(game->upgrade_xp, game->upgrade_xp_needed);
}

TEST_F(CombatTest, WipingASquadPaysTheBonusOnceAndAnEscapeForfeitsIt) {
  // Keyed by squad id. Each member that goes must lower remaining, and the entry leaves the list
  // when the last one is gone.
  game->active_squads[7] = {.remaining = 2, .total = 2};
  for (int i = 0; i < 2; ++i) {
    EnemyRecord& member = place_enemy(HostileKind::Razor, {float(i) * 3.0f, 0.0f, -30.0f});
    member.squad_id = 7;
    member.hp = 0.0;
  }
  game->_update_enemies(1.0 / 60.0);
  EXPECT_TRUE(game->active_squads.empty());
  // The 450 is added flat, outside the combo factor.
  EXPECT_EQ(game->score, 100 + 100 + 450);  // combo 1 and 2 keep the factor at 1
  EXPECT_EQ(game->notice, "编队全歼 · +450 分 · 过载 +10%");

  game->active_squads[8] = {.remaining = 2, .total = 2};
  EnemyRecord& gone = place_enemy(HostileKind::Razor, {0.0f, 0.0f, 25.0f});  // beyond the escape depth
  gone.squad_id = 8;
  EnemyRecord& shot = place_enemy(HostileKind::Razor, {5.0f, 0.0f, -30.0f});
  shot.squad_id = 8;
  shot.hp = 0.0;
  // The first squad's points are still on the score, so the second half measures a difference.
  int score_before = game->score;
  game->_update_enemies(1.0 / 60.0);
  EXPECT_TRUE(game->enemies.empty());
  // Every member is gone, one of them escaped: the squad leaves the list unpaid.
  EXPECT_EQ(game->active_squads.count(8), 0u);
  // A lone Razor's pay and nothing else: a squad bonus would show up as 450 more. The factor is
  // read from the combo after the update, as the kill itself does.
  EXPECT_EQ(game->score - score_before, 100 * (1 + game->combo / 4));
}

TEST_F(CombatTest, AnEliteDropsACrateOnlyWhileFewerThanThreeAreOut) {
  game->health = 30.0;  // below half: a repair crate
  EnemyRecord& elite = place_enemy(HostileKind::Bastion, {2.0f, 0.0f, -20.0f});
  elite.path = EnemyPath::Elite;
  elite.hp = 0.0;
  game->_update_enemies(1.0 / 60.0);
  ASSERT_EQ(game->supplies.size(), 1u);
  EXPECT_EQ(game->supplies[0].kind, 0);
  EXPECT_NEAR(game->upgrade_xp, 3.0 + 1.8, 1e-9);

  // With the crate from the first elite these make three, the most that may be out when an elite
  // dies.
  game->spawn_supply({0.0f, 0.0f, -30.0f}, 1);
  game->spawn_supply({0.0f, 0.0f, -30.0f}, 1);
  EnemyRecord& second = place_enemy(HostileKind::Bastion, {2.0f, 0.0f, -20.0f});
  second.path = EnemyPath::Elite;
  second.hp = 0.0;
  game->_update_enemies(1.0 / 60.0);
  // The second elite is removed as usual but adds no crate, otherwise there would be four.
  EXPECT_EQ(game->supplies.size(), 3u);
}

TEST_F(CombatTest, AComboMilestoneBurstsAndOverdrivesTheFirstFighter) {
  game->combo = 9;
  game->overdrive_time = 4.0;
  place_enemy(HostileKind::Razor, {0.0f, 0.0f, -30.0f}).hp = 0.0;
  game->_update_enemies(1.0 / 60.0);
  EXPECT_EQ(game->combo, 10);
  EXPECT_EQ(game->combo_burst_time, 1.15);
  // The milestone takes the longer of the two times: 4.0 stays 4.0, neither cut to 2.5 nor summed
  // to 6.5.
  EXPECT_EQ(game->overdrive_time, 4.0);  // already longer than the milestone's 2.5 s
}

TEST_F(CombatTest, ABossKillEndsTheSortieAndTheUpdateAtOnce) {
  game->boss_max = 400.0;
  EnemyRecord& stray = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -30.0f});
  // Copied now, because the next place_enemy and the update both change the list this reference
  // points into.
  double stray_age = stray.age;
  place_enemy(HostileKind::Boss, {0.0f, 0.0f, -20.0f}).hp = 0.0;  // walked first: the list is walked from the end
  game->_update_enemies(1.0 / 60.0);
  EXPECT_TRUE(game->stage_boss_killed);
  EXPECT_EQ(game->mode, GameMode::Won);
  // The boss is gone from the list, while the stray stays because the walk stopped before reaching
  // it.
  ASSERT_EQ(game->enemies.size(), 1u);
  EXPECT_EQ(game->enemies[0].age, stray_age);  // not updated in that step
}

// A collision takes the hostile off the list by another route than a kill, so neither the kill
// count nor the score moves.
TEST_F(CombatTest, ARamHurtsTheShipRemovesTheHostileAndPaysNothing) {
  EnemyRecord& razor = place_enemy(HostileKind::Razor, game->ship_position() + glm::vec3{0.0f, 0.0f, -1.0f});
  razor.path = EnemyPath::VWedge;
  game->_update_enemies(1.0 / 60.0);
  EXPECT_TRUE(game->enemies.empty());
  EXPECT_LT(game->health, 100.0);
  EXPECT_EQ(game->kills, 0);
  EXPECT_EQ(game->score, 0);
}

// Invulnerability protects the health alone; the contact still uses up the hostile.
TEST_F(CombatTest, ARamDuringInvulnerabilityStillRemovesTheHostile) {
  game->invulnerable = 1.0;
  place_enemy(HostileKind::Razor, game->ship_position() + glm::vec3{0.0f, 0.0f, -1.0f});
  game->_update_enemies(1.0 / 60.0);
  EXPECT_TRUE(game->enemies.empty());
  EXPECT_EQ(game->health, 100.0);
}

TEST_F(CombatTest, ADashingShipTriggersOnePerfectDodgeAndTheHostileFliesOn) {
  // Dash invulnerability is a separate timer from the plain one and acts differently: the hostile
  // about 2.24 m away stays on the list.
  game->phase_dash_iframe = 0.2;
  place_enemy(HostileKind::Razor, game->ship_position() + glm::vec3{2.0f, 0.0f, -1.0f});
  game->_update_enemies(1.0 / 60.0);
  EXPECT_EQ(game->enemies.size(), 1u);
  EXPECT_TRUE(game->phase_dash_perfect_triggered);
  EXPECT_EQ(game->health, 100.0);
}

TEST_F(CombatTest, FarSideHostilesEscapeOnlyOnceOlderThanTheirEntry) {
  EnemyRecord& outer = place_enemy(HostileKind::Razor, {44.0f, 0.0f, -30.0f});
  outer.path = EnemyPath::SwoopRight;
  game->_update_enemies(1.0 / 60.0);
  ASSERT_EQ(game->enemies.size(), 1u);
  // Age is what changes the outcome. The position is put back as well, since the first step may
  // have moved the hostile inward along its path.
  game->enemies[0].age = 3.3;
  game->enemies[0].position.x = 44.0f;
  game->_update_enemies(1.0 / 60.0);
  EXPECT_TRUE(game->enemies.empty());
}

TEST_F(CombatTest, AHostileOutOfItsFiringZoneFiresOnReEntering) {
  EnemyRecord& razor = place_enemy(HostileKind::Razor, {10.0f, 0.0f, 2.5f});
  razor.timer = -1.0;
  razor.path = EnemyPath::Weave;  // the common rule: it keeps moving toward +z
  game->_update_enemies(1.0 / 60.0);
  EXPECT_TRUE(game->bullets.empty());
  // The expired timer keeps running down while firing is barred, from -1 to about -1.017, so the
  // shot stays due.
  EXPECT_LT(game->enemies[0].timer, -1.0);
  game->enemies[0].position = {10.0f, 0.0f, -20.0f};
  game->_update_enemies(1.0 / 60.0);
  EXPECT_FALSE(game->bullets.empty());
  // Firing winds the timer up again, which keeps the next step from firing once more.
  EXPECT_GT(game->enemies[0].timer, 0.0);
}

TEST_F(CombatTest, AChargerWaitsOnItsLineThenChargesWhereTheShipWas) {
  EnemyRecord& charger = place_enemy(HostileKind::Charger, {6.0f, 0.0f, -17.0f});
  charger.path = EnemyPath::Formation;
  game->_update_enemies(0.1);  // reaches the line
  // The step is long enough to cover the missing metre, and the exact value shows that the hostile
  // is stopped on the line instead of running past it.
  EXPECT_EQ(game->enemies[0].position.z, -16.0f);
  // Sharing the charger's x leaves the charge no sideways part, so its progress shows in z.
  game->ship->position.x = 6.0f;
  game->_update_enemies(0.5);  // on the line: the charge clock runs, the target is fixed
  game->_update_enemies(0.6);
  EXPECT_GT(glm::length(game->enemies[0].charge_velocity), 31.9f);
  EXPECT_GT(game->enemies[0].position.z, -16.0f);
}

}  // namespace

namespace {

TEST_F(CombatTest, AHostileShotDownByARoundIsPaidOutAtTheNextEnemyUpdateBeforeItMoves) {
  EnemyRecord& razor = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f});
  razor.hp = 0.5;
  // At 300 m/s one step covers 5 m, from z = -18 to -23, so the round passes the hostile at -20
  // within a single update.
  place_shot({0.0f, 0.0f, -18.0f}, {0.0f, 0.0f, -300.0f});
  game->_update_bullets(1.0 / 60.0);
  // The bullet update lowers hp and leaves removal and pay to the enemy update, so each kill goes
  // through one place.
  ASSERT_EQ(game->enemies.size(), 1u);  // down, but still on the list
  EXPECT_LE(game->enemies[0].hp, 0.0);
  EXPECT_EQ(game->kills, 0);
  game->_update_enemies(1.0 / 60.0);
  EXPECT_TRUE(game->enemies.empty());
  EXPECT_EQ(game->kills, 1);
  EXPECT_EQ(game->score, 100);
}

}  // namespace
