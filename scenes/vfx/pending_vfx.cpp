// Stand-ins for the effects not built yet; building the real one means deleting its stand-in
// here (the linker reports the pair otherwise).
#include "flight/flight.h"
#include "scenes/vfx/boss_arena_vfx.h"

// Not built yet, owned by scenes/vfx/:
void BossArenaVfx::hide_all() {}
void Flight::_build_boss_beams() {}
// The boss ribbons are not built yet; the player laser is.
void Flight::_hide_beams() { _hide_player_laser(); }
bool Flight::_boss_beam_visible() const { return false; }
