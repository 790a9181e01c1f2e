// The research workshop's purchases and respec. Each change is saved to the profile at once;
// nothing is saved at exit. A refused purchase changes nothing and saves nothing.
#include <algorithm>
#include <string>

#include "flight/flight.h"
#include "progression/meta_tables.h"
#include "scenes/hangar_showcase.h"
#include "scenes/player_ship_rig.h"

namespace {

// Pays `cost` when the chips reach it; otherwise the short weak pulse that says "not enough".
bool spend_chips(Flight& game, int cost) {
  // A balance equal to the cost is enough, and ends at zero.
  if (game.orbital_chips < cost) {
    game.haptic_feedback(12, 0.18, 0.1);
    return false;
  }
  game.orbital_chips -= cost;
  return true;
}

}  // namespace

// Both range checks come before the payment, so a bad index or a full level costs nothing. The
// current level picks the price: protocol 0 at level 1 pays costs[1], 140 chips.
bool Flight::buy_meta_protocol(int protocol) {
  if (protocol < 0 || protocol >= META_PROTOCOL_COUNT) return false;
  const int level = meta_protocol_level(protocol);
  if (level >= META_MAX_LEVEL) return false;
  if (!spend_chips(*this, META_WORKSHOP.PROTOCOLS[size_t(protocol)].costs[size_t(level)])) return false;
  meta_protocols[size_t(protocol)] = level + 1;
  play_sound("power");
  haptic_feedback(24, 0.34, 0.36);
  save_meta_progress();
  return true;
}

bool Flight::upgrade_fighter_mastery(Fighter fighter) {
  const Fighter slot = fighter_at(int(fighter));
  const int level = fighter_mastery_level(slot);
  if (level >= META_MAX_LEVEL) return false;
  // Mastery starts at 1, so the first purchase costs 180 and the second 420.
  if (!spend_chips(*this, META_WORKSHOP.MASTERY_COSTS[size_t(level)])) return false;
  fighter_mastery[size_t(slot)] = level + 1;
  play_sound(level + 1 == META_MAX_LEVEL ? "resonance_unlock" : "power");
  haptic_feedback(32, 0.45, 0.48);
  save_meta_progress();
  return true;
}

bool Flight::select_or_buy_livery(Fighter fighter, int livery) {
  const Fighter slot = fighter_at(int(fighter));
  // Out-of-range ids are pulled in rather than refused: -1 becomes 0 and 7 becomes 2.
  const int id = std::clamp(livery, 0, LIVERY_COUNT - 1);
  // An unlocked livery is equipped without payment; a locked one is bought and equipped in the
  // same call.
  if (is_livery_unlocked(slot, id)) {
    play_ui_click();
  } else {
    if (!spend_chips(*this, META_WORKSHOP.LIVERIES[size_t(id)].cost)) return false;
    const std::string owned = livery_ownership_text(slot, id);
    if (std::find(unlocked_liveries.begin(), unlocked_liveries.end(), owned) == unlocked_liveries.end()) {
      unlocked_liveries.push_back(owned);
    }
    play_sound("resonance_unlock");
  }
  equipped_liveries[size_t(slot)] = id;
  // Only the selected fighter is on view. For another one the choice is just stored, and
  // select_fighter applies it later.
  if (slot == selected_fighter) {
    if (ship) ship->apply_livery(id);
    if (hangar_showcase) hangar_showcase->apply_livery(id);
  }
  haptic_feedback(20, 0.28, 0.3);
  save_meta_progress();
  return true;
}

int Flight::respec_meta_upgrades() {
  // Must be read before the levels are reset, because the refund is computed from them. Liveries
  // are neither refunded nor removed.
  const int refund = meta_total_spent_chips();
  if (refund == 0) return 0;
  orbital_chips += refund;
  meta_protocols.fill(0);
  // Mastery goes back to 1, its free base level, not to 0.
  fighter_mastery.fill(1);
  play_sound("power");
  haptic_feedback(22, 0.3, 0.3);
  save_meta_progress();
  return refund;
}
