#include "scenes/vfx/cannon_bolt.h"

#include "scenes/vfx/stand_in_looks.h"

CannonBolt::CannonBolt() : engine::MeshInstanceNode("CannonBolt", stand_in_streak_mesh()) { cast_shadow = false; }

void CannonBolt::setup(bool overdrive) {
  material_override = stand_in_glow(overdrive ? glm::vec3{1.0f, 0.72f, 0.3f} : glm::vec3{0.45f, 0.92f, 1.0f});
}
