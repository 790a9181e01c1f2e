// The generated soundtrack played through the real mix, rendered on the mixer's no-device path:
// the hangar theme plays in the hangar, base and tension in a stage, the boss theme in a boss
// fight, each at a level that sits under the effects and never clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "audio/combat_mix.h"
#include "audio/synthesized_tones.h"

namespace {

struct Level {
  double rms_db, peak_db;
};

double to_db(double value) { return 20.0 * std::log10(std::max(value, 1e-9)); }

class SoundtrackMixTest : public ::testing::Test {
 protected:
  engine::Mixer mixer{engine::MixerConfig{.open_device = false}};
  CombatMix mix{mixer};

  // Runs `seconds` of 60 Hz frames, each first telling the mix the state, and measures the
  // last `measured` seconds of what the mixer renders.
  Level run(double seconds, double measured, const std::function<void(double)>& frame) {
    constexpr double DELTA = 1.0 / 60.0;
    const int frames_per_tick = int(std::lround(mixer.mix_rate() * DELTA));
    std::vector<float> block(size_t(frames_per_tick) * 2);
    double power = 0.0, peak = 0.0;
    size_t samples = 0;
    const int ticks = int(seconds / DELTA), measure_from = int((seconds - measured) / DELTA);
    for (int tick = 0; tick < ticks; ++tick) {
      frame(DELTA);
      std::fill(block.begin(), block.end(), 0.0f);
      EXPECT_TRUE(mixer.render(block));
      if (tick < measure_from) continue;
      for (float s : block) {
        power += double(s) * s;
        peak = std::max(peak, double(std::abs(s)));
      }
      samples += block.size();
    }
    return {to_db(std::sqrt(power / double(std::max<size_t>(samples, 1)))), to_db(peak)};
  }

  Level fight(double seconds, const CombatMix::MixInputs& state) {
    return run(seconds, 4.0, [&](double delta) {
      mix.set_hangar_score(delta, false, false);
      mix.update_mix(delta, state);
    });
  }
};

TEST_F(SoundtrackMixTest, EveryScenePlaysItsOwnGeneratedTrack) {
  // The generated files, not the synthesized stand-bys or the reused layers.
  EXPECT_GT(mix.ambience.length(), 60.0);
  EXPECT_GT(mix.hangar_bgm.length(), 60.0);
  EXPECT_FALSE(mix.hangar_bgm.stream().same_data(mix.ambience.stream()));
  EXPECT_FALSE(mix.boss_bgm.stream().same_data(mix.rhythm.stream()));

  run(1.0, 1.0, [&](double delta) { mix.set_hangar_score(delta, true, false); });
  EXPECT_TRUE(mix.hangar_bgm.playing());
  EXPECT_FALSE(mix.ambience.playing());

  fight(2.0, {.playing = true, .combo = 30});
  EXPECT_FALSE(mix.hangar_bgm.playing());
  EXPECT_TRUE(mix.ambience.playing());
  EXPECT_TRUE(mix.rhythm.playing());
  // Started together, the two layers stay on the same beat.
  EXPECT_NEAR(mix.ambience.position(), mix.rhythm.position(), 1e-6);
  EXPECT_FALSE(mix.boss_bgm.playing());

  fight(2.0, {.playing = true, .boss_present = true, .combo = 10, .boss_phase = 2});
  EXPECT_TRUE(mix.boss_bgm.playing());
}

TEST_F(SoundtrackMixTest, MusicSitsUnderTheEffectsAndNeverClips) {
  struct Scene {
    const char* name;
    std::function<Level()> play;
  };
  const Scene scenes[] = {
      {"hangar", [&] { return run(8.0, 4.0, [&](double delta) { mix.set_hangar_score(delta, true, false); }); }},
      {"stage, no combo", [&] { return fight(8.0, {.playing = true}); }},
      {"stage, combo 30", [&] { return fight(8.0, {.playing = true, .combo = 30}); }},
      {"boss, phase 3",
       [&] { return fight(8.0, {.playing = true, .boss_present = true, .combo = 30, .boss_phase = 3}); }},
  };
  // An explosion, as loud as an everyday effect gets, peaks around -9 dBFS at its -8 dB.
  const synth::Pcm16 blast = synth::explosion();
  const double blast_peak = double(*std::max_element(blast.begin(), blast.end())) / 32767.0;
  const double effect_peak_db = to_db(blast_peak) - 8.0;
  for (const Scene& scene : scenes) {
    const Level level = scene.play();
    SCOPED_TRACE(scene.name);
    // Audible, a bed well below the effects: even its loudest moments stay under an explosion.
    EXPECT_GT(level.rms_db, -38.0);
    EXPECT_LT(level.rms_db, effect_peak_db - 12.0);
    EXPECT_LT(level.peak_db, effect_peak_db);
    std::printf("%-16s rms %.1f dBFS, peak %.1f dBFS (explosion peak %.1f dBFS)\n", scene.name, level.rms_db,
                level.peak_db, effect_peak_db);
  }
}

}  // namespace
