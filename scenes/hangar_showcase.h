// scenes/hangar_showcase.h: the live 3D showcase of the selected fighter in the hangar.
#pragma once

#include <glm/vec3.hpp>

class HangarShowcase {
 public:
  // Every sub-step outside "play" while the hangar view is shown.
  void tick(double /*delta*/, const glm::vec3& /*combat_home*/, const glm::vec3& /*combat_focus*/) {}
  void select_fighter(int /*slot*/, bool /*animate*/ = true) {}
  void apply_livery(int /*livery*/) {}
};
