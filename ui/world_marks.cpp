/*
 * Stateless helpers for marks over the play area: one projects a world point to design
 * coordinates, the others build rings and brackets around such a point.
 */
#include "ui/world_marks.h"

#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "ui/hud.h"

namespace ui {

std::optional<glm::vec2> project_to_design(const Hud& hud, const Flight& game, glm::vec3 world_point) {
  const engine::CameraNode* camera = game.cam.get();
  // An empty result means no camera; points behind it are not filtered here, so callers must test
  // for that.
  if (!camera) return std::nullopt;
  return hud.screen_to_design(camera->unproject_position(world_point, hud.viewport_size));
}

void draw_segmented_ring(engine::Canvas& canvas, glm::vec2 center, float radius, int count, float phase, float gap,
                         engine::Color colour, float width) {
  const float step = engine::TAU_F / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    // Half a gap on each side centres the gaps on the phase: four segments with gap 0.5 span about
    // 1.07 radians each.
    const float start = phase + step * static_cast<float>(i) + gap * 0.5f;
    canvas.arc(center, radius, start, start + step - gap, 0, colour, width);
  }
}

void draw_corner_brackets(engine::Canvas& canvas, glm::vec2 center, float half, float arm, engine::Color colour,
                          float width) {
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sy : {-1.0f, 1.0f}) {
      const glm::vec2 corner = center + glm::vec2(sx * half, sy * half);
      // Both arms run from the corner back along the edges, toward the other corners.
      canvas.line(corner, corner - glm::vec2(sx * arm, 0.0f), colour, width);
      canvas.line(corner, corner - glm::vec2(0.0f, sy * arm), colour, width);
    }
  }
}

}  // namespace ui
