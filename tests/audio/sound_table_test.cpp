/*
 * Checks how the game resolves sound tags to streams and how play_sound hands them to voices. A
 * test first writes the WAV files it wants into a temporary data folder, then calls build(), which
 * creates the game and its players; files written later would come too late for that. Tags without
 * a file get a synthesized sound or borrow another tag's stream. Shot spacing is tested by setting
 * the game's clock by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio/combat_mix.h"
#include "audio/synthesized_tones.h"
#include "engine/app/paths.h"
#include "flight/flight.h"
#include "tests/audio/wav_fixture.h"

namespace {

namespace fs = std::filesystem;

// The order matters: EveryTagPlaysItsFileWhenPresent pairs these with its file list by index, so a
// new tag needs its file at the same position there, and the loop counts of 20 must grow with
// both.
const char* const EVERY_TAG[] = {
    "beam",         "electric",       "hit",      "power",        "explosion",  "explosion_heavy", "explosion_boss",
    "shield_parry", "reactive_blast", "bomb_emp", "ui_click",     "phase_dash", "perfect_dodge",   "resonance_unlock",
    "rail_nova",    "bounty_alert",   "metal",    "electric_hit", "stone",      "penetrate"};

// The game is not built in SetUp, because each test must be able to place its files first.
struct SoundTableTest : ::testing::Test {
  fs::path data = fs::temp_directory_path() / ("rovavedur_sound_" + std::to_string(::getpid()));
  engine::PlatformFlags flags;
  engine::Input input;
  std::unique_ptr<Flight> game;

  void SetUp() override {
    fs::remove_all(data);
    fs::create_directories(data);
    engine::set_data_root(data);
    flags.display_name = "headless";
  }
  void TearDown() override {
    // The game goes first, while the data root it was built with is still set and its folder
    // exists.
    game.reset();
    engine::set_data_root({});
    fs::remove_all(data);
  }
  void sfx_file(const std::string& name, int frames) { write_wav(data / "assets/audio/sfx" / name, frames); }
  void build() {
    game = std::make_unique<Flight>(flags, input);
    // A fixed seed makes any random choice drawn from this generator the same on every run.
    game->rng.seed_with(3);
    // The mix shares the game's own mixer, so the mixer has to exist first; that is why the game
    // is constructed before it.
    game->combat_mix = std::make_unique<CombatMix>(game->audio_mixer());
    game->_create_sound_players();
    game->_create_pooled_voices();
  }
  const engine::AudioStream& tag(const char* name) { return game->sounds.at(name); }
};

TEST_F(SoundTableTest, WithNoFilesEveryTagHasItsFallback) {
  build();
  for (const char* name : EVERY_TAG) EXPECT_FALSE(tag(name).empty()) << name;
  // At 22050 frames a second this is 0.35 s, 7717.5 frames, cut to a whole number.
  EXPECT_EQ(tag("hit").frame_count(), 7717);
  EXPECT_TRUE(tag("beam").loops());
  EXPECT_EQ(tag("beam").loop_end(), 11025);
  struct Borrow {
    const char* tag;
    const char* from;
  } borrows[] = {{"explosion_heavy", "explosion"}, {"explosion_boss", "explosion"}, {"bomb_emp", "explosion"},
                 {"shield_parry", "power"},        {"ui_click", "power"},           {"phase_dash", "power"},
                 {"perfect_dodge", "power"},       {"rail_nova", "explosion"},      {"bounty_alert", "power"}};
  // Borrowing means the same samples, not merely the same length.
  for (const Borrow& b : borrows) EXPECT_TRUE(tag(b.tag).same_data(tag(b.from))) << b.tag;
  EXPECT_FALSE(tag("metal").same_data(tag("stone")));
  EXPECT_EQ(tag("penetrate").frame_count(), 3969);
  EXPECT_TRUE(game->beam_audio.stream().same_data(tag("beam")));
  ASSERT_EQ(game->cannon_players.size(), 3u);
  ASSERT_EQ(game->explosion_players.size(), 4u);
  ASSERT_EQ(game->impact_players.size(), 4u);
}

TEST_F(SoundTableTest, EveryTagPlaysItsFileWhenPresent) {
  const char* files[] = {
      "sfx_beam_loop.wav",       "sfx_electric_loop.wav",    "sfx_hit_player.wav",     "sfx_power.wav",
      "sfx_explosion_small.wav", "sfx_explosion_heavy.wav",  "sfx_explosion_boss.wav", "sfx_shield_parry.wav",
      "sfx_reactive_blast.wav",  "sfx_bomb_emp.wav",         "sfx_ui_click.wav",       "sfx_phase_dash.wav",
      "sfx_perfect_dodge.wav",   "sfx_resonance_unlock.wav", "sfx_rail_nova.wav",      "sfx_bounty_alert.wav",
      "sfx_impact_metal.wav",    "sfx_impact_electric.wav",  "sfx_impact_stone.wav",   "sfx_impact_penetrate.wav"};
  // Each file gets its own length, 100 to 119 frames, so the frame count alone tells which file a
  // tag resolved to. For example, hit is at index 2 and must have 102 frames.
  for (int i = 0; i < 20; ++i) sfx_file(files[i], 100 + i);
  build();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(tag(EVERY_TAG[i]).frame_count(), 100 + i) << EVERY_TAG[i];
  EXPECT_TRUE(tag("electric").loops());
  // electric is at index 1, so its file has 101 frames and the loop runs to the end of it.
  EXPECT_EQ(tag("electric").loop_end(), 101);
  EXPECT_FALSE(tag("hit").loops());
}

// With no files bomb_emp ends up on the plain explosion. With only the boss file present it takes
// those 321 frames instead, while explosion_heavy still shares the plain explosion.
TEST_F(SoundTableTest, AMissingFileBorrowsTheNearestResolvedTag) {
  sfx_file("sfx_explosion_boss.wav", 321);
  build();
  EXPECT_EQ(tag("bomb_emp").frame_count(), 321);
  EXPECT_TRUE(tag("explosion_heavy").same_data(tag("explosion")));
}

TEST_F(SoundTableTest, CannonShotsAreSpacedAndSpreadOverThreeVoices) {
  build();
  game->clock = 1.0;
  game->play_sound("laser");
  // 0.05 s after the first shot is too soon, so no second voice starts.
  game->clock = 1.05;
  game->play_sound("laser");
  EXPECT_TRUE(game->cannon_players[0].playing());
  EXPECT_FALSE(game->cannon_players[1].playing());
  // 0.06 s after the first shot but only 0.01 s after the refused one, so a refused shot does not
  // restart the wait.
  game->clock = 1.06;
  game->play_sound("laser");
  EXPECT_TRUE(game->cannon_players[1].playing());
  // The index of the voice for the next shot, after voices 0 and 1 have been used.
  EXPECT_EQ(game->cannon_voice, 2);
}

TEST_F(SoundTableTest, FighterZeroCyclesTheCannonVariants) {
  sfx_file("sfx_cannon_1.wav", 501);
  sfx_file("sfx_cannon_2.wav", 502);
  build();
  const auto& variants = game->combat_mix->cannon_variants;
  // The base cannon and the two files written above.
  ASSERT_EQ(variants.size(), 3u);
  for (int shot = 0; shot < 3; ++shot) {
    // Shots a full second apart are well clear of the minimum spacing.
    game->clock = 1.0 + shot;
    game->play_sound("laser");
    // The variant index moves on before it is used: shots 0, 1 and 2 play variants 1, 2 and 0, on
    // voices 0, 1 and 2.
    EXPECT_TRUE(game->cannon_players[size_t(shot)].stream().same_data(variants[size_t(shot + 1) % 3])) << shot;
  }
}

// No heavy cannon file is written, so the Vanguard plays the base stream, at its own level of -12
// dB.
TEST_F(SoundTableTest, HeavyFighterFallsBackToTheBaseCannon) {
  build();
  game->selected_fighter = Fighter::Vanguard;
  game->play_sound("laser");
  EXPECT_TRUE(game->cannon_players[0].stream().same_data(game->combat_mix->cannon_stream));
  EXPECT_FLOAT_EQ(game->cannon_players[0].volume_db(), -12.0f);
}

TEST_F(SoundTableTest, ANewEffectCutsOffTheOneOnTheSingleVoice) {
  build();
  game->play_sound("hit");
  EXPECT_FLOAT_EQ(game->sound.volume_db(), -6.5f);
  // Both tags use the one shared voice, so stream, rate and volume must all be those of the new
  // effect, with nothing left over from hit.
  game->play_sound("power");
  EXPECT_TRUE(game->sound.stream().same_data(tag("power")));
  EXPECT_FLOAT_EQ(game->sound.playback_rate(), 1.0f);
  EXPECT_FLOAT_EQ(game->sound.volume_db(), -8.0f);
  // This tag has a voice of its own, so the shared one keeps the power stream, as the last check
  // confirms.
  game->play_sound("perfect_dodge");
  EXPECT_TRUE(game->perfect_dodge_sound.playing());
  game->play_sound("no_such_tag");  // unknown tags play nothing
  EXPECT_TRUE(game->sound.stream().same_data(tag("power")));
}

}  // namespace
