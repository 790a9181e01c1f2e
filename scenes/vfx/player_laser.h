// scenes/vfx/player_laser: the player laser, a crossed ribbon drawn by "shaders/plasma_beam" with a
// white-hot core ribbon ("CoreBeam", 32 % of the width) inside. It has no timing of its own: the
// laser step places, stretches and shows it (the ribbon spans z −1 to +1 and ±1 across). Every
// laser shares one mesh and the two materials, built by the first.
#pragma once

#include <glm/vec4.hpp>
#include <memory>

#include "engine/scene/visual_nodes.h"

class PlayerLaser : public engine::MeshInstanceNode {
 public:
  PlayerLaser();

  engine::Handle<engine::MeshInstanceNode> core_beam;
};

// A boss-beam ribbon of the laser's crossed mesh in `color` at `opacity`, not yet in the scene.
std::shared_ptr<engine::MeshInstanceNode> energy_ribbon(glm::vec3 color, float opacity);
