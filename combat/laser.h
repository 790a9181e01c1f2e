// combat/laser.h: the steps the player laser shares with its electric arc.
//   _update_electric       one step of the arc that replaces the beam with card 9
//   electric_visual_scale  how thick the arcs and the contact flare read with the electric cards
#pragma once

class Flight;

namespace combat {

// `amount` is this step's damage, all factors applied.
void _update_electric(Flight& game, double amount);
double electric_visual_scale(const Flight& game);

}  // namespace combat
