/*
 * Merges, transforms and builds boxes stored as a lowest corner plus a size, by finding a low and
 * a high corner and subtracting them last.
 */
#include "engine/mesh/aabb.h"

#include <algorithm>

namespace engine {

float Aabb::longest_side() const { return std::max({size.x, size.y, size.z}); }

Aabb Aabb::merged(const Aabb& other) const {
  if (other.is_empty()) return *this;
  if (is_empty()) return other;
  const glm::vec3 low = glm::min(position, other.position);
  const glm::vec3 high = glm::max(end(), other.end());
  return {low, high - low};
}

Aabb Aabb::transformed(const glm::mat4& transform) const {
  glm::vec3 corners[8];
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i pick the corner: i = 5 is binary 101, so it adds size.x and size.z
    // but not size.y.
    const glm::vec3 corner = position + size * glm::vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1);
    corners[i] = glm::vec3(transform * glm::vec4(corner, 1.0f));
  }
  return around_points(corners, 8);
}

Aabb Aabb::around_points(const glm::vec3* points, size_t count) {
  if (count == 0) return {};
  glm::vec3 low = points[0], high = points[0];
  for (size_t i = 1; i < count; ++i) {
    low = glm::min(low, points[i]);
    high = glm::max(high, points[i]);
  }
  return {low, high - low};
}

}  // namespace engine
