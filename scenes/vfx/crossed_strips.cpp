#include "scenes/vfx/crossed_strips.h"

std::shared_ptr<engine::Mesh> crossed_strips_mesh(const CrossedStripsShape& shape) {
  engine::MeshBuilder builder;
  // `across` is the unit axis the strip spreads along; the normal is the other cross axis.
  const auto strip = [&](glm::vec3 across, glm::vec3 normal) {
    const glm::vec3 corners[4] = {
        across * -shape.start_half_width + glm::vec3(0.0f, 0.0f, shape.start_z),
        across * shape.start_half_width + glm::vec3(0.0f, 0.0f, shape.start_z),
        across * shape.end_half_width + glm::vec3(0.0f, 0.0f, shape.end_z),
        across * -shape.end_half_width + glm::vec3(0.0f, 0.0f, shape.end_z),
    };
    const glm::vec2 uvs[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    builder.set_normal(normal);
    for (int index : {0, 1, 2, 0, 2, 3}) builder.set_uv(uvs[index]).add_vertex(corners[index]);
  };
  strip({1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
  strip({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
  return builder.build();
}
