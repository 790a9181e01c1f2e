// Discrete input: the early pad stage, then keys and mouse by mode and overlay. Each key table
// below runs in a fixed order and the first row that matches ends the event.
#include <SDL_keycode.h>

#include <cmath>
#include <initializer_list>

#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "ui/hud.h"
#include "ui/touch_controls.h"

namespace {

using engine::GamepadButton;
using engine::InputEvent;

// The trigger must pass the upper mark to dash and fall below the lower one before it dashes again.
constexpr float DEVICE_AXIS_THRESHOLD = 0.28f;
constexpr float TRIGGER_DASH_PULL = 0.45f;
constexpr float TRIGGER_DASH_RELEASE = 0.22f;
// A smaller mouse drift is hand tremor, not a switch away from the pad.
constexpr float DEVICE_MOTION_SQUARED = 144.0f;

bool is_key(const InputEvent& event, std::initializer_list<int32_t> keys) {
  for (int32_t key : keys) {
    if (event.keycode == key) return true;
  }
  return false;
}

bool is_modifier_key(int32_t keycode) {
  switch (keycode) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_CAPSLOCK: return true;
    default: return false;
  }
}

bool is_up(const InputEvent& e) { return is_key(e, {SDLK_UP, SDLK_w}); }
bool is_down(const InputEvent& e) { return is_key(e, {SDLK_DOWN, SDLK_s}); }
bool is_left(const InputEvent& e) { return is_key(e, {SDLK_LEFT, SDLK_a}); }
bool is_right(const InputEvent& e) { return is_key(e, {SDLK_RIGHT, SDLK_d}); }
bool is_any_enter(const InputEvent& e) { return is_key(e, {SDLK_RETURN, SDLK_KP_ENTER}); }

// Keys (modifiers aside), mouse presses and long mouse moves make keyboard and mouse the live input.
void note_keyboard_or_mouse(Flight& game, const InputEvent& event) {
  using Type = InputEvent::Type;
  const bool key_press = event.type == Type::Key && event.pressed && !is_modifier_key(event.keycode);
  if (key_press || (event.type == Type::MouseButton && event.pressed)) game.set_gamepad_active(false);
  if (event.type == Type::MouseMotion) {
    const glm::vec2 moved = event.relative;
    if (moved.x * moved.x + moved.y * moved.y > DEVICE_MOTION_SQUARED) game.set_gamepad_active(false);
  }
}

void on_focus_lost(Flight& game) {
  // Directly, not through close_settings: a pending console confirmation and the tutorial's
  // statistics lesson stay as they were. A fader value a drag left unsaved is written.
  if (game.touch_controls) SettingsMenu::flush_pending_save(*game.touch_controls);
  game.mobile_settings_open = false;
  if (game.touch_controls) game.touch_controls->reset_touches();
  // On a phone a stage left in the background waits paused; a desktop keeps running.
  if (game.mobile_controls && game.mode == GameMode::Play) game.mode = GameMode::Pause;
}

void handle_pad_axis(Flight& game, const InputEvent& event) {
  if (std::fabs(event.axis_value) > DEVICE_AXIS_THRESHOLD) game.set_gamepad_active(true, event.device);
  if (event.pad_axis != engine::GamepadAxis::TriggerRight) return;
  if (event.axis_value > TRIGGER_DASH_PULL && !game._rt_dash_latch) {
    game._rt_dash_latch = true;
    if (game.mode == GameMode::Play && !game.clear_active && !game.mobile_settings_open &&
        !game.story_cutscene_active) {
      game.trigger_phase_dash();
    }
  } else if (event.axis_value < TRIGGER_DASH_RELEASE) {
    game._rt_dash_latch = false;
  }
}

// Keys and mouse: one first-match table by mode and overlay.
void handle_key_or_mouse(Flight& game, const InputEvent& event) {
  using Type = InputEvent::Type;
  const bool key_press = event.type == Type::Key && event.pressed;
  // The touch overlay has handed every key to the open panel already.
  if (game.story_cutscene_active || game.archive_open || game.workshop_open) return;
  const bool fresh_press = key_press && !event.echo;
  const bool hangar = game.in_hangar_view();
  const auto pressed = [&](std::initializer_list<int32_t> keys) { return fresh_press && is_key(event, keys); };

  if (hangar && !game.clear_active && !game.mobile_settings_open) {
    if (pressed({SDLK_l})) return game.open_archive();
    if (pressed({SDLK_u})) return game.open_workshop();
  }
  if (pressed({SDLK_F1})) return game.mobile_settings_open ? game.close_settings() : game.open_settings();
  if (!game.clear_active && game.mode != GameMode::Upgrade && pressed({SDLK_c})) return game.toggle_stats_panel();

  if (game.mobile_settings_open) {
    // The console keeps every event; keys drive it like a pad, marked as keyboard navigation.
    if (key_press && event.keycode == SDLK_ESCAPE) return game.close_settings();
    if (!fresh_press || !game.touch_controls) return;
    const auto console = [&](GamepadButton button) { game.touch_controls->handle_settings_gamepad(button, true); };
    if (is_up(event)) return console(GamepadButton::DpadUp);
    if (is_down(event)) return console(GamepadButton::DpadDown);
    if (is_left(event)) return console(GamepadButton::DpadLeft);
    if (is_right(event)) return console(GamepadButton::DpadRight);
    if (is_any_enter(event) || event.keycode == SDLK_SPACE) return console(GamepadButton::A);
    if (event.keycode == SDLK_TAB) return console(GamepadButton::RightShoulder);
    return;
  }

  if (event.type == Type::MouseMotion) {
    game.aim_position = game.mouse_world_target(event.position);
    return;
  }
  if (!fresh_press) return;

  if (game.mode == GameMode::Play && !game.clear_active && pressed({SDLK_SPACE, SDLK_LSHIFT, SDLK_RSHIFT})) {
    return game.trigger_phase_dash();
  }
  if (game.mode == GameMode::Ready && game.saved_stage > 0 && pressed({SDLK_n})) return game.request_new_run();
  if (hangar) {
    if (pressed({SDLK_1, SDLK_2, SDLK_3})) return game.select_fighter(fighter_at(event.keycode - SDLK_1), true);
    if (pressed({SDLK_x})) {
      if (game.hangar_showcase) game.hangar_showcase->toggle_exploded();
      return;
    }
    if (pressed({SDLK_TAB})) {
      game._flip_showcase_preset();
      return;
    }
    if (pressed({SDLK_r})) {
      game._replay_showcase_fly_in();
      return game.play_ui_click();
    }
  }
  if (game.mode == GameMode::Ready && game.hangar_view_mode == HangarView::Home) {
    if (is_up(event)) return game._move_hangar_focus_y(-1);
    if (is_down(event)) return game._move_hangar_focus_y(1);
  }
  if (game.mode == GameMode::Ready && pressed({SDLK_F2})) return game.launch_from_hangar("tutorial");
  if (game.mode == GameMode::Ready && pressed({SDLK_F3})) return game.launch_from_hangar("short");
  if (game.mode == GameMode::Upgrade) {
    if (pressed({SDLK_r})) return game.reroll_upgrades();
    if (pressed({SDLK_1, SDLK_2, SDLK_3})) return game.choose_upgrade(event.keycode - SDLK_1);
    return;
  }
  if (game.mode == GameMode::Play && game.tutorial_mode && is_any_enter(event)) return game.advance_tutorial_step();
  if (game.mode == GameMode::Pause) {
    if (is_up(event)) return game._move_pause_focus(-1);
    if (is_down(event)) return game._move_pause_focus(1);
    if (is_left(event) && game._move_pause_focus_sideways(false)) return;
    if (is_right(event) && game._move_pause_focus_sideways(true)) return;
    if (is_any_enter(event)) return game._activate_pause_focus();
    if (event.keycode == SDLK_ESCAPE) return game.resume_game();
  }
  if (game.clear_active) {
    if (event.keycode == SDLK_TAB) return game.skip_clear_dialogue_to_choice();
    if (game.clear_choice_ready && (is_left(event) || is_right(event))) {
      game.clear_choice_focus = is_left(event) ? 0 : 1;
      return game.play_ui_click();
    }
    if (is_any_enter(event) || event.keycode == SDLK_SPACE) return game.advance_clear_dialogue();
    if (event.keycode == SDLK_ESCAPE)
      return game.clear_choice_ready ? game.choose_clear_hangar() : game.skip_clear_dialogue_to_choice();
    return;
  }
  // Only the main Enter continues or launches: the keypad's is too easy to hit by accident.
  if (event.keycode == SDLK_RETURN) {
    if (game.mode == GameMode::Won || game.mode == GameMode::Lost) return game.launch_post_sortie();
    if (game.mode == GameMode::Ready) {
      return game.hangar_view_mode == HangarView::Home ? game._activate_hangar_focus()
                                                       : game.launch_from_hangar("continue");
    }
  }
  if (event.keycode == SDLK_ESCAPE) {
    if (game.mode == GameMode::Play) return game.pause_game();
    if (game.mode == GameMode::Ready && game.hangar_view_mode == HangarView::Prep)
      return game.set_hangar_view_mode(HangarView::Home);
    if (game.mode == GameMode::Won || game.mode == GameMode::Lost)
      return game.return_to_main_hangar(false, HangarView::Prep);
  }
  if (game.mode == GameMode::Play && event.keycode == SDLK_q) return game.switch_weapon();
  if (game.mode == GameMode::Play && event.keycode == SDLK_e) return game.bomb();
}

}  // namespace

void Flight::handle_input(const InputEvent& event) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::GamepadAdded:
    case Type::GamepadRemoved: _on_joy_connection_changed(event.device, event.type == Type::GamepadAdded); return;
    case Type::GamepadButton:
      // Pad buttons stop here: the overlays never see them.
      set_gamepad_active(true, event.device);
      _handle_joypad_button(event);
      return;
    case Type::GamepadAxis: handle_pad_axis(*this, event); return;
    case Type::Key:
    case Type::MouseButton:
    case Type::MouseMotion:
    case Type::Touch:
      // Before any overlay takes the event: a click on a panel also hands the prompts back.
      note_keyboard_or_mouse(*this, event);
      // The touch overlay (with the panels it hosts) comes first, then the HUD's controls; what
      // either handles goes no further.
      if (touch_controls && touch_controls->handle_input(event)) return;
      if (event.type != Type::Key && hud && hud->handle_pointer(event)) return;
      if (event.type != Type::Touch) handle_key_or_mouse(*this, event);
      return;
    case Type::Tilt: return;
  }
}

void Flight::notify(engine::AppNotice notice) {
  if (notice == engine::AppNotice::FocusLost || notice == engine::AppNotice::Paused) on_focus_lost(*this);
}

void Flight::_move_pause_focus(int step) {
  constexpr int pause_items = 5;
  pause_focus_idx = ((pause_focus_idx + step) % pause_items + pause_items) % pause_items;
  pause_confirm_action.clear();
  play_ui_click();
}

bool Flight::_move_pause_focus_sideways(bool right) {
  // Only the statistics (3) and settings (4) items sit side by side.
  const int from = right ? 3 : 4;
  if (pause_focus_idx != from) return false;
  pause_focus_idx = right ? 4 : 3;
  play_ui_click();
  return true;
}
