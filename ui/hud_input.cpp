// Hud: pointer and touch input on the overlay's controls. A press and a touch press act alike; an
// event it handles goes no further, so the game root never steers or aims with it.
#include "flight/flight.h"
#include "ui/hit_rect.h"
#include "ui/hud.h"

namespace {

using engine::InputEvent;

bool is_press(const InputEvent& event) {
  if (event.type == InputEvent::Type::MouseButton)
    return event.pressed && event.mouse_button == engine::MouseButton::Left;
  return event.type == InputEvent::Type::Touch && event.touch_phase == InputEvent::TouchPhase::Press;
}

bool is_release(const InputEvent& event) {
  if (event.type == InputEvent::Type::MouseButton)
    return !event.pressed && event.mouse_button == engine::MouseButton::Left;
  return event.type == InputEvent::Type::Touch &&
         (event.touch_phase == InputEvent::TouchPhase::Release || event.touch_phase == InputEvent::TouchPhase::Cancel);
}

}  // namespace

bool Hud::handle_pointer(const InputEvent& event) {
  // The panels over the overlay take every pointer.
  if (game.story_cutscene_active || game.archive_open || game.mobile_settings_open) {
    game.tutorial_skip_mouse_held = false;
    return false;
  }
  if (is_release(event)) {
    game.tutorial_skip_mouse_held = false;
    return false;
  }
  const float skip_pill_edge = ui::DESIGN_SIZE.x + horizontal_extent();
  if (event.type == InputEvent::Type::MouseMotion && game.tutorial_skip_mouse_held &&
      !ui::contains(tutorial_skip_rect(skip_pill_edge), screen_to_design(event.position))) {
    game.tutorial_skip_mouse_held = false;
  }
  if (!is_press(event)) return false;
  const glm::vec2 point = screen_to_design(event.position);
  const bool skip_pill_shown = game.tutorial_mode && (game.mode == GameMode::Play || game.mode == GameMode::Upgrade);
  if (skip_pill_shown && ui::contains(tutorial_skip_rect(skip_pill_edge), point)) {
    game.tutorial_skip_mouse_held = true;
    return true;
  }
  return false;
}
