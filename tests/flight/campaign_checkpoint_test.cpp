/*
 * Checks how a campaign checkpoint is captured from a running game, written to campaign.cfg, read
 * back at boot and restored. The fixture supplies a played state for the writing side and a valid
 * record for the reading side, which tests damage in one place at a time. Two pieces of state are
 * followed throughout: stage_checkpoint, the record held in memory for retries, and saved_stage,
 * which follows what was really saved or loaded. A refused file must leave both as they were, and
 * a failed write must not advance saved_stage. Several tests boot repeatedly over the same data
 * folder, so files left by one step are the input of the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "flight_fixture.h"

namespace {

using engine::StoreList;
using engine::StoreMap;
using engine::StoreValue;

class CampaignCheckpointTest : public FlightTest {
 protected:
  std::filesystem::path checkpoint_file() const { return data_dir_ / "campaign.cfg"; }

  // A mid-campaign run state at stage 2.
  static void fly_some_of_stage_two(Flight& game) {
    // The values are chosen to be unlike a fresh run, so a field lost between capture and restore
    // shows up. 97.25 and the other fractions kept as .5 or .25 are exact in binary.
    game.stage = 2;
    game.upgrade_stacks.assign(UPGRADE_COUNT, 0);
    game.upgrade_stacks[size_t(Card::PiercingRounds)] = 2;
    game.upgrade_stacks[size_t(Card::ClosedCircuit)] = 1;
    game.evolution_route = "missile";
    game.recent_upgrades = {Card::PiercingRounds, Card::ClosedCircuit};
    game.rerolls = 2;
    game.attack_type = AttackType::Laser;
    game.max_health = 140.0;
    game.defense = 3.5;
    game.health = 97.25;
    game.run_time = 312.5;
    game.score = 45210;
    game.kills = 388;
    game.bombs = 2;
    game.damage_multiplier = 1.35;
    game.fire_multiplier = 1.2;
    game.weapon = 3;
    game.laser_tutorial_seen = true;
    game.run_upgrades = 7;
  }

  // The smallest record the loader accepts in full form. It leaves out run_upgrades,
  // laser_tutorial_seen and cleared, which are optional; tests that edit it rely on everything
  // else being valid, so that a refusal comes from their own change.
  static StoreMap valid_record() {
    StoreList stacks(UPGRADE_COUNT, StoreValue(0));
    return {{"stage", 2},
            {"upgrade_stacks", stacks},
            {"evolution_route", "electric"},
            {"recent_upgrades", StoreList{StoreValue(4)}},
            {"rerolls", 1},
            {"attack_type", "bullets"},
            {"max_health", 120.0},
            {"defense", 0.0},
            {"health", 80.0},
            {"run_time", 100.0},
            {"score", 900},
            {"kills", 40},
            {"bombs", 1},
            {"damage_multiplier", 1.0},
            {"fire_multiplier", 1.0},
            {"weapon", 2}};
  }

  // Writes through the real store code, so the file is well formed and only its content can be at
  // fault. A failed ASSERT here leaves this helper but not the calling test.
  void write_checkpoint(const StoreMap& record, int version = 1) const {
    engine::StoreFile file;
    file.set("campaign", "version", version);
    file.set("campaign", "checkpoint", record);
    ASSERT_EQ(engine::save_store(checkpoint_file(), file), engine::StoreError::None);
  }

  engine::StoreFile read_checkpoint() const {
    engine::StoreLoadResult loaded = engine::load_store(checkpoint_file());
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(loaded.ok()) << loaded.message;
    return loaded.file;
  }
};

TEST_F(CampaignCheckpointTest, CaptureWritesAFileThatALaterStartUpAdopts) {
  Flight& game = boot();
  fly_some_of_stage_two(game);
  game.checkpoint_pending = true;
  game._capture_stage_checkpoint();
  EXPECT_FALSE(game.checkpoint_pending);
  EXPECT_EQ(game.saved_stage, 2);
  // The record goes to a .tmp file first and then takes the final name; a finished write leaves no
  // temporary file behind.
  EXPECT_FALSE(std::filesystem::exists(checkpoint_file().string() + ".tmp"));
  // A copy, so the later comparison does not depend on the first game once another has been
  // booted.
  const StageCheckpointRecord captured = *game.stage_checkpoint;

  // Whole reals stay reals and integers stay integers in the file.
  engine::StoreFile file = read_checkpoint();
  const StoreMap& record = *file.get("campaign", "checkpoint")->as_map();
  EXPECT_EQ(*file.get("campaign", "version"), StoreValue(1));
  // max_health is 140.0, a whole number that could easily be written as 140. The distinction
  // matters on reading: a score stored as a real is refused by the loader.
  EXPECT_TRUE(record.at("max_health").is_real());
  EXPECT_TRUE(record.at("score").is_int());

  Flight& resumed = boot();
  EXPECT_EQ(resumed.saved_stage, 2);
  ASSERT_TRUE(resumed.stage_checkpoint);
  EXPECT_EQ(*resumed.stage_checkpoint, captured);

  // Loading at boot only fills the held record. These fields are spoiled first so that the values
  // checked below must come from the restore.
  resumed.stage = 1;
  resumed.health = 1.0;
  resumed.upgrade_stacks.assign(UPGRADE_COUNT, 0);
  resumed._restore_stage_checkpoint();
  EXPECT_EQ(resumed.stage, 2);
  EXPECT_EQ(resumed.health, 97.25);
  EXPECT_EQ(resumed.upgrade_stacks[size_t(Card::ClosedCircuit)], 1);
  EXPECT_EQ(resumed.recent_upgrades, (std::vector<Card>{Card::PiercingRounds, Card::ClosedCircuit}));
  EXPECT_EQ(resumed.attack_type, AttackType::Laser);
  EXPECT_TRUE(resumed.laser_tutorial_seen);
  EXPECT_EQ(resumed.run_upgrades, 7);
}

// A single bad field rejects the whole record; nothing is repaired or partly adopted.
TEST_F(CampaignCheckpointTest, EveryBadFileIsIgnoredWhole) {
  using Edit = std::function<void(StoreMap&)>;
  // The edits capture the key as a pointer, which works because the keys are string literals and
  // outlive the table.
  auto remove = [](const char* key) -> Edit { return [=](StoreMap& r) { r.erase(key); }; };
  auto put = [](const char* key, StoreValue value) -> Edit { return [=](StoreMap& r) { r[key] = value; }; };
  // Each edit breaks one rule. Types are strict for integers, so stage 2.0 fails, and 1 << 40
  // fails because it does not fit an int. Health of 120.5 is judged against the record's own
  // max_health of 120. Card 31 is the first index past the 31 cards, and the list of 31 negative
  // stacks has the right length, so it fails on the sign.
  struct Case {
    const char* name;
    Edit edit;
  } cases[] = {
      {"no stage", remove("stage")},
      {"no fire multiplier", remove("fire_multiplier")},
      {"stage 0", put("stage", 0)},
      {"stage 5", put("stage", 5)},
      {"stage as real", put("stage", 2.0)},
      {"score as real", put("score", 900.0)},
      {"negative kills", put("kills", -1)},
      {"score past the int range", put("score", int64_t{1} << 40)},
      {"negative defense", put("defense", -0.5)},
      {"run time not finite", put("run_time", std::numeric_limits<double>::infinity())},
      {"max health 0", put("max_health", 0.0)},
      {"health above max", put("health", 120.5)},
      {"damage multiplier 0", put("damage_multiplier", 0)},
      {"route unknown", put("evolution_route", "plasma")},
      {"attack type unknown", put("attack_type", "missile")},
      {"attack type a number", put("attack_type", 1)},
      {"run upgrades negative", put("run_upgrades", -3)},
      {"cleared as text", put("cleared", "true")},
      {"laser tutorial as int", put("laser_tutorial_seen", 1)},
      {"25 stacks", put("upgrade_stacks", StoreList(25, StoreValue(0)))},
      {"32 stacks", put("upgrade_stacks", StoreList(32, StoreValue(0)))},
      {"a negative stack", put("upgrade_stacks", StoreList(31, StoreValue(-1)))},
      {"stacks not a list", put("upgrade_stacks", 3)},
      {"recent upgrade 31", put("recent_upgrades", StoreList{StoreValue(31)})},
      {"recent upgrade -1", put("recent_upgrades", StoreList{StoreValue(-1)})},
      {"recent upgrade as text", put("recent_upgrades", StoreList{StoreValue("4")})},
  };
  for (const Case& c : cases) {
    // A fresh record for each case keeps one edit from hiding the effect of the next.
    StoreMap record = valid_record();
    c.edit(record);
    write_checkpoint(record);
    Flight& game = boot();
    EXPECT_EQ(game.saved_stage, 0) << c.name;
    EXPECT_FALSE(game.stage_checkpoint) << c.name;
    EXPECT_TRUE(std::filesystem::exists(checkpoint_file())) << c.name;  // left on disk
  }

  // These files are written as raw text because they are malformed or lack parts that
  // write_checkpoint always adds. The garbage string is given an explicit length, since its first
  // byte is a NUL that would otherwise end it at once.
  struct TextCase {
    const char* name;
    std::string text;
  } texts[] = {
      {"version 2", "[campaign]\nversion = 2\ncheckpoint = { stage = 1 }\n"},
      {"no version", "[campaign]\ncheckpoint = { stage = 1 }\n"},
      {"no checkpoint", "[campaign]\nversion = 1\n"},
      {"checkpoint not a record", "[campaign]\nversion = 1\ncheckpoint = 3\n"},
      {"truncated", "[campaign]\nversion = 1\ncheckpoint = { stage = 2, upgrade_st"},
      {"binary garbage", std::string("\x00\xff\x13[campaign\x01", 12)},
      {"empty", ""},
  };
  for (const TextCase& c : texts) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // boot() reads it. Opening it also discards the previous case's content.
    std::ofstream(checkpoint_file(), std::ios::binary) << c.text;
    Flight& game = boot();
    EXPECT_EQ(game.saved_stage, 0) << c.name;
    EXPECT_FALSE(game.stage_checkpoint) << c.name;
  }
}

// Records the game can never write, whose values would break play, are refused like damaged ones.
TEST_F(CampaignCheckpointTest, RecordsOutsideWhatTheGameWritesAreRefused) {
  const double huge = 1e308;
  // Builds a list of full length with a single card set, so the count of that card is the one
  // thing under test.
  auto stacks_with = [](Card card, int64_t count) {
    StoreList stacks(UPGRADE_COUNT, StoreValue(0));
    stacks[size_t(card)] = StoreValue(count);
    return StoreValue(stacks);
  };
  // Some cases set two fields to keep the other rules satisfied: a hull of 1e308 also raises
  // health, and a max health of 5e-324 lowers it to 0. 5e-324 is the smallest positive double, so
  // a check for above zero does not catch it. The score of 2147483000 is a valid int with just 647
  // left before overflow. NaN compares false with everything, so a test for below zero would let
  // it pass.
  const struct {
    const char* name;
    std::vector<std::pair<const char*, StoreValue>> values;
  } cases[] = {
      {"a stack of 2147483647", {{"upgrade_stacks", stacks_with(Card::PiercingRounds, 2147483647)}}},
      {"more stacks of one card than a campaign has drafts",
       {{"upgrade_stacks", stacks_with(Card::TwinArc, MAX_CHECKPOINT_CARD_STACKS + 1)}}},
      {"a single-stack card twice", {{"upgrade_stacks", stacks_with(Card::ClosedCircuit, 2)}}},
      {"a run time of 1e308", {{"run_time", huge}}},
      {"a hull of 1e308", {{"max_health", huge}, {"health", huge}}},
      {"a max health of 5e-324", {{"max_health", 5e-324}, {"health", 0.0}}},
      {"weapon 0", {{"weapon", 0}}},
      {"weapon 4", {{"weapon", 4}}},
      {"a damage multiplier of 1e308", {{"damage_multiplier", huge}}},
      {"a score the next kill overflows", {{"score", 2147483000}}},
      {"a NaN defense", {{"defense", std::nan("")}}},
  };
  for (const auto& c : cases) {
    StoreMap record = valid_record();
    for (const auto& [key, value] : c.values) record[key] = value;
    write_checkpoint(record);
    Flight& game = boot();
    EXPECT_FALSE(game.stage_checkpoint) << c.name;
    EXPECT_EQ(game.saved_stage, 0) << c.name;
  }
  // What the game does write at the edges still reads.
  StoreMap edge = valid_record();
  // The limits are inclusive. The closed-circuit card passes with 1 stack where 2 were refused,
  // and weapon 3 passes where 4 was.
  edge["stage"] = MAX_STAGE - 1;
  edge["cleared"] = true;
  edge["upgrade_stacks"] = stacks_with(Card::ClosedCircuit, 1);
  edge["weapon"] = 3;
  write_checkpoint(edge);
  EXPECT_TRUE(boot().stage_checkpoint);
  // Exactly the maximum is accepted; one more was refused in the table above.
  edge["upgrade_stacks"] = stacks_with(Card::TwinArc, MAX_CHECKPOINT_CARD_STACKS);
  write_checkpoint(edge);
  EXPECT_TRUE(boot().stage_checkpoint);
  // An older game marked the last stage cleared too; its resume goes on into the endless mode.
  edge["stage"] = MAX_STAGE;
  write_checkpoint(edge);
  EXPECT_TRUE(boot().stage_checkpoint);
}

// A campaign.cfg the game cannot use is kept under a name of its own before the next write, and
// a later one never takes an earlier one's name.
TEST_F(CampaignCheckpointTest, AnUnusableFileIsKeptAsideBeforeTheNextWrite) {
  // The text is three bytes longer than the store's size limit, so it is refused for its size.
  const std::string too_large = "# " + std::string(engine::kStoreMaxFileBytes, 'x') + "\n";
  // The order of the cases matters. Set-aside files pile up in the same folder, so the second and
  // third bad files get -2 and -3, while a file with a higher version goes under .newer with no
  // number.
  const struct {
    const char* name;
    std::string text;
    const char* kept_as;
  } cases[] = {
      {"damaged", "[campaign]\nversion = 1\ncheckpoint = { stage = 2, upgrade_st", "campaign.cfg.bad"},
      {"too large", too_large, "campaign.cfg.bad-2"},
      {"a refused record", "[campaign]\nversion = 1\ncheckpoint = { stage = 9 }\n", "campaign.cfg.bad-3"},
      {"from a newer game", "[campaign]\nversion = 2\ncheckpoint = { stage = 3 }\n", "campaign.cfg.newer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(checkpoint_file(), std::ios::binary) << c.text;
    Flight& game = boot();
    fly_some_of_stage_two(game);
    ::testing::internal::CaptureStderr();
    // The boot has already refused the file, but it is moved aside only now, when a new checkpoint
    // is about to take its name.
    game._capture_stage_checkpoint();
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("kept as " + (data_dir_ / c.kept_as).string()), std::string::npos) << told;
    std::ifstream kept(data_dir_ / c.kept_as, std::ios::binary);
    // The kept file must match byte for byte, so both sides use binary mode.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.text);
    EXPECT_EQ(game.saved_stage, 2);
    EXPECT_EQ(*read_checkpoint().get("campaign", "checkpoint")->as_map()->at("stage").as_int(), 2);
  }
  // The game's own file is simply replaced.
  Flight& game = boot();
  fly_some_of_stage_two(game);
  game._capture_stage_checkpoint();
  EXPECT_FALSE(std::filesystem::exists(data_dir_ / "campaign.cfg.bad-4"));
}

// A checkpoint that cannot be written says so once, naming the file, while play goes on.
TEST_F(CampaignCheckpointTest, AFailedWriteIsToldOnceNamingTheFile) {
  Flight& game = boot();
  // Made after boot, so the game starts with no checkpoint and first meets the folder when it
  // writes.
  std::filesystem::create_directory(checkpoint_file());  // a folder where the file must go
  fly_some_of_stage_two(game);
  ::testing::internal::CaptureStderr();
  game._capture_stage_checkpoint();
  // The second capture has a new stage and fails the same way. The comparison below covers the
  // whole output, so a second message would break it.
  game.stage = 3;
  game._capture_stage_checkpoint();
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(told,
            "rovavedur: not saved: " + checkpoint_file().string() + ": cannot replace the file: Is a directory\n");
  // Nothing reached the disk, so there is no saved stage to offer, unlike the record held in
  // memory.
  EXPECT_EQ(game.saved_stage, 0);
  EXPECT_TRUE(game.stage_checkpoint);  // a retry still has the record
}

TEST_F(CampaignCheckpointTest, AFailedLoadKeepsWhatWasHeld) {
  Flight& game = boot();
  fly_some_of_stage_two(game);
  game._capture_stage_checkpoint();
  // Copied before the load, so the check compares against the old values and not against the
  // object itself.
  const StageCheckpointRecord held = *game.stage_checkpoint;
  StoreMap bad = valid_record();
  bad["stage"] = 9;
  write_checkpoint(bad);
  // The loader has to judge the file completely before it touches the game. At boot a refused file
  // gives stage 0 simply because nothing was held yet.
  EXPECT_FALSE(game.load_campaign());
  EXPECT_EQ(*game.stage_checkpoint, held);
  EXPECT_EQ(game.saved_stage, 2);
}

TEST_F(CampaignCheckpointTest, LenientFormsAreAcceptedWithTheirDefaults) {
  StoreMap record = valid_record();
  // 28 entries are accepted although there are 31 cards; the missing ones at the end are filled
  // with 0. That is why GrazeCapacitor reads 1 while SmartRicochet and ClosedCircuit read 0.
  record["upgrade_stacks"] = StoreList(28, StoreValue(1));
  record["max_health"] = 120;  // an integer where a real is kept
  // Zero is the lowest health allowed; max_health, in contrast, must be above zero.
  record["health"] = 0.0;
  write_checkpoint(record);  // no run_upgrades, laser_tutorial_seen or cleared
  Flight& game = boot();
  ASSERT_TRUE(game.stage_checkpoint);
  const StageCheckpointRecord& loaded = *game.stage_checkpoint;
  ASSERT_EQ(loaded.upgrade_stacks.size(), size_t(UPGRADE_COUNT));
  EXPECT_EQ(loaded.upgrade_stacks[size_t(Card::GrazeCapacitor)], 1);
  EXPECT_EQ(loaded.upgrade_stacks[size_t(Card::SmartRicochet)], 0);
  EXPECT_EQ(loaded.upgrade_stacks[size_t(Card::ClosedCircuit)], 0);
  EXPECT_EQ(loaded.max_health, 120.0);
  EXPECT_EQ(loaded.health, 0.0);
  EXPECT_EQ(loaded.run_upgrades, 0);
  EXPECT_FALSE(loaded.laser_tutorial_seen);
  EXPECT_FALSE(loaded.cleared);
  EXPECT_EQ(game.saved_stage, 2);
}

TEST_F(CampaignCheckpointTest, AFailedWriteLeavesTheOldFile) {
  Flight& game = boot();
  fly_some_of_stage_two(game);
  game._capture_stage_checkpoint();
  // A folder with something in it, in the temporary file's place, makes the next write fail.
  const std::filesystem::path in_the_way = checkpoint_file().string() + ".tmp";
  std::filesystem::create_directory(in_the_way);
  std::ofstream(in_the_way / "someone_elses_file") << "kept";
  // A different stage tells the two writes apart: 2 in the file means that the old checkpoint
  // survived.
  game.stage = 3;
  game._capture_stage_checkpoint();
  // saved_stage must stay in step with the file, so a failed write does not move it to 3.
  EXPECT_EQ(game.saved_stage, 2);
  EXPECT_EQ(*read_checkpoint().get("campaign", "checkpoint")->as_map()->at("stage").as_int(), 2);
}

TEST_F(CampaignCheckpointTest, ShortMissionsAndAGameWithoutSavingNeverWrite) {
  Flight& game = boot();
  // A short mission still captures its record for retries but must not replace the campaign's
  // file.
  game.short_mission = true;
  fly_some_of_stage_two(game);
  game._capture_stage_checkpoint();
  EXPECT_TRUE(game.stage_checkpoint);  // its retries still use the record
  EXPECT_FALSE(std::filesystem::exists(checkpoint_file()));
  EXPECT_EQ(game.saved_stage, 0);

  game.short_mission = false;
  // The short mission flag is cleared first, so persist_results alone is what stops this write.
  game.persist_results = false;
  game._capture_stage_checkpoint();
  EXPECT_FALSE(std::filesystem::exists(checkpoint_file()));
}

TEST_F(CampaignCheckpointTest, ClearingTheSaveForgetsTheCampaignButKeepsBadges) {
  Flight& game = boot();
  fly_some_of_stage_two(game);
  game._capture_stage_checkpoint();
  // Cleared stages and ranks belong to the player's badges and outlive the campaign. The prologue
  // flag and the chosen start stage belong to the campaign, so clearing resets them to false and
  // 1.
  game.cleared_stages = {true, true, false, false};
  game.best_stage_ranks = {"S", "A", "", ""};
  game.story_prologue_seen = true;
  game.selected_start_stage = 2;
  game.clear_saved_campaign();
  EXPECT_FALSE(std::filesystem::exists(checkpoint_file()));
  EXPECT_FALSE(game.stage_checkpoint);
  EXPECT_EQ(game.saved_stage, 0);
  EXPECT_EQ(game.selected_start_stage, 1);
  EXPECT_FALSE(game.story_prologue_seen);
  EXPECT_EQ(game.cleared_stages, (std::array<bool, MAX_STAGE>{true, true, false, false}));
  EXPECT_EQ(game.best_stage_ranks[0], "S");
}

}  // namespace
