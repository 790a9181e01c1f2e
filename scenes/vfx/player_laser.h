// scenes/vfx/player_laser.h: the player laser ribbon.
#pragma once

// Not built yet: the ribbon only records whether it is shown.
class PlayerLaser {
 public:
  bool visible = false;
};
