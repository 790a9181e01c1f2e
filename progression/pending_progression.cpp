// Stand-ins for the workshop and archive panels not built yet; building the real one means
// deleting its stand-in here (the linker reports the pair otherwise).
#include "flight/flight.h"

// Not built yet, owned by progression/:
// The archive and workshop panels are not built: opening one must not lock out the keys.
void Flight::open_archive() {}
void Flight::open_workshop() {}
void Flight::close_workshop() { workshop_open = false; }
