// scenes/vfx/player_laser.h: the player laser ribbon.
#pragma once

#include "engine/scene/node.h"

// Not built yet: the ribbon is a plain node that only carries its placement and visibility.
class PlayerLaser : public engine::Node {
 public:
  PlayerLaser() : engine::Node("PlayerLaser") { visible = false; }
};
