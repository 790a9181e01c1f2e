// Cost of mixing: one device buffer (1024 frames at 44.1 kHz, about 23 ms of sound) with the
// game's buses and a given number of players, each resampled from 22050 Hz at its own rate.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/mixer.h"

namespace {

// One second holds exactly 220 cycles, so the sine wraps evenly when looped. The modulo term adds
// a repeatable -1000 to 1000, which keeps peaks within 13000.
engine::AudioStream looping_noise_tone() {
  std::vector<int16_t> samples(22050);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] =
        int16_t(12000.0 * std::sin(2.0 * std::numbers::pi * 220.0 * double(i) / 22050.0) + int(i * 7919 % 2001) - 1000);
  engine::AudioStream stream = engine::AudioStream::from_mono16(std::move(samples), 22050);
  stream.loop_whole();
  return stream;
}

void BM_MixDeviceBuffer(benchmark::State& state) {
  // With no device open, the render calls in the timed loop drive the mixing.
  engine::Mixer mixer({.open_device = false});
  mixer.add_bus("Music");
  mixer.add_bus_effect("Music", engine::LowPassFilter{.cutoff_hz = 18000.0f, .resonance = 0.55f});
  mixer.add_bus_effect("Music", engine::Limiter{.ceiling_db = -0.6f, .threshold_db = -2.0f});
  mixer.add_bus("SFX");
  mixer.add_bus_effect(
      "SFX", engine::Compressor{.threshold_db = -11.0f, .ratio = 3.0f, .attack_us = 4000.0f, .release_ms = 90.0f});
  mixer.add_bus_effect(
      "SFX", engine::Reverb{.room_size = 0.28f, .damping = 0.58f, .spread = 0.65f, .wet = 0.075f, .dry = 0.95f});
  const engine::AudioStream stream = looping_noise_tone();
  std::vector<engine::AudioPlayer> players;
  for (int i = 0; i < state.range(0); ++i) {
    // Every fourth player goes to Music, so 8 players split into 2 there and 6 on SFX. Rates climb
    // from 0.9 to 1.215 for the last of 64.
    players.push_back(mixer.create_player({.stream = stream,
                                           .volume_db = -18.0f,
                                           .playback_rate = 0.9f + 0.005f * float(i),
                                           .bus = i % 4 == 0 ? "Music" : "SFX"}));
    players.back().play();
  }
  std::vector<float> buffer(2 * 1024);
  for (auto _ : state) {
    mixer.render(buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  // Items are frames, whatever the player count, so items per second divided by 44100 gives the
  // speed relative to real time.
  state.SetItemsProcessed(state.iterations() * 1024);
}
// The run with no players shows what the buses and their effects cost alone.
BENCHMARK(BM_MixDeviceBuffer)->Arg(0)->Arg(8)->Arg(32)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
