/*
 * Flat-plane and swept-segment geometry for combat, free of any stored state. The ellipsoid test
 * scales its shape to a unit sphere at the origin, which leaves one question for the segment
 * distance function: how near does the path pass to the origin?
 */
#include "combat/swept_hits.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/maths.h"

namespace combat {

float distance_flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

float segment_origin_distance_sq(glm::vec3 a, glm::vec3 b) {
  glm::vec3 ab = b - a;
  float length_sq = std::max(glm::dot(ab, ab), MIN_SEGMENT_LENGTH_SQ);
  // For a = (-2, 1, 0) and b = (2, 1, 0), t is 8 / 16 = 0.5 and the squared distance 1. A segment
  // of no length gives t = 0, so a itself is measured.
  float t = std::clamp(-glm::dot(a, ab) / length_sq, 0.0f, 1.0f);
  glm::vec3 closest = a + t * ab;
  return glm::dot(closest, closest);
}

bool segment_hits_ellipsoid(const glm::mat4& world_to_local, glm::vec3 centre, glm::vec3 radii, glm::vec3 from,
                            glm::vec3 to) {
  glm::vec3 a = (glm::vec3(world_to_local * glm::vec4(from, 1.0f)) - centre) / radii;
  glm::vec3 b = (glm::vec3(world_to_local * glm::vec4(to, 1.0f)) - centre) / radii;
  return segment_origin_distance_sq(a, b) < 1.0f;
}

glm::vec3 flat_direction(glm::vec3 from, glm::vec3 to, glm::vec3 fallback) {
  glm::vec3 d{to.x - from.x, 0.0f, to.z - from.z};
  float length_sq = glm::dot(d, d);
  if (length_sq < 1e-12f) return fallback;
  return d / std::sqrt(length_sq);
}

glm::vec3 yaw_rotate(glm::vec3 v, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

float move_toward(float value, float target, float step) {
  if (std::abs(target - value) <= step) return target;
  return value + (target > value ? step : -step);
}

float angle_difference(float from, float to) {
  float d = std::fmod(to - from, engine::TAU_F);
  // Brings the result into (-pi, pi], the shorter way round: from 3.0 to -3.0 gives -6.0, which
  // becomes about 0.28.
  if (d > engine::PI_F) d -= engine::TAU_F;
  if (d <= -engine::PI_F) d += engine::TAU_F;
  return d;
}

}  // namespace combat
