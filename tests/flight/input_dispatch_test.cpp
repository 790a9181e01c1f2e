/*
 * Drives key, pad, mouse and app notices into a booted Flight and checks what each one does in a
 * given mode, hangar view and console state. Most of the routing is held in tables: a Situation is
 * written straight into the game's fields, one input is sent, and the Outcome is compared. The
 * other tests follow several inputs through one game, because focus, the live device and the
 * trigger latch depend on what came before. Handlers are tried in a fixed order, so many rows
 * exist to show which one takes an input first.
 */
#include <SDL_keycode.h>

#include <functional>

#include "flight_fixture.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEvent;

// Puts the game in a state by hand, the way the screens leave it.
struct Situation {
  const char* name;
  GameMode mode;
  // With these defaults a table row names only what departs from the home view with the console
  // closed.
  HangarView view = HangarView::Home;
  bool settings_open = false;
};

// Has no defaults of its own, so each row spells out all three results, including the ones that
// must not change.
struct Outcome {
  GameMode mode;
  HangarView view;
  bool settings_open;
};

class InputDispatchTest : public FlightTest {
 protected:
  // A returning player: the prologue is behind them and the tutorial done, so launches start runs.
  Flight& boot_returning() {
    Flight& game = boot();
    game.story_prologue_seen = true;
    game.tutorial_done = true;
    game.selected_start_stage = 1;
    return game;
  }

  // Boots a fresh game in the situation, acts, and checks what the action left.
  void expect_outcome(const Situation& before, const std::function<void(Flight&)>& act, const Outcome& after) {
    // A new boot for each row keeps one row's input from leaking into the next. The fields are
    // then set directly, so nothing that a real change of screen would do has run.
    Flight& game = boot_returning();
    game.mode = before.mode;
    game.hangar_view_mode = before.view;
    game.mobile_settings_open = before.settings_open;
    act(game);
    // Runs after every action, whether or not it launched, so the tables need no flag for rows
    // that end in a launch.
    run_launch_out(game);
    EXPECT_EQ(game.mode, after.mode) << before.name;
    EXPECT_EQ(game.hangar_view_mode, after.view) << before.name;
    EXPECT_EQ(game.mobile_settings_open, after.settings_open) << before.name;
  }
  // Hands the event straight to the game without input_.inject, so it exercises the event path and
  // not the polled axis state.
  static void trigger(Flight& game, float value) {
    InputEvent event;
    event.type = InputEvent::Type::GamepadAxis;
    event.device = 0;
    event.pad_axis = GamepadAxis::TriggerRight;
    event.axis_value = value;
    game.handle_input(event);
  }
};

TEST_F(InputDispatchTest, KeysActByModeAndOverlayFirstMatchWins) {
  constexpr auto Ready = GameMode::Ready, Play = GameMode::Play, Pause = GameMode::Pause, Lost = GameMode::Lost,
                 Upgrade = GameMode::Upgrade;
  constexpr auto Home = HangarView::Home, Prep = HangarView::Prep;
  struct Case {
    Situation before;
    int32_t keycode;
    bool echo;
    Outcome after;
  };
  // Rows come in pairs that fix the order of the handlers. C still acts with the console open, but
  // L is swallowed by it. Escape with the console open leaves Play as it is, so one press closes
  // the console and does not pause as well. A held Escape may close the console yet must not
  // pause, or holding the key would do both in turn. Main and keypad Enter differ in the hangar
  // and the debrief: only the main one launches or retries.
  const Case cases[] = {
      {{"F1 opens the console in the hangar", Ready}, SDLK_F1, false, {Ready, Home, true}},
      {{"F1 opens the console during play", Play}, SDLK_F1, false, {Play, Home, true}},
      {{"F1 closes an open console", Play, Home, true}, SDLK_F1, false, {Play, Home, false}},
      {{"Escape closes the console before it pauses", Play, Home, true}, SDLK_ESCAPE, false, {Play, Home, false}},
      {{"a held Escape still closes the console", Play, Home, true}, SDLK_ESCAPE, true, {Play, Home, false}},
      {{"Enter drives the console, not the launch", Ready, Prep, true}, SDLK_RETURN, false, {Ready, Prep, true}},
      {{"L is swallowed by the console", Ready, Home, true}, SDLK_l, false, {Ready, Home, true}},
      {{"C acts before the console and shows statistics", Pause, Home, true}, SDLK_c, false, {Pause, Home, true}},
      {{"C opens statistics during play", Play}, SDLK_c, false, {Play, Home, true}},
      {{"C is ignored in the draft", Upgrade}, SDLK_c, false, {Upgrade, Home, false}},
      {{"Escape pauses play", Play}, SDLK_ESCAPE, false, {Pause, Home, false}},
      {{"a key repeat does not pause", Play}, SDLK_ESCAPE, true, {Play, Home, false}},
      {{"Escape resumes from pause", Pause}, SDLK_ESCAPE, false, {Play, Home, false}},
      {{"Escape in prep goes home", Ready, Prep}, SDLK_ESCAPE, false, {Ready, Home, false}},
      {{"Escape on the home view does nothing", Ready}, SDLK_ESCAPE, false, {Ready, Home, false}},
      {{"Escape in the debrief goes to prep", Lost}, SDLK_ESCAPE, false, {Ready, Prep, false}},
      {{"Escape in the draft does nothing", Upgrade}, SDLK_ESCAPE, false, {Upgrade, Home, false}},
      {{"main Enter in prep launches", Ready, Prep}, SDLK_RETURN, false, {Play, Prep, false}},
      {{"keypad Enter in prep does not launch", Ready, Prep}, SDLK_KP_ENTER, false, {Ready, Prep, false}},
      {{"a repeated Enter does not launch", Ready, Prep}, SDLK_RETURN, true, {Ready, Prep, false}},
      {{"main Enter on home opens prep from the sortie row", Ready}, SDLK_RETURN, false, {Ready, Prep, false}},
      {{"keypad Enter does not leave the debrief", Lost}, SDLK_KP_ENTER, false, {Lost, Home, false}},
      {{"main Enter retries from the debrief", Lost}, SDLK_RETURN, false, {Play, Home, false}},
  };
  for (const Case& c : cases) {
    expect_outcome(
        c.before, [&](Flight& game) { key(game, c.keycode, c.echo); }, c.after);
  }
}

TEST_F(InputDispatchTest, DigitKeysPickAFighterInTheHangarButNotInTheDraft) {
  Flight& game = boot_returning();
  key(game, SDLK_3);
  EXPECT_EQ(game.selected_fighter, Fighter::Aegis);
  // Fighter 3 was picked in the hangar, so if the draft let the digit through to the same handler,
  // key 1 would replace Aegis.
  game.mode = GameMode::Upgrade;
  key(game, SDLK_1);
  EXPECT_EQ(game.selected_fighter, Fighter::Aegis);
}

TEST_F(InputDispatchTest, PauseMenuFocusWrapsAndPairsTheLastTwoItems) {
  Flight& game = boot_returning();
  game.mode = GameMode::Pause;
  // A restart waiting for confirmation must be dropped when the focus moves, or a later confirm
  // could act on an item the player has left.
  game.pause_confirm_action = "restart";
  // There are five items, 0 to 4. Up from 0 wraps to 4, left goes to its neighbour 3 and stops
  // there, right returns to 4, and down wraps to 0.
  key(game, SDLK_UP);
  EXPECT_EQ(game.pause_focus_idx, 4);
  EXPECT_EQ(game.pause_confirm_action, "");
  key(game, SDLK_a);
  EXPECT_EQ(game.pause_focus_idx, 3);
  key(game, SDLK_a);  // item 3 has nothing to its left
  EXPECT_EQ(game.pause_focus_idx, 3);
  key(game, SDLK_d);
  EXPECT_EQ(game.pause_focus_idx, 4);
  key(game, SDLK_s);
  EXPECT_EQ(game.pause_focus_idx, 0);
  key(game, SDLK_KP_ENTER);  // the keypad Enter does work here: item 0 resumes
  EXPECT_EQ(game.mode, GameMode::Play);
}

TEST_F(InputDispatchTest, ClearSequenceTakesEveryKey) {
  Flight& game = boot_returning();
  game.mode = GameMode::Won;
  game.clear_active = true;
  key(game, SDLK_RIGHT);  // no choice yet
  EXPECT_EQ(game.clear_choice_focus, 0);
  // Tab brings the choice forward. Until it is ready the arrow above must not move the focus, or
  // the player would arrive at a choice already changed.
  key(game, SDLK_TAB);
  ASSERT_TRUE(game.clear_choice_ready);
  key(game, SDLK_d);
  EXPECT_EQ(game.clear_choice_focus, 1);
  key(game, SDLK_c);  // the statistics key is ignored during the sequence
  EXPECT_FALSE(game.mobile_settings_open);
  EXPECT_TRUE(game.clear_active);
}

TEST_F(InputDispatchTest, LiveDeviceFollowsTheLastInputExceptModifiersAndSmallDrift) {
  input_.add_synthetic_pad(0, "Sony DualSense Wireless Controller");
  Flight& game = boot_returning();
  // The keyboard is made live first, so the pad's later takeover is a real change and not the
  // starting state.
  key(game, SDLK_F5);
  EXPECT_EQ(game.input_glyph("confirm"), "ENTER");
  pad(game, GamepadButton::Y, false);  // a release also makes the pad live
  EXPECT_TRUE(game.gamepad_active);
  EXPECT_EQ(game.input_glyph("confirm"), "×");
  // Shift alone leaves the pad live, unlike the F5 presses, which hand control to the keyboard.
  key(game, SDLK_LSHIFT);
  EXPECT_TRUE(game.gamepad_active);

  InputEvent drift;
  drift.type = InputEvent::Type::MouseMotion;
  // A move of 12 along one axis is too small to count, yet (9, 9) does count although neither part
  // reaches 12: its length is about 12.7, so the axes are judged together.
  drift.relative = {12.0f, 0.0f};
  game.handle_input(drift);
  EXPECT_TRUE(game.gamepad_active);
  drift.relative = {9.0f, 9.0f};
  game.handle_input(drift);
  EXPECT_FALSE(game.gamepad_active);

  pad(game, GamepadButton::Y, false);
  key(game, SDLK_F5);
  EXPECT_FALSE(game.gamepad_active);
  EXPECT_EQ(game.gamepad_style, "playstation");  // the remembered pad keeps its style
}

TEST_F(InputDispatchTest, PadButtonsActByModeAndPressesOnly) {
  constexpr auto Ready = GameMode::Ready, Play = GameMode::Play, Pause = GameMode::Pause, Lost = GameMode::Lost;
  constexpr auto Home = HangarView::Home, Prep = HangarView::Prep;
  struct Case {
    Situation before;
    GamepadButton button;
    bool pressed;
    Outcome after;
  };
  // START has three meanings, picked by state: it launches from prep, closes an open console even
  // in prep, and pauses play. A follows the same order, so with the console open it never reaches
  // the launch. The release row guards against acting twice on one push of a button.
  const Case cases[] = {
      {{"A on the home view activates the sortie row", Ready}, GamepadButton::A, true, {Ready, Prep, false}},
      {{"a release does nothing", Ready}, GamepadButton::A, false, {Ready, Home, false}},
      {{"B on the home view does nothing", Ready}, GamepadButton::B, true, {Ready, Home, false}},
      {{"B in prep goes home", Ready, Prep}, GamepadButton::B, true, {Ready, Home, false}},
      {{"B in the debrief goes to prep", Lost}, GamepadButton::B, true, {Ready, Prep, false}},
      {{"START in prep launches", Ready, Prep}, GamepadButton::Start, true, {Play, Prep, false}},
      {{"BACK opens the console", Play}, GamepadButton::Back, true, {Play, Home, true}},
      {{"the console takes A, not the launch", Ready, Prep, true}, GamepadButton::A, true, {Ready, Prep, true}},
      {{"START closes the console", Ready, Prep, true}, GamepadButton::Start, true, {Ready, Prep, false}},
      {{"START pauses play", Play}, GamepadButton::Start, true, {Pause, Home, false}},
      {{"B resumes from pause", Pause}, GamepadButton::B, true, {Play, Home, false}},
      {{"Y opens statistics in pause", Pause}, GamepadButton::Y, true, {Pause, Home, true}},
  };
  for (const Case& c : cases) {
    expect_outcome(
        c.before, [&](Flight& game) { pad(game, c.button, c.pressed); }, c.after);
  }
}

TEST_F(InputDispatchTest, ACutsceneOverPlayTakesEveryPadButtonAndTheTrigger) {
  // A new campaign from the console during a run plays the prologue over the frozen field.
  Flight& game = boot_returning();
  input_.add_synthetic_pad(0, "pad");
  game.start_at_stage(1);
  // Leaves no draft waiting, so the run is in plain Play when the new campaign starts. The mode
  // stays Play under the cutscene, which is why the mode alone cannot decide where input goes.
  game.upgrades_pending = 0;
  game.mode = GameMode::Play;
  game.start_new_campaign_overwrite();
  ASSERT_TRUE(game.story_cutscene_active);
  ASSERT_EQ(game.mode, GameMode::Play);
  pad(game, GamepadButton::A);
  EXPECT_EQ(game.story_cutscene_index, 1);
  // The trigger, polled each frame and as an event.
  InputEvent pull;
  pull.type = InputEvent::Type::GamepadAxis;
  pull.device = 0;
  pull.pad_axis = GamepadAxis::TriggerRight;
  pull.axis_value = 1.0f;
  // Injecting sets the axis that process polls; the trigger call further down covers the event
  // path. Either one could start a dash.
  input_.inject(pull);
  game.process(1.0 / 60.0);
  // Reopens the latch by hand. If the polled pull had closed it, the event below would be ignored
  // for that reason and would prove nothing about the cutscene.
  game._rt_dash_latch = false;
  trigger(game, 1.0f);
  EXPECT_EQ(game.phase_dash_time, 0.0) << "no dash on the frozen field";
  EXPECT_EQ(game.phase_dash_cd, 0.0);
  // A stepped the cutscene on from page 0 to 1; B ends it from wherever it stands.
  pad(game, GamepadButton::B);
  EXPECT_FALSE(game.story_cutscene_active);
}

TEST_F(InputDispatchTest, PadAConfirmsTheDrillBriefingsAndDashesElsewhere) {
  struct Case {
    int step;
    bool confirms;
  };
  // In steps 0 and 4 the press is spent on the briefing and must not dash too. In step 3 it is the
  // other way round: the dash starts and the briefing stays up.
  for (const Case& c : {Case{0, true}, Case{3, false}, Case{4, true}}) {
    Flight& game = boot_returning();
    game.start_tutorial(true);
    game._setup_tutorial_step(c.step);
    ASSERT_TRUE(game.tutorial_briefing_active) << c.step;
    pad(game, GamepadButton::A);
    EXPECT_EQ(game.tutorial_briefing_active, !c.confirms) << c.step;
    EXPECT_EQ(game.phase_dash_time > 0.0, !c.confirms) << c.step;
  }
}

TEST_F(InputDispatchTest, StartDoesNotPauseTheTutorial) {
  Flight& game = boot_returning();
  // Play is the mode in which START pauses an ordinary run, so tutorial_mode is the one thing that
  // holds it back here.
  game.mode = GameMode::Play;
  game.tutorial_mode = true;
  pad(game, GamepadButton::Start);
  EXPECT_EQ(game.mode, GameMode::Play);
}

TEST_F(InputDispatchTest, DraftCardFocusWrapsOverThreeSlots) {
  Flight& game = boot_returning();
  game.mode = GameMode::Upgrade;
  // Two steps right go 1, 2, 0 and one step left goes from 0 to 2. Shoulder buttons and the D-pad
  // move the same focus, so they can be mixed.
  game.upgrade_focus_index = 1;
  pad(game, GamepadButton::RightShoulder);
  pad(game, GamepadButton::DpadRight);
  EXPECT_EQ(game.upgrade_focus_index, 0);
  pad(game, GamepadButton::LeftShoulder);
  EXPECT_EQ(game.upgrade_focus_index, 2);
}

TEST_F(InputDispatchTest, RightTriggerLatchClosesAboveTheDashMarkAndOpensBelowTheRelease) {
  Flight& game = boot_returning();
  game.mode = GameMode::Play;
  struct Step {
    float value;
    bool latched;
  };
  // The order matters, since 0.3 appears twice with different results: on the way up it is too
  // weak to close the latch, on the way down it is too strong to open it. The gap between the two
  // marks keeps a trigger resting near one of them from dashing again and again. At 0.22 the latch
  // still holds, at 0.21 it opens, and 0.46 closes it again.
  const Step pull_and_release[] = {{0.3f, false}, {0.5f, true},   {1.0f, true}, {0.3f, true},
                                   {0.22f, true}, {0.21f, false}, {0.46f, true}};
  for (const Step& step : pull_and_release) {
    trigger(game, step.value);
    EXPECT_EQ(game._rt_dash_latch, step.latched) << step.value;
  }
  EXPECT_TRUE(game.gamepad_active);
}

TEST_F(InputDispatchTest, FocusLostClosesTheConsoleAndPausesOnlyATouchDevice) {
  struct Case {
    const char* name;
    bool touch;
    GameMode after;
  };
  const Case cases[] = {{"desktop keeps running", false, GameMode::Play},
                        {"phone waits paused", true, GameMode::Pause}};
  for (const Case& c : cases) {
    engine::PlatformFlags flags = desktop();
    flags.touch_preview = c.touch;
    Flight& game = boot(flags);
    game.mode = GameMode::Play;
    game.mobile_settings_open = true;
    // Any value but 0 will do: it shows that a pause caused by the notice does not reset the menu
    // focus.
    game.pause_focus_idx = 2;
    game.notify(engine::AppNotice::Paused);
    EXPECT_EQ(game.mode, c.after) << c.name;
    EXPECT_FALSE(game.mobile_settings_open) << c.name;
    EXPECT_EQ(game.pause_focus_idx, 2) << c.name;
  }
}

}  // namespace
