/*
 * Checks what a finished sortie pays in chips and what the purchase hint then suggests. The payout
 * tests go through award(), which writes a Sortie into the stage counters of a booted Flight and
 * calls _award_sortie_chips(); the returned record, the balance, the lifetime count and
 * last_chip_breakdown must then agree. The tutorial payout and the restart test set counters by
 * hand, since they need a mode or a path that award() does not take. The hint test sets levels and
 * chips directly and pays nothing out.
 */
#include <functional>
#include <string>

#include "tests/flight/flight_fixture.h"

namespace {

class ChipAwardTest : public FlightTest {
 public:
  // The results of a sortie, as its stage counters hold them when it ends.
  struct Sortie {
    bool won = false;
    int stage = 1;
    int kills = 0;
    bool bounty = false;
    bool boss = false;
    int dodges = 0;
    int combo = 0;
    // One hit by default keeps the hitless bonus out of every case that does not set .hits = 0.
    int hits = 1;
    std::string grade = "C";
    int harvest = 0;
    double seconds = 60.0;
    bool endless = false;
    // Counts towards the record's total but is not credited: with 4 kills and 235 banked, the
    // balance grows by 4 and the total reads 239.
    int banked = 0;
  };

 protected:
  // Overwrites every counter a Sortie describes, so one game can run case after case. The balance,
  // the lifetime count and the all-S claim are not reset and carry over between calls.
  static ChipBreakdownRecord award(Flight& game, const Sortie& s) {
    game.tutorial_mode = false;
    game.endless_mode = s.endless;
    game.endless_chips_banked = s.banked;
    game.stage = s.stage;
    // A start other than zero proves that only this stage's kills are paid: 20 kills are stored as
    // 23 and must still pay 20.
    game.stage_start_kills = 3;
    game.kills = 3 + s.kills;
    game.stage_bounty_killed = s.bounty;
    game.stage_boss_killed = s.boss;
    game.stage_perfect_dodges = s.dodges;
    game.stage_max_combo = s.combo;
    game.stage_hits_taken = s.hits;
    game.last_sortie_rank.grade = s.grade;
    // Slot 2 holds the harvest level, the one protocol that changes a payout here.
    game.meta_protocols[2] = s.harvest;
    // The length is a difference too: a 5 s sortie runs from 100 to 105, so reading run_time alone
    // would make it look long.
    game.stage_started_at = 100.0;
    game.run_time = 100.0 + s.seconds;
    return game._award_sortie_chips(s.won);
  }
};

// Won stage 2 graded "S" with everything: 40 kills, the bounty cruiser and the boss, 3 perfect
// dodges, best combo 25, no hull hit, harvest at Lv.2.
const ChipAwardTest::Sortie WON_STAGE_TWO_S{.won = true,
                                            .stage = 2,
                                            .kills = 40,
                                            .bounty = true,
                                            .boss = true,
                                            .dodges = 3,
                                            .combo = 25,
                                            .hits = 0,
                                            .grade = "S",
                                            .harvest = 2};

// The full stage 2 win adds 40 + 25 + 120 + 96 = 281, times 1.5 for the grade and 1.3 for harvest,
// which is 547.95 and rounds to 548. The short cases show a minimum of 15 chips, reached by a kill
// at 2 s or by lasting 8 s, but not by 5 s without a kill.
TEST_F(ChipAwardTest, SortieResultsPayTheirChips) {
  struct Case {
    const char* name;
    Sortie sortie;
    // What the balance and the lifetime count must both grow by; it differs from the total only
    // when endless cycles were banked.
    int credited;
    int total;
  };
  const Case cases[] = {
      {"lost, 9 kills, best combo 12", {.kills = 9, .combo = 12}, 17, 17},
      {"won stage 2 graded S, everything, harvest Lv.2", WON_STAGE_TWO_S, 548, 548},
      {"won stage 1 graded A: 87.5 rounds up", {.won = true, .kills = 10, .boss = true, .grade = "A"}, 88, 88},
      {"won graded B", {.won = true, .kills = 20, .grade = "B"}, 22, 22},
      {"a loss pays no grade, no boss and no hitless bonus",
       {.kills = 20, .boss = true, .hits = 0, .grade = "S"},
       20,
       20},
      {"harvest Lv.3", {.kills = 20, .harvest = 3}, 29, 29},
      {"over in 5 s without a kill", {.seconds = 5.0}, 0, 0},
      {"8 s without a kill", {.seconds = 8.0}, 15, 15},
      {"one early kill", {.kills = 1, .seconds = 2.0}, 15, 15},
      {"an endless run has no floor and shows its banked cycles", {.kills = 4, .endless = true, .banked = 235}, 4, 239},
  };
  Flight& game = boot();
  for (const Case& c : cases) {
    // All cases share one game, so its chips keep growing and only the difference across the call
    // can be compared.
    const int chips_before = game.orbital_chips;
    const int earned_before = game.total_chips_earned;
    const ChipBreakdownRecord record = award(game, c.sortie);
    EXPECT_EQ(game.orbital_chips - chips_before, c.credited) << c.name;
    EXPECT_EQ(game.total_chips_earned - earned_before, c.credited) << c.name;
    EXPECT_EQ(record.total_odc, c.total) << c.name;
    // Stops the test on an empty optional, because the next line dereferences it.
    ASSERT_TRUE(game.last_chip_breakdown.has_value()) << c.name;
    EXPECT_EQ(game.last_chip_breakdown->total_odc, c.total) << c.name;
  }
}

TEST_F(ChipAwardTest, BreakdownNamesEachTerm) {
  Flight& game = boot();
  const ChipBreakdownRecord record = award(game, WON_STAGE_TWO_S);
  EXPECT_EQ(record.kills_odc, 40);
  EXPECT_EQ(record.elite_odc, 25);
  EXPECT_EQ(record.boss_odc, 120);
  EXPECT_EQ(record.skill_odc, 96);
  EXPECT_DOUBLE_EQ(record.rank_mult, 1.5);
  EXPECT_DOUBLE_EQ(record.harvest_mult, 1.3);
  EXPECT_EQ(record.endless_banked, 0);
  EXPECT_EQ(record.all_s_bonus, 0);
}

// The bonus needs both four S ranks and an unclaimed flag. The second call fails on the flag; the
// last one clears the flag but lowers stage 1 to "A", so it fails on the ranks alone, although the
// sortie itself is graded "S".
TEST_F(ChipAwardTest, TheFourthSPaysItsBonusOnce) {
  Flight& game = boot();
  game.best_stage_ranks = {"S", "S", "S", "S"};
  const Sortie win{.won = true, .stage = 4, .kills = 10, .grade = "S"};
  EXPECT_EQ(award(game, win).all_s_bonus, 500);
  EXPECT_TRUE(game.all_s_reward_claimed);
  EXPECT_EQ(award(game, win).all_s_bonus, 0);
  game.best_stage_ranks = {"A", "S", "S", "S"};
  game.all_s_reward_claimed = false;
  EXPECT_EQ(award(game, win).all_s_bonus, 0);
}

TEST_F(ChipAwardTest, TheTutorialPaysNothingAndSavesNothing) {
  Flight& game = boot();
  game.orbital_chips = 40;
  award(game, {.kills = 30});
  // The ordinary payout before this may have written the profile; removing it means that a file
  // found at the end could only come from the tutorial call.
  std::filesystem::remove(profile_file());
  game.tutorial_mode = true;
  game.kills += 10;
  // Called directly because award() would switch tutorial mode off again. The balance stays at 40
  // + 30 = 70, and the breakdown left by the first payout must be gone.
  const ChipBreakdownRecord record = game._award_sortie_chips(false);
  EXPECT_EQ(record.total_odc, 0);
  EXPECT_FALSE(game.last_chip_breakdown.has_value());
  EXPECT_EQ(game.orbital_chips, 70);
  EXPECT_FALSE(std::filesystem::exists(profile_file()));
}

// Plays the 9 kills and combo of 12 from the payout table through finish(), so the same 17 chips
// must reach the balance, the story line and the saved profile that the second boot reads.
TEST_F(ChipAwardTest, ALostSortiesChipsAreInTheProfileAfterARestart) {
  Flight& game = boot();
  game.start_at_stage(1);
  game.kills += 9;
  game.stage_max_combo = 12;
  game.finish(false);
  EXPECT_EQ(game.orbital_chips, 17);
  EXPECT_NE(game.last_story_reaction.find("+17 ODC"), std::string::npos);
  Flight& again = boot();
  EXPECT_EQ(again.orbital_chips, 17);
  EXPECT_EQ(again.total_chips_earned, 17);
}

TEST_F(ChipAwardTest, TheGoalHintNamesTheNextPurchase) {
  struct Case {
    const char* name;
    std::function<void(Flight&)> setup;
    MetaGoalRecord goal;
  };
  // Sets the first fighter's mastery and leaves the others at 1. The values are captured by copy
  // because the returned function runs after this call has ended.
  const auto levels = [](std::array<int, 6> protocols, int mastery, int chips) {
    return [=](Flight& g) {
      g.meta_protocols = protocols;
      g.fighter_mastery = {mastery, 1, 1};
      g.orbital_chips = chips;
    };
  };
  // An affordable goal is chosen by lowest cost, an unaffordable one by smallest gap. With 500
  // chips and protocol 0 at Lv.1, the next prices are 140, 80, 70, 75, 90 and 100, so the 70 wins.
  // At equal cost mastery goes first, but at equal gap the protocol does: both cost 180 against
  // 100 chips, a gap of 80.
  const Case cases[] = {
      {"100 chips, nothing bought", levels({}, 1, 100), {"战术重抽扩展 Lv.1", 60, 0, true}},
      {"no chips, nothing bought", levels({}, 1, 0), {"战术重抽扩展 Lv.1", 60, 60, false}},
      {"the cheapest affordable level wins", levels({1, 0, 0, 0, 0, 0}, 1, 500), {"轨道芯片回收 Lv.1", 70, 0, true}},
      {"mastery wins a cost tie", levels({2, 2, 2, 2, 1, 2}, 1, 200), {"CV-07 专精 Lv.2", 180, 0, true}},
      {"a protocol wins a gap tie", levels({3, 3, 3, 3, 1, 3}, 1, 100), {"战备应急整备 Lv.2", 180, 80, false}},
      {"a smaller mastery gap wins", levels({3, 3, 3, 3, 3, 1}, 1, 100), {"CV-07 专精 Lv.2", 180, 80, false}},
      {"the selected fighter's mastery",
       [](Flight& g) {
         g.meta_protocols = {3, 3, 3, 3, 3, 3};
         g.fighter_mastery = {3, 3, 2};
         g.selected_fighter = Fighter::Aegis;
         g.orbital_chips = 500;
       },
       {"CV-21 专精 Lv.3", 420, 0, true}},
      {"everything maxed but another fighter",
       [](Flight& g) {
         // The other two fighters could still be upgraded, but the hint looks at the selected one
         // only, so even 99999 chips give an empty goal.
         g.meta_protocols = {3, 3, 3, 3, 3, 3};
         g.fighter_mastery = {3, 1, 1};
         g.orbital_chips = 99999;
       },
       {}},
  };
  Flight& game = boot(headless_display());
  for (const Case& c : cases) {
    // Undoes the Aegis selection of an earlier case; the last case would otherwise find Aegis at
    // mastery 1 and report a goal.
    game.selected_fighter = Fighter::Falcon;
    c.setup(game);
    const MetaGoalRecord goal = game.next_meta_goal_hint();
    EXPECT_EQ(goal.name, c.goal.name) << c.name;
    EXPECT_EQ(goal.cost, c.goal.cost) << c.name;
    EXPECT_EQ(goal.gap, c.goal.gap) << c.name;
    EXPECT_EQ(goal.affordable, c.goal.affordable) << c.name;
    EXPECT_EQ(game.can_afford_any_meta_upgrade(), c.goal.affordable) << c.name;
  }
}

}  // namespace
