// scenes/vfx/missile_vfx: the visual of one homing player missile, facing along its flight.
// Stand-in look until the effect's own art lands.
#pragma once

#include "engine/scene/visual_nodes.h"

class MissileVFX : public engine::MeshInstanceNode {
 public:
  MissileVFX();
  void setup(bool is_mobile);
  bool mobile_mode = false;
};
