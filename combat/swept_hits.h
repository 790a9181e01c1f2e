// combat/swept_hits: the segment tests behind every weapon hit. Weapons sweep: a projectile is
// tested along the segment it covered in one step, never at a point, so a fast shot cannot pass
// through a target between two steps. Pure geometry on the play plane (x–z) and in a target's own
// frame; no game state.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace combat {

// The squared length below which a segment counts as its start point.
inline constexpr float MIN_SEGMENT_LENGTH_SQ = 0.00001f;

// The plane tests below are defined here so that the sweeps over every round take them inline.

// Fraction 0..1 along from→to of the point closest to p on the x–z plane. A segment shorter than
// a hair counts as its start point, so equal end points never divide by zero.
inline float closest_fraction_flat(glm::vec3 from, glm::vec3 to, glm::vec3 p) {
  glm::vec2 a{from.x, from.z};
  glm::vec2 ab = glm::vec2{to.x, to.z} - a;
  float length_sq = glm::dot(ab, ab);
  if (length_sq < MIN_SEGMENT_LENGTH_SQ) return 0.0f;
  return std::clamp(glm::dot(glm::vec2{p.x, p.z} - a, ab) / length_sq, 0.0f, 1.0f);
}

// Distance on the x–z plane between two points.
float distance_flat(glm::vec3 a, glm::vec3 b);

// Distance on the x–z plane from p to the segment from→to.
inline float segment_distance_flat(glm::vec3 from, glm::vec3 to, glm::vec3 p) {
  float t = closest_fraction_flat(from, to, p);
  glm::vec2 closest = glm::vec2{from.x, from.z} + t * glm::vec2{to.x - from.x, to.z - from.z};
  return glm::length(glm::vec2{p.x, p.z} - closest);
}

// Whether the segment from→to passes within `reach` of p on the x–z plane; a box test first keeps
// the common miss cheap. The broad phase of sweeps against many hostiles.
inline bool segment_within_flat(glm::vec3 from, glm::vec3 to, glm::vec3 p, float reach) {
  if (p.x < std::min(from.x, to.x) - reach || p.x > std::max(from.x, to.x) + reach) return false;
  if (p.z < std::min(from.z, to.z) - reach || p.z > std::max(from.z, to.z) + reach) return false;
  return segment_distance_flat(from, to, p) <= reach;
}

// Squared length of the point of the segment a→b closest to the origin (3D). The ellipsoid and
// hazard-rock tests reduce to this after scaling the segment into unit space.
float segment_origin_distance_sq(glm::vec3 a, glm::vec3 b);

// The segment from→to, given in world space, enters the ellipsoid with the given centre and radii
// in the frame described by world_to_local.
bool segment_hits_ellipsoid(const glm::mat4& world_to_local, glm::vec3 centre, glm::vec3 radii, glm::vec3 from,
                            glm::vec3 to);

// Unit vector on the x–z plane from `from` toward `to`; `fallback` when the two coincide, so a
// target exactly on the shooter never yields NaN.
glm::vec3 flat_direction(glm::vec3 from, glm::vec3 to, glm::vec3 fallback);

// v turned about the vertical axis by angle radians; a positive angle turns +z toward +x.
glm::vec3 yaw_rotate(glm::vec3 v, float angle);

// Moves value toward target by at most step, stopping on the target.
float move_toward(float value, float target, float step);

// Shortest signed angle from `from` to `to`, in (−π, π].
float angle_difference(float from, float to);

}  // namespace combat
