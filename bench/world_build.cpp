// Start-up cost of the world's own builders with no window: the space scene (star dome, planets,
// near field) and the sound table with every fallback synthesized, and the stage reset.
#include <benchmark/benchmark.h>

#include "audio/combat_mix.h"
#include "engine/app/platform.h"
#include "engine/input/input.h"
#include "flight/flight.h"
#include "tests/support/scratch_data_folder.h"

namespace {

engine::PlatformFlags headless_flags() {
  engine::PlatformFlags flags;
  flags.display_name = "headless";
  return flags;
}

void BM_BuildSpaceScene(benchmark::State& state) {
  engine::Input input;
  for (auto _ : state) {
    Flight game(headless_flags(), input);
    game._build_space();
    benchmark::DoNotOptimize(game.star_field.get());
  }
}

void BM_FillSoundTable(benchmark::State& state) {
  engine::Input input;
  for (auto _ : state) {
    Flight game(headless_flags(), input);
    game.combat_mix = std::make_unique<CombatMix>(game.audio_mixer());
    game._create_sound_players();
    game._create_pooled_voices();
    benchmark::DoNotOptimize(game.sounds.size());
  }
}

void BM_BeginStage(benchmark::State& state) {
  const ScratchDataFolder data("rovavedur_bench_world");
  engine::Input input;
  Flight game(headless_flags(), input);
  game.start_up();
  for (auto _ : state) {
    game._begin_stage(false);
    benchmark::DoNotOptimize(game.mode);
  }
}

}  // namespace

BENCHMARK(BM_BuildSpaceScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillSoundTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BeginStage)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
