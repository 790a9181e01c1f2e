/*
 * Turns a hostile's position, yaw, roll and scale into matrices in both directions, and derives
 * from them the shape and the reach used for hits. The inverse is composed by hand in the reverse
 * order, so the two matrix functions must change together. The shape is cached inside the record,
 * even through a const reference, and the reach of an ordinary hostile is read from that cache.
 */
#include "combat/enemy_frame.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace {
const glm::vec3 HIT_PADDING{0.45f, 0.9f, 0.45f};
constexpr float MIN_VERTICAL_RADIUS = 1.2f;
}  // namespace

glm::mat4 enemy_local_to_world(const EnemyRecord& enemy) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), enemy.position);
  m = glm::rotate(m, float(enemy.yaw), glm::vec3{0.0f, 1.0f, 0.0f});
  m = glm::rotate(m, float(enemy.roll), glm::vec3{0.0f, 0.0f, 1.0f});
  return glm::scale(m, glm::vec3(float(enemy.scale)));
}

glm::mat4 enemy_world_to_local(const EnemyRecord& enemy) {
  // The floor keeps a scale of zero from dividing by zero.
  float inverse_scale = 1.0f / std::max(float(enemy.scale), 1e-4f);
  glm::mat4 m = glm::scale(glm::mat4(1.0f), glm::vec3(inverse_scale));
  m = glm::rotate(m, -float(enemy.roll), glm::vec3{0.0f, 0.0f, 1.0f});
  m = glm::rotate(m, -float(enemy.yaw), glm::vec3{0.0f, 1.0f, 0.0f});
  return glm::translate(m, -enemy.position);
}

glm::vec3 enemy_point_to_world(const EnemyRecord& enemy, glm::vec3 local) {
  return glm::vec3(enemy_local_to_world(enemy) * glm::vec4(local, 1.0f));
}

const EnemyHitShape& enemy_hit_shape(const EnemyRecord& enemy, glm::vec3 visual_scale_now) {
  EnemyHitShape& shape = enemy.hit_shape;
  if (shape.built && shape.built_position == enemy.position && shape.built_yaw == enemy.yaw &&
      shape.built_roll == enemy.roll && shape.built_scale == enemy.scale &&
      shape.built_visual_scale == visual_scale_now)
    return shape;
  glm::vec3 ratio = visual_scale_now / glm::max(enemy.visual_scale, glm::vec3(1e-4f));
  shape.world_to_local = enemy_world_to_local(enemy);
  shape.centre = enemy.hit_bounds.center() * ratio;
  // Padding is added in local units, so it grows with the hostile's scale.
  shape.radii = 0.5f * enemy.hit_bounds.size * ratio + HIT_PADDING;
  shape.radii.y = std::max(shape.radii.y, MIN_VERTICAL_RADIUS);
  float largest = std::max({shape.radii.x, shape.radii.y, shape.radii.z});
  // Rotation keeps lengths, so this bounds the shape at any yaw or roll: a centre 0.5 away, a
  // largest radius of 2 and a scale of 1.28 give 3.2.
  shape.reach = (glm::length(shape.centre) + largest) * float(enemy.scale);
  shape.built = true;
  shape.built_position = enemy.position;
  shape.built_yaw = enemy.yaw;
  shape.built_roll = enemy.roll;
  shape.built_scale = enemy.scale;
  shape.built_visual_scale = visual_scale_now;
  return shape;
}

float enemy_hit_reach(const EnemyRecord& enemy, glm::vec3 visual_scale_now) {
  float reach = enemy.kind == HostileKind::Boss ? BOSS_BODY_RADIUS : enemy_hit_shape(enemy, visual_scale_now).reach;
  float scale = float(enemy.scale);
  // Offsets are local and need the scale; catch radii are world distances and do not. Destroyed
  // fittings no longer widen the reach.
  for (const BossTurretRecord& turret : enemy.turrets)
    if (turret.hp > 0.0) reach = std::max(reach, glm::length(turret.offset) * scale + TURRET_CATCH_RADIUS);
  for (const ShieldPodRecord& pod : enemy.shield_pods)
    if (pod.hp > 0.0) reach = std::max(reach, glm::length(pod.offset) * scale + POD_CATCH_RADIUS);
  return reach;
}
