// world/world_state.h: the scene, effects and sound fields of the game root.
#pragma once

#include <cstdint>

struct WorldState {
  // Pooled voices: the next player of each set to use.
  int cannon_voice = 0;
  int explosion_voice = 0;
  int impact_voice = 0;
  double last_cannon_sound_at = 0.0;
};
