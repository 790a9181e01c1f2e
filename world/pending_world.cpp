// Stand-ins for the world topics not built yet; building the real one means deleting its
// stand-in here (the linker reports the pair otherwise).
#include "flight/flight.h"
#include "world/flight_trails.h"

// Not built yet, owned by world/:
void FlightTrails::reset() {}
void Flight::_update_flight_trails(double) {}
