// tools/assets: every stand-in model the game loads, by family.
#pragma once

#include <vector>

#include "tools/assets/model.h"

namespace assetgen {

// falcon_interceptor, vanguard_assault, aegis_escort and their "_exploded" showcase models.
std::vector<Model> build_fighter_models();
// The regular hostiles, the swarm drone, the bounty flagship and its shield pod.
std::vector<Model> build_hostile_models();
// The four stage bosses and the rift turret.
std::vector<Model> build_boss_models();
// Hazard rocks (asteroid, ice, crystal) and the satellite dish.
std::vector<Model> build_rock_models();

}  // namespace assetgen
