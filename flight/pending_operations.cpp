// Stand-ins for operations the frame loop, the input and start-up already call but whose owners
// have not built them yet. Each answers neutrally so the game runs end to end. Building the real
// operation means deleting its stand-in here; the linker's duplicate-symbol error points at it.
// Every folder keeps its stand-ins in its own pending file under the same marker.
#include "flight/flight.h"


// Not built yet, owned by combat/:
void Flight::_hide_boss_laser_set(int) {}
