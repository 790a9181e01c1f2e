/*
 * Checks the story rules through tables of cases: stage, mode and cycle against the chapter
 * heading, and player progress against the readable tapes and the hangar's greeting line. The two
 * progress tests boot one game and reuse it for their rows, so each pass first puts back the
 * fields the rows vary and then lets the row's lambda write its own. Most expected hangar texts
 * come from StoryData::HANGAR_LINES itself, so those rows test which line is chosen and not how it
 * is worded.
 */
#include <functional>
#include <string>
#include <vector>

#include "progression/story_data.h"
#include "tests/flight/flight_fixture.h"

namespace {

using StoryRulesTest = FlightTest;

// Out-of-range input is clamped: stage 0 reads as chapter 1, stage 9 as chapter 4, and endless
// cycle 0 as cycle 01. Cycles are padded to two digits, so 3 gives "03" and 12 stays "12".
TEST(StoryRules, ChapterLinesByModeAndStage) {
  struct Case {
    int stage;
    bool tutorial, endless;
    int cycle;
    const char* en;
    const char* sub;
  };
  // The first row sets both mode flags, which fixes their order: tutorial wins over endless, and
  // over the stage.
  const Case cases[] = {
      {2, true, true, 4, "PROLOGUE  //  CALIBRATION #041", "VAZAZ-9 神经同步校准中  ·  护甲保护已启用"},
      {1, false, false, 0, "CHAPTER 01  //  THE SILENT ORBIT", "外环第一道防线  ·  距离地球 5.2 AU"},
      {0, false, false, 0, "CHAPTER 01  //  THE SILENT ORBIT", "外环第一道防线  ·  距离地球 5.2 AU"},
      {4, false, false, 0, "CHAPTER 04  //  THE STORM EYE", "外环终末坐标  ·  寄生源头核心所在"},
      {9, false, false, 0, "CHAPTER 04  //  THE STORM EYE", "外环终末坐标  ·  寄生源头核心所在"},
      {4, false, true, 3, "EPILOGUE  //  ETERNAL VIGIL · CYCLE 03", "海王星外缘深空  ·  周期 03 孤舰值守中"},
      {4, false, true, 12, "EPILOGUE  //  ETERNAL VIGIL · CYCLE 12", "海王星外缘深空  ·  周期 12 孤舰值守中"},
      {4, false, true, 0, "EPILOGUE  //  ETERNAL VIGIL · CYCLE 01", "海王星外缘深空  ·  周期 01 孤舰值守中"},
  };
  for (const Case& c : cases) {
    const ChapterDef row = StoryData::chapter_meta(c.stage, c.tutorial, c.endless, c.cycle);
    EXPECT_EQ(row.en, c.en) << c.stage << " " << c.cycle;
    EXPECT_EQ(row.sub, c.sub) << c.stage << " " << c.cycle;
  }
  // The endless rows above all use stage 4; stage 1 here shows that the endless name does not
  // depend on the stage.
  EXPECT_EQ(StoryData::chapter_meta(1, false, true, 5).cn, "无尽澜钺 · 永恒守望");
}

// A tape is readable if its id is stored or its live rule holds now. The row with tape 4 stored
// and fighter 2 selected needs both sources: 4 comes from the store, 5 from the selection.
TEST_F(StoryRulesTest, TapesFollowStoredUnlocksAndLiveRules) {
  struct Case {
    const char* name;
    std::function<void(Flight&)> progress;
    // The list is complete: a tape missing from it is expected to be locked.
    std::vector<int> readable;  // tape numbers
  };
  const Case cases[] = {
      {"fresh profile", [](Flight&) {}, {1, 2, 3}},
      {"fighter 1 merely selected", [](Flight& g) { g.selected_fighter = Fighter::Vanguard; }, {1, 2, 3, 4}},
      {"fighter 2 selected instead", [](Flight& g) { g.selected_fighter = Fighter::Aegis; }, {1, 2, 3, 5}},
      {"tape 4 stored, fighter 2 selected",
       [](Flight& g) {
         g.unlocked_story_logs = {"log_04"};
         g.selected_fighter = Fighter::Aegis;
       },
       {1, 2, 3, 4, 5}},
      {"stage 1 cleared",
       [](Flight& g) {
         // Tape 4 opens here although Falcon stays selected, so clearing stage 1 is a second way
         // to it besides choosing fighter 1.
         g.cleared_stages = {true, false, false, false};
       },
       {1, 2, 3, 4, 6}},
      {"stage 2 cleared without stage 1",
       [](Flight& g) {
         // Tapes 4 and 6 stay locked, so a later stage does not imply the earlier ones.
         g.cleared_stages = {false, true, false, false};
       },
       {1, 2, 3, 5, 7, 8}},
      {"a bounty cruiser destroyed", [](Flight& g) { g.bounty_ever_killed = true; }, {1, 2, 3, 7}},
      {"stage 3 cleared",
       [](Flight& g) {
         g.cleared_stages = {false, false, true, false};
       },
       {1, 2, 3, 9}},
      {"stage 4 cleared",
       [](Flight& g) {
         g.cleared_stages = {false, false, false, true};
       },
       {1, 2, 3, 10, 11}},
      {"endless cycle 2", [](Flight& g) { g.endless_best_cycle = 2; }, {1, 2, 3}},
      {"endless cycle 3", [](Flight& g) { g.endless_best_cycle = 3; }, {1, 2, 3, 12}},
      {"all four S",
       [](Flight& g) {
         g.best_stage_ranks = {"S", "S", "S", "S"};
       },
       {1, 2, 3, 12}},
      {"three S",
       [](Flight& g) {
         g.best_stage_ranks = {"S", "S", "S", "A"};
       },
       {1, 2, 3}},
      {"unknown stored ids count for nothing",
       [](Flight& g) {
         // "log_9" lacks the zero that "log_04" carries, so ids must match as whole text. Counting
         // stored entries would give 6 instead of 3.
         g.unlocked_story_logs = {"log_13", "", "log_9"};
       },
       {1, 2, 3}},
  };
  Flight& game = boot(headless_display());
  for (const Case& c : cases) {
    // Falcon opens no tape of its own, which makes it the neutral choice. Without these resets the
    // bounty flag, for one, would keep tape 7 open in later rows.
    game.selected_fighter = Fighter::Falcon;
    game.unlocked_story_logs.clear();
    game.cleared_stages = {};
    game.best_stage_ranks = {};
    game.bounty_ever_killed = false;
    game.endless_best_cycle = 0;
    c.progress(game);
    for (int tape = 1; tape <= ARCHIVE_LOG_COUNT; ++tape) {
      const bool expected = std::find(c.readable.begin(), c.readable.end(), tape) != c.readable.end();
      EXPECT_EQ(StoryData::is_log_unlocked(StoryData::ARCHIVE_LOGS[size_t(tape - 1)].id, game), expected)
          << c.name << ": tape " << tape;
    }
    // Compares with the list's size, so a tape number listed twice would break the count.
    EXPECT_EQ(StoryData::unlocked_log_count(game), int(c.readable.size())) << c.name;
  }
}

// From strongest to weakest the claims are four S ranks, an endless record, the last sortie's
// reaction, the highest cleared stage, then the fresh line. Later rows keep weaker claims set to
// show that they lose.
TEST_F(StoryRulesTest, HangarLineTakesTheFirstClaimThatHolds) {
  const HangarLinesDef& lines = StoryData::HANGAR_LINES;
  struct Case {
    const char* name;
    std::function<void(Flight&)> progress;
    std::string ch;
    std::string text;
  };
  const Case cases[] = {
      {"fresh profile", [](Flight&) {}, "orion", std::string(lines.fresh.text)},
      {"stage 1 cleared",
       [](Flight& g) {
         g.cleared_stages = {true, false, false, false};
       },
       "orion", std::string(lines.stage_cleared[0].text)},
      {"highest cleared stage wins",
       [](Flight& g) {
         // Two stages are cleared with a gap between them. The line is index 2, the highest set
         // flag, where a count of cleared stages would have picked index 1.
         g.cleared_stages = {true, false, true, false};
       },
       "earth", std::string(lines.stage_cleared[2].text)},
      {"stage 2 only",
       [](Flight& g) {
         g.cleared_stages = {false, true, false, false};
       },
       "intercept", std::string(lines.stage_cleared[1].text)},
      {"a sortie's reaction over the stages",
       [](Flight& g) {
         g.cleared_stages = {true, true, true, true};
         g.last_story_reaction = "VAZAZ-9：回来了。";
       },
       "orion", "VAZAZ-9：回来了。"},
      {"the endless record over the reaction",
       [](Flight& g) {
         g.endless_best_cycle = 7;
         g.last_story_reaction = "VAZAZ-9：回来了。";
       },
       "orion", "VAZAZ-9：无尽守望纪录周期 07，寄生波仍在逼近，无尽澜钺随时可以重返。"},
      {"all four S over everything",
       [](Flight& g) {
         g.best_stage_ranks = {"S", "S", "S", "S"};
         g.endless_best_cycle = 7;
         g.last_story_reaction = "VAZAZ-9：回来了。";
       },
       "earth", std::string(lines.all_stages_s.text)},
  };
  Flight& game = boot(headless_display());
  for (const Case& c : cases) {
    game.cleared_stages = {};
    game.best_stage_ranks = {};
    game.endless_best_cycle = 0;
    game.last_story_reaction.clear();
    c.progress(game);
    const TelemetryLineRecord line = StoryData::hangar_telemetry_line(game);
    EXPECT_EQ(line.ch, c.ch) << c.name;
    EXPECT_EQ(line.text, c.text) << c.name;
  }
}

}  // namespace
