// SettingsMenu: mouse and touch on the console. A press on the close key or outside the deck
// closes it; a press on a tab key opens that tab; a press on a control acts on it and takes the
// focus there. Every other press and every drag lands on the open tab's fader, when it is over
// one, and saves the settings: a press at once, a drag at a bounded rate, with the last value
// written when the button or finger is lifted.
#include <algorithm>

#include "engine/app/wall_clock.h"
#include "flight/flight.h"
#include "ui/hit_rect.h"
#include "ui/settings_menu.h"
#include "ui/touch_controls.h"

namespace {

using engine::InputEvent;
using engine::Rect2;

constexpr float KEY_PITCH = SettingsMenu::KEY_PITCH;
constexpr float SECTOR_PITCH = SettingsMenu::SECTOR_PITCH;
constexpr int KEYS_IN_ROW = 3;
constexpr int SECTOR_KEYS = 4;

// Hit rectangles: the drawn controls, a little taller where a finger needs it.
Rect2 difficulty_hit(int i) { return {626 + KEY_PITCH * static_cast<float>(i), 256, 180, 48}; }
Rect2 sector_hit(int i) { return {624 + SECTOR_PITCH * static_cast<float>(i), 348, 134, 64}; }
Rect2 campaign_hit(int i) { return {626 + KEY_PITCH * static_cast<float>(i), 474, 180, 48}; }
constexpr Rect2 CAMERA_SHAKE_HIT{624, 610, 248, 66};
constexpr Rect2 VIBRATION_HIT{936, 610, 248, 66};
constexpr Rect2 RESET_HINTS_HIT{963, 622, 224, 50};
constexpr Rect2 TILT_AIM_HIT{662, 288, 256, 52};
constexpr Rect2 STICK_AIM_HIT{928, 288, 256, 52};
constexpr Rect2 TOUCH_VIBRATION_HIT{652, 600, 248, 68};
constexpr Rect2 CALIBRATE_HIT{954, 611, 232, 48};
constexpr Rect2 MUTE_HIT{652, 500, 248, 68};
// A fader takes the pointer 28 units above and below its line.
Rect2 fader_hit(float line) { return {640, line - 28.0f, 488, 56}; }

bool is_pointer_drag(const Flight& game, const InputEvent& event) {
  if (event.type == InputEvent::Type::Touch) return event.touch_phase == InputEvent::TouchPhase::Drag;
  return event.type == InputEvent::Type::MouseMotion && game.input().mouse_held(engine::MouseButton::Left);
}

void focus_on(TouchControls& ui, int row, int col) {
  ui.settings_zone = 1;
  ui.settings_row = row;
  ui.settings_col = col;
}

// The index of the first of `count` keys whose rectangle holds the point; -1 for none.
template <typename HitRect>
int key_under(glm::vec2 point, int count, HitRect hit) {
  for (int i = 0; i < count; ++i) {
    if (ui::contains(hit(i), point)) return i;
  }
  return -1;
}

// Presses on the flight tab; true when the press is done with.
bool press_flight_tab(TouchControls& ui, glm::vec2 point) {
  Flight& game = ui.game;
  if (const int i = key_under(point, KEYS_IN_ROW, difficulty_hit); i >= 0) {
    focus_on(ui, 0, i);
    ui.settings_confirm_action.clear();
    game.set_difficulty(i);
    SettingsMenu::apply_and_save(ui);
    return true;
  }
  if (const int i = key_under(point, SECTOR_KEYS, sector_hit); i >= 0) {
    focus_on(ui, 1, i);
    ui.settings_confirm_action.clear();
    game.select_start_stage(i + 1);
    if (game.mode != GameMode::Ready) {
      // During a run a sector key leaves it at once for a fresh one at that sector.
      game.close_settings();
      game.start_at_stage(i + 1, false);
    }
    return true;
  }
  if (const int i = key_under(point, KEYS_IN_ROW, campaign_hit); i >= 0) {
    focus_on(ui, 2, i);
    SettingsMenu::_trigger_campaign_action(ui, i);
    return true;
  }
  ui.settings_confirm_action.clear();
  if (ui::contains(CAMERA_SHAKE_HIT, point)) {
    focus_on(ui, 3, 0);
    game.camera_shake_enabled = !game.camera_shake_enabled;
  } else if (ui::contains(VIBRATION_HIT, point)) {
    focus_on(ui, 3, 1);
    game.set_haptics_enabled(!game.haptics_enabled);
  }
  return false;
}

// Presses on the controls tab. The touch devices' keys leave the focus where it was.
void press_controls_tab(TouchControls& ui, glm::vec2 point) {
  Flight& game = ui.game;
  ui.settings_confirm_action.clear();
  if (!game.mobile_controls) {
    if (!ui::contains(RESET_HINTS_HIT, point)) return;
    focus_on(ui, 1, 0);
    game.reset_control_hints();
    return game.play_sound("power");
  }
  if (ui::contains(TILT_AIM_HIT, point)) return game.set_mobile_gyro_aim_enabled(true);
  if (ui::contains(STICK_AIM_HIT, point)) return game.set_mobile_gyro_aim_enabled(false);
  if (ui::contains(TOUCH_VIBRATION_HIT, point)) return game.set_haptics_enabled(!game.haptics_enabled);
  if (ui::contains(CALIBRATE_HIT, point)) game.calibrate_gyro_aim();
}

// Presses on the statistics tab: the page keys wrap around the rack. True when one was hit.
bool press_stats_tab(TouchControls& ui, glm::vec2 point) {
  ui.settings_confirm_action.clear();
  const int pages = SettingsMenu::_stats_page_count(ui.game);
  if (pages < 2) return false;
  int step = 0;
  if (ui::contains(SettingsMenu::PAGE_BEFORE_HIT, point)) step = -1;
  if (ui::contains(SettingsMenu::PAGE_AFTER_HIT, point)) step = 1;
  if (step == 0) return false;
  ui.settings_stats_page = ((ui.settings_stats_page + step) % pages + pages) % pages;
  ui.game.play_ui_click();
  return true;
}

// A press inside the deck; true when it is done with, false when it goes on to the fader.
bool press_console(TouchControls& ui, glm::vec2 point) {
  Flight& game = ui.game;
  if (ui::contains(SettingsMenu::CLOSE_RECT, point) || !ui::contains(SettingsMenu::FRAME, point)) {
    game.close_settings();
    return true;
  }
  for (int tab = 0; tab < SettingsMenu::TAB_COUNT; ++tab) {
    if (!ui::contains(SettingsMenu::tab_rect(tab), point)) continue;
    SettingsMenu::switch_tab(game, ui, tab);
    ui.settings_zone = 1;
    return true;
  }
  switch (ui.settings_tab) {
    case SettingsMenu::FLIGHT_TAB: return press_flight_tab(ui, point);
    case SettingsMenu::CONTROLS_TAB: press_controls_tab(ui, point); return false;
    case SettingsMenu::AUDIO_TAB:
      ui.settings_confirm_action.clear();
      if (ui::contains(MUTE_HIT, point)) {
        focus_on(ui, 1, 0);
        game.audio_muted = !game.audio_muted;
      }
      return false;
    default: return press_stats_tab(ui, point);
  }
}

// The open tab's fader follows the pointer while it is over the fader's hit rectangle.
void move_fader(TouchControls& ui, glm::vec2 point) {
  Flight& game = ui.game;
  const double travel = std::clamp((point.x - SettingsMenu::FADER_TRAVEL_X) / SettingsMenu::FADER_TRAVEL_W, 0.0f, 1.0f);
  if (ui.settings_tab == SettingsMenu::CONTROLS_TAB &&
      ui::contains(fader_hit(SettingsMenu::aim_fader_line(game.mobile_controls)), point)) {
    game.aim_sensitivity = 0.5 + travel;
  }
  if (ui.settings_tab == SettingsMenu::AUDIO_TAB && ui::contains(fader_hit(SettingsMenu::VOLUME_FADER_LINE), point)) {
    game.master_volume = travel;
  }
}

// A drag is heard at once; the profile is written at most every DRAG_SAVE_INTERVAL_MS.
void apply_dragged(TouchControls& ui) {
  if (engine::wall_clock_msec() - ui.settings_last_save_ms >= SettingsMenu::DRAG_SAVE_INTERVAL_MS) {
    return SettingsMenu::apply_and_save(ui);
  }
  ui.game.apply_audio_preferences();
  ui.settings_save_pending = true;
}

}  // namespace

bool SettingsMenu::handle_input(TouchControls& ui, const InputEvent& event) {
  // Lifting the button ends a drag: its last value is written. The release goes on to others.
  if (ui::is_pointer_release(event)) {
    flush_pending_save(ui);
    return false;
  }
  const bool press = ui::is_pointer_press(event);
  if (!press && !is_pointer_drag(ui.game, event)) return false;
  const glm::vec2 point = ui.screen_to_design(event.position);
  ui.settings_kb_nav = false;
  if (press && press_console(ui, point)) return true;
  move_fader(ui, point);
  if (press) {
    apply_and_save(ui);
  } else {
    apply_dragged(ui);
  }
  return true;
}
