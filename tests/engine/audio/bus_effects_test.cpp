/*
 * Plays test tones through mixer buses that carry effects and measures the rendered samples, with
 * no audio device involved. Most tests go through level_through(), which returns one settled level
 * in dB; those that change effects midway or look at a tail drive the mixer themselves. The order
 * is bus, effects, player, play, render, and time in the mixer advances with the rendering. Tones
 * are full scale unless told otherwise, so 0 dB out means an untouched signal.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/decibels.h"

namespace {

using audio_test::db;
using audio_test::offline_mixer;
using audio_test::Render;
using audio_test::sine;

// Level in dB of a tone played at volume_db through a bus "FX" carrying the given effects.
double level_through(const std::vector<engine::BusEffect>& effects, double hz, float volume_db) {
  // A fresh mixer per call keeps filter and gain state from leaking between measurements.
  engine::Mixer mixer = offline_mixer();
  mixer.add_bus("FX");
  for (const engine::BusEffect& effect : effects) mixer.add_bus_effect("FX", effect);
  engine::AudioPlayer player =
      mixer.create_player({.stream = sine(hz, 1.5, 44100), .volume_db = volume_db, .bus = "FX"});
  player.play();
  const Render render = Render::of(mixer, 1.0);
  // The second half of a one-second render. The tone lasts 1.5 s, so it does not end within the
  // measurement.
  return db(render.peak(render.frames() / 2));  // after the effects settle
}

TEST(LowPassFilter, RemovesAHighToneAndKeepsALowOne) {
  const engine::LowPassFilter filter{.cutoff_hz = 1000.0f, .resonance = 0.5f};
  EXPECT_NEAR(level_through({filter}, 200, 0.0f), 0.0, 0.3);
  // -28 dB is about 4% of the amplitude.
  EXPECT_LT(level_through({filter}, 6000, 0.0f), -28.0);
  // The game's own setting at 18 kHz leaves the audible band alone.
  EXPECT_NEAR(level_through({engine::LowPassFilter{.cutoff_hz = 18000.0f, .resonance = 0.55f}}, 5000, 0.0f), 0.0, 0.3);
}

TEST(LowPassFilter, CutoffMovingEveryFrameMakesNoClick) {
  engine::Mixer mixer = offline_mixer();
  mixer.add_bus("Music");
  mixer.add_bus_effect("Music", engine::LowPassFilter{.cutoff_hz = 18000.0f, .resonance = 0.55f});
  engine::AudioPlayer player = mixer.create_player({.stream = sine(150, 3.0, 44100, 0.8), .bus = "Music"});
  player.play();
  float largest_step = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {
    // Slams between wide open and nearly shut: the worst a frame-rate driver can do.
    const float cutoff = frame % 2 == 0 ? 18000.0f : 300.0f;
    // Replaces the settings in slot 0 between two renders of 735 frames, while the tone keeps
    // playing.
    mixer.set_bus_effect("Music", 0, engine::LowPassFilter{.cutoff_hz = cutoff, .resonance = 0.55f});
    largest_step = std::max(largest_step, Render::of(mixer, 1.0 / 60.0).largest_step());
  }
  // The steepest step a clean 150 Hz sine at 0.8 can make is about 0.0171 per frame. Half as much
  // again is allowed, 0.0256; a click would jump further.
  const float sine_step = float(0.8 * 2.0 * std::numbers::pi * 150.0 / audio_test::RATE);
  EXPECT_LT(largest_step, sine_step * 1.5f);
}

TEST(Limiter, KeepsPeaksUnderTheCeiling) {
  const engine::Limiter limiter{.ceiling_db = -0.6f, .threshold_db = -2.0f};
  // All three levels lie over the threshold; 18 dB is nearly eight times full scale.
  for (const float volume_db : {0.0f, 6.0f, 18.0f}) {
    engine::Mixer mixer = offline_mixer();
    mixer.add_bus("Music");
    mixer.add_bus_effect("Music", limiter);
    engine::AudioPlayer player =
        mixer.create_player({.stream = sine(440, 1.0, 44100), .volume_db = volume_db, .bus = "Music"});
    player.play();
    const Render render = Render::of(mixer, 0.8);
    EXPECT_LE(db(render.peak()), -0.6 + 1e-3) << "at " << volume_db << " dB";
    // The lower bound shows that the limiter holds the peak near the ceiling and does not just
    // turn the signal down.
    EXPECT_GT(db(render.peak()), -2.0) << "at " << volume_db << " dB";
  }
  // Below the threshold nothing changes.
  EXPECT_NEAR(level_through({limiter}, 440, -6.0f), -6.0, 0.05);
}

TEST(Limiter, ThresholdAboveTheCeilingLimitsAtTheCeiling) {
  // The tone at 0 dB does not exceed the threshold, yet the ceiling must still hold.
  EXPECT_LE(level_through({engine::Limiter{.ceiling_db = -6.0f, .threshold_db = 0.0f}}, 440, 0.0f), -6.0 + 1e-3);
}

TEST(Compressor, ReducesLevelsAboveTheThresholdByTheRatio) {
  const engine::Compressor compressor{.threshold_db = -11.0f, .ratio = 3.0f, .attack_us = 4000.0f, .release_ms = 90.0f};
  // 11 dB over the threshold comes out 11 / 3 dB over it.
  EXPECT_NEAR(level_through({compressor}, 440, 0.0f), -11.0 + 11.0 / 3.0, 0.3);
  // 9 dB under the threshold, so the ratio does not apply and the level passes unchanged.
  EXPECT_NEAR(level_through({compressor}, 440, -20.0f), -20.0, 0.05);
}

TEST(Reverb, AddsATailOnlyWhenWet) {
  auto tail_after_a_click = [](float wet) {
    engine::Mixer mixer = offline_mixer();
    mixer.add_bus("SFX");
    mixer.add_bus_effect(
        "SFX", engine::Reverb{.room_size = 0.28f, .damping = 0.58f, .spread = 0.65f, .wet = wet, .dry = 0.95f});
    engine::AudioPlayer player = mixer.create_player({.stream = sine(800, 0.02, 44100), .bus = "SFX"});
    player.play();
    const Render render = Render::of(mixer, 0.5);
    // The tone lasts 882 frames, so the first 900 hold all of it and the later window holds
    // nothing but reverb.
    return std::pair{render.peak(0, 900), render.rms(4410, 8820)};  // the click, then 0.1 to 0.2 s
  };
  const auto [dry_click, dry_tail] = tail_after_a_click(0.0f);
  const auto [wet_click, wet_tail] = tail_after_a_click(0.3f);
  EXPECT_NEAR(dry_click, 0.95f, 0.01f);
  // Exact zero is expected: the dry path adds nothing after the tone has ended.
  EXPECT_EQ(dry_tail, 0.0);
  EXPECT_GT(wet_click, 0.9f);
  EXPECT_GT(wet_tail, 1e-3);
}

TEST(BusEffects, ChangingTheKindReplacesTheEffect) {
  engine::Mixer mixer = offline_mixer();
  mixer.add_bus("Music");
  mixer.add_bus_effect("Music", engine::LowPassFilter{.cutoff_hz = 200.0f});
  // Same slot, another kind of effect: the filter must go, along with its influence on the sound.
  mixer.set_bus_effect("Music", 0, engine::Limiter{.ceiling_db = -12.0f, .threshold_db = -12.0f});
  EXPECT_NE(std::get_if<engine::Limiter>(mixer.bus_effect("Music", 0)), nullptr);
  // 5000 Hz is 25 times the old cutoff, so a filter still in place would leave the tone far below
  // the -12 dB expected here.
  engine::AudioPlayer player = mixer.create_player({.stream = sine(5000, 1.0, 44100), .bus = "Music"});
  player.play();
  const Render render = Render::of(mixer, 0.5);
  EXPECT_NEAR(db(render.peak(render.frames() / 2)), -12.0, 0.1);  // limited, no longer filtered
  mixer.set_bus_effect("Music", 5, engine::Limiter{});            // no such slot: ignored
  EXPECT_EQ(mixer.bus_effect_count("Music"), 1);
}

}  // namespace
