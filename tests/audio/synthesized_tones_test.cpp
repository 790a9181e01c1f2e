/*
 * Generates synthetic effects and checks their raw 16-bit samples for length, repeatability, peak
 * level, fade-out and rounding; nothing is played. Sounds that take no generator must come out
 * identical on repeated calls, while the noise burst draws on the Rng passed in, so differently
 * seeded generators must give different samples.
 */
#include "audio/synthesized_tones.h"

#include <gtest/gtest.h>

#include "engine/rng/rng.h"

namespace {

TEST(SynthesizedTones, LengthsMatchTheirDurationsAt22050Hz) {
  engine::Rng rng;
  EXPECT_EQ(synth::noise_burst(rng).size(), 7717u);
  EXPECT_EQ(synth::rising_tone().size(), 7717u);
  EXPECT_EQ(synth::explosion().size(), 15876u);
  EXPECT_EQ(synth::beam_hum(false).size(), 11025u);
  EXPECT_EQ(synth::impact("metal").size(), 3969u);
}

TEST(SynthesizedTones, SeededSoundsRepeatAndTheHitBurstDoesNot) {
  EXPECT_EQ(synth::explosion(), synth::explosion());
  EXPECT_EQ(synth::beam_hum(true), synth::beam_hum(true));
  EXPECT_NE(synth::beam_hum(true), synth::beam_hum(false));
  for (const char* tag : {"metal", "electric_hit", "stone", "penetrate"}) {
    EXPECT_EQ(synth::impact(tag), synth::impact(tag)) << tag;
  }
  EXPECT_NE(synth::impact("metal"), synth::impact("stone"));
  engine::Rng first(1), second(2);
  EXPECT_NE(synth::noise_burst(first), synth::noise_burst(second));
}

TEST(SynthesizedTones, ImpactsStayWithinTheirLimitAndFadeToSilence) {
  for (const char* tag : {"metal", "electric_hit", "stone", "penetrate"}) {
    const synth::Pcm16 pcm = synth::impact(tag);
    for (int16_t s : pcm) ASSERT_LE(std::abs(int(s)), int(0.9 * 32767) + 1) << tag;
    EXPECT_EQ(pcm.front(), 0) << tag;
    EXPECT_LE(std::abs(int(pcm.back())), 50) << tag;
  }
}

TEST(SynthesizedTones, SamplesAreCutTowardZero) {
  EXPECT_EQ(synth::to_sample(1.0), 32767);
  // −0.99999 × 32767 is −32766.67, which rounding would turn into −32767; cutting gives −32766.
  // Likewise 0.00002 × 32767 is 0.66 and becomes 0, not 1.
  EXPECT_EQ(synth::to_sample(-0.99999), -32766);
  EXPECT_EQ(synth::to_sample(0.00002), 0);
}

}  // namespace
