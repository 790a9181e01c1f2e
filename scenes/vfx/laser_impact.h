// scenes/vfx/laser_impact.h: the laser's contact flare.
#pragma once

// Not built yet: the flare only records whether it is shown.
class LaserImpact {
 public:
  bool visible = false;
};
