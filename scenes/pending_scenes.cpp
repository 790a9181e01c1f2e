// Stand-ins for the scene topics not built yet; building the real one means deleting its
// stand-in here (the linker reports the pair otherwise).
#include "scenes/hangar_showcase.h"

// Not built yet, owned by scenes/:
void HangarShowcase::reset_fly_in() {}
// The run starts at once, so a launch never waits on a transition that does not exist.
void HangarShowcase::begin_launch_transition(const std::function<void()>& continuation) { continuation(); }
