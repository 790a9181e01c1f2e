// ui/hit_rect: hit tests on design-canvas rectangles. They are half-open, so two controls that
// share an edge never both claim a point on it.
#pragma once

#include <glm/vec2.hpp>

#include "engine/canvas/rect2.h"

namespace ui {

// Left and top edges inside, right and bottom edges outside.
inline bool contains(const engine::Rect2& r, glm::vec2 p) {
  return r.x <= p.x && p.x < r.x + r.w && r.y <= p.y && p.y < r.y + r.h;
}

}  // namespace ui
