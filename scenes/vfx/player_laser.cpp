#include "scenes/vfx/player_laser.h"

#include "flight/flight.h"
#include "scenes/vfx/laser_impact.h"

void Flight::_hide_player_laser() {
  if (beam) beam->visible = false;
  if (beam_impact) beam_impact->visible = false;
}
