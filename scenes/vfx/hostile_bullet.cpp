#include "scenes/vfx/hostile_bullet.h"

#include "scenes/vfx/stand_in_looks.h"

HostileBullet::HostileBullet() : engine::MeshInstanceNode("HostileBullet") { cast_shadow = false; }

void HostileBullet::setup(bool is_lance) {
  mesh = is_lance ? stand_in_streak_mesh() : stand_in_orb_mesh();
  scale = is_lance ? glm::vec3{0.16f, 0.16f, 0.9f} : glm::vec3{0.32f};
  material_override = stand_in_glow({1.0f, 0.36f, 0.22f});
}
