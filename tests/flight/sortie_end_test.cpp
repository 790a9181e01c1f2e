/*
 * Covers what finish does when a sortie ends: grading, best ranks, story logs, and what becomes of
 * the campaign file and the profile. The fixture's fly_stage puts a game into a stage with its
 * start already saved; a test then sets the stage statistics, calls finish and looks at both
 * memory and disk. The two stores follow different rules. The campaign file holds one resumable
 * record that a win updates or removes, while the profile keeps lasting progress such as best
 * score and ranks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flight_fixture.h"

namespace {

class SortieEndTest : public FlightTest {
 protected:
  // The single campaign record. Tests use its presence, its contents or its exact text to tell
  // whether finish touched it.
  std::filesystem::path checkpoint_file() const { return data_dir_ / "campaign.cfg"; }

  // A stage in flight, its opening drafts taken, so the campaign file holds its start.
  static void fly_stage(Flight& game, int stage, bool short_mission = false) {
    // No cards are picked here, so the owed drafts are dropped and the mode is set by hand. The
    // capture comes last, so that it sees a stage already in flight.
    game.start_at_stage(stage, short_mission);
    game.upgrades_pending = 0;
    game.mode = GameMode::Play;
    game._capture_stage_checkpoint();
  }
};

TEST_F(SortieEndTest, GradeTable) {
  // A win starts at 50 points. Hits add 30 for none, 20 for one, 10 for three and nothing for
  // five; a combo of 15 adds 8 and one of 30 adds 15. A loss is graded D whatever the statistics
  // say, and its zero hits earn no flawless highlight. The first row's nine grazes do not appear
  // among its four highlights.
  Flight& game = boot();
  struct Case {
    bool won;
    int hits, combo, dodges, grazes;
    bool bounty;
    const char* grade;
    const char* label;
    std::vector<std::string> highlights;
  } cases[] = {
      {true, 0, 30, 2, 9, true, "S", "王牌飞官", {"击毁黄金补给舰", "极限闪避 ×2", "最高连击 30×", "零伤完美通航"}},
      {true, 3, 30, 2, 0, true, "S", "王牌飞官", {"击毁黄金补给舰", "极限闪避 ×2", "最高连击 30×"}},
      {true, 1, 15, 0, 0, false, "A", "精锐突击", {"最高连击 15×"}},             // 50 + 20 + 8 = 78
      {true, 3, 9, 1, 5, false, "B", "合格出击", {"极限闪避 ×1", "擦弹 5 次"}},  // 50 + 10 = 60
      {true, 5, 9, 0, 0, false, "C", "惊险生还", {}},
      {false, 0, 0, 0, 5, false, "D", "任务中断", {"擦弹 5 次"}},
  };
  for (const Case& c : cases) {
    game.stage_hits_taken = c.hits;
    game.stage_max_combo = c.combo;
    game.stage_perfect_dodges = c.dodges;
    game.stage_grazes = c.grazes;
    game.stage_bounty_killed = c.bounty;
    SortieRankRecord rank = game.compute_sortie_rank(c.won);
    EXPECT_EQ(rank.grade, c.grade) << c.hits << " " << c.combo;
    EXPECT_EQ(rank.label, c.label) << c.grade;
    EXPECT_EQ(rank.highlights, c.highlights) << c.grade;
  }
}

TEST_F(SortieEndTest, WinningStageTwoGradesRecordsAndSavesTheClear) {
  Flight& game = boot();
  // Ranks are indexed by stage minus one, so stage 2 already holds an A here.
  game.best_stage_ranks = {"S", "A", "", ""};
  game.best = 10;
  fly_stage(game, 2);
  game.stage_hits_taken = 3;  // 50 + 10: "B"
  game.health = 61.5;
  game.score = 7777;
  game.run_time = 401.25;
  game.hit_flash = 1.0;
  game.finish(true);

  EXPECT_EQ(game.mode, GameMode::Won);
  EXPECT_EQ(game.hit_flash, 0.0);
  EXPECT_EQ(game.last_sortie_rank.grade, "B");
  EXPECT_TRUE(game.cleared_stages[1]);
  EXPECT_EQ(game.best_stage_ranks[1], "A");  // a worse grade does not replace a better one
  EXPECT_EQ(game.best, 7777);
  // Searched one by one, because the list may hold other logs as well.
  for (const char* log : {"log_05", "log_07", "log_08"}) {
    EXPECT_NE(std::find(game.unlocked_story_logs.begin(), game.unlocked_story_logs.end(), log),
              game.unlocked_story_logs.end())
        << log;
  }
  EXPECT_TRUE(game.last_story_reaction.starts_with("VAZAZ-9："));

  // Read back from disk: the win has replaced the record of the stage start with the health, score
  // and time at the finish.
  engine::StoreLoadResult saved = engine::load_store(checkpoint_file());
  ASSERT_TRUE(saved.ok());
  const engine::StoreMap& record = *saved.file.get("campaign", "checkpoint")->as_map();
  EXPECT_EQ(record.at("stage"), engine::StoreValue(2));
  EXPECT_EQ(record.at("cleared"), engine::StoreValue(true));
  EXPECT_EQ(record.at("health"), engine::StoreValue(61.5));
  EXPECT_EQ(record.at("score"), engine::StoreValue(7777));
  EXPECT_EQ(record.at("run_time"), engine::StoreValue(401.25));
  EXPECT_EQ(game.saved_stage, 2);

  engine::StoreFile profile = read_profile();
  EXPECT_EQ(*profile.get("score", "best"), engine::StoreValue(7777));
  EXPECT_EQ(*profile.get("progress", "best_stage_ranks"), engine::StoreValue(engine::StoreList{"S", "A", "", ""}));

  // A second call in the same sortie grades nothing again.
  game.stage_hits_taken = 0;
  // Zero hits and a loss would both change the result if this call were graded, so an unchanged
  // mode and grade show that it returned early.
  game.finish(false);
  EXPECT_EQ(game.mode, GameMode::Won);
  EXPECT_EQ(game.last_sortie_rank.grade, "B");
}

TEST_F(SortieEndTest, AFirstWinReplacesAnEmptyGrade) {
  Flight& game = boot();
  fly_stage(game, 1);
  // Nine hits earn no bonus, which leaves the bare 50 points and a C; an empty rank counts as
  // worse than that.
  game.stage_hits_taken = 9;
  game.finish(true);
  EXPECT_EQ(game.best_stage_ranks[0], "C");
}

TEST_F(SortieEndTest, WinningTheLastStageEndsTheCampaignSave) {
  Flight& game = boot();
  game.best_stage_ranks = {"S", "S", "S", ""};
  fly_stage(game, 4);
  // Without this check, the missing file further down could simply mean that none was ever
  // written.
  ASSERT_TRUE(std::filesystem::exists(checkpoint_file()));
  game.stage_max_combo = 30;
  game.stage_bounty_killed = true;  // 50 + 30 + 15 + 15 = 110: "S"
  // Emptied so that the exact comparison below sees only the logs this win unlocks.
  game.unlocked_story_logs.clear();
  game.finish(true);
  EXPECT_FALSE(std::filesystem::exists(checkpoint_file()));
  // Zero means there is no stage to resume, in step with the deleted file.
  EXPECT_EQ(game.saved_stage, 0);
  EXPECT_EQ(game.unlocked_story_logs, (std::vector<std::string>{"log_10", "log_11", "log_12"}));
}

TEST_F(SortieEndTest, AShortMissionWonAtTheLastStageKeepsTheCampaignFile) {
  Flight& game = boot();
  fly_stage(game, 2);  // the campaign is saved at stage 2
  ASSERT_EQ(game.saved_stage, 2);
  // A short mission neither writes its own start to the campaign file nor deletes that file on
  // winning the last stage, so the stage 2 save survives both steps.
  fly_stage(game, 4, true);
  game.finish(true);
  EXPECT_TRUE(std::filesystem::exists(checkpoint_file()));
  EXPECT_EQ(game.saved_stage, 2);
  EXPECT_EQ(*engine::load_store(checkpoint_file()).file.get("campaign", "checkpoint")->as_map()->at("stage").as_int(),
            2);
}

TEST_F(SortieEndTest, ALossKeepsTheStartRecordAndEarlierProgress) {
  Flight& game = boot();
  game.cleared_stages = {true, true, false, false};
  game.best_stage_ranks = {"A", "S", "", ""};
  fly_stage(game, 3);
  ASSERT_TRUE(std::filesystem::exists(checkpoint_file()));
  std::string before;
  // Reading up to a NUL character takes in the whole text file at once, line breaks included.
  std::getline(std::ifstream(checkpoint_file()), before, '\0');
  game.endless_mode = true;  // an endless run's banked cycle chips show in the line
  game.endless_chips_banked = 47;
  game.finish(false);
  EXPECT_EQ(game.mode, GameMode::Lost);
  EXPECT_EQ(game.last_sortie_rank.grade, "D");
  EXPECT_EQ(game.last_story_reaction, "VAZAZ-9：第 03 关航程中断，已回收 +47 ODC 写入科研工坊。新机身已准备就绪。");
  std::string after;
  std::getline(std::ifstream(checkpoint_file()), after, '\0');
  // The text must match exactly: a loss leaves the stage start in place to resume from.
  EXPECT_EQ(after, before);

  engine::StoreFile profile = read_profile();
  EXPECT_EQ(*profile.get("progress", "cleared_stages"),
            engine::StoreValue(engine::StoreList{true, true, false, false}));
  // Stage 3 stays blank, since the D of a lost sortie is not recorded as a best rank.
  EXPECT_EQ(*profile.get("progress", "best_stage_ranks"), engine::StoreValue(engine::StoreList{"A", "S", "", ""}));
}

}  // namespace
