// combat/impact_cards.h: what the cards 26, 28 and 29 add when a player projectile strikes, run by
// the bullet update.
//   _split_cannon_round        card 26: a cannon shot's first hit splits off two side shots
//   _trigger_impact_cards      card 28 sends a ricochet shot, card 29 leaves a missile remnant
//   _guide_ricochet_round      a ricochet shot's steering, before each of its moves
//   _update_missile_remnants   the remnants' pull and delayed blast, at the start of the update
#pragma once

#include <cstddef>

#include "combat/combat_records.h"

class Flight;

namespace combat {

// The shot is named by its index in `bullets`: the side and ricochet shots are appended there.
void _split_cannon_round(Flight& game, size_t bullet_index);
void _trigger_impact_cards(Flight& game, size_t bullet_index);
void _guide_ricochet_round(Flight& game, BulletRecord& shot, double delta);
void _update_missile_remnants(Flight& game, double delta);

}  // namespace combat
