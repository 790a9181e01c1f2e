// combat/abilities.h: steps of the player's abilities that several combat files share.
#pragma once

class Flight;

namespace combat {

// The arc tempest of the "arc_tempest" resonance: arcs strike up to six hostiles from the ship and
// clear the rounds around it. Its callers test the resonance.
void _trigger_arc_tempest(Flight& game);

}  // namespace combat
