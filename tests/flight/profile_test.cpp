/*
 * Checks how the profile file is loaded, rewritten and protected. Tests write the file as text,
 * boot a Flight on it, let the game save, and read the file back through the store.
 * PROFILE_WRITERS lists the saving operations so that rules meant for all of them are run against
 * each: foreign keys survive, and the result can be read again. The remaining tests cover damaged
 * files, failed saves, and games that must not save at all.
 */
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "flight_fixture.h"

using ProfileTest = FlightTest;

namespace {

// Every operation that rewrites the profile, by name.
const std::pair<const char*, std::function<void(Flight&)>> PROFILE_WRITERS[] = {
    {"save_settings", [](Flight& game) { game.save_settings(); }},
    {"set_difficulty", [](Flight& game) { game.set_difficulty(0); }},
    {"set_haptics_enabled", [](Flight& game) { game.set_haptics_enabled(false); }},
    {"set_mobile_gyro_aim_enabled", [](Flight& game) { game.set_mobile_gyro_aim_enabled(false); }},
    {"save_progress_and_hints", [](Flight& game) { game.save_progress_and_hints(); }},
    {"sortie end", [](Flight& game) { game._save_sortie_profile(); }},
    {"select_fighter", [](Flight& game) { game.select_fighter(Fighter::Aegis); }},
    {"save_meta_progress", [](Flight& game) { game.save_meta_progress(); }},
};

}  // namespace

TEST_F(ProfileTest, LoadClampsAndFillsListsEntryByEntry) {
  write_profile(R"([score]
best = 4200
[game]
difficulty = 7
camera_shake = false
[controls]
aim_sensitivity = 3.0
haptics_enabled = false
gyro_aim_enabled = true
[audio]
volume = -1
muted = true
[progress]
cleared_stages = [true, true]
best_stage_ranks = ["S", "A", "B", "C", "S"]
fighter = 9
[hints]
q_done = true
[meta]
chips = -5
total_chips_earned = 90
protocols = [5, -1, 2]
fighter_mastery = [0, 4]
unlocked_liveries = ["1_2", 7]
equipped_liveries = "not a list"
[endless]
best_time = nan
best_cycle = 3
)");
  Flight& game = boot();
  EXPECT_EQ(game.best, 4200);
  EXPECT_EQ(game.difficulty, 2);
  EXPECT_FALSE(game.camera_shake_enabled);
  // Numbers out of range go to the nearest limit and are not thrown away: sensitivity 3.0 becomes
  // 1.5, as difficulty 7 became 2 and volume -1 becomes 0.
  EXPECT_EQ(game.aim_sensitivity, 1.5);
  EXPECT_FALSE(game.haptics_enabled);
  EXPECT_FALSE(game.mobile_gyro_aim_enabled);  // desktop: the stored key is ignored
  EXPECT_EQ(game.master_volume, 0.0);
  EXPECT_TRUE(game.audio_muted);
  EXPECT_EQ(game.cleared_stages, (std::array<bool, 4>{true, true, false, false}));
  // Five ranks are stored and four are kept; the surplus entry is ignored without spoiling the
  // list.
  EXPECT_EQ(game.best_stage_ranks, (std::array<std::string, 4>{"S", "A", "B", "C"}));
  EXPECT_EQ(game.selected_fighter, Fighter::Aegis);
  EXPECT_TRUE(game.hint_q_done);
  EXPECT_FALSE(game.hint_e_done);
  EXPECT_EQ(game.orbital_chips, 0);
  EXPECT_EQ(game.total_chips_earned, 90);
  // Each entry is clamped on its own to 0 through 3, so [5, -1, 2] gives 3, 0, 2, and the three
  // missing entries are 0.
  EXPECT_EQ(game.meta_protocols, (std::array<int, 6>{3, 0, 2, 0, 0, 0}));
  // Mastery runs from 1 to 3, so the stored 0 rises to 1, the 4 drops to 3, and the missing third
  // entry is 1, not 0.
  EXPECT_EQ(game.fighter_mastery, (std::array<int, 3>{1, 3, 1}));
  EXPECT_EQ(game.unlocked_liveries, (std::vector<std::string>{"1_2", "7"}));
  EXPECT_EQ(game.equipped_liveries, (std::array<int, 3>{0, 0, 0}));
  // NaN compares false with every number, so a plain range check could let it through. It becomes
  // 0, and best_cycle next to it still loads.
  EXPECT_EQ(game.endless_best_time, 0.0);
  EXPECT_EQ(game.endless_best_cycle, 3);
}

TEST_F(ProfileTest, TiltAimKeyIsReadOnlyWithTouchControls) {
  write_profile("[controls]\ngyro_aim_enabled = false\n");
  engine::PlatformFlags touch;
  touch.touch_preview = true;
  // With tilt on by default, the false read below can only have come from the file.
  input_.add_synthetic_pad(0, "Sony DualSense Wireless Controller", true);  // tilt would default on
  EXPECT_FALSE(boot(touch).mobile_gyro_aim_enabled);
  write_profile("[controls]\ngyro_aim_enabled = true\n");
  // On a desktop the stored true is not loaded, so the field stays false, and saving writes that
  // false over the key.
  Flight& desktop_game = boot();
  desktop_game.save_settings();
  EXPECT_EQ(*read_profile().get("controls", "gyro_aim_enabled"), engine::StoreValue(false));
}

TEST_F(ProfileTest, HeadlessDisplayNeitherReadsNorOverwritesProgress) {
  // All three values differ from a new game's, so a read would show in the fields and a write
  // would show in the file.
  write_profile("[progress]\nfighter = 2\n[meta]\nchips = 500\n[story]\nprologue_seen = true\n");
  Flight& game = boot(headless_display());
  EXPECT_EQ(game.selected_fighter, Fighter::Falcon);
  EXPECT_EQ(game.orbital_chips, 0);
  EXPECT_FALSE(game.story_prologue_seen);
  game.select_fighter(Fighter::Vanguard);
  game.save_meta_progress();
  const engine::StoreFile stored = read_profile();
  EXPECT_EQ(*stored.get("progress", "fighter"), engine::StoreValue(2));
  EXPECT_EQ(*stored.get("meta", "chips"), engine::StoreValue(500));
  EXPECT_EQ(*stored.get("story", "prologue_seen"), engine::StoreValue(true));
}

TEST_F(ProfileTest, EveryWriterKeepsKeysItDoesNotOwn) {
  for (const auto& [name, write] : PROFILE_WRITERS) {
    write_profile("[mods]\nshader_pack = \"neon\"\n[game]\nlegacy = 3\n[meta]\nchips = 77\n[hints]\ne_done = true\n");
    Flight& game = boot();
    // Both fields now differ from the file, so a writer that stores more than its own keys is
    // caught: chips would turn from 77 to 12, and e_done from true to false.
    game.orbital_chips = 12;
    game.hint_e_done = false;
    write(game);
    const engine::StoreFile stored = read_profile();
    // get returns null for a missing key, so this has to stop the test before the next line
    // dereferences it.
    ASSERT_NE(stored.get("mods", "shader_pack"), nullptr) << name;
    EXPECT_EQ(*stored.get("mods", "shader_pack"), engine::StoreValue("neon")) << name;
    EXPECT_EQ(*stored.get("game", "legacy"), engine::StoreValue(3)) << name;
    // Only the meta writer stores chips, only the hints writer the hints.
    const bool meta_writer = std::string(name) == "save_meta_progress";
    EXPECT_EQ(*stored.get("meta", "chips"), engine::StoreValue(meta_writer ? 12 : 77)) << name;
    const bool hints_writer = std::string(name) == "save_progress_and_hints";
    EXPECT_EQ(*stored.get("hints", "e_done"), engine::StoreValue(!hints_writer)) << name;
  }
}

TEST_F(ProfileTest, RealsStayRealAndIntegersStayIntegers) {
  Flight& game = boot();
  // A whole number is the hard case: written as a bare 1 it would come back as an integer.
  game.aim_sensitivity = 1.0;
  game.master_volume = 1.0;
  game.save_settings();
  const std::string text = read_profile().to_text();
  const engine::StoreFile stored = read_profile();
  EXPECT_TRUE(stored.get("controls", "aim_sensitivity")->is_real()) << text;
  EXPECT_TRUE(stored.get("audio", "volume")->is_real()) << text;
  EXPECT_TRUE(stored.get("game", "difficulty")->is_int()) << text;
}

TEST_F(ProfileTest, DamagedFileIsKeptAsideBeforeAWriterReplacesIt) {
  // Takes the first name for a kept copy, which forces the save below to find another.
  std::ofstream(data_dir_ / "best.cfg.bad") << "an older damaged copy";
  // The chips line is well formed and stands before the tear, so finding 0 chips shows that a
  // damaged file is not loaded in part.
  const std::string damaged = "[meta]\nchips = 900\n[[[ torn";
  write_profile(damaged);
  Flight& game = boot();
  EXPECT_EQ(game.orbital_chips, 0);  // unreadable: every field at its default
  ::testing::internal::CaptureStderr();
  game.save_settings();
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("kept as " + (data_dir_ / "best.cfg.bad-2").string()), std::string::npos) << told;
  // The new copy takes the next free name; the older one is never written over.
  const auto text_of = [](const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(text_of(data_dir_ / "best.cfg.bad"), "an older damaged copy");
  EXPECT_EQ(text_of(data_dir_ / "best.cfg.bad-2"), damaged);
  const engine::StoreFile stored = read_profile();
  EXPECT_TRUE(stored.has("game", "difficulty"));
  // The new file is built from the game's own values; nothing is salvaged from the damaged text.
  EXPECT_FALSE(stored.has_section("meta"));
}

// Whatever readable profile a writer finds, what it writes is readable again: a key in the place
// of a section the writer fills, or a key of the writer's with another type, is replaced.
TEST_F(ProfileTest, EveryWriterLeavesAReadableProfile) {
  // The first two texts put numbers, strings, lists or inline tables where sections belong, the
  // third uses arrays of tables, and the last has proper sections with wrongly typed keys. Each
  // carries the same foreign key, which must survive the repair.
  const char* const found[] = {
      R"(progress = "all"
score = 5
meta = { chips = 3 }
hints = [1]
[mods]
shader_pack = "neon"
)",
      R"(game = 1
controls = true
audio = 0.5
endless = "x"
story = []
[mods]
shader_pack = "neon"
)",
      R"([[progress]]
fighter = 1
[[score]]
best = 2
[mods]
shader_pack = "neon"
)",
      R"([progress]
cleared_stages = "none"
fighter = [1]
[score]
best = "high"
[meta]
chips = { a = 1 }
[mods]
shader_pack = "neon"
)",
  };

  for (const char* text : found) {
    for (const auto& [name, write] : PROFILE_WRITERS) {
      SCOPED_TRACE(std::string(name) + " over:\n" + text);
      write_profile(text);
      Flight& game = boot();
      write(game);
      const engine::StoreLoadResult stored = engine::load_store(profile_file());
      ASSERT_TRUE(stored.ok()) << stored.message;
      EXPECT_EQ(*stored.file.get("mods", "shader_pack"), engine::StoreValue("neon"));
      // These texts parse, so they are repaired in place; setting a copy aside is for files that
      // cannot be read.
      EXPECT_FALSE(std::filesystem::exists(data_dir_ / "best.cfg.bad"));
    }
  }
}

// A save that cannot be written says so once, naming the file and the reason, and again only
// after a save of that file has worked in between.
TEST_F(ProfileTest, AFailedSaveIsToldOnceNamingTheFile) {
  Flight& game = boot();
  std::filesystem::create_directory(profile_file());  // a folder where the file must go
  ::testing::internal::CaptureStderr();
  game.save_settings();
  // A different writer in the middle shows that the silence belongs to the file, not to the
  // operation that failed.
  game.save_progress_and_hints();
  game.save_settings();
  std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(told, "rovavedur: not saved: " + profile_file().string() + ": cannot replace the file: Is a directory\n");
  std::filesystem::remove(profile_file());
  ::testing::internal::CaptureStderr();
  // This save works, which arms the message again. The file it made must then go, so that a folder
  // can block the path once more.
  game.save_settings();
  std::filesystem::remove(profile_file());
  std::filesystem::create_directory(profile_file());
  game.save_settings();
  told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
  EXPECT_NE(told.find(profile_file().string()), std::string::npos) << told;
}

TEST_F(ProfileTest, SettingsSurviveARestart) {
  Flight& game = boot();
  game.set_difficulty(2, false);
  // The reals are compared exactly after the restart, so the text form must keep enough digits to
  // give back the same double.
  game.aim_sensitivity = 0.65;
  game.master_volume = 0.35;
  game.audio_muted = true;
  game.camera_shake_enabled = false;
  game.haptics_enabled = false;
  game.save_settings();
  Flight& again = boot();
  EXPECT_EQ(again.difficulty, 2);
  EXPECT_EQ(again.aim_sensitivity, 0.65);
  EXPECT_EQ(again.master_volume, 0.35);
  EXPECT_TRUE(again.audio_muted);
  EXPECT_FALSE(again.camera_shake_enabled);
  EXPECT_FALSE(again.haptics_enabled);
}

// A second game on the same data folder says so and saves nothing; the first keeps saving.
TEST_F(ProfileTest, ASecondGameOnOneDataFolderPlaysWithoutSaving) {
  Flight& first = boot();
  first.claim_data_folder();
  EXPECT_TRUE(first.persist_results);
  // Built directly on the folder that first has already claimed; order decides who may save.
  Flight second(desktop(), input_);
  ::testing::internal::CaptureStderr();
  second.claim_data_folder();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "rovavedur: another game is using " + data_dir_.string() + "; this one plays without saving\n");
  EXPECT_FALSE(second.persist_results);
  // Clears the path, so that the file's existence alone tells which game wrote. remove does not
  // fail if there was no file.
  std::filesystem::remove(profile_file());
  second.set_difficulty(0);
  EXPECT_FALSE(std::filesystem::exists(profile_file()));
  first.set_difficulty(0);
  EXPECT_TRUE(std::filesystem::exists(profile_file()));
}
