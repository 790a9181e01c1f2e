// world/scenery.h: the rock builders the space scene runs at the end of its build: the hazard
// rock pool and the background rocks.
#pragma once

class Flight;

namespace world {

void _build_hazard_rocks(Flight& game);
void _build_distant_rocks(Flight& game);

}  // namespace world
