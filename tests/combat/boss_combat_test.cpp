// The boss fight: the core opens when the last turret falls and fires its
// rings, the turrets come back rebuilt, phases change at their thresholds,
// volleys keep their timing, and the kill ends the stage.
#include "tests/combat/boss_fixture.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

struct BossCombatTest : BossTest {
  // Writes the hit points directly, so nothing reacts until the next boss step. A test that fires
  // a volley straight afterwards therefore has a boss without guns whose core has not opened yet.
  void fell_turrets() {
    for (BossTurretRecord& turret : boss().turrets) turret.hp = 0.0;
  }
  int hostile_shots() const {
    int count = 0;
    for (const BulletRecord& shot : game->bullets) count += shot.friendly ? 0 : 1;
    return count;
  }
  int hostile_lances() const {
    int count = 0;
    for (const BulletRecord& shot : game->bullets) count += !shot.friendly && shot.is_lance ? 1 : 0;
    return count;
  }
};

TEST_F(BossCombatTest, BaseHitPointsFollowTheStageTheMissionLengthAndTheHealthScale) {
  struct Case {
    int stage;
    bool short_mission;
    int difficulty;
    bool endless;
    double hp;
  };
  // Expected pools are written as base times scales: stage 2 at difficulty 1 gives 720 × 1.5 × 0.9
  // = 972. Stage 0 at difficulty 2 expects a plain 440, without the doubling that stages 4 and 9
  // get there.
  for (Case c : {Case{1, false, 1, false, 440.0 * 0.9}, Case{2, false, 1, false, 720.0 * 1.5 * 0.9},
                 Case{4, false, 2, false, 1420.0 * 2.0}, Case{1, true, 0, false, 160.0 * 0.75},
                 Case{9, true, 2, false, 420.0 * 2.0}, Case{0, false, 2, false, 440.0},
                 // An endless run's pool: stage 1 at the cycle-1 scale of each difficulty.
                 Case{1, false, 0, true, 374.0}, Case{1, false, 1, true, 440.0}, Case{1, false, 2, true, 506.0}}) {
    game->stage = c.stage;
    game->short_mission = c.short_mission;
    game->difficulty = c.difficulty;
    game->endless_mode = c.endless;
    game->endless_cycle = 1;
    EXPECT_NEAR(game->boss_base_hp(), c.hp, 1e-9) << "stage " << c.stage << " short " << c.short_mission;
  }
}

TEST_F(BossCombatTest, FriendlyRoundsOnTheTurretsOpenTheCoreOnlyWhenTheLastFalls) {
  spawn_boss(1);
  ASSERT_EQ(boss().turrets.size(), 2u);
  double hull = boss().hp;
  for (size_t i = 0; i < boss().turrets.size(); ++i) {
    glm::vec3 mount = enemy_point_to_world(boss(), boss().turrets[i].offset);
    // The shot is a segment four units long, centred on the turret's mount in world space. Its
    // 1000 damage must stop at that turret: any spill would fell the second one early or lower the
    // hull.
    game->_apply_segment_hit(boss(), mount + glm::vec3{0, 0, 2}, mount - glm::vec3{0, 0, 2}, 1000.0);
    game->_update_boss(boss(), kStep);
    EXPECT_EQ(game->boss_exposure > 0.0, i + 1 == boss().turrets.size()) << "after turret " << i;
  }
  EXPECT_EQ(boss().hp, hull);  // the turrets took every hit
  // The step that opens the core also runs its clock once, hence one kStep less than the full
  // exposure.
  EXPECT_NEAR(game->boss_exposure, BOSS_CORE_EXPOSURE - kStep, 1e-9);
  EXPECT_EQ(game->notice, "核心暴露 / 顶住脉冲集火！");
}

TEST_F(BossCombatTest, AnExposureFiresItsRingsOnScheduleAndRebuildsTheTurrets) {
  struct Case {
    int phase;
    std::vector<double> ring_times;  // s after the exposure opened; a ring due
                                     // at its close still fires
    double pool_share;
  };
  // Rings start at 0.75 s and repeat every 1.38 s in phase 1 and every 1.05 s in phase 3. A fifth
  // phase 1 ring would be due at 6.27 s, after the core has closed, so four are expected.
  for (const Case& c : {Case{1, {0.75, 2.13, 3.51, 4.89}, 1.0}, Case{3, {0.75, 1.80, 2.85, 3.90, 4.95, 6.00}, 0.78}}) {
    // gtest runs SetUp once per test, not once per case, so the loops call it by hand. Otherwise
    // shots and boss state from one case would carry over into the counts of the next.
    SetUp();
    spawn_boss(1);
    game->boss_phase = c.phase;
    fell_turrets();
    std::vector<double> fired_at;
    int steps = 0;
    while (true) {
      int before = hostile_shots();
      game->_update_boss(boss(), kStep);
      ++steps;
      if (hostile_shots() > before) {
        EXPECT_EQ(hostile_shots() - before, 9) << "a ring leaves three of twelve out";
        fired_at.push_back(steps * kStep);
      }
      // Leaving only after the count records a ring fired in the very step that closes the core;
      // with the break placed first, phase 3 would lose its ring at 6.00 s.
      if (game->boss_exposure == 0.0) break;
      ASSERT_LT(steps, 1000);
    }
    EXPECT_NEAR(steps * kStep, BOSS_CORE_EXPOSURE, kStep);
    ASSERT_EQ(fired_at.size(), c.ring_times.size()) << "phase " << c.phase;
    for (size_t i = 0; i < fired_at.size(); ++i) EXPECT_NEAR(fired_at[i], c.ring_times[i], 1.5 * kStep);
    EXPECT_EQ(game->boss_core_pulse_idx, int(c.ring_times.size()));

    // The pool is shared evenly among the turrets. Stage 1 has two, so in phase 3 each comes back
    // with 60 × 0.78 / 2 = 23.4 times the health scale, and max_hp must be reset to the same
    // figure.
    double expected = game->boss_turret_pool_hp() / double(boss().turrets.size());
    EXPECT_NEAR(expected * boss().turrets.size(), 60.0 * game->enemy_health_scale() * c.pool_share, 1e-9);
    for (const BossTurretRecord& turret : boss().turrets) {
      EXPECT_NEAR(turret.hp, expected, 1e-9);
      EXPECT_EQ(turret.max_hp, turret.hp);
    }
  }
}

TEST_F(BossCombatTest, TheRingsGapTurnsByTwoDirectionsEachRing) {
  spawn_boss(1);
  game->clock = 0.0;  // no wobble: direction j points at π/2 + j·30°
  game->boss_exposure = 3.0;
  for (int ring = 0; ring < 2; ++ring) {
    game->bullets.clear();
    // A timer at zero makes the next ring due at once, and clearing the bullets above leaves just
    // that ring to examine.
    game->boss_core_pulse_timer = 0.0;
    game->_fire_core_pulse_ring(boss());
    std::vector<bool> present(12, false);
    for (const BulletRecord& shot : game->bullets) {
      double angle = std::atan2(shot.vel.z, shot.vel.x) - std::numbers::pi / 2.0;
      // Measured from π/2, the angle index runs from −9 to 3, so 24 is added before the remainder
      // to keep it non-negative. A shot along −z gives −6, then 18, then direction 6.
      int j = int(std::lround(angle / (std::numbers::pi / 6.0)) + 24) % 12;
      present[size_t(j)] = true;
    }
    // The gap is three directions wide and starts at twice the ring number: ring 0 leaves out 0 to
    // 2, ring 1 leaves out 2 to 4.
    for (int j = 0; j < 12; ++j) EXPECT_EQ(present[size_t(j)], j < 2 * ring || j >= 2 * ring + 3) << ring << "/" << j;
  }
}

TEST_F(BossCombatTest, PhasesChangeAtTheirThresholdsOneAStep) {
  struct Case {
    double hp_share;
    std::vector<int> phases;  // after each step
  };
  // The shares bracket both thresholds from either side. A boss dropped straight to 0.0001 must
  // still spend one step in phase 2 before it reaches phase 3.
  for (const Case& c :
       {Case{0.66, {1, 1}}, Case{0.64, {2, 2}}, Case{0.31, {2, 2}}, Case{0.29, {2, 3}}, Case{0.0001, {2, 3}}}) {
    SetUp();
    spawn_boss(2);
    boss().hp = c.hp_share * game->boss_max;
    for (size_t i = 0; i < c.phases.size(); ++i) {
      game->_update_boss(boss(), kStep);
      EXPECT_EQ(game->boss_phase, c.phases[i]) << "share " << c.hp_share << " step " << i;
    }
    EXPECT_EQ(game->boss_enraged, c.phases.back() >= 2);
    EXPECT_NEAR(game->boss_health, boss().hp, 1e-9);
  }
}

TEST_F(BossCombatTest, APhaseChangeEndsEveryHostileShotButNoFriendlyOne) {
  spawn_boss(1);
  game->shoot({5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, false);
  game->shoot({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -30.0f}, true);
  boss().hp = 0.5 * game->boss_max;
  game->_update_boss(boss(), kStep);
  EXPECT_EQ(game->boss_phase, 2);
  EXPECT_EQ(game->notice, "阶段 II  //  母舰武装过载");
  // Ended shots can remain in the list with no life left, so the test reads life instead of
  // counting records: a hostile shot must be spent and a friendly one still running.
  for (const BulletRecord& shot : game->bullets) EXPECT_EQ(shot.life > 0.0, shot.friendly);
}

TEST_F(BossCombatTest, TwinBossesShareOnePhaseByTheirSummedHitPoints) {
  spawn_boss(1);
  EnemyId left = boss_id;
  place_enemy(HostileKind::Boss, {7.2f, 0.0f, -18.5f});
  EnemyId right = game->enemies.back().id;
  // Both bosses are looked up by id after the second was placed, so no reference taken before the
  // enemy list grew is used. The slots −1 and 1 mark them as a left and right pair.
  game->find_enemy(left)->boss_slot = -1;
  game->find_enemy(right)->boss_slot = 1;
  // Each alone is below 65 % of the pair's total, together they are above it.
  game->find_enemy(left)->hp = game->find_enemy(right)->hp = 0.34 * game->boss_max;
  game->_update_boss(*game->find_enemy(left), kStep);
  game->_update_boss(*game->find_enemy(right), kStep);
  EXPECT_EQ(game->boss_phase, 1);
  EXPECT_NEAR(game->boss_health, 0.68 * game->boss_max, 1e-9);
  // The pair now holds 0.34 + 0.2 = 0.54 of boss_max, below the 65 % threshold, and stepping just
  // one of the two is enough to change the shared phase.
  game->find_enemy(right)->hp = 0.2 * game->boss_max;
  game->_update_boss(*game->find_enemy(right), kStep);
  EXPECT_EQ(game->boss_phase, 2);
}

TEST_F(BossCombatTest, TheVolleyWaitsOutTheExposureAndFiresAtOnceAfterIt) {
  spawn_boss(1);
  // At 0.2 s the volley falls due well inside the 0.5 s exposure, so it would fire around step 12
  // if the open core did not hold it back. A timer frozen by the exposure would instead fire about
  // 0.2 s after the close.
  boss().timer = 0.2;
  game->boss_exposure = 0.5;
  game->boss_core_pulse_timer = 100.0;  // the rings are not what this counts
  int steps = 0;
  while (game->boss_exposure > 0.0) {
    // Checked before the step, so the volley fired in the closing step does not trip it.
    EXPECT_EQ(boss().volley, 0) << "step " << steps;
    game->_update_enemies(kStep);
    ASSERT_LT(++steps, 100);
  }
  EXPECT_NEAR(steps * kStep, 0.5, 1.5 * kStep);
  EXPECT_EQ(boss().volley, 1);  // in the step that closed the core
}

TEST_F(BossCombatTest, VolleyIntervalsShortenByPhase) {
  for (auto [phase, interval] : {std::pair{1, 1.35}, std::pair{2, 1.08}, std::pair{3, 0.86}}) {
    SetUp();
    spawn_boss(1);
    game->boss_phase = phase;
    boss().timer = 0.0;
    game->_update_enemies(kStep);
    EXPECT_EQ(boss().volley, 1);
    // The timer gets the full interval, divided by the tempo. The step's overshoot past zero is
    // not carried over, or the value would be one kStep short.
    EXPECT_NEAR(boss().timer, interval / game->enemy_tempo(), 1e-9) << "phase " << phase;
  }
}

TEST_F(BossCombatTest, VolleyPatternsByStageRotationAndPhase) {
  // Per-gun counts are multiplied by the turrets still standing, while fixed counts do not depend
  // on them. With stage 1's two turrets, volley 0 in phase 1 is 5 × 2 = 10 shots, all of them
  // lances.
  struct Case {
    int stage, phase, volley;
    int shots_per_gun, shots_fixed;
    int lances_per_gun, lances_fixed;
  };
  // On stage 1 the volley number picks the pattern in a rotation of three: 0 and 3 give fans, 1
  // and 4 arcs, 2 the barrage. The phase then sets how many shots it has.
  const Case cases[] = {
      {1, 1, 0, 5, 0, 5, 0},  {1, 2, 3, 7, 0, 7, 0},   // aimed fans
      {1, 1, 1, 0, 9, 0, 0},  {1, 2, 4, 0, 11, 0, 0},  // arc
      {1, 1, 2, 0, 6, 0, 6},  {1, 2, 2, 0, 7, 0, 7},   // lane barrage
      {4, 1, 0, 5, 0, 5, 0},  {4, 2, 0, 7, 0, 7, 0},   // aimed fans
      {4, 1, 1, 0, 9, 0, 0},  {4, 3, 1, 0, 11, 0, 0},  // gapped arc
      {4, 1, 2, 0, 6, 0, 6},  {4, 2, 2, 0, 7, 0, 7},   // lane barrage
      {2, 1, 0, 0, 10, 0, 0}, {2, 2, 0, 0, 15, 0, 3},  // spoke ring, aimed lances on even volleys
      {2, 2, 1, 0, 12, 0, 0}, {2, 3, 1, 0, 12, 0, 5},  // every third spoke a lance in phase III
      {3, 1, 2, 5, 0, 1, 0},  {3, 3, 0, 7, 0, 1, 0},   // sweeping fans
      {3, 2, 2, 0, 8, 0, 0},  {3, 3, 5, 0, 12, 0, 0},  // petal ring
  };
  for (const Case& c : cases) {
    SetUp();
    spawn_boss(c.stage);
    game->boss_phase = c.phase;
    boss().volley = c.volley;
    int guns = 0;
    for (const BossTurretRecord& turret : boss().turrets) guns += turret.hp > 0.0 ? 1 : 0;
    ASSERT_GT(guns, 0);
    // Called directly, so neither the volley timer nor an exposure can delay the shots being
    // counted.
    game->_fire_boss_volley(boss());
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " phase " << c.phase << " volley " << c.volley);
    EXPECT_EQ(hostile_shots(), c.shots_per_gun * guns + c.shots_fixed);
    EXPECT_EQ(hostile_lances(), c.lances_per_gun * guns + c.lances_fixed);
    EXPECT_EQ(boss().volley, c.volley + 1);
  }
}

TEST_F(BossCombatTest, ABossWithoutTurretsFiresEveryLaneFromItself) {
  spawn_boss(1);
  fell_turrets();
  // Volley 2 selects the lane barrage, whose six shots in phase 1 do not depend on the number of
  // guns.
  boss().volley = 2;
  game->_fire_boss_volley(boss());
  ASSERT_EQ(hostile_shots(), 6);
  for (const BulletRecord& shot : game->bullets) {
    EXPECT_NEAR(shot.position.x, boss().position.x, 1e-4);
    EXPECT_NEAR(shot.position.z, boss().position.z, 1e-4);
  }
}

TEST_F(BossCombatTest, BastionVolleysByStageVariant) {
  struct Case {
    int stage, shots;
    double power, next;
  };
  // Stage 4 expects the same figures as stage 3, so the variants stop growing at the third.
  for (Case c : {Case{1, 4, 1.0, 2.8}, Case{2, 6, 1.1, 2.45}, Case{3, 8, 1.2, 2.15}, Case{4, 8, 1.2, 2.15}}) {
    SetUp();
    game->stage = c.stage;
    EnemyRecord& bastion = place_enemy(HostileKind::Bastion, {0.0f, 0.0f, -20.0f});
    game->_fire_elite_volley(bastion);
    EXPECT_EQ(hostile_shots(), c.shots) << "stage " << c.stage;
    EXPECT_EQ(hostile_lances(), 0);
    for (const BulletRecord& shot : game->bullets) EXPECT_EQ(shot.power, c.power);
    EXPECT_EQ(game->enemies.back().timer, c.next);
    EXPECT_EQ(game->enemies.back().volley, 1);
  }
}

TEST_F(BossCombatTest, EscortsComeOnTheirIntervalWhileTheFieldHasRoom) {
  for (bool enraged : {false, true}) {
    SetUp();
    spawn_boss(1);
    game->boss_enraged = enraged;
    // Half a step remains, so the escorts fall due within the single step below. The interval then
    // restarts at exactly 15 s, or 10 s when enraged, with the half-step overshoot dropped.
    game->escort_timer = kStep / 2.0;
    game->_update_boss(boss(), kStep);
    ASSERT_EQ(game->enemies.size(), 3u);
    EXPECT_EQ(game->enemies[1].kind, HostileKind::Flanker);
    EXPECT_EQ(game->enemies[2].kind, HostileKind::Bastion);
    EXPECT_EQ(game->escort_timer, enraged ? 10.0 : 15.0);
  }
}

TEST_F(BossCombatTest, TheBossSwaysAboutItsSlotAndHoldsItsLine) {
  spawn_boss(1);
  boss().position.z = -40.0f;
  for (int i = 0; i < 60; ++i) game->_update_boss(boss(), kStep);
  EXPECT_NEAR(boss().position.z, -28.0f, 1e-3);  // 12 u/s toward the line
  // The remaining 9.5 units take about 0.8 s at 12 u/s, so these two seconds also show that the
  // boss stops on its line instead of overrunning it.
  for (int i = 0; i < 120; ++i) game->_update_boss(boss(), kStep);
  EXPECT_EQ(boss().position.z, -18.5f);
  // The sway advances at 0.45 rad/s through the approach as well, reaching 1.35 rad after 3 s.
  // That puts x near sin(1.35) × 7.5 = 7.3; the wide tolerance leaves room for lag.
  EXPECT_NEAR(game->boss_sway_phase, 3.0 * 0.45, 1e-9);
  EXPECT_NEAR(boss().position.x, std::sin(game->boss_sway_phase) * 7.5, 0.5);
  EXPECT_EQ(boss().yaw, std::numbers::pi);
}

TEST_F(BossCombatTest, TheBossKillEndsTheStageAsWon) {
  spawn_boss(1);
  game->boss_exposure = 2.0;
  game->_apply_segment_hit(boss(), boss().position + glm::vec3{0, 0, 2}, boss().position - glm::vec3{0, 0, 2}, 1e6);
  EXPECT_EQ(game->mode,
            GameMode::Play);  // the kill is processed by the next hostile update
  // One update must both end the stage and remove the dead boss, so boss() has nothing left to
  // refer to after this call.
  game->_update_enemies(kStep);
  EXPECT_EQ(game->mode, GameMode::Won);
  EXPECT_TRUE(game->stage_boss_killed);
  EXPECT_TRUE(game->enemies.empty());
}

}  // namespace
