// flight/combat_world.h: steps on the fight's scene shared by the hangar flow and the
// stage-clear sequence.
#pragma once

class Flight;

// Hides every hostile, projectile, spark, supply crate and rock, the effects and the beams, and
// ends the arcs and the dash effects; the records stay listed until the next stage reset frees
// them. The ship and the planets are left to the caller (flight/hangar_flow.cpp).
void hide_combat_world(Flight& game);
