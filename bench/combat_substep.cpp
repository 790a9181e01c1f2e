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

#include "bench/busy_field.h"
#include "engine/app/platform.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "flight/flight.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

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
    const FieldLoad load{.friendly_rounds = friendly_rounds};

    std::vector<double> micros;
    for (auto _ : state) {
      hold_stage_open(game, 30.0);
      top_up_field(game, load);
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
