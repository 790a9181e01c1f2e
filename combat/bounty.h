// combat/bounty.h: the bounty cruiser and the drone swarm as the hostile update and the hit entry see them.
#pragma once

#include <glm/vec3.hpp>

#include "combat/combat_records.h"

class Flight;

namespace combat {

// The flagship's step may spawn its counterstroke swarm and remove its own record on the jump, so
// it takes the id and finds the record itself.
void _move_bounty_flagship(Flight& game, EnemyId id, double delta);
void _move_swarm_drone(Flight& game, EnemyRecord& enemy, double delta);
void _set_barrier_hit(Flight& game, EnemyRecord& bounty, glm::vec3 world_point);

}  // namespace combat
