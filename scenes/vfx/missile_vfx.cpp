#include "scenes/vfx/missile_vfx.h"

#include "scenes/vfx/stand_in_looks.h"

MissileVFX::MissileVFX() : engine::MeshInstanceNode("MissileVFX", stand_in_streak_mesh()) {
  cast_shadow = false;
  scale = {0.14f, 0.14f, 0.7f};
}

void MissileVFX::setup(bool is_mobile) {
  mobile_mode = is_mobile;
  material_override = stand_in_glow({1.0f, 0.62f, 0.3f});
}
