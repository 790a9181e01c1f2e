// Leaving the tutorial early: TAB, START on any pad or the pointer on the interface's skip pill,
// held for TUTORIAL_SKIP_HOLD_SEC. The hold counts frame time, so it fills at the same pace on the
// draft screen and in slow motion.
#include <SDL_keycode.h>

#include <algorithm>

#include "flight/flight.h"

namespace {
// A released hold drains this many times faster than it fills.
constexpr double SKIP_DRAIN_RATE = 2.6;

bool is_tutorial_skip_held(const Flight& game) {
  const engine::Input& input = game.input();
  if (game.tutorial_skip_mouse_held || input.key_held(SDLK_TAB)) return true;
  const std::vector<engine::PadInfo> pads = input.connected_pads();
  return std::any_of(pads.begin(), pads.end(), [&](const engine::PadInfo& pad) {
    return input.pad_button(pad.device, engine::GamepadButton::Start);
  });
}

void skip_tutorial(Flight& game) {
  if (!game.tutorial_mode) return;
  game.tutorial_done = true;
  game.save_progress_and_hints();
  game.play_ui_click();
  // The way back ends the tutorial with the reset every way out shares.
  game.return_to_main_hangar(game.tutorial_from_boot);
}
}  // namespace

void Flight::_update_tutorial_skip_hold(double frame_delta) {
  if (!tutorial_mode || (mode != GameMode::Play && mode != GameMode::Upgrade)) {
    tutorial_skip_hold = 0.0;
    tutorial_skip_mouse_held = false;
    return;
  }
  if (is_tutorial_skip_held(*this)) {
    tutorial_skip_hold = std::min(TUTORIAL_SKIP_HOLD_SEC, tutorial_skip_hold + frame_delta);
    if (tutorial_skip_hold >= TUTORIAL_SKIP_HOLD_SEC) skip_tutorial(*this);
  } else {
    tutorial_skip_hold = std::max(0.0, tutorial_skip_hold - SKIP_DRAIN_RATE * frame_delta);
  }
}
