// scenes/vfx/hostile_bullet: the visual of one hostile round: an orb, or for a lance a streak that
// faces along its flight. Stand-in look until the effect's own art lands.
#pragma once

#include "engine/scene/visual_nodes.h"

class HostileBullet : public engine::MeshInstanceNode {
 public:
  HostileBullet();
  void setup(bool is_lance);
};
