// SettingsMenu: pad buttons, and the keys and stick steps the game root turns into them. The
// shoulders switch tabs from anywhere; the d-pad walks the tab column (zone 0) or the open tab's
// rows (zone 1); A presses the focused control; B disarms first and closes second.
#include <algorithm>
#include <cmath>

#include "engine/app/wall_clock.h"
#include "flight/flight.h"
#include "ui/settings_menu.h"
#include "ui/touch_controls.h"

namespace {

using engine::GamepadButton;

// Turns one button at a time into a focus move, a page turn, a settings change or a game action.
// handle_gamepad takes the buttons that work everywhere first, then those of the tab column, and
// only then clamps the focus and looks up the row that the helpers act on. The focus fields belong
// to the TouchControls object itself, which is why it is passed both as host and as focus. Changed
// settings go through apply_and_save, which also resets the bookkeeping of fader drags.
void tick(Flight& game) { game.haptic_feedback(10, 0.12, 0.08); }
void tab_tick(Flight& game) { game.haptic_feedback(12, 0.14, 0.1); }
void press_tick(Flight& game) { game.haptic_feedback(14, 0.16, 0.15); }

// The remainder of a negative number is negative in C++, so count is added before the second one:
// -1 of 4 gives -1, then 3. The count must be above zero.
int wrapped(int value, int count) { return ((value % count) + count) % count; }

// One step over a 0.05 grid; a value the pointer left between steps lands on the grid.
double grid_step(double value, int dir, double low, double high) {
  constexpr double STEP = 0.05;
  // Rounding comes after the step, so an off-grid value moves by a little more or less than 0.05:
  // 0.83 up gives 0.88, which rounds to 0.90. Clamping last holds the ends of the range.
  return std::clamp(std::round((value + STEP * dir) / STEP) * STEP, low, high);
}

void step_tab(TouchControls& ui, int step) {
  SettingsMenu::switch_tab(ui.game, ui, wrapped(ui.settings_tab + step, SettingsMenu::TAB_COUNT));
  tab_tick(ui.game);
}

void enter_rows(TouchControls& ui) {
  ui.settings_zone = 1;
  ui.settings_row = 0;
  // The flight tab's first row holds the three difficulty keys, so the focus starts on the live
  // one; the clamp keeps the value within columns 0 to 2.
  ui.settings_col = ui.settings_tab == SettingsMenu::FLIGHT_TAB ? std::clamp(ui.game.difficulty, 0, 2) : 0;
  SettingsMenu::clamp_focus(ui.game, ui);
  tab_tick(ui.game);
}

void back_to_tabs(TouchControls& ui) {
  ui.settings_zone = 0;
  tab_tick(ui.game);
}

// No range check is made here: both callers test that the page exists before they step.
void page_by(TouchControls& ui, int step) {
  ui.settings_stats_page += step;
  ui.game.play_ui_click();
  tick(ui.game);
}

void move_left(TouchControls& ui, const SettingsRowRecord& row) {
  ui.settings_confirm_action.clear();
  // Past page 0 left turns back a page; on page 0 it falls through to the tests below.
  if (row.id == "stats_view" && ui.settings_stats_page > 0) return page_by(ui, -1);
  // Returning here means left on a fader only lowers it and never leaves for the tab column.
  if (row.slider) return SettingsMenu::_adjust_slider(ui, row.id, -1);
  if (ui.settings_col > 0) {
    --ui.settings_col;
    return tick(ui.game);
  }
  back_to_tabs(ui);
}

void move_right(TouchControls& ui, const SettingsRowRecord& row) {
  ui.settings_confirm_action.clear();
  if (row.id == "stats_view") {
    // Paging by pad stops at the last page: with 3 pages, page 2 fails the test and the press does
    // nothing.
    if (ui.settings_stats_page + 1 < SettingsMenu::_stats_page_count(ui.game)) page_by(ui, 1);
    return;
  }
  if (row.slider) return SettingsMenu::_adjust_slider(ui, row.id, 1);
  if (ui.settings_col < row.cols - 1) {
    ++ui.settings_col;
    tick(ui.game);
  }
}

void move_row(TouchControls& ui, int step, int row_count) {
  ui.settings_row = wrapped(ui.settings_row + step, row_count);
  ui.settings_confirm_action.clear();
  // Rows differ in their number of columns, so the old column can't simply be carried over to the
  // new row.
  SettingsMenu::_sync_col_for_row(ui.game, ui);
  ui.game.play_ui_click();
  tick(ui.game);
}

}  // namespace

void SettingsMenu::handle_gamepad(TouchControls& ui, GamepadButton button) {
  Flight& game = ui.game;
  if (button == GamepadButton::Y) return game.toggle_stats_panel();
  if (button == GamepadButton::Start || button == GamepadButton::Back) return game.close_settings();
  if (button == GamepadButton::B) {
    // While a campaign action is armed, B only cancels it and the console stays open; a second B
    // closes.
    if (ui.settings_confirm_action.empty()) return game.close_settings();
    ui.settings_confirm_action.clear();
    return tick(game);
  }
  if (button == GamepadButton::LeftShoulder || button == GamepadButton::RightShoulder) {
    step_tab(ui, button == GamepadButton::LeftShoulder ? -1 : 1);
    return game.play_ui_click();
  }
  if (ui.settings_zone == 0) {
    if (button == GamepadButton::DpadUp || button == GamepadButton::DpadDown) {
      return step_tab(ui, button == GamepadButton::DpadUp ? -1 : 1);
    }
    if (button == GamepadButton::DpadRight || button == GamepadButton::A) enter_rows(ui);
    return;
  }
  // The row is used as an unchecked index just below, and the rows differ by tab and platform, so
  // the focus is brought into range first.
  clamp_focus(game, ui);
  const std::vector<SettingsRowRecord> rows = right_rows_for_tab(ui);
  const SettingsRowRecord row = rows[size_t(ui.settings_row)];
  switch (button) {
    case GamepadButton::DpadUp: return move_row(ui, -1, static_cast<int>(rows.size()));
    case GamepadButton::DpadDown: return move_row(ui, 1, static_cast<int>(rows.size()));
    case GamepadButton::DpadLeft: return move_left(ui, row);
    case GamepadButton::DpadRight: return move_right(ui, row);
    case GamepadButton::A: return _activate_focused_control(ui, row.id);
    default: return;
  }
}

void SettingsMenu::_adjust_slider(TouchControls& ui, std::string_view row_id, int dir) {
  Flight& game = ui.game;
  if (row_id == "aim_sens") game.aim_sensitivity = grid_step(game.aim_sensitivity, dir, 0.5, 1.5);
  if (row_id == "master_vol") game.master_volume = grid_step(game.master_volume, dir, 0.0, 1.0);
  tick(game);
  // Each step is saved at once, unlike a pointer drag, whose writes are spaced out.
  apply_and_save(ui);
}

void SettingsMenu::_activate_focused_control(TouchControls& ui, std::string_view row_id) {
  Flight& game = ui.game;
  const int col = ui.settings_col;
  // The campaign row must leave before the disarming line below, since its second press relies on
  // the action still being armed.
  if (row_id == "campaign") return _trigger_campaign_action(ui, col);
  if (ui.settings_tab == FLIGHT_TAB) ui.settings_confirm_action.clear();
  const bool in_hangar = game.mode == GameMode::Ready;
  if (row_id == "difficulty") {
    game.set_difficulty(col);
    press_tick(game);
  } else if (row_id == "stage") {
    press_tick(game);
    // Columns count from 0 and stages from 1, so the first key selects stage 1.
    game.select_start_stage(col + 1);
    if (!in_hangar) {
      // During a run a sector key leaves it at once for a fresh one at that sector.
      game.close_settings();
      return game.start_at_stage(col + 1, false);
    }
  } else if (row_id == "feedback") {
    if (col == 0) {
      game.camera_shake_enabled = !game.camera_shake_enabled;
    } else {
      game.set_haptics_enabled(!game.haptics_enabled);
    }
    press_tick(game);
  } else if (row_id == "reset_hints") {
    game.reset_control_hints();
    game.play_sound("power");
    press_tick(game);
  } else if (row_id == "mobile_aim") {
    // The two keys set a state instead of toggling it: column 0 turns gyro aim on, the other turns
    // it off, and repeating a press asks for the same state.
    game.set_mobile_gyro_aim_enabled(col == 0);
  } else if (row_id == "mobile_cal") {
    if (col == 0) {
      game.set_haptics_enabled(!game.haptics_enabled);
    } else {
      game.calibrate_gyro_aim();
    }
  } else if (row_id == "audio_mute") {
    game.audio_muted = !game.audio_muted;
    press_tick(game);
  } else {
    return;  // faders and the statistics page act on left and right only
  }
  apply_and_save(ui);
}

// Shared by pad and pointer. Actions that would discard progress take two presses: the first
// stores the action's name, the second finds it and runs it. One string holds that name, so arming
// one action replaces the other.
void SettingsMenu::_trigger_campaign_action(TouchControls& ui, int col) {
  Flight& game = ui.game;
  const bool in_hangar = game.mode == GameMode::Ready;
  const bool has_save = game.saved_stage > 0;
  std::string& armed = ui.settings_confirm_action;
  const auto arm = [&](const char* action) {
    armed = action;
    game.haptic_feedback(14, 0.2, 0.14);
  };
  switch (col) {
    case 0:
      // In the hangar with no save there is nothing to lose and the campaign starts on the first
      // press. With saved_stage at 3, or during a run, the first press only arms.
      if (armed != "new_run" && (has_save || !in_hangar)) return arm("new_run");
      armed.clear();
      return game.start_new_campaign_overwrite();
    case 1:
      armed.clear();
      if (!in_hangar) return game.restart_current_stage();
      game.close_settings();
      return game.launch_from_hangar("stage");
    case 2:
      // The third key depends on the mode: in a run it returns to the hangar at once, in the
      // hangar it clears the save after a confirming press.
      if (!in_hangar) {
        armed.clear();
        return game.return_to_main_hangar();
      }
      if (!has_save) return;
      if (armed != "clear_save") return arm("clear_save");
      armed.clear();
      return game.clear_saved_campaign();
    default: return;
  }
}

void SettingsMenu::apply_and_save(TouchControls& ui) {
  ui.game.apply_audio_preferences();
  ui.game.save_settings();
  ui.settings_save_pending = false;
  // The stamp restarts the interval that drag writes are measured from, so any save, not just a
  // drag's, delays the next drag write.
  ui.settings_last_save_ms = engine::wall_clock_msec();
}

void SettingsMenu::flush_pending_save(TouchControls& ui) {
  if (ui.settings_save_pending) apply_and_save(ui);
}
