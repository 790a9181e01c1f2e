// ui/touch_vectors: the virtual controller's geometry as pure functions of design points, so the
// stick and aim responses can be checked without a window.
#pragma once

#include <glm/vec2.hpp>

namespace ui {

// Floating stick: 80 units of travel give full deflection; under 12 % of it reads as rest.
inline constexpr float STICK_TRAVEL = 80.0f;
inline constexpr float STICK_DEAD_ZONE = 0.12f;
// Fixed aim pad: full strength 100 units out; the inner 18 % is dead; then a gentle curve.
inline constexpr float AIM_PAD_RADIUS = 100.0f;
inline constexpr float AIM_DEAD_ZONE = 0.18f;
inline constexpr float AIM_CURVE = 1.35f;
// A press reaches a button within this distance of its centre, and the aim pad within the other.
inline constexpr float BUTTON_HIT_RADIUS = 58.0f;
inline constexpr float AIM_PAD_REACH = 120.0f;

// Offset of the finger from the stick's origin (design units, +y down) to the move vector
// (x right, y forward, length 0..1).
glm::vec2 stick_vector(glm::vec2 offset);
// Offset of the finger from the aim pad's centre to the aim vector (x right, y forward, length 0..1).
glm::vec2 aim_vector(glm::vec2 offset);

}  // namespace ui
