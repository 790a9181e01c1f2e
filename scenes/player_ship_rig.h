// scenes/player_ship_rig.h: the player's ship: hull model, engine plumes, muzzle flashes.
#pragma once

#include <glm/vec3.hpp>

class PlayerShipRig {
 public:
  // Every simulation sub-step: thrust 0..1 and the simulation clock in seconds.
  void update_thrusters(double /*thrust*/, double /*clock*/) {}

  // Placement on the play plane; rotation is Euler (pitch x, yaw y, roll z) in radians.
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  bool visible = true;
};
