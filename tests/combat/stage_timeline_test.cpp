// A seeded stage 1 played by the frame loop: formations arrive by section and cadence, within the
// population cap, and the boss comes at 120 s; the cannon kills and the score grows.
#include <algorithm>
#include <set>

#include "tests/flight/flight_fixture.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

class StageTimelineTest : public FlightTest {};

TEST_F(StageTimelineTest, StageOnePlaysOutBySectionUpToTheBoss) {
  Flight& game = boot(headless_display());
  game.start();
  ASSERT_EQ(game.mode, GameMode::Play);
  std::set<int> sections;
  int most_hostiles = 0;
  double first_spawn_at = -1.0, boss_at = -1.0;
  while (game.stage_elapsed() < 125.0) {
    // The ship is kept alive and the drafts closed, so only the timeline decides.
    game.invulnerable = 1.0;
    game.health = game.max_health;
    game.next_upgrade_at = game.run_time + 100.0;
    game.upgrade_xp = 0.0;
    game.mode = GameMode::Play;
    game.process(kStep);
    bool formation_member = std::any_of(game.enemies.begin(), game.enemies.end(), [](const EnemyRecord& e) {
      return e.kind != HostileKind::Boss && !e.is_bounty && !e.is_swarm;
    });
    if (first_spawn_at < 0.0 && formation_member) first_spawn_at = game.stage_elapsed();
    if (boss_at < 0.0 && game.boss_spawned) boss_at = game.stage_elapsed();
    if (game.encounter_index >= 0) sections.insert(game.encounter_index);
    if (!game.boss_spawned) most_hostiles = std::max(most_hostiles, int(game.enemies.size()));
  }
  EXPECT_GE(first_spawn_at, 0.0);
  EXPECT_LT(first_spawn_at, 1.0);
  EXPECT_EQ(sections, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_NEAR(boss_at, 120.0, 2 * kStep);
  EXPECT_EQ(game.stage_name, "母舰决战");
  // The cap of the last section, plus what the set pieces bring beside the formations.
  EXPECT_LE(most_hostiles, game.enemy_population_cap(5) + 12);
  EXPECT_GT(game.kills, 0);
  EXPECT_GT(game.score, 0);
  EXPECT_GT(game.formation_index, 20);
}

}  // namespace
