// Damage dealt per weapon family, for the debrief split and the statistics page.
#include "combat/weapons.h"
#include "flight/flight.h"

namespace combat {

void _record_damage(Flight& game, DamageSource source, double amount) {
  if (amount <= 0.0) return;
  if (source == DamageSource::Missile) {
    game.stage_dmg_missile += amount;
    game.run_dmg_missile += amount;
  } else if (source == DamageSource::Beam || source == DamageSource::Electric) {
    game.stage_dmg_laser += amount;
    game.run_dmg_laser += amount;
  } else if (source == DamageSource::Synergy) {
    game.stage_dmg_synergy += amount;
    game.run_dmg_synergy += amount;
  } else {
    game.stage_dmg_cannon += amount;
    game.run_dmg_cannon += amount;
  }
}

}  // namespace combat
