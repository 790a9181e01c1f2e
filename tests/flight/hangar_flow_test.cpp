/*
 * Walks the hangar, the pause menu, the settings console and the ways of launching a run, and
 * checks the mode, view, stage and run kind they leave behind. Most tests set the state fields by
 * hand on a freshly booted game, then call one handler or send one key. With a display, a launch
 * from the hangar leaves the mode at Ready until its transition has played out, so those tests run
 * frames before they look at the run; a headless game starts at once. A launch that opens with the
 * prologue starts its run when the prologue is left.
 */
#include <SDL_keycode.h>

#include <functional>
#include <string_view>
#include <vector>

#include "flight_fixture.h"
#include "scenes/player_ship_rig.h"
#include "ui/settings_menu.h"
#include "ui/touch_controls.h"

namespace {

class HangarFlowTest : public FlightTest {
 protected:
  // Sets up a player who is past the prologue and the tutorial, so that neither gets in the way of
  // a launch. The fields are set after the boot because start_up reads the profile, and the data
  // folder is shared by all boots of one test: whatever an earlier case saved there is overridden
  // here.
  Flight& boot_returning(const engine::PlatformFlags& flags = desktop()) {
    Flight& game = boot(flags);
    game.story_prologue_seen = true;
    game.tutorial_done = true;
    game.selected_start_stage = 1;
    return game;
  }
};

using Rows = std::vector<std::string_view>;

// One way of doing something, named for the failure message.
struct Action {
  const char* name;
  std::function<void(Flight&)> act;
};

TEST_F(HangarFlowTest, RowsFollowModeViewSaveAndTouch) {
  struct Case {
    const char* name;
    GameMode mode;
    HangarView view;
    int saved_stage;
    bool touch;
    Rows rows;
  };
  // After a run the debrief rows show whatever the view is, as the last case with the Home view
  // has it, and they hold the secondary row even without a save. In the prep view that row depends
  // on a saved stage. Touch drops the bottom row.
  const Case cases[] = {
      {"home",
       GameMode::Ready,
       HangarView::Home,
       2,
       false,
       {"home_sortie", "home_workshop", "home_tutorial", "home_settings"}},
      {"prep without a save", GameMode::Ready, HangarView::Prep, 0, false, {"fighter", "stage", "launch"}},
      {"prep with a save", GameMode::Ready, HangarView::Prep, 2, false, {"fighter", "stage", "launch", "secondary"}},
      {"debrief", GameMode::Lost, HangarView::Prep, 0, false, {"fighter", "inspect", "launch", "secondary", "bottom"}},
      {"debrief on a phone", GameMode::Won, HangarView::Home, 0, true, {"fighter", "inspect", "launch", "secondary"}},
  };
  for (const Case& c : cases) {
    // The touch flag has to be set before the boot, as the game takes its platform flags when it
    // is built.
    engine::PlatformFlags flags = desktop();
    flags.touch_preview = c.touch;
    Flight& game = boot_returning(flags);
    game.mode = c.mode;
    game.hangar_view_mode = c.view;
    game.saved_stage = c.saved_stage;
    EXPECT_EQ(game.hangar_rows(), c.rows) << c.name;
  }
}

TEST_F(HangarFlowTest, VerticalFocusWrapsAndTheStoredRowIsClampedOnRead) {
  Flight& game = boot_returning();
  game.hangar_view_mode = HangarView::Prep;
  game.hangar_focus_col = 1;
  // With no save the prep view has three rows, so one step up from row 0 lands on row 2. The
  // column goes back to 0 because the new row need not have as many columns.
  game._move_hangar_focus_y(-1);
  EXPECT_EQ(game.hangar_focused_row_id(), "launch");
  EXPECT_EQ(game.hangar_focus_col, 0);
  game._move_hangar_focus_y(1);
  EXPECT_EQ(game.hangar_focused_row_id(), "fighter");

  game.hangar_view_mode = HangarView::Home;
  // Row 3 is the last of the four home rows but lies past the end of the prep rows.
  game.hangar_focus_row = 3;
  game.hangar_view_mode = HangarView::Prep;  // three rows now
  // Reading the id is what pulls the stored row back from 3 to 2, so this check has to come before
  // the one on hangar_focus_row.
  EXPECT_EQ(game.hangar_focused_row_id(), "launch");
  EXPECT_EQ(game.hangar_focus_row, 2);
}

TEST_F(HangarFlowTest, StageSelectorStepsOverTheStagesAndNeverReachesTheTutorial) {
  struct Case {
    int from;
    int step;
    bool endless_unlocked;
    int to;
  };
  // The stages form a ring of 1 to 4, with 5 added once endless is unlocked: from 4, one step on
  // gives 1 when locked and 5 when unlocked. Stage 0, the tutorial, is only a place to start from:
  // a step forward enters the ring at 1 and a step back at its last stage.
  const Case cases[] = {{4, 1, false, 1}, {4, 1, true, 5},   {5, 1, true, 1},  {1, -1, false, 4}, {1, -1, true, 5},
                        {0, 1, false, 1}, {0, -1, false, 4}, {0, -1, true, 5}, {2, 1, false, 3}};
  for (const Case& c : cases) {
    Flight& game = boot_returning();
    // One endless cycle on record is enough to count as unlocked.
    game.endless_best_cycle = c.endless_unlocked ? 1 : 0;
    game.selected_start_stage = c.from;
    game._step_start_stage(c.step);
    EXPECT_EQ(game.selected_start_stage, c.to) << c.from << " by " << c.step << " endless " << c.endless_unlocked;
  }
}

TEST_F(HangarFlowTest, FighterRowWrapsOverTheThreeFighters) {
  Flight& game = boot_returning();
  // The focus starts on row 0, which is the fighter row in the prep view but the sortie row in the
  // home view.
  game.hangar_view_mode = HangarView::Prep;
  game._move_hangar_focus_x(-1);
  EXPECT_EQ(game.selected_fighter, Fighter::Aegis);
  game._move_hangar_focus_x(1);
  EXPECT_EQ(game.selected_fighter, Fighter::Falcon);
}

TEST_F(HangarFlowTest, SortieRowLaunchesTheTutorialOnlyWhileItIsDueAndSelected) {
  Flight& game = boot_returning();
  game._activate_hangar_focus();
  EXPECT_EQ(game.hangar_view_mode, HangarView::Prep);

  game.hangar_view_mode = HangarView::Home;
  // Both conditions are needed: the tutorial not yet done and stage 0 selected. In the first half
  // of the test neither held, and the same row opened the prep view.
  game.tutorial_done = false;
  game.selected_start_stage = 0;
  game._activate_hangar_focus();
  EXPECT_EQ(game.hangar_view_mode, HangarView::Home);  // the tutorial launch, not the prep view
  run_launch_out(game);
  EXPECT_TRUE(game.tutorial_mode);
  EXPECT_EQ(game.tutorial_step, 0);
  EXPECT_EQ(game.mode, GameMode::Play);
}

TEST_F(HangarFlowTest, SecondaryRowResumesAnotherStageOrArmsANewCampaign) {
  Flight& game = boot_returning();
  game.hangar_view_mode = HangarView::Prep;
  // The saved stage adds the fourth row, index 3. As the selected stage is the saved one, the row
  // offers a new campaign, which would overwrite the save, so the first press only arms it and the
  // second one launches.
  game.saved_stage = 3;
  game.selected_start_stage = 3;
  game.hangar_focus_row = 3;
  game._activate_hangar_focus();
  EXPECT_TRUE(game.new_run_confirmation);
  EXPECT_EQ(game.mode, GameMode::Ready);
  game._activate_hangar_focus();
  // A new campaign opens with the prologue; leaving it starts the run.
  EXPECT_TRUE(game.story_cutscene_active);
  // The run begins straight from the skipped prologue, with no frames in between, and at stage 1
  // although stage 3 was selected.
  game.skip_story_cutscene();
  EXPECT_NE(game.mode, GameMode::Ready);
  EXPECT_EQ(game.stage, 1);
}

TEST_F(HangarFlowTest, ReturningToTheHangarPreselectsTheSavedStageOrLeavesTheTutorial) {
  struct Case {
    const char* name;
    int saved_stage;
    int selected;
    bool tutorial_done;
    int expected;
  };
  // A saved stage takes precedence over the selection. Without one, a selection of 0 moves to 1
  // once the tutorial is done and stays while it is due, and any other choice is left alone.
  const Case cases[] = {{"saved stage 3", 3, 1, true, 3},
                        {"tutorial done, no save", 0, 0, true, 1},
                        {"tutorial still due", 0, 0, false, 0},
                        {"other choice kept", 0, 4, true, 4}};
  for (const Case& c : cases) {
    Flight& game = boot_returning();
    // A run with endless and checkpoint state left on it and a moved focus, so that the checks
    // below see the return clear them rather than find them at their defaults.
    game.start_at_stage(2);
    game.endless_mode = true;
    game.checkpoint_pending = true;
    game.hangar_focus_row = 2;
    game.saved_stage = c.saved_stage;
    game.selected_start_stage = c.selected;
    game.tutorial_done = c.tutorial_done;
    game.return_to_main_hangar(false, HangarView::Prep);
    EXPECT_EQ(game.selected_start_stage, c.expected) << c.name;
    EXPECT_EQ(game.mode, GameMode::Ready) << c.name;
    EXPECT_EQ(game.hangar_view_mode, HangarView::Prep) << c.name;
    EXPECT_EQ(game.hangar_focus_row, 0) << c.name;
    EXPECT_FALSE(game.endless_mode) << c.name;
    EXPECT_FALSE(game.checkpoint_pending) << c.name;
    EXPECT_TRUE(game.in_hangar_view()) << c.name;
    EXPECT_FALSE(game.ship->visible) << c.name;  // the showcase stands in for the combat ship
  }
}

TEST_F(HangarFlowTest, PauseRestartAndHomeNeedTwoPressesOutsideTheTutorial) {
  Flight& game = boot_returning();
  game.start_at_stage(1);
  game.pause_game();
  ASSERT_EQ(game.mode, GameMode::Pause);
  // Item 2 is the way home. The first press only notes the action and the game stays paused; the
  // second carries it out and clears the note.
  game.pause_focus_idx = 2;
  game._activate_pause_focus();
  EXPECT_EQ(game.pause_confirm_action, "home");
  EXPECT_EQ(game.mode, GameMode::Pause);
  game._activate_pause_focus();
  EXPECT_EQ(game.mode, GameMode::Ready);
  EXPECT_EQ(game.pause_confirm_action, "");

  game.mode = GameMode::Pause;
  // In the tutorial one call is enough, with no confirmation step.
  game.tutorial_mode = true;
  game.pause_action_home();
  EXPECT_EQ(game.mode, GameMode::Ready);
  EXPECT_FALSE(game.tutorial_mode);
}

TEST_F(HangarFlowTest, PauseAndResumeIgnoreTheWrongState) {
  Flight& game = boot_returning();
  game.pause_game();
  EXPECT_EQ(game.mode, GameMode::Ready);
  game.mode = GameMode::Play;
  // A stage clear in progress blocks the pause even though the mode is still Play.
  game.clear_active = true;
  game.pause_game();
  EXPECT_EQ(game.mode, GameMode::Play);
  // Resuming when nothing is paused has to leave the mode as it is.
  game.resume_game();
  EXPECT_EQ(game.mode, GameMode::Play);
}

TEST_F(HangarFlowTest, StatisticsToggleOpensAndClosesTheConsoleButNotInADraft) {
  Flight& game = boot_returning();
  game.toggle_stats_panel();
  EXPECT_TRUE(game.mobile_settings_open);
  game.toggle_stats_panel();
  EXPECT_FALSE(game.mobile_settings_open);
  // During a draft the same call that opened the console from the hangar does nothing.
  game.mode = GameMode::Upgrade;
  game.toggle_stats_panel();
  EXPECT_FALSE(game.mobile_settings_open);
}

TEST_F(HangarFlowTest, ClosingTheStatisticsPageCompletesTheTutorialLesson) {
  Flight& game = boot_returning();
  game.tutorial_mode = true;
  game.tutorial_step = 3;
  game.tutorial_briefing_active = true;
  // A clock value other than zero, so that the completion time can be seen to come from the step
  // clock.
  game.tutorial_step_clock = 7.5;
  game.toggle_stats_panel();
  EXPECT_TRUE(game.tutorial_stats_opened);
  // Opening the page is only half the lesson; closing it is what ends the briefing, stamps the
  // completion time and sets the done label.
  game.close_settings();
  EXPECT_TRUE(game.tutorial_stats_closed);
  EXPECT_FALSE(game.tutorial_briefing_active);
  EXPECT_DOUBLE_EQ(game.tutorial_action_done_at, 7.5);
  EXPECT_EQ(game.hint_done_label, "已掌握实时属性页 · 战斗中随时按 C 可暂停查构筑");
}

TEST_F(HangarFlowTest, StatisticsOpenedThroughTheLastShownTabCountsForTheTutorialLesson) {
  // Neither way in names the statistics page: the console opens on the tab it last showed. The
  // lesson must therefore be counted by the tab that comes up, not by the call that opened it.
  const Action cases[] = {
      {"F1", [](Flight& game) { key(game, SDLK_F1); }},
      {"pause menu settings item",
       [](Flight& game) {
         game.mode = GameMode::Pause;
         game.pause_focus_idx = 4;
         game._activate_pause_focus();
       }},
  };
  for (const Action& c : cases) {
    Flight& game = boot_returning();
    game.start_tutorial(true);
    game._setup_tutorial_step(3);
    // Set after the tutorial step is set up, right before the console opens, so that this is the
    // tab it opens on.
    game.touch_controls->settings_tab = SettingsMenu::STATS_TAB;  // the console last showed statistics
    c.act(game);
    ASSERT_TRUE(game.mobile_settings_open) << c.name;
    EXPECT_TRUE(game.tutorial_stats_opened) << c.name;
    game.close_settings();
    EXPECT_TRUE(game.tutorial_stats_closed) << c.name;
  }
  // Opened on another tab, the lesson still waits.
  Flight& game = boot_returning();
  game.start_tutorial(true);
  game._setup_tutorial_step(3);
  // Any tab but statistics will do here.
  game.touch_controls->settings_tab = 1;
  game.open_settings();
  EXPECT_FALSE(game.tutorial_stats_opened);
}

TEST_F(HangarFlowTest, NoPanelOpensWhileALaunchRuns) {
  // The keys and the screens' chip pill and archive card, which call the openers.
  const Action cases[] = {
      {"U", [](Flight& game) { key(game, SDLK_u); }},
      {"L", [](Flight& game) { key(game, SDLK_l); }},
      {"chip pill", [](Flight& game) { game.open_workshop(); }},
      {"archive card", [](Flight& game) { game.open_archive(); }},
  };
  for (const Action& c : cases) {
    Flight& game = boot_returning();
    game.set_hangar_view_mode(HangarView::Prep);
    // Enter begins the transition, but the mode stays Ready while it plays. A guard on the mode
    // alone would therefore still let the panels open.
    key(game, SDLK_RETURN);
    ASSERT_TRUE(game.hangar_showcase->launch_active()) << c.name;
    c.act(game);
    EXPECT_FALSE(game.workshop_open) << c.name;
    EXPECT_FALSE(game.archive_open) << c.name;
    run_launch_out(game);
    EXPECT_EQ(game.mode, GameMode::Play) << c.name;
    // Looked at again once the run is flying, in case a request made during the launch was kept
    // and carried out late.
    EXPECT_FALSE(game.workshop_open || game.archive_open) << c.name;
  }
}

TEST_F(HangarFlowTest, EveryRunStartClosesThePanelsAndEndsTheOtherRunKinds) {
  struct Case {
    const char* name;
    std::function<void(Flight&)> begin;
    bool tutorial;
    bool endless;
    bool is_short;
  };
  // Each way of starting a run has to set all the run kinds, not only its own, since the flags of
  // the last run are still up. Only the new campaign lets the short mission flag stand; a plain
  // stage start clears it.
  const Case cases[] = {
      {"new campaign", [](Flight& game) { game.start(); }, false, false, true},  // a retried short run stays short
      {"stage", [](Flight& game) { game.start_at_stage(2); }, false, false, false},
      {"short mission", [](Flight& game) { game.start_at_stage(2, true); }, false, false, true},
      {"tutorial", [](Flight& game) { game.start_tutorial(true); }, true, false, false},
      {"endless from the hangar", [](Flight& game) { game.start_endless_from_hangar(); }, false, true, false},
      {"endless after the campaign",
       [](Flight& game) {
         // Going on into endless starts from a won campaign, so the mode is put there first.
         game.mode = GameMode::Won;
         game.continue_into_endless();
       },
       false, true, false},
      {"hangar resume", [](Flight& game) { game.start_or_retry(); }, false, false, false},
  };
  for (const Case& c : cases) {
    Flight& game = boot_returning();
    // What a run left behind and panels that were open when the launch came.
    game.workshop_open = true;
    game.archive_open = true;
    game.tutorial_mode = true;
    game.tutorial_from_boot = true;
    game.tutorial_spotlight = "stats";
    game.endless_mode = true;
    game.short_mission = true;
    game.new_run_confirmation = true;
    game.hint_done_time = 2.0;
    game.hint_done_label = "done";
    c.begin(game);
    EXPECT_FALSE(game.workshop_open) << c.name;
    EXPECT_FALSE(game.archive_open) << c.name;
    EXPECT_EQ(game.tutorial_mode, c.tutorial) << c.name;
    EXPECT_EQ(game.tutorial_from_boot, c.tutorial) << c.name;
    EXPECT_EQ(game.endless_mode, c.endless) << c.name;
    EXPECT_EQ(game.short_mission, c.is_short) << c.name;
    EXPECT_FALSE(game.new_run_confirmation) << c.name;
    EXPECT_EQ(game.hint_done_time, 0.0) << c.name;
    // The tutorial may light up a spotlight of its own, so only the other runs have to leave it
    // empty.
    if (!c.tutorial) {
      EXPECT_EQ(game.tutorial_spotlight, "") << c.name;
    }
  }
}

TEST_F(HangarFlowTest, BackDuringTheDebriefLaunchLetsTheRetryGoOn) {
  const Action cases[] = {
      {"Esc", [](Flight& game) { key(game, SDLK_ESCAPE); }},
      {"pad B", [](Flight& game) { pad(game, engine::GamepadButton::B); }},
  };
  for (const Action& c : cases) {
    Flight& game = boot_returning();
    game.start_at_stage(3);
    // The checkpoint taken here is what the retry goes back to. It works with the file gone, so it
    // is held in memory as well.
    game._capture_stage_checkpoint();
    // Without the file, a launch taken for a hangar resume would start a new campaign at stage 1.
    std::filesystem::remove(game.run_save_path);
    // Clears any drafts the stage start left waiting, so that the run is lost from plain flight.
    game.upgrades_pending = 0;
    game.mode = GameMode::Play;
    game.finish(false);
    ASSERT_EQ(game.mode, GameMode::Lost) << c.name;
    game.launch_post_sortie();
    ASSERT_TRUE(game.hangar_showcase->launch_active()) << c.name;
    // Back must neither cancel the launch nor leave the debrief for the hangar while the
    // transition runs.
    c.act(game);
    run_launch_out(game);
    EXPECT_EQ(game.mode, GameMode::Play) << c.name;
    EXPECT_EQ(game.stage, 3) << c.name;  // the retry, not the saved campaign or a new one
  }
}

TEST_F(HangarFlowTest, FirstLaunchMarksThePrologueSeenOnlyWithADisplay) {
  struct Case {
    const char* name;
    engine::PlatformFlags flags;
    bool seen;
  };
  // The same launch runs in both cases. Without a display there is no cutscene to watch, so the
  // prologue stays unseen for a later game that has one.
  const Case cases[] = {{"window", desktop(), true}, {"headless", headless_display(), false}};
  for (const Case& c : cases) {
    Flight& game = boot(c.flags);
    game.story_prologue_seen = false;
    game.selected_start_stage = 1;
    game.launch_from_hangar("continue");
    EXPECT_EQ(game.story_prologue_seen, c.seen) << c.name;
    EXPECT_EQ(game.story_cutscene_active, c.seen) << c.name;
    // With a window this leaves the prologue and so starts the run. In the headless case the run
    // has already begun and the call has to leave it going.
    game.skip_story_cutscene();
    EXPECT_NE(game.mode, GameMode::Ready) << c.name;
  }
}

TEST_F(HangarFlowTest, AGameThatKeepsNothingPlaysNoPrologue) {
  // Both kinds are tried because a new campaign otherwise opens with the prologue even for a
  // player who has seen it.
  for (const char* kind : {"continue", "new"}) {
    Flight& game = boot_returning();
    game.persist_results = false;  // a second game on this data folder
    game.story_prologue_seen = false;
    game.launch_from_hangar(kind);
    EXPECT_FALSE(game.story_cutscene_active) << kind;
    // With the prologue left out, the launch goes through the usual transition, which has to end
    // before the mode changes.
    run_launch_out(game);
    EXPECT_NE(game.mode, GameMode::Ready) << kind;
  }
  // The console's new campaign during a run starts it at once too.
  Flight& game = boot_returning();
  game.start_at_stage(2);
  game.persist_results = false;
  // Called in the middle of a run at stage 2, this needs no frames: the stage is 1 as soon as it
  // returns.
  game.start_new_campaign_overwrite();
  EXPECT_FALSE(game.story_cutscene_active);
  EXPECT_EQ(game.stage, 1);
}

TEST_F(HangarFlowTest, LaunchKindsStartTheirRuns) {
  struct Case {
    const char* kind;
    int selected;
    int stage;
    bool is_short;
  };
  // A new campaign ignores the selection, so 3 becomes stage 1; a kind that isn't known is treated
  // like continue and flies the selected stage at full length.
  const Case cases[] = {
      {"continue", 3, 3, false}, {"short", 2, 2, true}, {"new", 3, 1, false}, {"unknown", 2, 2, false}};
  for (const Case& c : cases) {
    Flight& game = boot_returning();
    game.selected_start_stage = c.selected;
    // Goes past the transition and starts the run directly, so the result can be checked without
    // running frames.
    game._commit_hangar_launch(c.kind);
    EXPECT_EQ(game.stage, c.stage) << c.kind;
    EXPECT_EQ(game.short_mission, c.is_short) << c.kind;
    // Only leaving Ready is required, so the run may open in flight or in a draft.
    EXPECT_NE(game.mode, GameMode::Ready) << c.kind;
  }
}

TEST_F(HangarFlowTest, ALaunchFromThePrepWaitsForTheTransitionAndTheReplayCancelsIt) {
  Flight& game = boot_returning();
  game.set_hangar_view_mode(HangarView::Prep);
  key(game, SDLK_RETURN);
  ASSERT_TRUE(game.hangar_showcase->launch_active());
  EXPECT_EQ(game.mode, GameMode::Ready);
  // During a launch the replay key calls the transition off, and the run it would have started
  // with it.
  key(game, SDLK_r);
  EXPECT_FALSE(game.hangar_showcase->launch_active());
  run_launch_out(game);
  // The helper above returns at once when no launch is active, so this extra frame gives a
  // cancelled launch the chance to start a run by mistake.
  game.process(1.0);
  EXPECT_EQ(game.mode, GameMode::Ready);

  // The cancelled launch must leave nothing behind that blocks a new one.
  key(game, SDLK_RETURN);
  key(game, SDLK_RETURN);  // the second request is ignored, the run starts once
  run_launch_out(game);
  EXPECT_EQ(game.mode, GameMode::Play);
  EXPECT_EQ(game.stage, 1);
  // The showcase has to be switched off once the run flies, as it stands in for the combat ship
  // only in the hangar.
  EXPECT_FALSE(game.hangar_showcase->is_active());
}

TEST_F(HangarFlowTest, WithoutADisplayALaunchStartsAtOnceAssembled) {
  Flight& game = boot_returning(headless_display());
  game.set_hangar_view_mode(HangarView::Prep);
  // Starts from the exploded view, so that the launch has something to put back together.
  game.hangar_showcase->set_exploded(true, true);
  game.launch_from_hangar("continue");
  EXPECT_EQ(game.mode, GameMode::Play);
  EXPECT_FALSE(game.hangar_showcase->exploded);
  // No frame has run since the launch, so the parts must be set back in one go and not eased over
  // time.
  EXPECT_EQ(game.hangar_showcase->explode_t, 0.0f);
}

}  // namespace
