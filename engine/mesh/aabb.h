// engine/mesh: axis-aligned boxes, the bounds of meshes and node trees.
#pragma once

#include <glm/glm.hpp>

namespace engine {

// A box from `position` (its lowest corner) spanning `size`. The empty box has size zero at the
// origin; merging into an empty box takes the other box whole.
struct Aabb {
  glm::vec3 position{0.0f};
  glm::vec3 size{0.0f};

  glm::vec3 end() const { return position + size; }
  glm::vec3 center() const { return position + size * 0.5f; }
  float longest_side() const;
  bool is_empty() const { return glm::length(size) == 0.0f; }

  // The smallest box holding both; an empty box on either side is ignored.
  Aabb merged(const Aabb& other) const;
  // The axis-aligned box around this box carried by `transform`.
  Aabb transformed(const glm::mat4& transform) const;
  static Aabb around_points(const glm::vec3* points, size_t count);
};

}  // namespace engine
