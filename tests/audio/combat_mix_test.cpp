#include "audio/combat_mix.h"

#include <gtest/gtest.h>

#include "engine/app/paths.h"
#include "tests/audio/wav_fixture.h"

namespace {

namespace fs = std::filesystem;

struct CombatMixTest : ::testing::Test {
  // The process id keeps test processes that run side by side out of each other's folders.
  fs::path data = fs::temp_directory_path() / ("rovavedur_mix_" + std::to_string(::getpid()));
  engine::Mixer mixer{engine::MixerConfig{.open_device = false}};

  void SetUp() override {
    fs::remove_all(data);
    fs::create_directories(data);
    engine::set_data_root(data);
  }
  void TearDown() override {
    engine::set_data_root({});
    fs::remove_all(data);
  }
  // Many frames of the same state, so every fade settles.
  static void settle(CombatMix& mix, bool playing, bool paused, bool boss, int combo, bool elite = false) {
    // 600 frames at 60 Hz are ten seconds of mix time.
    for (int i = 0; i < 600; ++i) {
      mix.set_hangar_score(1.0 / 60.0, false, paused);
      mix.update_mix(
          1.0 / 60.0,
          {.playing = playing, .paused = paused, .boss_present = boss, .combo = combo, .elite_present = elite});
    }
  }
};

TEST_F(CombatMixTest, BuildsItsBusesAndStandsInForEveryMissingFile) {
  CombatMix mix(mixer);
  ASSERT_TRUE(mixer.has_bus("Music"));
  ASSERT_TRUE(mixer.has_bus("SFX"));
  EXPECT_TRUE(mix._has_music_lpf);
  // Eight seconds at 22050 frames a second.
  EXPECT_EQ(mix.ambience.stream().frame_count(), 8 * 22050);
  EXPECT_TRUE(mix.hangar_bgm.stream().same_data(mix.ambience.stream()));
  EXPECT_TRUE(mix.boss_bgm.stream().same_data(mix.rhythm.stream()));
  ASSERT_EQ(mix.cannon_variants.size(), 1u);
  EXPECT_TRUE(mix.cannon_heavy_stream.same_data(mix.cannon_stream));
  EXPECT_TRUE(mix.story_streams.empty());
  // With no clip loaded for the key, the duration is a fixed 4.5 seconds.
  EXPECT_EQ(mix.story_vo_duration("vo_s1_start"), 4.5);
  EXPECT_EQ(CombatMix::synthesize("rhythm", 0.5, false).frame_count(), 11025);
}

TEST_F(CombatMixTest, StoryClipsLoadByKeyAndLastAtLeastTwoSeconds) {
  // 1.2 seconds long, so the reported duration is raised to the 2-second minimum; the 3-second
  // clip below keeps its own length.
  write_wav(data / "assets/audio/story/vo_s1_start.wav", int(1.2 * 22050));
  write_wav(data / "assets/audio/story/vo_c1_0.wav", 3 * 22050);
  CombatMix mix(mixer);
  EXPECT_EQ(mix.story_streams.size(), 2u);
  EXPECT_DOUBLE_EQ(mix.story_vo_duration("vo_s1_start"), 2.0);
  EXPECT_NEAR(mix.story_vo_duration("vo_c1_0"), 3.0, 1e-6);
  mix.play_story_vo("vo_c1_0", -1.2);
  EXPECT_TRUE(mix.is_story_vo_playing());
  mix.play_story_sfx("no_such_key");  // silent
  mix.stop_story_audio();
  EXPECT_FALSE(mix.is_story_vo_playing());
}

TEST_F(CombatMixTest, LayersFollowTheFight) {
  CombatMix mix(mixer);
  settle(mix, true, false, true, 30);
  EXPECT_TRUE(mix.running);
  EXPECT_NEAR(mix.rhythm.volume_db(), -14.5f, 0.05f);
  EXPECT_NEAR(mix.ambience.volume_db(), -36.0f, 0.05f);
  EXPECT_NEAR(mix.boss_bgm.volume_db(), -4.8f, 0.05f);
  settle(mix, true, false, false, 0);
  EXPECT_NEAR(mix.rhythm.volume_db(), -48.0f, 0.05f);
  EXPECT_FALSE(mix.boss_bgm.playing());  // faded out and stopped
  settle(mix, true, false, false, 0, true);
  EXPECT_NEAR(mix.boss_bgm.volume_db(), -9.5f, 0.05f);
  EXPECT_NEAR(mix.ambience.volume_db(), -18.0f, 0.05f);
}

// Pausing keeps the layers in place for resuming, whereas leaving play altogether stops them.
TEST_F(CombatMixTest, PauseHoldsTheLayersAndMufflesTheMusic) {
  CombatMix mix(mixer);
  settle(mix, true, false, false, 0);
  settle(mix, true, true, false, 0);
  EXPECT_TRUE(mix.ambience.paused());
  EXPECT_NEAR(mix._music_cutoff, 1350.0, 1.0);
  settle(mix, true, false, false, 0);
  EXPECT_FALSE(mix.ambience.paused());
  EXPECT_TRUE(mix.ambience.playing());
  EXPECT_NEAR(mix._music_cutoff, 18000.0, 5.0);
  settle(mix, false, false, false, 0);
  EXPECT_FALSE(mix.running);
  EXPECT_FALSE(mix.ambience.playing());
}

TEST_F(CombatMixTest, SlowMotionPullsTheMusicDown) {
  CombatMix mix(mixer);
  // Five seconds at full strength; the cutoff ends at 480, lower than the 1350 of a pause.
  for (int i = 0; i < 300; ++i) mix.update_mix(1.0 / 60.0, {.playing = true, .slowmo_strength = 1.0});
  EXPECT_NEAR(mix.ambience.playback_rate(), 0.84f, 1e-3f);
  EXPECT_NEAR(mix._music_cutoff, 480.0, 1.0);
}

TEST_F(CombatMixTest, ASalvoSoundsOnce) {
  CombatMix mix(mixer);
  mix.launch();
  mix.update_mix(0.1, {.playing = true});
  // Moves the voice itself forward by 0.1 s, so the position below tells a sound that played on
  // from one that restarted.
  mixer.update(0.1);
  mix.launch();  // 0.1 s later: still cooling down, the first launch plays on
  EXPECT_GT(mix.missile.position(), 0.05);
  // Only the mix's cooldown advances here. The voice stays near 0.1 s, so a position close to zero
  // afterwards can only come from a restart.
  mix.update_mix(0.03, {.playing = true});
  mix.launch();  // 0.13 s after the first: a new launch from the start
  EXPECT_LT(mix.missile.position(), 0.01);
}

}  // namespace
