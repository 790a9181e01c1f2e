// The touch overlay as the host of the four pop-up panels: which one is open, its focus state,
// and that a pad or the keyboard alone always gets the player out of an open panel.
#include <SDL_keycode.h>

#include "tests/flight/flight_fixture.h"
#include "ui/touch_controls.h"

namespace {

using engine::GamepadButton;
using engine::InputEvent;

class PanelHostTest : public FlightTest {
 protected:
  // Boots a game and then marks the prologue as seen and the tutorial as done, so the tests start
  // as a player who is past both.
  Flight& boot_returning(const engine::PlatformFlags& flags = desktop()) {
    Flight& game = boot(flags);
    game.story_prologue_seen = true;
    game.tutorial_done = true;
    return game;
  }
};

TEST_F(PanelHostTest, TheFirstOpenPanelInPriorityOrderIsTheOpenOne) {
  struct Case {
    bool cutscene, archive, workshop, settings;
    OpenPanel open;
  };
  // The rows with several flags set fix the order: cutscene, archive, workshop, settings. With
  // workshop and settings both on, for example, the workshop is the open one.
  const Case cases[] = {
      {false, false, false, false, OpenPanel::None},   {false, false, false, true, OpenPanel::Settings},
      {false, false, true, true, OpenPanel::Workshop}, {false, true, true, true, OpenPanel::Archive},
      {true, true, true, true, OpenPanel::Cutscene},   {true, false, false, true, OpenPanel::Cutscene},
      {false, true, false, false, OpenPanel::Archive},
  };
  Flight& game = boot_returning();
  for (const Case& c : cases) {
    // The one game serves all the rows, so every flag is written each time; one left on from an
    // earlier row could win over the panel under test.
    game.story_cutscene_active = c.cutscene;
    game.archive_open = c.archive;
    game.workshop_open = c.workshop;
    game.mobile_settings_open = c.settings;
    // The four flags are printed as digits in the order of the table, so a failure in the third
    // row reads 0011.
    EXPECT_EQ(game.touch_controls->open_panel(), c.open) << c.cutscene << c.archive << c.workshop << c.settings;
  }
}

TEST_F(PanelHostTest, APadAloneClosesTheSettingsConsoleFromEveryMode) {
  const GameMode modes[] = {GameMode::Ready, GameMode::Play, GameMode::Pause, GameMode::Lost};
  const GamepadButton leave_buttons[] = {GamepadButton::B, GamepadButton::Back, GamepadButton::Start};
  for (const GameMode mode : modes) {
    for (const GamepadButton button : leave_buttons) {
      // Each pair of mode and button boots its own game, 12 in all, so nothing that an earlier
      // button did carries over.
      Flight& game = boot_returning();
      game.mode = mode;
      // BACK opens the console here and is also among the buttons that must close it, so the same
      // button has to work both ways.
      pad(game, GamepadButton::Back);
      ASSERT_TRUE(game.mobile_settings_open) << int(mode);
      pad(game, GamepadButton::A);  // taken by the console, never a dash
      pad(game, button);
      EXPECT_FALSE(game.mobile_settings_open) << int(mode) << " button " << int(button);
      // The closing press must do nothing else: START during play, for example, closes the console
      // without also pausing the flight.
      EXPECT_EQ(game.mode, mode);
    }
  }
}

TEST_F(PanelHostTest, TheArchiveTakesEveryKeyAndLeavesOnItsPadButtonsAndKeys) {
  struct Case {
    const char* name;
    // A pointer to a member lets a row name the flag it opens and later checks; here it is
    // archive_open in each row.
    bool Flight::*flag;
    GamepadButton button;
    int32_t keycode;
  };
  const Case cases[] = {
      {"archive on B", &Flight::archive_open, GamepadButton::B, 0},
      {"archive on BACK", &Flight::archive_open, GamepadButton::Back, 0},
      {"archive on Escape", &Flight::archive_open, GamepadButton::Count, SDLK_ESCAPE},
      {"archive on L", &Flight::archive_open, GamepadButton::Count, SDLK_l},
  };
  for (const Case& c : cases) {
    Flight& game = boot_returning();
    game.*c.flag = true;
    key(game, SDLK_F1);  // the open panel takes every key, also the console's
    EXPECT_FALSE(game.mobile_settings_open) << c.name;
    // The keycode alone decides the device: rows with 0 press the pad button, and the others press
    // the key and leave GamepadButton::Count unused.
    if (c.keycode) {
      key(game, c.keycode);
    } else {
      pad(game, c.button);
    }
    EXPECT_FALSE(game.*c.flag) << c.name;
  }
}

TEST_F(PanelHostTest, OpeningTheConsoleReleasesFingersAndResetsItsFocus) {
  Flight& game = boot_returning();
  TouchControls& host = *game.touch_controls;
  game.difficulty = 2;
  // Fingers, directions and focus fields are first given values other than the expected ones, so a
  // reset that is skipped shows up as a failure.
  host.stick_finger = 3;
  host.aim_finger = 4;
  game.touch_direction = {0.5f, 0.5f};
  game.touch_aim_direction = {-0.3f, 0.2f};
  host.settings_row = 4;
  host.settings_zone = 0;
  host.settings_confirm_action = "clear_save";
  host.settings_stats_page = 2;

  game.open_settings();
  EXPECT_EQ(host.stick_finger, -1);
  EXPECT_EQ(host.aim_finger, -1);
  EXPECT_EQ(game.touch_direction, glm::vec2(0.0f));
  EXPECT_EQ(game.touch_aim_direction, glm::vec2(0.0f));
  EXPECT_EQ(host.settings_tab, 0);
  EXPECT_EQ(host.settings_zone, 1);
  EXPECT_EQ(host.settings_row, 0);
  EXPECT_EQ(host.settings_col, 2);  // the difficulty's column on the flight tab
  EXPECT_EQ(host.settings_confirm_action, "");
  EXPECT_EQ(host.settings_stats_page, 0);

  // Moving with an arrow key turns keyboard navigation on, and closing the console has to turn it
  // off again.
  key(game, SDLK_DOWN);
  EXPECT_TRUE(host.settings_kb_nav);
  game.close_settings();
  EXPECT_FALSE(host.settings_kb_nav);

  // A tab number past the end is brought back to the last tab, so 9 opens tab 3. The column starts
  // at 0 there although the difficulty is still 2, because only the flight tab takes its column
  // from it.
  game.open_settings(9);
  EXPECT_EQ(host.settings_tab, 3);
  EXPECT_EQ(host.settings_col, 0);
  game.close_settings();
  game.open_settings();  // reopens on the last tab
  EXPECT_EQ(host.settings_tab, 3);
}

TEST_F(PanelHostTest, StatisticsToggleOpensSwitchesToAndClosesTheStatisticsTab) {
  Flight& game = boot_returning();
  TouchControls& host = *game.touch_controls;
  game.mode = GameMode::Play;
  // From a closed console the toggle opens it straight on the statistics, tab 3.
  game.toggle_stats_panel();
  EXPECT_TRUE(game.mobile_settings_open);
  EXPECT_EQ(host.settings_tab, 3);
  game.close_settings();

  // With the console open on another tab the toggle switches tabs and does not close. Row, column
  // and the armed new_run are cleared on the way, so a confirmation begun on one tab cannot be
  // completed after the switch.
  game.open_settings(1);
  host.settings_row = 3;
  host.settings_col = 1;
  host.settings_confirm_action = "new_run";
  game.toggle_stats_panel();
  EXPECT_TRUE(game.mobile_settings_open);
  EXPECT_EQ(host.settings_tab, 3);
  EXPECT_EQ(host.settings_row, 0);
  EXPECT_EQ(host.settings_col, 0);
  EXPECT_EQ(host.settings_confirm_action, "");
  // The console now shows the statistics already, so the same call closes it.
  game.toggle_stats_panel();
  EXPECT_FALSE(game.mobile_settings_open);
}

TEST_F(PanelHostTest, LosingFocusReleasesEveryFinger) {
  engine::PlatformFlags touch = desktop();
  touch.touch_preview = true;
  Flight& game = boot_returning(touch);
  game.mode = GameMode::Play;
  game.touch_controls->stick_finger = 1;
  game.touch_direction = {1.0f, 0.0f};
  // Without the release the direction would stay at {1, 0} with no finger tracked any more to set
  // it back.
  game.notify(engine::AppNotice::FocusLost);
  EXPECT_EQ(game.touch_controls->stick_finger, -1);
  EXPECT_EQ(game.touch_direction, glm::vec2(0.0f));
}

}  // namespace
