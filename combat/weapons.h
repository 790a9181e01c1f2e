// combat/weapons.h: weapon steps shared between the formulas, the volleys, the rounds and the damage split.
#pragma once

#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "combat/combat_records.h"
#include "combat/combat_tables.h"

class Flight;

namespace combat {

double projectile_speed_multiplier(const Flight& game);
double pickup_radius(const Flight& game);
double warhead_bonus(int level);
// The ship's speed with `level` stacks of the thruster card.
double movement_speed_at(const Flight& game, int level);
// The share of the way to its target a smart-shot round turns in a step of `delta` seconds: the
// same for every round of a step, so the update works it out once.
float smart_shot_steer(double delta);
void _guide_cannon_round(Flight& game, BulletRecord& bullet, float steer, const HostilePlaces& hostiles);
void _spend_missile_guidance(BulletRecord& missile);
void _record_damage(Flight& game, DamageSource source, double amount);

}  // namespace combat
