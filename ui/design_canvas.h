// ui/design_canvas: the 1440 x 900 design canvas that every overlay screen is laid out on,
// scaled uniformly into the window and centred. Shared by the HUD and the touch overlay, which
// differ only in whether they reach past the canvas sideways (see overflow_x).
#pragma once

#include <glm/vec2.hpp>

namespace ui {

inline constexpr glm::vec2 DESIGN_SIZE{1440.0f, 900.0f};

// One window size (the visible viewport, in window pixels) and the mapping it implies. Nothing
// is cached between frames: build one from the current size whenever it is needed.
struct DesignCanvas {
  glm::vec2 window_size{DESIGN_SIZE};

  // A minimised window has no area: callers draw nothing rather than scale by zero.
  bool has_area() const { return window_size.x > 0.0f && window_size.y > 0.0f; }
  // min(width / 1440, height / 900); 0 for a window without area.
  float scale() const;
  // Window position of the design origin; one component is always 0.
  glm::vec2 offset() const;
  // Window pixels to design units. With no area the point is returned unchanged.
  glm::vec2 to_design(glm::vec2 window_point) const;
  // Design units to window pixels (the draw pass's canvas transform).
  glm::vec2 to_window(glm::vec2 design_point) const;
  // The design width the window shows beyond the canvas on each side; never negative.
  float overflow_x() const;
};

}  // namespace ui
