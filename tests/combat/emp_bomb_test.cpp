// The EMP bomb: charges, the detonation, the wave's growth and sweep over a scripted field, the
// damage by kind, the round clear with its spark budget, the arcs and the launch burst.
#include <algorithm>
#include <cmath>

#include "engine/scene/world_nodes.h"
#include "tests/combat/combat_fixture.h"

namespace {

// Sets off the bomb on a small scripted field and steps its wave by hand, without running whole
// frames. The detonation already strikes whatever lies inside the first front; each later update
// widens the front, hits what it newly reaches and ends rounds, until the wave's life is up and it
// resets. The wave only lowers hit points and round lives, so records keep their places in the
// lists and tests can index them afterwards. Where a test needs several scenarios, it calls SetUp
// again to start from a fresh game.
constexpr double STEP = 1.0 / 60.0;

struct EmpTest : CombatTest {
  // Runs the wave to its end, noting the step at which each hostile first lost hit points.
  std::vector<int> steps_of_first_hit() {
    std::vector<double> before;
    for (const EnemyRecord& enemy : game->enemies) before.push_back(enemy.hp);
    // Stays at -1 for a hostile the wave never reaches.
    std::vector<int> hit_at(before.size(), -1);
    auto note = [&](int step) {
      for (size_t i = 0; i < before.size(); ++i)
        if (hit_at[i] < 0 && game->enemies[i].hp < before[i]) hit_at[i] = step;
    };
    game->bomb();
    // Step 0 stands for the detonation itself, which hits before any update has run.
    note(0);
    // A wave lives 0.56 s, about 34 steps of a sixtieth, so the limit of 100 only stops a wave
    // that fails to end.
    for (int step = 1; game->emp_wave_active && step < 100; ++step) {
      game->_update_emp_wave(STEP);
      note(step);
    }
    return hit_at;
  }
};

TEST_F(EmpTest, WithNoChargeNothingHappens) {
  game->bombs = 0;
  game->bomb();
  EXPECT_FALSE(game->emp_wave_active);
  EXPECT_EQ(game->bombs, 0);
  EXPECT_TRUE(game->notice.empty());
  EXPECT_FALSE(game->hint_e_done);
  EXPECT_EQ(game->emp_detonation_window, 0.0);
  EXPECT_TRUE(game->particles.empty());
}

TEST_F(EmpTest, ADetonationSpendsAChargeShieldsTheShipAndStartsTheWaveAtTheShip) {
  game->bombs = 2;
  game->ship->position = {3.0f, 0.0f, -2.0f};
  game->bomb();
  EXPECT_EQ(game->bombs, 1);
  EXPECT_TRUE(game->hint_e_done);
  EXPECT_EQ(game->notice, "EMP 冲击波 // 电磁波前瓦解敌弹");
  EXPECT_EQ(game->flash, 0.26);
  EXPECT_EQ(game->shake, 0.5);
  EXPECT_GE(game->invulnerable, 0.72);
  EXPECT_EQ(game->emp_detonation_window, 0.72);
  EXPECT_TRUE(game->emp_wave_active);
  EXPECT_EQ(game->emp_wave_origin, glm::vec3(3.0f, 0.08f, -2.0f));
  EXPECT_EQ(game->emp_wave_radius, 4.2);
  EXPECT_EQ(game->particles.size(), 18u) << "the launch burst";
}

TEST_F(EmpTest, TheLaunchBurstIsLeftOutOnAHeadlessDisplayAndSmallerOnTouch) {
  struct Case {
    const char* name;
    const char* display;
    bool touch;
    size_t sparks;
  };
  for (const Case& c :
       {Case{"desktop", "", false, 18}, Case{"touch", "", true, 12}, Case{"headless", "headless", false, 0}}) {
    // The display name goes in before SetUp and the touch flag on the new game after it; both must
    // be in place before the bomb goes off.
    flags.display_name = c.display;
    SetUp();
    game->mobile_controls = c.touch;
    game->bomb();
    EXPECT_EQ(game->particles.size(), c.sparks) << c.name;
    EXPECT_TRUE(game->emp_wave_active) << c.name;
  }
}

TEST_F(EmpTest, TheFrontEasesOutFromFourToFiftySixMetresInItsLife) {
  game->bomb();
  // Forty equal steps make up one life, so the progress after n steps is n/40.
  const double step = 0.56 / 40.0;
  struct Mark {
    int steps;
    double radius;
  };
  int done = 0;
  // The steps accumulate across the marks. At step 10, u is 0.25 and the radius 4.2 + 51.8 × (1 −
  // 0.75^2.15), about 28.1. The last mark is 39 because the fortieth step ends the wave and sets
  // the radius back to 0.
  for (Mark mark : {Mark{10, 28.1}, Mark{20, 44.3}, Mark{39, 56.0}}) {
    for (; done < mark.steps; ++done) game->_update_emp_wave(step);
    const double u = done * step / 0.56;
    EXPECT_NEAR(game->emp_wave_radius, 4.2 + 51.8 * (1.0 - std::pow(1.0 - u, 2.15)), 1e-9);
    EXPECT_NEAR(game->emp_wave_radius, mark.radius, 0.1) << done;
    EXPECT_TRUE(game->emp_wave_active);
  }
  game->_update_emp_wave(step);
  EXPECT_FALSE(game->emp_wave_active) << "the wave resets when its life is up";
  EXPECT_EQ(game->emp_wave_radius, 0.0);
  EXPECT_EQ(game->emp_detonation_window, 0.72) << "the window outlasts the wave; the sub-step counts it down";
}

TEST_F(EmpTest, TheSweepReachesHostilesInOrderOfPlanarDistanceAndHitsEachOnce) {
  // Placed out of order on purpose, so that list order cannot pass for distance order. The hits
  // must come at 3, 15, 30 and 54 m, which are indices 1, 4, 0 and 2; 70 m lies past the final 56.
  const float distances[] = {30.0f, 3.0f, 54.0f, 70.0f, 15.0f};
  for (float d : distances) place_enemy(HostileKind::Razor, {0.0f, 0.0f, float(PLAYER_HOME_Z) - d}).hp = 500.0;
  const std::vector<int> hit_at = steps_of_first_hit();
  EXPECT_EQ(hit_at[1], 0) << "within the first front, hit at the detonation";
  EXPECT_LT(hit_at[1], hit_at[4]);
  EXPECT_LT(hit_at[4], hit_at[0]);
  EXPECT_LT(hit_at[0], hit_at[2]);
  EXPECT_EQ(hit_at[3], -1) << "beyond the final front";
  for (size_t i : {0u, 1u, 2u, 4u}) EXPECT_EQ(game->enemies[i].hp, 400.0) << "one hit of 100 per wave";
  EXPECT_EQ(game->enemies[3].hp, 500.0);
}

TEST_F(EmpTest, EachKindTakesItsOwnHitAndNoneGoesThroughTheDamageEntry) {
  struct Case {
    const char* name;
    HostileKind kind;
    bool bounty;
    double exposure;
    double hull_loss;
    double turret_loss;
  };
  // Losses are per wave. A closed core lets 3 points through to the boss's hull and an exposed one
  // 30, while its turrets lose 16 either way. The bounty cruiser loses 55 from the hull even with
  // a pod standing, and the pod itself loses nothing.
  const Case cases[] = {
      {"razor", HostileKind::Razor, false, 0.0, 100.0, 0.0},
      {"bastion", HostileKind::Bastion, false, 0.0, 100.0, 0.0},
      {"bounty cruiser, pods up", HostileKind::Bastion, true, 0.0, 55.0, 0.0},
      {"boss, core closed", HostileKind::Boss, false, 0.0, 3.0, 16.0},
      {"boss, core exposed", HostileKind::Boss, false, 2.0, 30.0, 16.0},
  };
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& enemy = place_enemy(c.kind, {0.0f, 0.0f, -10.0f});
    // Enough that no case comes near zero, so the loss is never cut short by a kill.
    enemy.hp = 5000.0;
    if (c.bounty) {
      enemy.is_bounty = true;
      enemy.shield_pods.push_back({.offset = {2.0f, 0.0f, 0.0f}, .hp = 50.0, .max_hp = 50.0});
    }
    game->boss_exposure = c.exposure;
    std::vector<double> turrets_before;
    for (const BossTurretRecord& turret : enemy.turrets) turrets_before.push_back(turret.hp);
    steps_of_first_hit();
    const EnemyRecord& after = game->enemies.front();
    EXPECT_DOUBLE_EQ(5000.0 - after.hp, c.hull_loss) << c.name;
    for (size_t i = 0; i < after.turrets.size(); ++i)
      EXPECT_DOUBLE_EQ(turrets_before[i] - after.turrets[i].hp, c.turret_loss) << c.name << " turret " << i;
    // Without this, a boss that had no turrets would pass the loop above without a single
    // comparison.
    if (c.kind == HostileKind::Boss) {
      EXPECT_FALSE(after.turrets.empty()) << c.name;
    }
    for (const ShieldPodRecord& pod : after.shield_pods) EXPECT_EQ(pod.hp, 50.0) << c.name;
    EXPECT_EQ(game->stage_dmg_cannon + game->stage_dmg_synergy + game->stage_dmg_laser + game->stage_dmg_missile, 0.0)
        << c.name << ": no damage statistics";
  }
}

TEST_F(EmpTest, AHostileLeftAtZeroIsAKillForTheNextEnemyUpdate) {
  // Two metres away is inside the first front of 4.2, so the detonation alone takes the hostile
  // from 60 to -40. The record stays listed until the enemy update removes it and counts the kill.
  place_enemy(HostileKind::Razor, {0.0f, 0.0f, float(PLAYER_HOME_Z) - 2.0f}).hp = 60.0;
  game->bomb();
  EXPECT_LE(game->enemies.front().hp, 0.0);
  game->_update_enemies(STEP);
  EXPECT_TRUE(game->enemies.empty());
  EXPECT_EQ(game->kills, 1);
}

TEST_F(EmpTest, RoundsInsideTheFinalFrontExpireAndRoundsBeyondSurvive) {
  // With the ship at the origin, a round's z is its distance from the wave's centre: 55.9 is just
  // inside the final 56 and 57 just outside.
  game->ship->position = {0.0f, 0.0f, 0.0f};
  place_hostile_round({0.0f, 0.0f, -55.9f});
  place_hostile_round({0.0f, 0.0f, -57.0f});
  game->shoot({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -1.0f}, true);
  steps_of_first_hit();
  // An expired round is left in the list with a life of 0, which keeps the three indices valid.
  EXPECT_EQ(game->bullets[0].life, 0.0);
  EXPECT_GT(game->bullets[1].life, 0.0);
  EXPECT_GT(game->bullets[2].life, 0.0) << "friendly rounds are the wave's own side";
}

TEST_F(EmpTest, ASweepSparksAtMostEightRoundsAndNeverARoundTwice) {
  flags.display_name = "headless";  // no launch sparks to count
  SetUp();
  // The rounds sit in a row from x -1.2 to 1.0, two metres ahead; the farthest is about 2.3 m
  // away, so the detonation ends all twelve at once and only the spark budget tells them apart.
  for (int i = 0; i < 12; ++i) place_hostile_round({float(i) * 0.2f - 1.2f, 0.0f, float(PLAYER_HOME_Z) - 2.0f});
  game->bomb();
  EXPECT_EQ(game->particles.size(), 16u) << "two sparks for each of the first eight";
  game->_update_emp_wave(STEP);
  EXPECT_EQ(game->particles.size(), 16u) << "rounds already ended make no second spark";
  EXPECT_TRUE(
      std::all_of(game->bullets.begin(), game->bullets.end(), [](const BulletRecord& b) { return b.life == 0.0; }));
}

TEST_F(EmpTest, OrdinaryHostilesGetAnArcOnlyWhileFewerThanNineLiveBigHullsAlways) {
  EnemyRecord& razor = place_enemy(HostileKind::Razor, {0.0f, 0.0f, float(PLAYER_HOME_Z) - 3.0f});
  razor.hp = 500.0;
  game->bomb();
  ASSERT_EQ(game->pulse_arcs.size(), 1u);
  const PulseArcRecord& arc = game->pulse_arcs.front();
  EXPECT_EQ(arc.life, 0.16);
  EXPECT_NEAR(arc.from.z, float(PLAYER_HOME_Z) - 1.2f, 1e-4) << "from 1.8 m short of the hostile";
  EXPECT_NEAR(arc.from.y, 0.18f, 1e-4);
  EXPECT_NEAR(arc.to.z, float(PLAYER_HOME_Z) - 3.0f, 1e-4);

  SetUp();
  // Nine live arcs fill the allowance for ordinary hostiles: the razor gets none, and the boss's
  // arc becomes the tenth.
  game->pulse_arcs.assign(9, PulseArcRecord{.life = 1.0});
  place_enemy(HostileKind::Razor, {0.0f, 0.0f, float(PLAYER_HOME_Z) - 3.0f}).hp = 500.0;
  EnemyRecord& boss = place_enemy(HostileKind::Boss, {0.0f, 0.0f, float(PLAYER_HOME_Z) - 3.5f});
  boss.hp = 5000.0;
  game->bomb();
  ASSERT_EQ(game->pulse_arcs.size(), 10u) << "only the boss's arc";
  EXPECT_EQ(game->pulse_arcs.back().life, 0.2);
  EXPECT_NEAR(game->pulse_arcs.back().from.x - boss.position.x, -1.5f, 1e-4);
}

TEST_F(EmpTest, ASecondBombRestartsTheWaveFromTheShipWithAnEmptyHitSet) {
  game->bombs = 2;
  place_enemy(HostileKind::Razor, {0.0f, 0.0f, float(PLAYER_HOME_Z) - 2.0f}).hp = 500.0;
  game->bomb();
  // Ten steps are about 0.17 s of 0.56, so the first wave is still running when the second bomb
  // goes off.
  for (int i = 0; i < 10; ++i) game->_update_emp_wave(STEP);
  game->ship->position.x = 1.0f;
  game->bomb();
  EXPECT_EQ(game->emp_wave_radius, 4.2);
  EXPECT_EQ(game->emp_wave_origin.x, 1.0f);
  // 500 less 100 from each wave. From its new place the ship is still only about 2.2 m away, so
  // the second detonation hits at once.
  EXPECT_EQ(game->enemies.front().hp, 300.0) << "hit again by the new wave";
}

TEST_F(EmpTest, TheRigShowsDuringAWaveAndAResetHidesIt) {
  game->_build_emp_shockwave_rig();
  engine::Node* plane = game->emp_wave_mesh.get();
  engine::OmniLightNode* light = game->emp_wave_light.get();
  ASSERT_TRUE(plane && light);
  EXPECT_EQ(plane->name, "PlayerEmpShockwave3D");
  EXPECT_FALSE(plane->visible);
  EXPECT_FALSE(light->visible);
  game->bomb();
  EXPECT_TRUE(plane->visible);
  EXPECT_TRUE(light->visible);
  EXPECT_EQ(light->energy, 5.4f);
  EXPECT_EQ(plane->position, game->emp_wave_origin);
  game->_update_emp_wave(STEP);
  EXPECT_TRUE(plane->visible);
  // Reset in the middle of a wave, so hiding the rig cannot be the work of the wave running out.
  game->_reset_emp_wave();
  EXPECT_FALSE(game->emp_wave_active);
  EXPECT_FALSE(plane->visible);
  EXPECT_FALSE(light->visible);
  EXPECT_EQ(light->energy, 0.0f);
}

}  // namespace
