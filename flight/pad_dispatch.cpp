// Pad button presses by mode and overlay, first match wins. Buttons are named by the Xbox layout.
#include <initializer_list>

#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "ui/touch_controls.h"

namespace {

using engine::GamepadButton;

// Routes one pad press to one action by testing the game's state in a fixed order: open panel, the
// A and Back shortcuts, upgrade draft, clear dialogue, hangar view, pause, play. The order carries
// meaning, because the same button acts differently in different states and an earlier branch
// hides the later ones. The actions called in return statements are void, so a single statement
// both runs the action and ends the dispatch.
bool is_button(GamepadButton button, std::initializer_list<GamepadButton> buttons) {
  for (GamepadButton candidate : buttons) {
    if (button == candidate) return true;
  }
  return false;
}

}  // namespace

void Flight::_handle_joypad_button(const engine::InputEvent& event) {
  // Releases are dropped here, so nothing below can react to a button being let go.
  if (!event.pressed) return;
  const GamepadButton button = event.pad_button;
  const bool in_debrief = mode == GameMode::Won || mode == GameMode::Lost;

  // An open panel takes every button, through its host, in the panels' priority order: a cutscene
  // first, also the one a new campaign plays over a frozen stage in "play".
  if (touch_controls) {
    switch (touch_controls->open_panel()) {
      case OpenPanel::Cutscene: return touch_controls->handle_cutscene_gamepad(button);
      case OpenPanel::Archive: return touch_controls->handle_archive_gamepad(button);
      case OpenPanel::Workshop: return touch_controls->handle_workshop_gamepad(button);
      case OpenPanel::Settings: return touch_controls->handle_settings_gamepad(button, false);
      case OpenPanel::None: break;
    }
  }
  // While clear_active is set, A has to fall through to the clear dialogue below, even if the mode
  // is still Play.
  if (mode == GameMode::Play && !clear_active && button == GamepadButton::A) {
    // A confirms the briefings of steps 0 and 4, which start a drill; at the statistics briefing it
    // would skip the lesson, so there and at every other moment A dashes.
    const bool confirm_briefing =
        tutorial_mode && tutorial_briefing_active && (tutorial_step == 0 || tutorial_step == 4);
    return confirm_briefing ? advance_tutorial_step() : trigger_phase_dash();
  }
  // The two exceptions leave Back without effect during an upgrade draft and a clear dialogue,
  // since both branches below end in a bare return.
  if (mode != GameMode::Upgrade && !clear_active && button == GamepadButton::Back) return open_settings();

  if (mode == GameMode::Upgrade) {
    if (is_button(button, {GamepadButton::DpadLeft, GamepadButton::LeftShoulder, GamepadButton::DpadRight,
                           GamepadButton::RightShoulder})) {
      const int step = is_button(button, {GamepadButton::DpadLeft, GamepadButton::LeftShoulder}) ? -1 : 1;
      // The inner + 3 is needed because % keeps the sign in C++: from 0 a step of -1 gives -1,
      // then 2, so the focus wraps to the last card. From 2 a step of 1 gives 0.
      upgrade_focus_index = ((upgrade_focus_index + step) % 3 + 3) % 3;
      return haptic_feedback(12, 0.14, 0.1);
    }
    if (button == GamepadButton::A) return choose_upgrade(upgrade_focus_index);
    if (button == GamepadButton::Y) return reroll_upgrades();
    return;
  }
  if (clear_active) {
    // Before the choice is ready the d-pad does nothing; the branch still swallows the press at
    // its closing return.
    if (clear_choice_ready && is_button(button, {GamepadButton::DpadLeft, GamepadButton::DpadRight})) {
      clear_choice_focus = button == GamepadButton::DpadLeft ? 0 : 1;
      return play_ui_click();
    }
    if (button == GamepadButton::A) return advance_clear_dialogue();
    if (is_button(button, {GamepadButton::B, GamepadButton::Start})) {
      // B and Start first jump ahead to the choice. Once it is ready they part: B picks the
      // hangar, Start does the same as A.
      if (!clear_choice_ready) return skip_clear_dialogue_to_choice();
      return button == GamepadButton::B ? choose_clear_hangar() : advance_clear_dialogue();
    }
    return;
  }
  // A case that breaks, or a button without a case, goes on to the mode tests below rather than
  // ending here.
  if (in_hangar_view()) {
    switch (button) {
      case GamepadButton::X:
        if (hangar_showcase) hangar_showcase->toggle_exploded();
        return haptic_feedback(16, 0.2, 0.25);
      case GamepadButton::Y: _flip_showcase_preset(); return haptic_feedback(14, 0.16, 0.15);
      case GamepadButton::DpadUp: return _move_hangar_focus_y(-1);
      case GamepadButton::DpadDown: return _move_hangar_focus_y(1);
      case GamepadButton::DpadLeft: return _move_hangar_focus_x(-1);
      case GamepadButton::DpadRight: return _move_hangar_focus_x(1);
      case GamepadButton::LeftShoulder:
      case GamepadButton::RightShoulder:
        // The start stage can be changed only in Ready; in a debrief the shoulder buttons do
        // nothing.
        if (mode != GameMode::Ready) break;
        _step_start_stage(button == GamepadButton::LeftShoulder ? -1 : 1);
        return haptic_feedback(14, 0.16, 0.15);
      case GamepadButton::A: return _activate_hangar_focus();
      case GamepadButton::Start:
        // The debrief test comes first because the hangar view can also be showing after a won or
        // lost stage, where Start must launch the follow-up whatever hangar_view_mode says.
        if (in_debrief) return launch_post_sortie();
        return hangar_view_mode == HangarView::Home ? _activate_hangar_focus() : launch_from_hangar("continue");
      case GamepadButton::B:
        // B steps back one level at a time: debrief to Prep, Prep to Home, and no further.
        if (in_debrief) return return_to_main_hangar(false, HangarView::Prep);
        if (hangar_view_mode == HangarView::Prep) return set_hangar_view_mode(HangarView::Home);
        return;
      default: break;
    }
  }
  if (mode == GameMode::Pause) {
    switch (button) {
      case GamepadButton::Y: return toggle_stats_panel();
      case GamepadButton::DpadUp:
      case GamepadButton::DpadDown:
        _move_pause_focus(button == GamepadButton::DpadUp ? -1 : 1);
        return haptic_feedback(12, 0.14, 0.1);
      case GamepadButton::DpadLeft: _move_pause_focus_sideways(false); return;
      case GamepadButton::DpadRight: _move_pause_focus_sideways(true); return;
      case GamepadButton::A: return _activate_pause_focus();
      case GamepadButton::B:
      case GamepadButton::Start: return resume_game();
      default: return;
    }
  }
  if (mode == GameMode::Play) {
    // In the tutorial START is the skip key, held rather than pressed.
    if (button == GamepadButton::Start && !tutorial_mode) return pause_game();
    if (button == GamepadButton::Y) return toggle_stats_panel();
    // A is absent from this block because the shortcut near the top has already taken it for the
    // dash or the briefing.
    if (is_button(button, {GamepadButton::X, GamepadButton::LeftShoulder})) return switch_weapon();
    if (is_button(button, {GamepadButton::B, GamepadButton::RightShoulder})) return bomb();
  }
}
