// The HUD's pointer and touch input: each press on a screen's hit rectangle makes its call on the
// game root, marked as handled or passed on as the routing demands; the orbit drag, the skip-pill
// hold and the pause deck's two-press confirmations follow presses, motion and releases.
#include <functional>
#include <vector>

#include "scenes/hangar_showcase.h"
#include "tests/flight/flight_fixture.h"
#include "ui/hud.h"

namespace {

using engine::InputEvent;

glm::vec2 middle(const engine::Rect2& rect) { return {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}; }

// Declared ahead because the fixture's expect_presses names it; a reference to a vector of an
// incomplete type is enough there, and the body follows once the struct is complete.
struct PressCase;

// Builds input events by hand and gives them straight to the HUD's handle_pointer, so that a test
// can check its return value: true when the HUD keeps the event, false when it is left to the game
// root.
class HudPointerTest : public FlightTest {
 protected:
  void expect_presses(const std::vector<PressCase>& cases);
  // A returning player with a saved campaign at stage 2, in the hangar's home view; the window is
  // as large as the design canvas, so window pixels are design units.
  Flight& boot_hangar() {
    // Saved and selected stage are both 2 on purpose. The prep view's second key behaves
    // differently when they differ, so a case that wants the other branch changes just the
    // selected stage.
    Flight& game = boot();
    game.story_prologue_seen = true;
    game.tutorial_done = true;
    game.saved_stage = 2;
    game.selected_start_stage = 2;
    return game;
  }
  static InputEvent mouse(glm::vec2 at, bool pressed) {
    InputEvent event;
    event.type = InputEvent::Type::MouseButton;
    event.mouse_button = engine::MouseButton::Left;
    event.pressed = pressed;
    event.position = at;
    return event;
  }
  static InputEvent motion(glm::vec2 at) {
    InputEvent event;
    event.type = InputEvent::Type::MouseMotion;
    event.position = at;
    return event;
  }
  // Touch events carry a phase where mouse events carry a button and a pressed flag. A whole
  // gesture is Press, any number of Drags, then Release, each with its own position.
  static InputEvent finger(glm::vec2 at, InputEvent::TouchPhase phase) {
    InputEvent event;
    event.type = InputEvent::Type::Touch;
    event.touch_phase = phase;
    event.position = at;
    return event;
  }
  // Returns the mark of the press alone. The release is sent as well, so that no drag or hold is
  // left running into the next click, but its result is dropped.
  bool click(glm::vec2 at) {
    const bool marked = game_->hud->handle_pointer(mouse(at, true));
    game_->hud->handle_pointer(mouse(at, false));
    return marked;
  }
};

// One row of a press table. The order of use matters: set_up runs first, then point asks the HUD
// for a rectangle, because the rectangles move with the mode, view and saved stage that set_up has
// just chosen. acted then looks for the effect, and marked is the value handle_pointer has to
// return.
struct PressCase {
  const char* name;
  std::function<void(Flight&)> set_up;
  std::function<glm::vec2(const Hud&)> point;
  std::function<bool(const Flight&, const Hud&)> acted;
  bool marked;
};

// Each case on a freshly booted hangar: set up, press once, check the call's effect and the mark.
void HudPointerTest::expect_presses(const std::vector<PressCase>& cases) {
  // Each case boots again because a press leaves state behind, such as an open console or
  // workshop, which would take or redirect the next case's press. The checks are EXPECTs tagged
  // with the case name, so one failing row doesn't stop the rest.
  for (const PressCase& c : cases) {
    Flight& game = boot_hangar();
    c.set_up(game);
    // Only the press is sent, never a release, so the drag and hold cases can look at
    // hangar_dragging and tutorial_skip_mouse_held while the button is still down.
    EXPECT_EQ(game.hud->handle_pointer(mouse(c.point(*game.hud), true)), c.marked) << c.name;
    // The mark is judged at the press itself, the effect only after this call. It runs for every
    // case, including those that launch nothing, so what a case expects must still hold
    // afterwards.
    run_launch_out(game);
    EXPECT_TRUE(c.acted(game, *game.hud)) << c.name;
  }
}

TEST_F(HudPointerTest, HangarPressesCallTheRootAndMarkWhatTheyTake) {
  const auto home = [](Flight&) {};
  const auto prep = [](Flight& game) { game.hangar_view_mode = HangarView::Prep; };
  // Lost stands for the debrief here. The deck and its keys then take their debrief positions, so
  // title_cta_rect and title_new_run_rect return other rectangles than in the prep cases.
  const auto debrief = [](Flight& game) {
    game.mode = GameMode::Lost;
    game.hangar_view_mode = HangarView::Prep;
  };
  // A false mark doesn't mean that nothing happened: the launch keys and the deck's second key act
  // and still expect false. The reverse occurs too, as the locked endless key is marked although
  // the selected stage stays at 2. Read both columns before changing the routing.
  const std::vector<PressCase> cases = {
      {"the gear opens the console", home, [](const Hud& hud) { return middle(hud.settings_button_rect()); },
       [](const Flight& game, const Hud&) { return game.mobile_settings_open; }, true},
      {"key 01 opens the sortie prep", home, [](const Hud& hud) { return middle(hud.home_item_rect(0)); },
       [](const Flight& game, const Hud&) { return game.hangar_view_mode == HangarView::Prep; }, true},
      {"key 01 of a first flight launches the tutorial",
       [](Flight& game) {
         // These two values make a first flight. With the tutorial done and stage 2 selected, as
         // boot_hangar leaves them, the same key opens the sortie prep instead, which is the case
         // above.
         game.tutorial_done = false;
         game.selected_start_stage = 0;
       },
       [](const Hud& hud) { return middle(hud.home_item_rect(0)); },
       [](const Flight& game, const Hud&) { return game.tutorial_mode && game.mode == GameMode::Play; }, true},
      {"the chip pill opens the workshop", home, [](const Hud& hud) { return middle(hud.hangar_odc_pill_rect()); },
       [](const Flight& game, const Hud&) { return game.workshop_open; }, true},
      {"key 02 opens the workshop", home, [](const Hud& hud) { return middle(hud.home_item_rect(1)); },
       [](const Flight& game, const Hud&) { return game.workshop_open; }, true},
      {"the archive card opens the archive", home, [](const Hud& hud) { return middle(hud.home_archive_rect()); },
       [](const Flight& game, const Hud&) { return game.archive_open; }, true},
      {"key 03 launches the tutorial", home, [](const Hud& hud) { return middle(hud.home_item_rect(2)); },
       [](const Flight& game, const Hud&) { return game.tutorial_mode; }, true},
      {"key 04 opens the console", home, [](const Hud& hud) { return middle(hud.home_item_rect(3)); },
       [](const Flight& game, const Hud&) { return game.mobile_settings_open; }, true},
      {"an empty part of the home deck does nothing", home,
       [](const Hud& hud) { return hud.title_deck_rect().position() + glm::vec2(360, 8); },
       [](const Flight& game, const Hud& hud) {
         // The point is (56 + 360, 224 + 8) = (416, 232): inside the deck, which ends at x = 440,
         // but above the first key at y = 306 and right of the keys' edge at 412. The deck must
         // swallow the press there, so that no orbit starts behind it.
         return !hud.hangar_dragging && game.hangar_view_mode == HangarView::Home;
       },
       false},
      {"outside the home deck the showcase orbits", home, [](const Hud&) { return glm::vec2(900, 400); },
       [](const Flight&, const Hud& hud) { return hud.hangar_dragging; }, true},
      {"the inspect bar explodes the fighter", home, [](const Hud& hud) { return middle(hud.right_inspect_rect(0)); },
       [](const Flight& game, const Hud&) { return game.hangar_showcase->exploded; }, true},
      {"the inspect bar flips the camera", home, [](const Hud& hud) { return middle(hud.right_inspect_rect(1)); },
       [](const Flight& game, const Hud&) { return game.hangar_showcase->camera_preset() == 1; }, true},
      {"the back key goes home", prep, [](const Hud& hud) { return middle(hud.prep_back_rect()); },
       [](const Flight& game, const Hud&) { return game.hangar_view_mode == HangarView::Home; }, true},
      {"a fighter slot selects it", prep, [](const Hud& hud) { return middle(hud.hangar_slot_rect(2)); },
       [](const Flight& game, const Hud&) { return game.selected_fighter == Fighter::Aegis; }, true},
      {"a sector key selects its stage", prep, [](const Hud& hud) { return middle(hud.hangar_stage_rect(0)); },
       [](const Flight& game, const Hud&) { return game.selected_start_stage == 1; }, true},
      {"the locked endless key only clicks", prep, [](const Hud& hud) { return middle(hud.hangar_stage_rect(4)); },
       [](const Flight& game, const Hud&) { return game.selected_start_stage == 2; }, true},
      {"the second key over the saved stage arms a new campaign", prep,
       [](const Hud& hud) { return middle(hud.title_new_run_rect()); },
       [](const Flight& game, const Hud&) { return game.new_run_confirmation && game.mode == GameMode::Ready; }, false},
      {"the second key with another stage resumes the save",
       [](Flight& game) {
         // Stage 1 is selected while the save is at 2, so the second key resumes the save at once.
         // In the case before, both are 2, and the same key only arms a new campaign and waits in
         // Ready for confirmation.
         game.hangar_view_mode = HangarView::Prep;
         game.selected_start_stage = 1;
       },
       [](const Hud& hud) { return middle(hud.title_new_run_rect()); },
       [](const Flight& game, const Hud&) { return game.mode == GameMode::Play && !game.new_run_confirmation; }, false},
      {"the launch key launches", prep, [](const Hud& hud) { return middle(hud.title_cta_rect()); },
       [](const Flight& game, const Hud&) { return game.mode == GameMode::Play; }, false},
      {"the debrief's second key goes to the prep view", debrief,
       [](const Hud& hud) { return middle(hud.title_new_run_rect()); },
       [](const Flight& game, const Hud&) {
         // The press must leave Lost for Ready without launching, unlike the launch key of the
         // same deck, which goes on to Play.
         return game.mode == GameMode::Ready && game.hangar_view_mode == HangarView::Prep;
       },
       false},
      {"the debrief's workshop key", debrief, [](const Hud& hud) { return middle(hud.hangar_workshop_rect()); },
       [](const Flight& game, const Hud&) { return game.workshop_open; }, true},
      {"the debrief's launch key flies again", debrief, [](const Hud& hud) { return middle(hud.title_cta_rect()); },
       [](const Flight& game, const Hud&) { return game.mode == GameMode::Play; }, false},
      {"the debrief's explode key", debrief, [](const Hud& hud) { return middle(hud.hangar_explode_rect()); },
       [](const Flight& game, const Hud&) { return game.hangar_showcase->exploded; }, true},
      {"the open console takes every press", [](Flight& game) { game.mobile_settings_open = true; },
       [](const Hud& hud) { return middle(hud.home_item_rect(0)); },
       [](const Flight& game, const Hud&) { return game.hangar_view_mode == HangarView::Home; }, false},
      {"left of the workshop's edge nothing happens", [](Flight& game) { game.workshop_open = true; },
       [](const Hud&) { return glm::vec2(790, 400); },
       [](const Flight&, const Hud& hud) { return !hud.hangar_dragging; }, false},
      {"right of the workshop the showcase orbits", [](Flight& game) { game.workshop_open = true; },
       [](const Hud&) { return glm::vec2(800, 400); },
       [](const Flight&, const Hud& hud) { return hud.hangar_dragging; }, true},
  };
  expect_presses(cases);
}

// Covers the states outside the hangar: flight, the upgrade draft, the pause deck, the clear
// screen and the tutorial. Each set-up starts a stage or the tutorial first and then moves on to
// the state it needs.
TEST_F(HudPointerTest, FlightPressesCallTheRootAndMarkWhatTheyTake) {
  const auto play = [](Flight& game) { game.start_at_stage(1); };
  // One pending upgrade is enough for the card case to end the draft: installing a card uses it
  // up, and the game is expected back in Play. The cards are rolled before the mode is switched,
  // so the draft opens with its offers in place.
  const auto draft = [](Flight& game) {
    game.start_at_stage(1);
    game.upgrades_pending = 1;
    game.roll_upgrades();
    game.mode = GameMode::Upgrade;
  };
  const auto paused = [](Flight& game) {
    game.start_at_stage(1);
    game.pause_game();
  };
  // Pending upgrades are zeroed before the stage is finished as won, so that no draft is waiting
  // when the clear screen is tested.
  const auto cleared = [](Flight& game) {
    game.start_at_stage(1);
    game.upgrades_pending = 0;
    game.finish(true);
  };
  // Goes on from cleared to the open choice by a direct call, the same state that the skip key
  // case reaches with a press. The continue and hangar keys are tested from here.
  const auto choice_open = [cleared](Flight& game) {
    cleared(game);
    game.skip_clear_dialogue_to_choice();
  };
  // Marks follow the state more than the key. In flight only the gear is marked and other presses
  // go on to steering; in the draft no press is marked, not even one that installs a card; in the
  // pause deck and on the clear screen every press is marked, even at (40, 860), far outside the
  // pause deck's rectangle.
  const std::vector<PressCase> cases = {
      {"in flight the gear opens the console", play, [](const Hud& hud) { return middle(hud.settings_button_rect()); },
       [](const Flight& game, const Hud&) { return game.mobile_settings_open; }, true},
      {"in flight other presses pass on to steering", play, [](const Hud&) { return glm::vec2(720, 450); },
       [](const Flight& game, const Hud&) { return game.mode == GameMode::Play; }, false},
      {"a draft card installs its card, unmarked", draft,
       [](const Hud& hud) { return middle(hud.upgrade_card_rect(0)); },
       [](const Flight& game, const Hud&) { return game.mode == GameMode::Play; }, false},
      {"the gear is not a draft control", draft, [](const Hud& hud) { return middle(hud.settings_button_rect()); },
       [](const Flight& game, const Hud&) { return !game.mobile_settings_open && game.mode == GameMode::Upgrade; },
       false},
      {"the opening draft's reroll area is inert", draft, [](const Hud& hud) { return middle(hud.reroll_key_rect()); },
       [](const Flight& game, const Hud&) { return game.mode == GameMode::Upgrade; }, false},
      {"the resume key resumes", paused, [](const Hud& hud) { return middle(hud.pause_btn_rect(0)); },
       [](const Flight& game, const Hud&) { return game.mode == GameMode::Play; }, true},
      {"the restart key arms", paused, [](const Hud& hud) { return middle(hud.pause_btn_rect(1)); },
       [](const Flight& game, const Hud&) { return game.pause_confirm_action == "restart"; }, true},
      {"the statistics key opens the statistics page", paused,
       [](const Hud& hud) { return middle(hud.pause_util_rect(0)); },
       [](const Flight& game, const Hud&) { return game.mobile_settings_open; }, true},
      {"the settings key opens the console", paused, [](const Hud& hud) { return middle(hud.pause_util_rect(1)); },
       [](const Flight& game, const Hud&) { return game.mobile_settings_open; }, true},
      {"every press in the pause deck is its own", paused, [](const Hud&) { return glm::vec2(40, 860); },
       [](const Flight& game, const Hud&) { return game.mode == GameMode::Pause; }, true},
      {"before the choice a press steps the dialogue", cleared, [](const Hud&) { return glm::vec2(720, 450); },
       [](const Flight& game, const Hud&) { return game.clear_dialogue_step == 0 && !game.clear_choice_ready; }, true},
      {"the skip key goes to the choice", cleared, [](const Hud& hud) { return middle(hud.clear_skip_rect(1440)); },
       [](const Flight& game, const Hud&) { return game.clear_choice_ready; }, true},
      {"with the choice open a press elsewhere does nothing", choice_open,
       [](const Hud&) { return glm::vec2(720, 450); },
       [](const Flight& game, const Hud&) { return game.clear_active && game.clear_choice_ready; }, true},
      {"the hangar choice goes to the debrief", choice_open, [](const Hud& hud) { return middle(hud.clear_hangar_rect()); },
       [](const Flight& game, const Hud&) { return !game.clear_active && game.mode == GameMode::Won; }, true},
      {"the continue choice flies the next stage", choice_open,
       [](const Hud& hud) { return middle(hud.clear_continue_rect()); },
       [](const Flight& game, const Hud&) { return !game.clear_active && game.stage == 2; }, true},
      {"the tutorial's skip pill holds", [](Flight& game) { game.start_tutorial(); },
       [](const Hud& hud) { return middle(hud.tutorial_skip_rect(1440)); },
       [](const Flight& game, const Hud&) { return game.tutorial_skip_mouse_held; }, true},
  };
  expect_presses(cases);
}

// Restarting takes two presses on the same key with nothing pressed in between. Each click sends
// press and release, so the confirmation comes from two separate clicks and not from one long
// hold.
TEST_F(HudPointerTest, ARestartArmedInThePauseDeckIsDisarmedByAPressElsewhere) {
  Flight& game = boot_hangar();
  game.start_at_stage(1);
  game.pause_game();
  const glm::vec2 restart = middle(game.hud->pause_btn_rect(1));
  click(restart);
  // An ASSERT, because the disarm check below would pass without meaning if the first press had
  // armed nothing.
  ASSERT_EQ(game.pause_confirm_action, "restart");
  // The deck starts at (456, 174) in Pause, so this is (476, 194): inside the deck, yet above its
  // first key at y = 390. A press on bare deck is enough to disarm.
  click(game.hud->title_deck_rect().position() + glm::vec2(20, 20));
  EXPECT_EQ(game.pause_confirm_action, "");
  click(restart);
  EXPECT_EQ(game.mode, GameMode::Pause);  // armed again, not restarted
  click(restart);
  EXPECT_EQ(game.mode, GameMode::Play);
}

TEST_F(HudPointerTest, TheOrbitDragFollowsTheMouseOrFingerUntilReleasedOrTheHangarEnds) {
  Flight& game = boot_hangar();
  Hud& hud = *game.hud;
  // (900, 400) lies right of the home deck, where a press starts the orbit. The ASSERT stops the
  // test here if no drag began, since the steps after it depend on one.
  ASSERT_TRUE(hud.handle_pointer(mouse({900, 400}, true)));
  EXPECT_TRUE(hud.handle_pointer(motion({940, 380})));
  // Each motion moves the stored position along, so the next one is measured from the latest point
  // and not from where the press began.
  EXPECT_EQ(hud.hangar_last_mouse, glm::vec2(940, 380));
  hud.handle_pointer(mouse({940, 380}, false));
  EXPECT_FALSE(hud.hangar_dragging);
  EXPECT_FALSE(hud.handle_pointer(motion({980, 380})));  // motion after the release is the root's

  // A finger drives the same drag state as the mouse: Press starts it, Drag moves it and is
  // marked, and Release ends it.
  ASSERT_TRUE(hud.handle_pointer(finger({900, 400}, InputEvent::TouchPhase::Press)));
  EXPECT_TRUE(hud.handle_pointer(finger({930, 410}, InputEvent::TouchPhase::Drag)));
  EXPECT_EQ(hud.hangar_last_mouse, glm::vec2(930, 410));
  hud.handle_pointer(finger({930, 410}, InputEvent::TouchPhase::Release));
  EXPECT_FALSE(hud.hangar_dragging);

  ASSERT_TRUE(hud.handle_pointer(mouse({900, 400}, true)));
  // The stage starts with the button still down, so no release ever reaches the drag. The next
  // motion must come back unmarked, leaving it to the flight, and the drag must be over by then;
  // otherwise it would survive into the next hangar visit.
  game.start_at_stage(1);
  EXPECT_FALSE(hud.handle_pointer(motion({920, 400})));
  EXPECT_FALSE(hud.hangar_dragging);
}

// Mouse and finger share one flag, tutorial_skip_mouse_held, but end the hold differently: the
// mouse by leaving the pill, the finger only by lifting.
TEST_F(HudPointerTest, TheMouseSlidesOffTheSkipPillButAFingerHoldsUntilLifted) {
  Flight& game = boot_hangar();
  game.start_tutorial();
  Hud& hud = *game.hud;
  const glm::vec2 pill = middle(hud.tutorial_skip_rect(1440));
  hud.handle_pointer(mouse(pill, true));
  // In Play the pill spans y = 120 to 154 with its middle at 137, so 200 units down is y = 337,
  // well clear of it.
  hud.handle_pointer(motion(pill + glm::vec2(0, 200)));
  EXPECT_FALSE(game.tutorial_skip_mouse_held);

  hud.handle_pointer(finger(pill, InputEvent::TouchPhase::Press));
  hud.handle_pointer(finger(pill + glm::vec2(0, 200), InputEvent::TouchPhase::Drag));
  EXPECT_TRUE(game.tutorial_skip_mouse_held);
  // The finger lifts far from the pill, and the hold must end all the same; a release tested
  // against the pill's rectangle would leave it held.
  hud.handle_pointer(finger(pill + glm::vec2(0, 200), InputEvent::TouchPhase::Release));
  EXPECT_FALSE(game.tutorial_skip_mouse_held);
}

}  // namespace
