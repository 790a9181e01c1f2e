// combat/enemy_frame: a hostile's own frame, built from its record's placement, and the hit shape
// that the body test uses in it.
#pragma once

#include <glm/glm.hpp>

#include "combat/combat_records.h"

// Local → world for the hostile's root: translate · yaw · roll · scale (pitch is never used).
glm::mat4 enemy_local_to_world(const EnemyRecord& enemy);
glm::mat4 enemy_world_to_local(const EnemyRecord& enemy);
// A point given in the hostile's own frame (a turret offset, a pod offset) in world space.
glm::vec3 enemy_point_to_world(const EnemyRecord& enemy, glm::vec3 local);

// On the x–z plane, a weapon segment passing closer than these to a live turret, a live shield pod
// or a boss's centre hits it: the damage entry tests them and the reach below covers them.
inline constexpr float TURRET_CATCH_RADIUS = 2.2f;
inline constexpr float POD_CATCH_RADIUS = 2.05f;
inline constexpr float BOSS_BODY_RADIUS = 4.5f;

// `visual_scale_now` is the visual's current scale: the touch-device enlargement of far hostiles
// grows the shape by its ratio to the scale the visual was built with. The shape is kept in the
// record and rebuilt only when the placement or that scale has changed.
const EnemyHitShape& enemy_hit_shape(const EnemyRecord& enemy, glm::vec3 visual_scale_now);

// A circle on the x–z plane, around the hostile's position, outside which no weapon segment can
// touch it, turrets and pods included. The bullet update's broad phase rejects with it.
float enemy_hit_reach(const EnemyRecord& enemy, glm::vec3 visual_scale_now);
