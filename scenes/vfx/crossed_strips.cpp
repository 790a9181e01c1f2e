/*
 * Builds two strips crossed on the z axis by running one lambda twice with the spread and normal
 * axes swapped.
 */
#include "scenes/vfx/crossed_strips.h"

#include <algorithm>

std::shared_ptr<engine::Mesh> crossed_strips_mesh(const CrossedStripsShape& shape) {
  engine::MeshBuilder builder;
  // At least one section, so the fractions below never divide by zero.
  const int sections = std::max(1, shape.sections);
  // `across` is the unit axis the strip spreads along; the normal is the other cross axis.
  const auto strip = [&](glm::vec3 across, glm::vec3 normal) {
    builder.set_normal(normal);
    for (int section = 0; section < sections; ++section) {
      const float a = float(section) / float(sections), b = float(section + 1) / float(sections);
      // Point at a fraction of the length, on side -1 or +1. With half-widths 1 to 0.5 and z -1 to
      // 1, fraction 0.5 gives half-width 0.75 at z 0.
      const auto edge = [&](float fraction, float side) {
        const float half_width = shape.start_half_width + (shape.end_half_width - shape.start_half_width) * fraction;
        const float z = shape.start_z + (shape.end_z - shape.start_z) * fraction;
        return across * (side * half_width) + glm::vec3(0.0f, 0.0f, z);
      };
      const glm::vec3 corners[4] = {edge(a, -1.0f), edge(a, 1.0f), edge(b, 1.0f), edge(b, -1.0f)};
      const glm::vec2 uvs[4] = {{0.0f, a}, {1.0f, a}, {1.0f, b}, {0.0f, b}};
      for (int index : {0, 1, 2, 0, 2, 3}) builder.set_uv(uvs[index]).add_vertex(corners[index]);
    }
  };
  strip({1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
  strip({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
  return builder.build();
}
