/*
 * Each mapping is recomputed from window_size through scale() and offset(), so to_design and
 * to_window undo each other while the window has area.
 */
#include "ui/design_canvas.h"

#include <algorithm>

namespace ui {

float DesignCanvas::scale() const {
  if (!has_area()) return 0.0f;
  return std::min(window_size.x / DESIGN_SIZE.x, window_size.y / DESIGN_SIZE.y);
}

glm::vec2 DesignCanvas::offset() const { return (window_size - DESIGN_SIZE * scale()) * 0.5f; }

glm::vec2 DesignCanvas::to_design(glm::vec2 window_point) const {
  const float s = scale();
  if (s <= 0.0f) return window_point;
  return (window_point - offset()) / s;
}

glm::vec2 DesignCanvas::to_window(glm::vec2 design_point) const { return offset() + design_point * scale(); }

float DesignCanvas::overflow_x() const {
  const float s = scale();
  if (s <= 0.0f) return 0.0f;
  // A 1920 x 900 window has scale 1 and shows (1920 - 1440) / 2 = 240 units per side.
  return std::max(0.0f, (window_size.x / s - DESIGN_SIZE.x) * 0.5f);
}

}  // namespace ui
