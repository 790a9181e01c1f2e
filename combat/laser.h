// combat/laser.h: the steps the player laser shares with its electric arc.
//   _update_electric       one step of the arc that replaces the beam with card 9
//   electric_visual_scale  how thick the arcs and the contact flare read with the electric cards
//   show_contact_flare     shows the contact flare where the beam or an arc meets its target
#pragma once

#include <glm/vec3.hpp>

class Flight;

namespace combat {

// `amount` is this step's damage, all factors applied.
void _update_electric(Flight& game, double amount);
double electric_visual_scale(const Flight& game);
// `contact` lies inside the target's hull, which would hide the flare: it is drawn a little toward
// the camera instead, so only what stands nearer the camera covers it.
void show_contact_flare(Flight& game, glm::vec3 contact);

}  // namespace combat
