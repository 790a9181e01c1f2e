// combat/swept_hits: the segment tests behind every weapon hit. Weapons sweep: a projectile is
// tested along the segment it covered in one step, never at a point, so a fast shot cannot pass
// through a target between two steps. Pure geometry on the play plane (x–z) and in a target's own
// frame; no game state.
#pragma once

#include <glm/glm.hpp>

namespace combat {

// Fraction 0..1 along from→to of the point closest to p on the x–z plane. A segment shorter than
// a hair counts as its start point, so equal end points never divide by zero.
float closest_fraction_flat(glm::vec3 from, glm::vec3 to, glm::vec3 p);

// Distance on the x–z plane between two points.
float distance_flat(glm::vec3 a, glm::vec3 b);

// Distance on the x–z plane from p to the segment from→to.
float segment_distance_flat(glm::vec3 from, glm::vec3 to, glm::vec3 p);

// Whether the segment from→to passes within `reach` of p on the x–z plane; a box test first keeps
// the common miss cheap. The broad phase of sweeps against many hostiles.
bool segment_within_flat(glm::vec3 from, glm::vec3 to, glm::vec3 p, float reach);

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
