// ui/corner_strokes.h: the two strokes along the edges at each corner of a rectangle, the
// brackets of the focus frames.
#pragma once

#include "engine/canvas/canvas.h"

namespace ui {

inline void draw_corner_strokes(engine::Canvas& canvas, const engine::Rect2& frame, float arm, engine::Color ink,
                                float width) {
  for (const float sx : {0.0f, 1.0f}) {
    for (const float sy : {0.0f, 1.0f}) {
      const glm::vec2 corner{frame.x + sx * frame.w, frame.y + sy * frame.h};
      const float dx = sx == 0.0f ? arm : -arm;
      const float dy = sy == 0.0f ? arm : -arm;
      canvas.line(corner, {corner.x + dx, corner.y}, ink, width);
      canvas.line(corner, {corner.x, corner.y + dy}, ink, width);
    }
  }
}

}  // namespace ui
