// Leaving the tutorial early: TAB, START on any pad or the pointer on the interface's skip pill,
// held for TUTORIAL_SKIP_HOLD_SEC. The hold counts frame time, so it fills at the same pace on the
// draft screen and in slow motion.
#include <SDL_keycode.h>

#include <algorithm>

#include "flight/flight.h"

namespace {
// A released hold drains this many times faster than it fills.
constexpr double SKIP_DRAIN_RATE = 2.6;
}  // namespace

bool Flight::_is_tutorial_skip_held() const {
  if (tutorial_skip_mouse_held || input_.key_held(SDLK_TAB)) return true;
  const std::vector<engine::PadInfo> pads = input_.connected_pads();
  return std::any_of(pads.begin(), pads.end(), [&](const engine::PadInfo& pad) {
    return input_.pad_button(pad.device, engine::GamepadButton::Start);
  });
}

void Flight::_update_tutorial_skip_hold(double frame_delta) {
  if (!tutorial_mode || (mode != GameMode::Play && mode != GameMode::Upgrade)) {
    tutorial_skip_hold = 0.0;
    tutorial_skip_mouse_held = false;
    return;
  }
  if (_is_tutorial_skip_held()) {
    tutorial_skip_hold = std::min(TUTORIAL_SKIP_HOLD_SEC, tutorial_skip_hold + frame_delta);
    if (tutorial_skip_hold >= TUTORIAL_SKIP_HOLD_SEC) skip_tutorial();
  } else {
    tutorial_skip_hold = std::max(0.0, tutorial_skip_hold - SKIP_DRAIN_RATE * frame_delta);
  }
}

void Flight::skip_tutorial() {
  if (!tutorial_mode) return;
  const bool fly_in = tutorial_from_boot;
  tutorial_mode = false;
  tutorial_from_boot = false;
  tutorial_spotlight.clear();
  tutorial_done = true;
  tutorial_skip_hold = 0.0;
  tutorial_skip_mouse_held = false;
  active_hint_time = 0.0;
  active_hint_age = 0.0;
  active_hint_key.clear();
  hint_done_time = 0.0;
  hint_done_label.clear();
  q_key_pulse = 0.0;
  e_key_pulse = 0.0;
  space_key_pulse = 0.0;
  save_progress_and_hints();
  play_ui_click();
  return_to_main_hangar(fly_in);
}
