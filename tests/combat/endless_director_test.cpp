// The endless director over a scripted cycle: when the swarms, the bounty cruisers and the
// mothership or twins come, how formations are paced, and the silence once the boss is out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/combat/combat_fixture.h"

namespace {

// Drives the endless director through `_tick_endless` and reads what it leaves in the game's
// public fields. `begin_cycle` sets a cycle up and must come first; `run_minute` then ticks 60 s
// and turns flags and counters into first times, which `expect_at` compares with the schedule. The
// later tests skip that run: they set the cycle clock or the spawn timer themselves and tick
// across the event. `bosses` picks the boss records out of the enemy list afresh at each call.
constexpr double kStep = 0.05;
constexpr double kNever = -1.0;

// The cycle clock at which each of the director's calls first happened.
struct CycleEvents {
  double first_swarm = kNever;
  double second_swarm = kNever;
  double first_bounty = kNever;
  double second_bounty = kNever;
  double boss = kNever;
};

struct EndlessDirectorTest : CombatTest {
  std::vector<int> swarm_drones;  // the size of each swarm sent by `run_minute`

  void begin_cycle(int cycle) {
    game->endless_mode = true;
    game->boss_max = 440.0;
    game->_setup_endless_cycle(cycle);
  }

  // Ticks one minute of cycle time. The first bounty cruiser stays alive until `bounty_dies_at`.
  CycleEvents run_minute(double bounty_dies_at = 0.0) {
    CycleEvents seen;
    std::set<int> swarms;
    swarm_drones.clear();
    // Keeps the first reading: once `at` has left kNever, later ticks leave it alone although the
    // condition may still hold. The time is the clock after the tick.
    const auto mark = [this](double& at, bool happened) {
      if (happened && at == kNever) at = game->endless_cycle_clock;
    };
    for (int step = 0; step < int(60.0 / kStep); ++step) {
      game->_tick_endless(kStep);
      mark(seen.first_swarm, game->swarm_waves_triggered >= 1);
      mark(seen.second_swarm, game->swarm_waves_triggered >= 2);
      mark(seen.first_bounty, game->endless_elite_spawned);
      mark(seen.second_bounty, game->endless_bounty_second_spawned);
      mark(seen.boss, game->endless_boss_spawned);
      // A swarm can show up in `active_squads` on many ticks, so the set of ids lets each one add
      // its size just once.
      for (const auto& [id, squad] : game->active_squads)
        if (squad.is_swarm && swarms.insert(id).second) swarm_drones.push_back(squad.total);
      // The cruiser stand-in of this fixture: alive from its spawn until the chosen moment.
      game->bounty_active = game->endless_elite_spawned && !game->endless_bounty_second_spawned &&
                            game->endless_cycle_clock < bounty_dies_at;
    }
    return seen;
  }

  std::vector<const EnemyRecord*> bosses() const {
    std::vector<const EnemyRecord*> found;
    for (const EnemyRecord& enemy : game->enemies)
      if (enemy.kind == HostileKind::Boss) found.push_back(&enemy);
    return found;
  }
};

void expect_at(double seen, double expected, const std::string& what) {
  if (expected == kNever) {
    EXPECT_EQ(seen, kNever) << what;
  } else {
    // With a death set for 45 s, `run_minute` clears `bounty_active` after the tick that reaches
    // 45.0, and the next call, at about 45.05, sends the second cruiser. Two steps of tolerance
    // cover that and the rounding of the summed clock.
    EXPECT_NEAR(seen, expected, 2 * kStep + 1e-6) << what;  // a cruiser seen dead is replaced one call later
  }
}

TEST_F(EndlessDirectorTest, ACycleSendsItsSwarmsCruisersAndBossOnSchedule) {
  struct Case {
    const char* name;
    int cycle;
    double bounty_dies_at;
    CycleEvents expected;
    int drones;  // in each of the two swarms
  };
  // The times follow the field order of `CycleEvents`, not the order in time. In cycle 2 the
  // second cruiser is due at 38 s but waits for the first to die; with a death at 99 s the boss
  // comes first, at 50 s, and the second cruiser never does.
  const Case cases[] = {
      {"cycle 1, one cruiser", 1, 0.0, {10.0, 32.0, 26.0, kNever, 50.0}, 8},
      {"cycle 2, twin bounty", 2, 0.0, {10.0, 32.0, 26.0, 38.0, 50.0}, 8},
      {"cycle 2, the first cruiser lives to 45 s", 2, 45.0, {10.0, 32.0, 26.0, 45.0, 50.0}, 8},
      {"cycle 2, the first cruiser outlives the boss's arrival", 2, 99.0, {10.0, 32.0, 26.0, kNever, 50.0}, 8},
      {"cycle 3, a second cruiser in every late cycle", 3, 0.0, {10.0, 32.0, 26.0, 38.0, 50.0}, 8},
      {"cycle 4, swarm surge", 4, 0.0, {10.0, 24.0, 26.0, 38.0, 50.0}, 10},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh game, since bosses are counted over the whole enemy list and would
    // add up from case to case.
    SetUp();
    begin_cycle(c.cycle);
    const CycleEvents seen = run_minute(c.bounty_dies_at);
    expect_at(seen.first_swarm, c.expected.first_swarm, std::string(c.name) + ": first swarm");
    expect_at(seen.second_swarm, c.expected.second_swarm, std::string(c.name) + ": second swarm");
    expect_at(seen.first_bounty, c.expected.first_bounty, std::string(c.name) + ": first cruiser");
    expect_at(seen.second_bounty, c.expected.second_bounty, std::string(c.name) + ": second cruiser");
    expect_at(seen.boss, c.expected.boss, std::string(c.name) + ": boss");
    // The parentheses make two entries of `drones` each, so this pins the number of swarms as well
    // as their size.
    EXPECT_EQ(swarm_drones, std::vector<int>(2, c.drones)) << c.name;
    EXPECT_EQ(bosses().size(), c.cycle >= 3 ? 2u : 1u) << c.name;
  }
}

TEST_F(EndlessDirectorTest, OneMothershipBeforeTheThirdCycle) {
  begin_cycle(1);
  // One step carries the clock from 49.99 past the boss time of 50 s.
  game->endless_cycle_clock = 49.99;
  game->_tick_endless(kStep);
  ASSERT_EQ(bosses().size(), 1u);
  const EnemyRecord& boss = *bosses().front();
  EXPECT_EQ(boss.boss_slot, 0);
  EXPECT_EQ(boss.position.z, -49.0f);
  EXPECT_EQ(boss.hp, 440.0);
  EXPECT_TRUE(game->boss_spawned);
  EXPECT_EQ(game->boss_max, 440.0);
  EXPECT_EQ(game->stage_name, "周期母舰 · 周期 01");
  EXPECT_EQ(game->notice, "警告 / 裂隙母舰进入环带");
}

TEST_F(EndlessDirectorTest, TwinMothershipsShareAGrowingPool) {
  begin_cycle(3);
  // The second round starts from the pool the first left in `boss_max`: 440 gives twins of 299.2
  // and a pool of 598.4, which then gives 406.912 each and 813.824. Clearing the flag and turning
  // the clock back lets the same cycle send its bosses again.
  for (double pool : {440.0, 440.0 * 1.36}) {
    game->endless_boss_spawned = false;
    game->endless_cycle_clock = 49.99;
    const size_t before = bosses().size();
    game->_tick_endless(kStep);
    ASSERT_EQ(bosses().size(), before + 2);
    const EnemyRecord& left = *bosses()[before];
    const EnemyRecord& right = *bosses()[before + 1];
    EXPECT_EQ(left.boss_slot, -1);
    EXPECT_EQ(right.boss_slot, 1);
    EXPECT_EQ(left.position.x, -8.0f);
    EXPECT_EQ(right.position.x, 8.0f);
    EXPECT_EQ(left.position.z, -49.0f);
    EXPECT_EQ(right.position.z, -51.0f);
    EXPECT_NEAR(left.hp, 0.68 * pool, 1e-9);
    EXPECT_NEAR(right.max_hp, 0.68 * pool, 1e-9);
    EXPECT_NEAR(game->boss_max, 1.36 * pool, 1e-9);
    EXPECT_EQ(game->boss_health, game->boss_max);
  }
  EXPECT_EQ(game->stage_name, "双母舰决战 · 周期 03");
  EXPECT_EQ(game->notice, "警告 // ∞ 双母舰联合作战降临 · 周期 03");
  EXPECT_EQ(game->story_radio_id, "endless_twin");
}

TEST_F(EndlessDirectorTest, OnceTheBossIsOutNothingSpawnsAndTheCycleClockStops) {
  begin_cycle(2);
  game->endless_cycle_clock = 49.99;
  game->_tick_endless(kStep);
  const size_t field = game->enemies.size();
  const double clock = game->endless_cycle_clock;
  const double timer = game->spawn_timer;
  for (int step = 0; step < 200; ++step) game->_tick_endless(kStep);
  EXPECT_EQ(game->enemies.size(), field);
  EXPECT_EQ(game->endless_cycle_clock, clock);
  EXPECT_NEAR(game->spawn_timer, timer - 200 * kStep, 1e-9) << "the spawn timer keeps counting down";
}

TEST_F(EndlessDirectorTest, FormationsQuickenWithTheCycleDownToAFloor) {
  struct Case {
    int cycle;
    double factor;
  };
  // The factors fit 1 − 0.08 × (cycle − 1), held at 0.58: cycle 6 gives 0.6, and cycle 7 would
  // give 0.52.
  for (const Case c : {Case{1, 1.0}, Case{3, 0.84}, Case{6, 0.6}, Case{7, 0.58}, Case{12, 0.58}}) {
    SetUp();
    begin_cycle(c.cycle);
    // A full field answers the formation call with its fixed retry of 0.8 s.
    while (int(game->enemies.size()) < game->enemy_population_cap(game->encounter_section(60.0)))
      game->spawn_enemy(HostileKind::Razor, -40.0);
    game->spawn_timer = 0.0;
    game->_tick_endless(0.01);
    EXPECT_NEAR(game->spawn_timer, 0.8 * c.factor, 1e-9) << "cycle " << c.cycle;
  }
}

TEST_F(EndlessDirectorTest, ANearlyEmptyFieldBringsTheNextFormationSoon) {
  struct Case {
    int hostiles;
    double timer_after;
  };
  // Two hostiles cut the timer to 0.45 s after the tick has been taken off; with three it merely
  // loses the 0.01 s tick, so the rule starts below three.
  for (const Case c : {Case{2, 0.45}, Case{3, 3.0 - 0.01}}) {
    SetUp();
    begin_cycle(1);
    for (int i = 0; i < c.hostiles; ++i) game->spawn_enemy(HostileKind::Razor, -40.0);
    game->spawn_timer = 3.0;
    game->_tick_endless(0.01);
    EXPECT_NEAR(game->spawn_timer, c.timer_after, 1e-9) << c.hostiles << " hostiles";
  }
  // 0.45 s later the formation is there.
  const size_t before = 2;
  SetUp();
  begin_cycle(1);
  for (size_t i = 0; i < before; ++i) game->spawn_enemy(HostileKind::Razor, -40.0);
  game->spawn_timer = 3.0;
  // The first tick cuts the timer to 0.45 s, and the other 46 take off 0.46 s, one tick more than
  // needed.
  for (int step = 0; step < 47; ++step) game->_tick_endless(0.01);
  EXPECT_GT(game->enemies.size(), before);
}

}  // namespace
