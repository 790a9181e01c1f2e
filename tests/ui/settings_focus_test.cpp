/*
 * Drives the console's focus with pad buttons and keys and compares it as tab, zone, row and
 * column, where zone 0 is the tab column and zone 1 the rows inside the open tab. The table cases
 * hand their presses straight to the panel's pad handler, so they cover the movement rules without
 * the game root. The later tests send keys through the game, and some pad buttons too, to check
 * which of them open, close or switch the console. The fixture has already booted a game and
 * opened tab 0 before a test body runs.
 */
#include <initializer_list>
#include <vector>

#include "settings_fixture.h"

namespace {

using engine::GamepadButton;
using B = GamepadButton;

// One walk of the focus: the presses run in order from the state that opening the tab gives, and
// expected is the focus after the last of them.
struct FocusCase {
  const char* name;
  int tab;
  bool touch;
  std::vector<GamepadButton> presses;
  SettingsConsoleTest::Focus expected;
};

class SettingsFocus : public SettingsConsoleTest, public ::testing::WithParamInterface<FocusCase> {};

// Difficulty 1 is the default, so the flight tab starts on column 1.
TEST_P(SettingsFocus, MovesWrapsAndClamps) {
  const FocusCase& c = GetParam();
  game().mobile_controls = c.touch;
  // Opening the tab again replaces the fixture's focus on tab 0, so a case may start on any tab
  // with that tab's own starting row and column.
  game().open_settings(c.tab);
  for (const GamepadButton button : c.presses) ui().handle_settings_gamepad(button);
  EXPECT_EQ(focus(), c.expected);
  EXPECT_TRUE(game().mobile_settings_open);
}

// Example: in left_from_column_0_leaves_for_the_tabs the focus opens on column 1, the first left
// goes to column 0 and the second to zone 0. In rows_wrap_down the focus passes through column 0
// on the sector row and must still come back to column 1 on the difficulty.
INSTANTIATE_TEST_SUITE_P(
    Tabs, SettingsFocus,
    ::testing::Values(
        FocusCase{"opens_on_the_difficulty", 0, false, {}, {0, 1, 0, 1}},
        FocusCase{"rows_wrap_up_and_keep_the_column_in_range", 0, false, {B::DpadUp}, {0, 1, 3, 1}},
        FocusCase{"rows_wrap_down", 0, false, {B::DpadDown, B::DpadDown, B::DpadDown, B::DpadDown}, {0, 1, 0, 1}},
        // The sector row starts on the selected sector (1 in a fresh hangar), the others keep in range.
        FocusCase{"sector_row_syncs", 0, false, {B::DpadDown}, {0, 1, 1, 0}},
        FocusCase{"columns_stop_at_the_last", 0, false, {B::DpadRight, B::DpadRight, B::DpadRight}, {0, 1, 0, 2}},
        FocusCase{"left_from_column_0_leaves_for_the_tabs", 0, false, {B::DpadLeft, B::DpadLeft}, {0, 0, 0, 0}},
        FocusCase{"tab_column_wraps", 0, false, {B::DpadLeft, B::DpadLeft, B::DpadUp}, {3, 0, 0, 0}},
        FocusCase{"tab_column_enters_with_a", 0, false, {B::DpadLeft, B::DpadLeft, B::DpadDown, B::A}, {1, 1, 0, 0}},
        FocusCase{"shoulders_keep_the_zone", 0, false, {B::DpadLeft, B::DpadLeft, B::RightShoulder}, {1, 0, 0, 0}},
        FocusCase{"shoulders_wrap_and_reset", 0, false, {B::DpadDown, B::LeftShoulder}, {3, 1, 0, 0}},
        FocusCase{"right_shoulder_onto_flight_takes_the_difficulty", 3, false, {B::RightShoulder}, {0, 1, 0, 1}},
        // On a fader row left and right move the fader, not the focus.
        FocusCase{"fader_keeps_the_focus", 2, false, {B::DpadLeft, B::DpadRight}, {2, 1, 0, 0}},
        FocusCase{"desktop_controls_wrap", 1, false, {B::DpadDown, B::DpadDown}, {1, 1, 0, 0}},
        FocusCase{"touch_controls_have_three_rows", 1, true, {B::DpadUp, B::DpadRight}, {1, 1, 2, 1}},
        FocusCase{"statistics_is_one_row", 3, false, {B::DpadDown, B::DpadRight}, {3, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsConsoleTest, FocusedRectFollowsTheFocusAndClampsIt) {
  ui().settings_zone = 0;
  ui().settings_tab = 2;
  EXPECT_EQ(SettingsMenu::focused_rect(game(), ui()), SettingsMenu::tab_rect(2));
  // focused_rect also writes the clamped focus back to the panel: row 9, column 5 on the audio tab
  // become row 1, column 0, the last place that tab has.
  ui().settings_zone = 1;
  ui().settings_row = 9;
  ui().settings_col = 5;
  EXPECT_EQ(SettingsMenu::focused_rect(game(), ui()), (engine::Rect2{652, 508, 248, 56}));
  EXPECT_EQ(ui().settings_row, 1);
  EXPECT_EQ(ui().settings_col, 0);

  ui().settings_tab = 0;
  ui().settings_row = 2;
  ui().settings_col = 2;
  EXPECT_EQ(SettingsMenu::focused_rect(game(), ui()), (engine::Rect2{1002, 474, 180, 46}));
  ui().settings_tab = 1;
  ui().settings_row = 0;
  EXPECT_EQ(SettingsMenu::focused_rect(game(), ui()), (engine::Rect2{640, 490, 488, 74}));
  // The same fader is row 0 on desktop and row 1 with touch controls, where the row above it
  // pushes it into another place on the deck.
  game().mobile_controls = true;
  ui().settings_row = 1;
  EXPECT_EQ(SettingsMenu::focused_rect(game(), ui()), (engine::Rect2{640, 438, 488, 74}));
}

// The keys the game root maps close the console; Y and C pass through the statistics first.
TEST_F(SettingsConsoleTest, KeysCloseItAndStatisticsComeFirst) {
  plug_pad();
  for (const int32_t keycode : {SDLK_ESCAPE, SDLK_F1}) {
    // Each key closes the console, so it has to be opened anew for the next one.
    game().open_settings(1);
    key(keycode);
    EXPECT_FALSE(game().mobile_settings_open) << keycode;
  }
  // Starts away from the statistics, so the first Y has a tab to change and the second one finds
  // the statistics open and closes.
  game().open_settings(1);
  pad(B::Y);
  EXPECT_TRUE(game().mobile_settings_open);
  EXPECT_EQ(focus(), (Focus{3, 1, 0, 0}));
  pad(B::Y);
  EXPECT_FALSE(game().mobile_settings_open);
  key(SDLK_c);
  EXPECT_EQ(ui().settings_tab, 3);
  key(SDLK_c);
  EXPECT_FALSE(game().mobile_settings_open);
}

TEST_F(SettingsConsoleTest, PadOpensItFromTheHangarAndMovesWithKeys) {
  plug_pad();
  // The fixture leaves the console open; it must be closed for Back to be seen opening it.
  game().close_settings();
  pad(B::Back);
  ASSERT_TRUE(game().mobile_settings_open);
  EXPECT_FALSE(ui().settings_kb_nav);
  key(SDLK_DOWN);
  EXPECT_TRUE(ui().settings_kb_nav);
  EXPECT_EQ(ui().settings_row, 1);
  key(SDLK_TAB);
  EXPECT_EQ(ui().settings_tab, 1);
  game().close_settings();
  EXPECT_FALSE(ui().settings_kb_nav);
}

TEST_F(SettingsConsoleTest, BDisarmsBeforeItCloses) {
  // With a stored stage, A on the first campaign key arms the action and waits. B then takes back
  // the armed action first and needs a second press to close.
  game().saved_stage = 2;
  ui().settings_row = 2;
  ui().settings_col = 0;
  ui().handle_settings_gamepad(B::A);
  EXPECT_EQ(ui().settings_confirm_action, "new_run");
  ui().handle_settings_gamepad(B::B);
  EXPECT_TRUE(game().mobile_settings_open);
  EXPECT_EQ(ui().settings_confirm_action, "");
  ui().handle_settings_gamepad(B::B);
  EXPECT_FALSE(game().mobile_settings_open);
}

TEST_F(SettingsConsoleTest, DraftKeepsTheConsoleOnYAndC) {
  // During a draft neither Y nor C may switch to the statistics or close the console, while F1
  // still closes it.
  game().mode = GameMode::Upgrade;
  game().open_settings(1);
  ui().handle_settings_gamepad(B::Y);
  key(SDLK_c);
  EXPECT_TRUE(game().mobile_settings_open);
  EXPECT_EQ(ui().settings_tab, 1);
  key(SDLK_F1);
  EXPECT_FALSE(game().mobile_settings_open);
}

}  // namespace
