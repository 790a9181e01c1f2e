// combat/bounty.h: the bounty cruiser and the drone swarm as the hostile update and the hit entry see them.
#pragma once

#include <glm/vec3.hpp>

#include "combat/combat_records.h"

class Flight;

namespace combat {

void _move_bounty_flagship(Flight& game, EnemyRecord& enemy, double delta);
void _move_swarm_drone(Flight& game, EnemyRecord& enemy, double delta);
void _set_barrier_hit(Flight& game, EnemyRecord& bounty, glm::vec3 world_point);

}  // namespace combat
