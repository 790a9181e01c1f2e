// scenes/vfx/laser_impact.h: the laser's contact flare.
#pragma once

class LaserImpact {
 public:
  bool visible = false;
};
