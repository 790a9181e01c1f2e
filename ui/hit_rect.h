// ui/hit_rect: hit tests on design-canvas rectangles. They are half-open, so two controls that
// share an edge never both claim a point on it. And the events that press a control.
#pragma once

#include <glm/vec2.hpp>

#include "engine/canvas/rect2.h"
#include "engine/input/input_event.h"

namespace ui {

// Left and top edges inside, right and bottom edges outside.
inline bool contains(const engine::Rect2& r, glm::vec2 p) {
  return r.x <= p.x && p.x < r.x + r.w && r.y <= p.y && p.y < r.y + r.h;
}

// A press of the left mouse button or of a finger: a tap and a click act alike.
inline bool is_pointer_press(const engine::InputEvent& event) {
  using Type = engine::InputEvent::Type;
  if (event.type == Type::MouseButton) return event.pressed && event.mouse_button == engine::MouseButton::Left;
  return event.type == Type::Touch && event.touch_phase == engine::InputEvent::TouchPhase::Press;
}

// The left mouse button or a finger let go; a cancelled touch lets go too.
inline bool is_pointer_release(const engine::InputEvent& event) {
  using Type = engine::InputEvent::Type;
  using Phase = engine::InputEvent::TouchPhase;
  if (event.type == Type::MouseButton) return !event.pressed && event.mouse_button == engine::MouseButton::Left;
  return event.type == Type::Touch && (event.touch_phase == Phase::Release || event.touch_phase == Phase::Cancel);
}

}  // namespace ui
