/*
 * Measures what the mixer produces instead of playing it: levels, player states, looping, fades,
 * buses and timing. Each test builds its own mixer, and those that play something move time on in
 * one of two ways: Render::of takes the next stretch of audio, while update() advances the players
 * by a frame time without rendering. Successive renders continue one timeline, so a stop, pause or
 * mute made between two of them shows in the second. Offsets given to peak() and largest_step()
 * skip the first frames, where a ramp would spoil the figure.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/decibels.h"

namespace {

using audio_test::db;
using audio_test::offline_mixer;
using audio_test::Render;
using audio_test::sine;

TEST(MixerLevels, SineAtMinusSixDbHasHalfAmplitude) {
  engine::Mixer mixer = offline_mixer();
  engine::AudioPlayer player = mixer.create_player({.stream = sine(440, 1.0), .volume_db = -6.0f});
  player.play();
  const Render render = Render::of(mixer, 0.5);
  const size_t settled = 2000;  // past the start ramp
  EXPECT_NEAR(db(render.peak(settled)), -6.0, 0.1);
  // The RMS of a sine is its peak divided by √2, so scaling it by √2 must give the same -6 dB. A
  // distorted wave could pass the peak check and fail here.
  EXPECT_NEAR(db(render.rms(settled) * std::sqrt(2.0)), -6.0, 0.1);
}

TEST(MixerLevels, BusVolumeAndMasterVolumeAdd) {
  engine::Mixer mixer = offline_mixer();
  mixer.add_bus("Music");
  mixer.set_bus_volume_db("Music", -3.0f);
  mixer.set_bus_volume_db(engine::MASTER_BUS, -3.0f);
  engine::AudioPlayer player = mixer.create_player({.stream = sine(440, 1.0), .bus = "Music"});
  EXPECT_EQ(player.bus(), "Music");
  player.play();
  // Gains multiply from bus to master, so their decibels add: -3 and -3 give -6 dB, or 0.708 ×
  // 0.708 = 0.5 in amplitude.
  EXPECT_NEAR(db(Render::of(mixer, 0.3).peak(2000)), -6.0, 0.1);
}

TEST(MixerLevels, MuteSilencesTheMasterAndUnmuteBringsItBack) {
  engine::Mixer mixer = offline_mixer();
  mixer.add_bus("SFX");
  engine::AudioPlayer on_bus = mixer.create_player({.stream = sine(440, 2.0), .bus = "SFX"});
  engine::AudioPlayer on_master = mixer.create_player({.stream = sine(330, 2.0)});
  on_bus.play();
  on_master.play();
  mixer.set_bus_mute(engine::MASTER_BUS, true);
  EXPECT_TRUE(mixer.is_bus_mute(engine::MASTER_BUS));
  const Render muted = Render::of(mixer, 0.2);
  EXPECT_EQ(muted.peak(200), 0.0f);
  EXPECT_TRUE(on_bus.playing());  // muting silences, it does not stop
  mixer.set_bus_mute(engine::MASTER_BUS, false);
  EXPECT_GT(Render::of(mixer, 0.2).peak(), 0.5f);
}

TEST(MixerLevels, PlayerOnAMissingBusPlaysOnTheMaster) {
  engine::Mixer mixer = offline_mixer();
  engine::AudioPlayer player = mixer.create_player({.stream = sine(440, 1.0), .bus = "Nowhere"});
  EXPECT_EQ(player.bus(), engine::MASTER_BUS);
  mixer.set_bus_volume_db(engine::MASTER_BUS, -12.0f);
  player.play();
  EXPECT_NEAR(db(Render::of(mixer, 0.3).peak(2000)), -12.0, 0.1);
}

TEST(MixerLevels, ManyLoudPlayersStayWithinFullScale) {
  engine::Mixer mixer = offline_mixer();
  const engine::AudioStream tone = sine(220, 1.0);
  std::vector<engine::AudioPlayer> players;
  for (int i = 0; i < 40; ++i) {
    // Rates from 1.00 to 1.39 spread the tones from 220 to about 306 Hz, so their peaks drift in
    // and out of step. The plain sum could go far beyond 1.0; the lower bound of 0.95 also catches
    // a mixer that stays in range by turning everything down.
    players.push_back(mixer.create_player({.stream = tone, .playback_rate = 1.0f + 0.01f * float(i)}));
    players.back().play();
  }
  const Render render = Render::of(mixer, 0.5);
  EXPECT_LE(render.peak(), 1.0f);
  EXPECT_GT(render.peak(), 0.95f);
}

TEST(MixerPlayers, OneStreamPlaysInSeveralPlayersAtOnce) {
  engine::Mixer mixer = offline_mixer();
  const engine::AudioStream tone = sine(440, 1.0, 22050, 0.25);
  engine::AudioPlayer first = mixer.create_player({.stream = tone});
  engine::AudioPlayer second = mixer.create_player({.stream = tone});
  first.play();
  second.play();
  EXPECT_TRUE(first.stream().same_data(second.stream()));
  EXPECT_NEAR(Render::of(mixer, 0.3).peak(2000), 0.5, 0.01);  // in phase, so they add
}

TEST(MixerPlayers, StereoStreamsKeepTheirChannels) {
  std::vector<int16_t> frames;
  for (int i = 0; i < 4410; ++i) frames.insert(frames.end(), {16384, -8192});
  engine::Mixer mixer = offline_mixer();
  engine::AudioPlayer player = mixer.create_player({.stream = engine::AudioStream::from_pcm16(frames, 2, 44100)});
  player.play();
  const Render render = Render::of(mixer, 0.05);
  // Left and right alternate in samples, so frame 1000 sits at 2000 and 2001. 16384 / 32768 = 0.5
  // and -8192 / 32768 = -0.25; the start ramp must be over by then for so close a match.
  EXPECT_FLOAT_EQ(render.samples[2 * 1000], 0.5f);
  EXPECT_FLOAT_EQ(render.samples[2 * 1000 + 1], -0.25f);
}

TEST(MixerPlayers, PitchTwoHalvesTheLength) {
  // At these rates the 0.4 s clip lasts 0.4, 0.2 and 0.8 s, so the 1 s render outlasts it and the
  // player must have ended by itself.
  for (const float rate : {1.0f, 2.0f, 0.5f}) {
    engine::Mixer mixer = offline_mixer();
    engine::AudioPlayer player = mixer.create_player({.stream = sine(300, 0.4), .playback_rate = rate});
    player.play();
    const Render render = Render::of(mixer, 1.0);
    EXPECT_NEAR(double(render.last_sound()) / audio_test::RATE, 0.4 / rate, 0.005) << "rate " << rate;
    EXPECT_FALSE(player.playing());
  }
}

TEST(MixerPlayers, PitchTwoDoublesTheFrequency) {
  engine::Mixer mixer = offline_mixer();
  engine::AudioPlayer player = mixer.create_player({.stream = sine(300, 1.0), .playback_rate = 2.0f});
  player.play();
  const Render render = Render::of(mixer, 0.4);
  int rising_crossings = 0;
  // Counts one step from below zero to zero or above per period. The 8820 frames start 0.1 s in,
  // and the tolerance of 1 allows for where the window's edges cut the wave.
  for (size_t i = 4411; i < 4410 * 3 + 1; ++i) rising_crossings += render.left(i - 1) < 0.0f && render.left(i) >= 0.0f;
  EXPECT_NEAR(rising_crossings, 120, 1);  // 600 Hz over 0.2 s
}

TEST(MixerPlayers, LoopWrapsWithoutAClick) {
  // 0.1 s of 440 Hz holds 44 whole periods, so a seamless loop continues the sine exactly.
  engine::Mixer mixer = offline_mixer();
  engine::AudioStream tone = sine(440, 0.1);
  tone.loop_whole();
  engine::AudioPlayer player = mixer.create_player({.stream = tone});
  player.play();
  const Render render = Render::of(mixer, 0.5);
  // About 0.063, the most a 440 Hz sine changes in one frame. A bad seam would show as a larger
  // step; the 2% margin covers rounding.
  const float sine_step = float(2.0 * std::numbers::pi * 440.0 / audio_test::RATE);  // steepest slope
  EXPECT_LT(render.largest_step(200), sine_step * 1.02f);
  EXPECT_GT(render.peak(render.frames() - 500), 0.9f);
  EXPECT_TRUE(player.playing());
  EXPECT_LT(player.position(), 0.1);
}

TEST(MixerPlayers, LoopPointsInsideTheClip) {
  // A clip of 0.2 s looping over its second half never returns to the first half.
  std::vector<int16_t> samples(4410, 0);
  std::fill(samples.begin() + 2205, samples.end(), int16_t(16384));
  engine::AudioStream stream = engine::AudioStream::from_mono16(std::move(samples), 22050);
  // The loop end is exclusive: 4410 is one past the last sample, so the loop holds just the 2205
  // loud ones.
  stream.set_loop_forward(2205, 4410);
  engine::Mixer mixer = offline_mixer();
  engine::AudioPlayer player = mixer.create_player({.stream = stream});
  player.play();
  const Render render = Render::of(mixer, 1.0);
  float smallest_after = 1.0f;
  // The first pass ends at frame 8820, so from 10000 on only looped audio is heard. A single
  // return to the silent half would pull the minimum down to 0.
  for (size_t i = 10000; i < render.frames(); ++i) smallest_after = std::min(smallest_after, render.left(i));
  EXPECT_NEAR(smallest_after, 0.5f, 0.01f);
}

TEST(MixerPlayers, StopAndRestartFadeInsteadOfClicking) {
  engine::Mixer mixer = offline_mixer();
  engine::AudioPlayer player = mixer.create_player({.stream = sine(100, 2.0)});
  player.play();
  Render::of(mixer, 0.0025);  // a quarter period: the sine is near its peak
  player.play();
  const Render restart = Render::of(mixer, 0.05);
  player.stop();
  const Render stop = Render::of(mixer, 0.05);
  // A hard cut at the peak would jump by about 1.0 in one frame.
  EXPECT_LT(restart.largest_step(), 0.05f);
  // A 100 Hz sine itself moves by at most 2π × 100 / 44100 = 0.014 a frame, so 0.05 leaves room
  // for the fade on top of it. The fade has to be over within 200 frames.
  EXPECT_LT(stop.largest_step(), 0.05f);
  EXPECT_EQ(stop.peak(200), 0.0f);
}

TEST(MixerPlayers, PauseFreezesInPlaceAndResumes) {
  engine::Mixer mixer = offline_mixer();
  engine::AudioPlayer player = mixer.create_player({.stream = sine(440, 2.0)});
  player.play();
  Render::of(mixer, 0.5);
  player.set_paused(true);
  const double paused_at = player.position();
  EXPECT_NEAR(paused_at, 0.5, 0.002);
  // Half a second is rendered while paused, yet the position must match exactly afterwards, so a
  // fade-out may not count towards it. playing() stays true: pausing is not stopping.
  const Render paused = Render::of(mixer, 0.5);
  EXPECT_EQ(paused.peak(200), 0.0f);
  EXPECT_TRUE(player.playing());
  EXPECT_TRUE(player.paused());
  EXPECT_DOUBLE_EQ(player.position(), paused_at);
  player.set_paused(false);
  Render::of(mixer, 0.25);
  EXPECT_NEAR(player.position(), 0.75, 0.002);
}

TEST(MixerPlayers, StateAndEdgeCases) {
  engine::Mixer mixer = offline_mixer();
  engine::AudioPlayer player = mixer.create_player({.stream = sine(440, 0.5)});
  EXPECT_FALSE(player.playing());
  EXPECT_DOUBLE_EQ(player.length(), 0.5);
  player.play(0.25);
  EXPECT_TRUE(player.playing());
  EXPECT_NEAR(player.position(), 0.25, 1e-9);
  player.play(9.0);  // past the end: nothing to play
  EXPECT_FALSE(player.playing());

  engine::AudioPlayer empty = mixer.create_player();
  empty.play();
  EXPECT_FALSE(empty.playing());
  EXPECT_DOUBLE_EQ(empty.length(), 0.0);

  player.set_playback_rate(-3.0f);
  EXPECT_GT(player.playback_rate(), 0.0f);

  // Both handles name one player, so destroying it through one invalidates the other. If a new
  // player takes over the freed place, the old handle must still not report that player's state.
  engine::AudioPlayer copy = player;
  player.destroy();
  EXPECT_FALSE(copy.valid());
  copy.play();  // a stale handle does nothing
  EXPECT_FALSE(copy.playing());
  engine::AudioPlayer reused = mixer.create_player({.stream = sine(440, 0.5)});
  reused.play();
  EXPECT_FALSE(copy.playing());
  EXPECT_TRUE(reused.playing());
}

TEST(MixerNoDevice, PlayersAdvanceAndEndOnTheGamesClock) {
  engine::Mixer mixer = offline_mixer();
  engine::AudioPlayer once = mixer.create_player({.stream = sine(440, 1.0)});
  engine::AudioStream looped = sine(440, 1.0);
  looped.loop_whole();
  engine::AudioPlayer loop = mixer.create_player({.stream = looped, .playback_rate = 2.0f});
  once.play();
  loop.play();
  for (int frame = 0; frame < 30; ++frame) mixer.update(1.0 / 60.0);
  EXPECT_TRUE(once.playing());
  EXPECT_NEAR(once.position(), 0.5, 1e-3);
  once.set_paused(true);
  for (int frame = 0; frame < 60; ++frame) mixer.update(1.0 / 60.0);
  EXPECT_NEAR(once.position(), 0.5, 1e-3);
  once.set_paused(false);
  mixer.update(0.6);
  EXPECT_FALSE(once.playing());
  EXPECT_DOUBLE_EQ(once.position(), 0.0);
  EXPECT_TRUE(loop.playing());
  // This player was never paused: 0.5 + 1.0 + 0.6 = 2.1 s at double rate is 4.2 s of sound, which
  // leaves it 0.2 s into the fifth pass.
  EXPECT_NEAR(loop.position(), std::fmod(2.0 * 2.1, 1.0), 1e-3);
}

TEST(MixerNoDevice, BadFrameTimesAreIgnored) {
  engine::Mixer mixer = offline_mixer();
  engine::AudioPlayer player = mixer.create_player({.stream = sine(440, 1.0)});
  player.play();
  // Added to a position, NaN would stick for good, infinity would end the sound and a negative
  // step would run it backwards. The position must still be exactly 0 after all four.
  for (double delta : {-1.0, 0.0, std::nan(""), std::numeric_limits<double>::infinity()}) mixer.update(delta);
  EXPECT_DOUBLE_EQ(player.position(), 0.0);
  EXPECT_TRUE(player.playing());
}

TEST(MixerBuses, ByNameAndOrder) {
  engine::Mixer mixer = offline_mixer();
  EXPECT_EQ(mixer.bus_count(), 1);
  EXPECT_EQ(mixer.bus_name(0), engine::MASTER_BUS);
  EXPECT_EQ(mixer.add_bus("Music"), 1);
  EXPECT_EQ(mixer.add_bus("SFX"), 2);
  EXPECT_EQ(mixer.add_bus("Music"), 1);
  EXPECT_EQ(mixer.bus_index("SFX"), 2);
  EXPECT_EQ(mixer.bus_index("None"), -1);
  EXPECT_EQ(mixer.bus_name(7), "");
  mixer.set_bus_volume_db("None", -3.0f);  // ignored
  EXPECT_EQ(mixer.bus_volume_db("None"), 0.0f);
  mixer.add_bus_effect("Music", engine::LowPassFilter{.cutoff_hz = 18000.0f, .resonance = 0.55f});
  mixer.add_bus_effect("Music", engine::Limiter{.ceiling_db = -0.6f, .threshold_db = -2.0f});
  ASSERT_EQ(mixer.bus_effect_count("Music"), 2);
  // Effects keep the order they were added in. get_if returns null for a null pointer and for
  // another type alike, so one assertion covers both a missing and a wrong effect.
  const auto* filter = std::get_if<engine::LowPassFilter>(mixer.bus_effect("Music", 0));
  ASSERT_NE(filter, nullptr);
  EXPECT_FLOAT_EQ(filter->resonance, 0.55f);
  EXPECT_EQ(mixer.bus_effect("Music", 2), nullptr);
  EXPECT_EQ(mixer.bus_effect("SFX", 0), nullptr);
}

}  // namespace
