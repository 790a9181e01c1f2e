// combat/kill_rewards.h: what a kill pays, shared by the hostile update and the encounter tables.
#pragma once

#include <cstddef>

#include "combat/combat_records.h"

class Flight;

namespace combat {

bool _process_kill(Flight& game, size_t index);
double upgrade_xp_reward(const EnemyRecord& enemy);
int elite_supply_kind(const Flight& game);

}  // namespace combat
