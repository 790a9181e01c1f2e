// Stand-ins for operations the frame loop, the input and start-up already call but whose owners
// have not built them yet. Each answers neutrally so the game runs end to end. Building the real
// operation means deleting its stand-in here; the linker's duplicate-symbol error points at it.
// Every folder keeps its stand-ins in its own pending file under the same marker.
#include "flight/flight.h"

// Not built yet, owned by flight/: endless runs.
void Flight::start_endless_from_hangar() {}
// Until endless runs land, the way on after the campaign shows the debrief instead of leaving
// the player in a hidden world.
void Flight::continue_into_endless() { enter_hangar(true); }

// Not built yet, owned by combat/:
void Flight::_hide_boss_laser_set(int) {}
void Flight::_tick_endless(double) {}
