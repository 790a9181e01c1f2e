// Damage dealt per weapon family, for the debrief split and the statistics page.
#include "flight/flight.h"

void Flight::_record_damage(DamageSource source, double amount) {
  if (amount <= 0.0) return;
  if (source == DamageSource::Missile) {
    stage_dmg_missile += amount;
    run_dmg_missile += amount;
  } else if (source == DamageSource::Beam || source == DamageSource::Electric) {
    stage_dmg_laser += amount;
    run_dmg_laser += amount;
  } else if (source == DamageSource::Synergy) {
    stage_dmg_synergy += amount;
    run_dmg_synergy += amount;
  } else {
    stage_dmg_cannon += amount;
    run_dmg_cannon += amount;
  }
}
