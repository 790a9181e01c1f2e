// scenes/vfx/cannon_bolt: the visual of one player cannon round, a glowing streak along −z. The
// projectile code places, scales and turns it; `setup` picks the cyan look or the amber overdrive
// (heavy) look. This is the stand-in look until the effect's own art lands.
#pragma once

#include "engine/scene/visual_nodes.h"

class CannonBolt : public engine::MeshInstanceNode {
 public:
  CannonBolt();
  void setup(bool overdrive);
};
