/*
 * Checks how a run is opened, retried, restarted and carried into the next stage, plus small rules
 * such as healing overflow and titles. Each test boots a Flight through the fixture, writes its
 * fields directly to set up a situation, makes a few calls and reads the fields back. The mode
 * field links many of them: it decides what start_or_retry does and whether next_stage acts at
 * all. Checkpoints are the other shared state, since a retry or restart can only bring back what
 * an earlier capture stored.
 */
#include <gtest/gtest.h>

#include "flight_fixture.h"
#include "scenes/player_ship_rig.h"

namespace {

using RunsTest = FlightTest;

TEST_F(RunsTest, StartAtStageClampsAndOffersTheOpeningDrafts) {
  Flight& game = boot();
  // Targets outside 1 to 4 are clamped: 0 becomes stage 1 and 9 becomes stage 4. Stage 1 owes no
  // opening drafts, stage 3 owes three and stage 4 owes four.
  struct Case {
    int target;
    int stage;
    GameMode mode;
    int pending;
  } cases[] = {
      {0, 1, GameMode::Play, 0}, {1, 1, GameMode::Play, 0}, {3, 3, GameMode::Upgrade, 3}, {9, 4, GameMode::Upgrade, 4}};
  for (const Case& c : cases) {
    // One game serves all rows, so a checkpoint left by the previous row would make has_value true
    // for the wrong reason.
    game.stage_checkpoint.reset();
    game.start_at_stage(c.target);
    EXPECT_EQ(game.stage, c.stage) << c.target;
    EXPECT_EQ(game.selected_start_stage, c.stage) << c.target;
    EXPECT_EQ(game.mode, c.mode) << c.target;
    EXPECT_EQ(game.upgrades_pending, c.pending) << c.target;
    EXPECT_EQ(game.starting_draft_total, c.pending) << c.target;
    // While drafts are still owed the checkpoint is only marked as due, so it can be taken once
    // the cards are chosen.
    EXPECT_EQ(game.checkpoint_pending, c.pending > 0) << c.target;
    // Without drafts the checkpoint is taken at once.
    EXPECT_EQ(game.stage_checkpoint.has_value(), c.pending == 0) << c.target;
    EXPECT_FALSE(game.tutorial_mode);
    EXPECT_FALSE(game.endless_mode);
  }
}

TEST_F(RunsTest, AirdropProtocolAddsStageOneDraftsButNotWithoutADisplay) {
  Flight& game = boot();
  // Rank 3 in slot 5 yields two drafts at stage 1, which opens with none otherwise.
  game.meta_protocols[5] = 3;
  game.start();
  EXPECT_EQ(game.mode, GameMode::Upgrade);
  EXPECT_EQ(game.upgrades_pending, 2);

  Flight& headless = boot(headless_display());
  headless.meta_protocols[5] = 3;
  headless.start();
  EXPECT_EQ(headless.mode, GameMode::Play);
  EXPECT_EQ(headless.upgrades_pending, 0);
}

TEST_F(RunsTest, AShortMissionKeepsItsTimingsThroughRetries) {
  Flight& game = boot();
  game.start_at_stage(1, true);
  EXPECT_TRUE(game.short_mission);
  EXPECT_EQ(game.next_upgrade_at, 24.0);
  game.mode = GameMode::Lost;
  game.start_or_retry();  // a loss at stage 1 starts again from scratch, still short
  EXPECT_TRUE(game.short_mission);
  EXPECT_EQ(game.mode, GameMode::Play);
  game.mode = GameMode::Ready;
  game.start_or_retry();  // a resume from the hangar always runs full length
  EXPECT_FALSE(game.short_mission);
}

TEST_F(RunsTest, RingStormWindowFollowsTheMissionLength) {
  Flight& game = boot();
  // The storm exists only at stage 2 and its window is half open: 40.0 is inside and 70.0 is
  // outside. A short mission halves both ends to 20 and 35.
  struct Case {
    int stage;
    bool is_short;
    double elapsed;
    bool storm;
  } cases[] = {{2, false, 39.9, false}, {2, false, 40.0, true}, {2, false, 69.9, true},  {2, false, 70.0, false},
               {2, true, 20.0, true},   {2, true, 35.0, false}, {1, false, 50.0, false}, {3, false, 50.0, false}};
  for (const Case& c : cases) {
    game.stage = c.stage;
    game.short_mission = c.is_short;
    // The window counts from the start of the stage, not of the run: a run time of 139.9 is 39.9 s
    // into the stage, just before the storm.
    game.stage_started_at = 100.0;
    game.run_time = 100.0 + c.elapsed;
    EXPECT_EQ(game.in_ring_storm(), c.storm) << c.stage << " " << c.is_short << " " << c.elapsed;
  }
  game.stage = 2;
  game.short_mission = false;
  // The stage start is still 100 from the loop, so this is 50 s into the stage and inside the
  // storm.
  game.run_time = 150.0;
  EXPECT_EQ(game.asteroid_count(), 7);
  game.endless_mode = true;
  game.endless_affix_id = EndlessAffix::MeteorStorm;
  EXPECT_EQ(game.asteroid_count(), 8);
}

TEST_F(RunsTest, RetryAfterALossRestoresTheStageCheckpoint) {
  Flight& game = boot();
  game.start_at_stage(3);
  game._capture_stage_checkpoint();  // the last opening draft was taken
  game.mode = GameMode::Play;
  game.score = 5000;
  game.health = 3.0;
  game.upgrade_stacks[size_t(Card::RapidCannon)] = 2;
  // A next draft counted from this time would fall at 90 + 44 = 134; the restored run time of 0
  // gives 44.
  game.run_time = 90.0;
  game.mode = GameMode::Lost;
  game.start_or_retry();
  EXPECT_EQ(game.mode, GameMode::Play);
  EXPECT_EQ(game.stage, 3);
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(game.health, 100.0);
  EXPECT_EQ(game.upgrade_stacks[size_t(Card::RapidCannon)], 0);
  EXPECT_EQ(game.upgrades_pending, 0);    // no draft on a retry
  EXPECT_EQ(game.next_upgrade_at, 44.0);  // from the restored run time, not the failed attempt's
}

TEST_F(RunsTest, RestartRestoresALaterStageAndStartsStageOneAfresh) {
  Flight& game = boot();
  game.start_at_stage(2);
  game._capture_stage_checkpoint();
  game.mode = GameMode::Pause;
  game.kills = 40;
  game.restart_current_stage();
  EXPECT_EQ(game.mode, GameMode::Play);
  EXPECT_EQ(game.kills, 0);

  // The stage 2 checkpoint from above must not leak into this run: the restart has to come out at
  // stage 1.
  game.start();
  game.kills = 10;
  game.mode = GameMode::Pause;
  game.restart_current_stage();
  EXPECT_EQ(game.kills, 0);
  EXPECT_EQ(game.mode, GameMode::Play);
  EXPECT_EQ(game.stage, 1);
}

TEST_F(RunsTest, NextStageCarriesTheBuildWithRepairAndOneDraft) {
  Flight& game = boot();
  game.start();
  game.upgrade_stacks[size_t(Card::RapidCannon)] = 2;
  game.health = 50.0;
  game.rerolls = 0;
  game.meta_protocols[0] = 1;
  game.mode = GameMode::Won;
  // With the mode already at Won, this flag alone has to hold back next_stage.
  game.clear_active = true;
  game.next_stage();
  EXPECT_EQ(game.stage, 1);  // refused while the clear sequence runs
  game.clear_active = false;
  game.next_stage();
  EXPECT_EQ(game.stage, 2);
  EXPECT_EQ(game.upgrade_stacks[size_t(Card::RapidCannon)], 2);
  // The basic repair between stages is 20 points, added to the carried health: 50 + 20.
  EXPECT_EQ(game.health, 70.0);
  // Rerolls are refilled, not carried over: one plus the rank in slot 0 gives 2, although none
  // were left.
  EXPECT_EQ(game.rerolls, 2);
  EXPECT_EQ(game.mode, GameMode::Upgrade);
  EXPECT_EQ(game.upgrades_pending, 1);
  EXPECT_TRUE(game.checkpoint_pending);

  game.meta_protocols[4] = 2;
  game.health = 10.0;
  // The previous call left the mode at Upgrade, so Won has to be set again before next_stage will
  // act.
  game.mode = GameMode::Won;
  game.next_stage();
  // Rank 2 in slot 4 raises the repair from 20 to 35, so 10 becomes 45.
  EXPECT_EQ(game.health, 45.0);
  game.mode = GameMode::Play;
  game.next_stage();
  EXPECT_EQ(game.stage, 3);  // outside "won" nothing happens
}

TEST_F(RunsTest, HealingOverflowRaisesTheHeavyFightersShield) {
  Flight& game = boot();
  // Overflow is health plus amount minus the maximum. It must exceed 1.0 to raise the shield: 99.5
  // + 1.5 - 100 is exactly 1.0 and does not.
  struct Case {
    Fighter fighter;
    int mastery;
    double health, amount;
    bool shield;
  } cases[] = {{Fighter::Vanguard, 3, 99.5, 1.5, false},  // overflow of exactly 1.0
               {Fighter::Vanguard, 3, 100.0, 20.0, true},
               {Fighter::Vanguard, 2, 100.0, 20.0, false},
               {Fighter::Falcon, 3, 100.0, 20.0, false}};
  for (const Case& c : cases) {
    game.selected_fighter = c.fighter;
    // The rank goes to Vanguard's slot even in the Falcon row, which shows that it does not help
    // another fighter.
    game.fighter_mastery[size_t(Fighter::Vanguard)] = c.mastery;
    game.max_health = 100.0;
    game.health = c.health;
    // Cleared for each row, or a shield raised by an earlier one would still be counted.
    game.shield_time = 0.0;
    game._heal_player(c.amount);
    EXPECT_EQ(game.health, 100.0);
    EXPECT_EQ(game.shield_time > 0.0, c.shield) << int(c.fighter) << " " << c.mastery << " " << c.amount;
  }
  game.health = 50.0;
  // A negative amount is ignored and cannot be used to deal damage.
  game._heal_player(-5.0);
  EXPECT_EQ(game.health, 50.0);
}

TEST_F(RunsTest, TitlesFollowTheStageAndTheEndlessCycle) {
  Flight& game = boot();
  game.stage = 4;
  EXPECT_EQ(game.boss_title(), "风暴双翼 · 涅瑞伊得斯");
  EXPECT_EQ(game.planet_path(), "assets/neptune.jpg");
  EXPECT_EQ(game.stage_variant(), 2);
  game.endless_mode = true;
  game.endless_cycle = 7;
  EXPECT_EQ(game.stage_title(), "无尽澜钺 · 周期 07");
  EXPECT_EQ(game.boss_title(), "∞ 双母舰联合作战 · 周期 07");
  // Cycle 7 names a pair of motherships, while cycle 2 falls back to the boss title of the current
  // stage.
  game.endless_cycle = 2;
  game.stage = 2;
  EXPECT_EQ(game.boss_title(), "环带守卫 · 克洛诺斯");
}

TEST_F(RunsTest, NewRunRequestNeedsASaveAndTwoPresses) {
  Flight& game = boot();
  game.mode = GameMode::Ready;
  // With no saved stage the request does nothing; with one, the first press only arms the
  // confirmation and the mode stays at Ready.
  game.request_new_run();
  EXPECT_FALSE(game.new_run_confirmation);
  game.saved_stage = 2;
  game.request_new_run();
  EXPECT_TRUE(game.new_run_confirmation);
  EXPECT_EQ(game.mode, GameMode::Ready);
}

}  // namespace
