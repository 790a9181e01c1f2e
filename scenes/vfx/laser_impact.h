// scenes/vfx/laser_impact.h: the flare at the laser's or the electric arc's point of contact.
#pragma once

#include "engine/scene/node.h"

// Not built yet: the flare is a plain node that only carries its placement and visibility.
class LaserImpact : public engine::Node {
 public:
  LaserImpact() : engine::Node("LaserImpact") { visible = false; }
};
