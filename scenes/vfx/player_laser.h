// scenes/vfx/player_laser.h: the player laser ribbon.
#pragma once

class PlayerLaser {
 public:
  bool visible = false;
};
