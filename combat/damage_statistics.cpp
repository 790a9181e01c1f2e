// Damage dealt per weapon family, for the debrief split and the statistics page.
#include <algorithm>
#include <vector>

#include "combat/weapons.h"
#include "flight/flight.h"

namespace combat {

// Amounts of zero or less are dropped, so the totals never fall. Stage and run totals grow in
// step. Whatever the branches do not name, Penetrate included, counts as cannon, and so would a
// newly added source.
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

std::vector<DamageShareRecord> Flight::weapon_damage_shares(bool use_run_totals) const {
  const double cannon = use_run_totals ? run_dmg_cannon : stage_dmg_cannon;
  const double missile = use_run_totals ? run_dmg_missile : stage_dmg_missile;
  const double laser = use_run_totals ? run_dmg_laser : stage_dmg_laser;
  const double synergy = use_run_totals ? run_dmg_synergy : stage_dmg_synergy;
  // The floor prevents a division by zero: before any damage every share is 0. With 300 from the
  // cannon and 100 from missiles the shares are 0.75 and 0.25.
  const double total = std::max(0.001, cannon + missile + laser + synergy);
  std::vector<DamageShareRecord> shares = {
      {"主炮", cannon / total}, {"导弹", missile / total}, {"激光电弧", laser / total}};
  // The limit is on damage, not on the share. The total includes synergy either way, so the listed
  // shares can add up to slightly less than 1.
  if (synergy > 0.5) shares.push_back({"共振", synergy / total});
  return shares;
}
