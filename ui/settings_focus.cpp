// SettingsMenu: the console's geometry, the rows of each tab and the focus model over them. The
// draw pass and the pad input share these, so the frame always encloses what A would press.
#include <algorithm>

#include "flight/flight.h"
#include "ui/settings_menu.h"
#include "ui/touch_controls.h"

namespace {

using engine::Rect2;

// The rectangle of the statistics page that the focus frame encloses.
Rect2 stats_view_rect(const Flight& game) {
  if (SettingsMenu::_stats_page_count(game) > 1) return {744, 526, 456, 162};  // the module rack
  return {464, 248, 736, 228};                                                 // the whole screen
}

// The sector the flight tab shows as active: the start selector in the hangar, else the stage.
int active_stage(const Flight& game) { return game.mode == GameMode::Ready ? game.selected_start_stage : game.stage; }

}  // namespace

// Maps a row id and column to a rectangle in design units. The column is not checked: pitched rows
// simply continue to the right, and two-key rows take any column but 0 as the second key, so it
// must be in range beforehand. The ids must match those in right_rows_for_tab.
Rect2 SettingsMenu::control_rect(const Flight& game, std::string_view id, int col) {
  const float c = static_cast<float>(col);
  if (id == "difficulty") return {626 + KEY_PITCH * c, 256, 180, 46};
  if (id == "stage") return {624 + SECTOR_PITCH * c, 348, 134, 62};
  if (id == "campaign") return {626 + KEY_PITCH * c, 474, 180, 46};
  if (id == "feedback") return col == 0 ? Rect2{624, 616, 248, 56} : Rect2{936, 616, 248, 56};
  // Tied to the fader's line, from 30 above it to 44 below, so the rectangle moves along when the
  // touch layout places the fader elsewhere.
  if (id == "aim_sens") return {640, SettingsMenu::aim_fader_line(game.mobile_controls) - 30.0f, 488, 74};
  if (id == "reset_hints") return {963, 622, 224, 48};
  if (id == "mobile_aim") return col == 0 ? Rect2{662, 288, 256, 48} : Rect2{928, 288, 256, 48};
  if (id == "mobile_cal") return col == 0 ? Rect2{652, 608, 248, 56} : Rect2{954, 611, 232, 42};
  if (id == "master_vol") return {640, SettingsMenu::VOLUME_FADER_LINE - 30.0f, 488, 74};
  if (id == "audio_mute") return {652, 508, 248, 56};
  if (id == "stats_view") return stats_view_rect(game);
  // An unknown id gives an empty rectangle, which the console takes as "draw no frame".
  return {};
}

// Keys are 102 high and 111 apart, which leaves gaps of 9: tab 2 starts at 258 + 222 = 480.
Rect2 SettingsMenu::tab_rect(int index) { return {260, 258 + 111 * static_cast<float>(index), 144, 102}; }

// Lists each tab's rows from top to bottom with their column counts; the fader rows carry an extra
// true. Every tab must keep at least one row, and every row one column, or the clamps below would
// get an upper bound of -1.
std::vector<SettingsRowRecord> SettingsMenu::right_rows_for_tab(int tab, bool touch) {
  switch (tab) {
    case FLIGHT_TAB: return {{"difficulty", 3}, {"stage", 4}, {"campaign", 3}, {"feedback", 2}};
    case CONTROLS_TAB:
      if (touch) return {{"mobile_aim", 2}, {"aim_sens", 1, true}, {"mobile_cal", 2}};
      return {{"aim_sens", 1, true}, {"reset_hints", 1}};
    case AUDIO_TAB: return {{"master_vol", 1, true}, {"audio_mute", 1}};
    default: return {{"stats_view", 1}};
  }
}

std::vector<SettingsRowRecord> SettingsMenu::right_rows_for_tab(const TouchControls& ui) {
  return right_rows_for_tab(ui.settings_tab, ui.game.mobile_controls);
}

void SettingsMenu::clamp_focus(const Flight& game, SettingsConsoleFocus& focus) {
  const std::vector<SettingsRowRecord> rows = right_rows_for_tab(focus.settings_tab, game.mobile_controls);
  // The row goes first because the column's limit depends on it. Row 3, column 2 on the desktop
  // controls tab becomes row 1, then column 0.
  focus.settings_row = std::clamp(focus.settings_row, 0, static_cast<int>(rows.size()) - 1);
  focus.settings_col = std::clamp(focus.settings_col, 0, rows[size_t(focus.settings_row)].cols - 1);
}

Rect2 SettingsMenu::focused_rect(const Flight& game, SettingsConsoleFocus& focus) {
  // Zone 0 is the tab column; any other value means the rows of the open tab.
  if (focus.settings_zone == 0) return tab_rect(std::clamp(focus.settings_tab, 0, TAB_COUNT - 1));
  clamp_focus(game, focus);
  // The row is copied because the list is a temporary that is gone after this statement; a
  // reference into it would dangle.
  const SettingsRowRecord row =
      right_rows_for_tab(focus.settings_tab, game.mobile_controls)[size_t(focus.settings_row)];
  return control_rect(game, row.id, focus.settings_col);
}

// Gives the difficulty and sector rows the column of the value now in force, whatever column the
// focus had before. Other rows keep their column, limited to their own count.
void SettingsMenu::_sync_col_for_row(const Flight& game, SettingsConsoleFocus& focus) {
  const std::vector<SettingsRowRecord> rows = right_rows_for_tab(focus.settings_tab, game.mobile_controls);
  focus.settings_row = std::clamp(focus.settings_row, 0, static_cast<int>(rows.size()) - 1);
  const SettingsRowRecord& row = rows[size_t(focus.settings_row)];
  if (row.id == "difficulty") {
    focus.settings_col = std::clamp(game.difficulty, 0, 2);
  } else if (row.id == "stage") {
    // Sectors count from 1 and columns from 0. Sector 3 gives column 2, and the tutorial's 0 gives
    // -1, which is clamped to the first key.
    focus.settings_col = std::clamp(active_stage(game) - 1, 0, 3);
  } else {
    focus.settings_col = std::clamp(focus.settings_col, 0, row.cols - 1);
  }
}

void SettingsMenu::switch_tab(const Flight& game, SettingsConsoleFocus& focus, int tab) {
  focus.settings_tab = std::clamp(tab, 0, TAB_COUNT - 1);
  focus.settings_row = 0;
  // Row 0 of the flight tab is the difficulty row, so the focus starts on the current difficulty
  // there.
  focus.settings_col = focus.settings_tab == FLIGHT_TAB ? std::clamp(game.difficulty, 0, 2) : 0;
  focus.settings_stats_page = 0;
  // Dropping the armed action means a confirmation cannot carry over to another tab.
  focus.settings_confirm_action.clear();
}

void SettingsMenu::reset_focus(const Flight& game, SettingsConsoleFocus& focus) {
  // Passing the present tab keeps it open while row, column, page and armed action start afresh.
  switch_tab(game, focus, focus.settings_tab);
  focus.settings_zone = 1;
  focus.settings_kb_nav = false;
}
