// Cost of one simulation sub-step in a busy stage with no window and a fixed seed: 40 hostiles,
// 600 guided friendly rounds and 250 hostile rounds, with the spark list at its limit; and an
// extreme variant with 1,000 friendly rounds. The field is topped up between sub-steps (outside
// the timing) so every measured step sees the same load. Reports the mean and the 99th
// percentile of one sub-step in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/app/platform.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"

namespace {

constexpr int kHostiles = 40;
constexpr int kHostileRounds = 250;
constexpr double kStep = 1.0 / 60.0;

struct BusyStage {
  int friendly_rounds;

  void top_up(Flight& game) const {
    // Nothing ends the stage, opens a draft or brings the boss while the bench runs.
    game.invulnerable = 1e9;
    game.health = game.max_health;
    game.next_upgrade_at = game.run_time + 1e6;
    game.stage_started_at = game.run_time - 30.0;
    game.upgrade_xp = 0.0;

    while (int(game.enemies.size()) < kHostiles) {
      game.spawn_enemy(HostileKind(game.rng.randi_range(0, 2)), -40.0);  // razor, flanker or bastion
      EnemyRecord& enemy = game.enemies.back();
      enemy.position = {float(game.rng.randf_range(-15.0, 15.0)), 0.0f, float(game.rng.randf_range(-40.0, -8.0))};
      enemy.x = enemy.position.x;
      enemy.hp = enemy.max_hp = 1e9;
    }
    int friendly = 0, hostile = 0;
    for (const BulletRecord& b : game.bullets) (b.friendly ? friendly : hostile) += 1;
    glm::vec3 ship = game.ship->position;
    for (; friendly < friendly_rounds; ++friendly) {
      glm::vec3 from{float(game.rng.randf_range(-15.0, 15.0)), 0.0f, float(game.rng.randf_range(-30.0, ship.z))};
      game.shoot(from, {0.0f, 0.0f, -105.0f}, true);
    }
    for (; hostile < kHostileRounds; ++hostile) {
      glm::vec3 from{float(game.rng.randf_range(-20.0, 20.0)), 0.0f, float(game.rng.randf_range(-45.0, 10.0))};
      game.shoot(from, {float(game.rng.randf_range(-3.0, 3.0)), 0.0f, 16.0f}, false);
    }
    while (int(game.particles.size()) < game.particle_limit())
      game.explode({float(game.rng.randf_range(-15.0, 15.0)), 0.0f, -20.0f}, Color(1.0f, 0.8f, 0.5f, 1.0f), 4);
  }
};

void run_busy_stage(benchmark::State& state, int friendly_rounds) {
  const std::filesystem::path data_dir = std::filesystem::temp_directory_path() / "rovavedur_bench_combat";
  engine::set_user_data_dir_for_tests(data_dir);
  engine::PlatformFlags flags;
  flags.display_name = "headless";
  engine::Input input;
  {
    Flight game(flags, input);
    game.use_fixed_seed(11);
    game.start_up();
    game.start();
    game.upgrade_stacks[size_t(Card::HomingRounds)] = 1;    // smart-shot guidance on every friendly round
    game.upgrade_stacks[size_t(Card::PiercingRounds)] = 2;  // pierce, so rounds fly on through the crowd
    BusyStage stage{friendly_rounds};

    std::vector<double> micros;
    for (auto _ : state) {
      stage.top_up(game);
      auto begin = std::chrono::steady_clock::now();
      game._simulate_step(kStep);
      double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      state.SetIterationTime(seconds);
      micros.push_back(seconds * 1e6);
    }
    if (!micros.empty()) {
      std::sort(micros.begin(), micros.end());
      double sum = 0.0;
      for (double m : micros) sum += m;
      state.counters["mean_us"] = sum / double(micros.size());
      state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
  }
  engine::set_user_data_dir_for_tests({});
  std::filesystem::remove_all(data_dir);
}

void BM_SubStepBusy(benchmark::State& state) { run_busy_stage(state, 600); }
void BM_SubStepExtreme(benchmark::State& state) { run_busy_stage(state, 1000); }

}  // namespace

BENCHMARK(BM_SubStepBusy)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubStepExtreme)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
