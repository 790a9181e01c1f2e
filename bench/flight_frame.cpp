// Cost of the game root's frame loop with no window: one 60 Hz frame in the hangar and in a
// stage, everything the loop drives that exists so far included.
#include <benchmark/benchmark.h>

#include "engine/app/platform.h"
#include "engine/input/input.h"
#include "flight/flight.h"
#include "tests/support/scratch_data_folder.h"

namespace {

void run_frames(benchmark::State& state, bool in_stage) {
  const ScratchDataFolder data("rovavedur_bench_flight");
  engine::PlatformFlags flags;
  flags.display_name = "headless";
  engine::Input input;
  Flight game(flags, input);
  game.use_fixed_seed(7);
  game.start_up();
  if (in_stage) game.start();
  for (auto _ : state) {
    game.process(1.0 / 60.0);
    benchmark::DoNotOptimize(game.clock);
  }
}

void BM_FrameInHangar(benchmark::State& state) { run_frames(state, false); }
void BM_FrameInStage(benchmark::State& state) { run_frames(state, true); }

}  // namespace

BENCHMARK(BM_FrameInHangar);
BENCHMARK(BM_FrameInStage);
BENCHMARK_MAIN();
