// The generated music loops: long enough not to wear thin, seamless where the loop wraps, the two
// combat layers equal in length so they stay in step, and none of it clipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/paths.h"
#include "engine/audio/sound_file.h"

namespace {

engine::AudioStream music(const std::string& name) {
  return engine::load_wav_file(engine::resource_path("assets/audio/bgm/" + name + ".wav"));
}

// One channel's samples as -1 to 1.
std::vector<double> channel(const engine::AudioStream& stream, int index) {
  std::vector<double> values(size_t(stream.frame_count()));
  for (size_t i = 0; i < values.size(); ++i) {
    values[i] = stream.samples()[i * size_t(stream.channels()) + size_t(index)] / 32768.0;
  }
  return values;
}

double rms(const std::vector<double>& values, size_t from, size_t count) {
  double power = 0.0;
  for (size_t i = from; i < from + count; ++i) power += values[i] * values[i];
  return std::sqrt(power / double(count));
}

TEST(SoundtrackAssets, EveryLayerLoopsForAMinuteAtLeastWithoutASeam) {
  for (const char* name : {"bgm_hangar", "bgm_combat_base", "bgm_combat_tension", "bgm_boss"}) {
    SCOPED_TRACE(name);
    const engine::AudioStream stream = music(name);
    ASSERT_TRUE(stream) << "missing or unreadable";
    EXPECT_GE(stream.length_seconds(), 60.0);
    for (int c = 0; c < stream.channels(); ++c) {
      const std::vector<double> values = channel(stream, c);
      // The step from the last frame back to the first is no bigger than the steps the music
      // takes anyway: a click would stand far above them.
      std::vector<double> steps;
      for (size_t i = 0; i + 1 < values.size(); i += 3) steps.push_back(std::abs(values[i + 1] - values[i]));
      std::nth_element(steps.begin(), steps.begin() + ptrdiff_t(steps.size() * 999 / 1000), steps.end());
      const double usual_step = steps[steps.size() * 999 / 1000];
      EXPECT_LE(std::abs(values.front() - values.back()), usual_step);
      // No silence before the wrap: the last quarter second plays as loud as the piece at large.
      const size_t quarter = size_t(stream.mix_rate() / 4);
      EXPECT_GT(rms(values, values.size() - quarter, quarter), 0.2 * rms(values, 0, values.size()));
      const double peak =
          *std::max_element(values.begin(), values.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
      EXPECT_LT(std::abs(peak), 0.95) << "clipped";
    }
  }
}

TEST(SoundtrackAssets, TheCombatLayersMatchFrameForFrame) {
  const engine::AudioStream base = music("bgm_combat_base");
  const engine::AudioStream tension = music("bgm_combat_tension");
  ASSERT_TRUE(base);
  ASSERT_TRUE(tension);
  EXPECT_EQ(base.frame_count(), tension.frame_count());
  EXPECT_EQ(base.mix_rate(), tension.mix_rate());
  EXPECT_EQ(base.channels(), tension.channels());
}

}  // namespace
