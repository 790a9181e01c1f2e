// What each upgrade card is: its route, tier, cap, prerequisites, when it
// helps, its title, and the one-time effect of taking it. Everything else a
// card does comes from its stacks.
#include <algorithm>
#include <array>
#include <numeric>

#include "combat/weapons.h"
#include "flight/flight.h"

namespace {

// These lists alone decide a card's route. A card in none of them is general, so a new weapon card
// must be added here to get its route's draft weight.
constexpr std::array<Card, 8> ELECTRIC_CARDS = {Card::LaserHeatSink,   Card::ArcLaser,     Card::ChainConduction,
                                                Card::ConductionRange, Card::LaserFocus,   Card::HeatPurge,
                                                Card::TwinArc,         Card::ClosedCircuit};
constexpr std::array<Card, 5> MISSILE_CARDS = {Card::MissileRack, Card::FusionWarhead, Card::ExtraMissileBay,
                                               Card::MissileQuickLoad, Card::EmberWarhead};
constexpr std::array<Card, 8> BULLET_CARDS = {Card::FanCannons,          Card::PiercingRounds, Card::RapidCannon,
                                              Card::MagneticAccelerator, Card::HomingRounds,   Card::LinkedCannon,
                                              Card::FissionRounds,       Card::SmartRicochet};
// Cards that stop at one stack. Cards left out can be stacked without a cap.
constexpr std::array<Card, 4> SINGLE_STACK_CARDS = {Card::ArcLaser, Card::HomingRounds, Card::GrazeCapacitor,
                                                    Card::ClosedCircuit};

template <size_t N>
bool contains(const std::array<Card, N>& cards, Card card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// A card number read from outside may name no row.
bool is_card(Card card) { return int(card) >= 0 && int(card) < UPGRADE_COUNT; }

// Repair cards add plain hull, never above the maximum.
void repair(Flight& game, double amount) { game.health = std::min(game.max_health, game.health + amount); }

}  // namespace

// The names are compared as text with evolution_route and with literals in upgrade_weight, so a
// renamed route must change in both places. A number that names no card comes out as "general".
std::string_view Flight::upgrade_route(Card card) const {
  if (contains(ELECTRIC_CARDS, card)) return "electric";
  if (contains(MISSILE_CARDS, card)) return "missile";
  if (contains(BULLET_CARDS, card)) return "bullets";
  return "general";
}

// A number outside the table gets tier 0, which keeps the result usable as an index into the
// draft's rarity weights.
int Flight::upgrade_rarity(Card card) const { return is_card(card) ? UPGRADE_RARITIES[size_t(card)] : 0; }

// Counts stacks, not different cards: two stacks of one card and one of another give 3.
int Flight::installed_modules() const { return std::accumulate(upgrade_stacks.begin(), upgrade_stacks.end(), 0); }

std::string_view Flight::upgrade_title(Card card) const {
  if (evolution_route.empty()) {
    // The first offer chooses the run's route, so its cards are titled by
    // route.
    if (card == Card::ArcLaser) return "电弧进化";
    if (card == Card::MissileRack) return "导弹进化";
    if (card == Card::FanCannons) return "机炮进化";
  }
  return is_card(card) ? UPGRADES[size_t(card)].name : std::string_view();
}

// Checks prerequisites only. The cap and the present usefulness are separate questions, which
// roll_upgrades asks beside this one, while choose_upgrade asks this one again before it installs
// a card.
bool Flight::upgrade_available(Card card) const {
  if (!is_card(card)) return false;
  switch (card) {
    case Card::FusionWarhead:
    case Card::ExtraMissileBay:
    case Card::MissileQuickLoad:
    case Card::EmberWarhead: return _stacks(Card::MissileRack) > 0;
    case Card::ChainConduction:
    case Card::ConductionRange:
    case Card::TwinArc: return _stacks(Card::ArcLaser) > 0;
    case Card::ClosedCircuit: return _stacks(Card::ArcLaser) > 0 && _stacks(Card::ChainConduction) > 0;
    default: return true;
  }
}

// Filters the offer so that no slot goes to a card that would do nothing at this moment. It does
// not block a pick: an offered card can still be taken if the state has changed since the roll.
bool Flight::upgrade_useful_now(Card card) const {
  const bool full_hull = health >= max_health;
  switch (card) {
    case Card::ArmourRepair:
    case Card::EmergencyWeld: return !full_hull;
    // Useful if either half helps: a full hull with no bombs still qualifies, a full hull with one
    // bomb does not.
    case Card::EmergencySupply: return !(full_hull && bombs > 0);
    case Card::HeatPurge: return heat > 0.0;
    default: return true;
  }
}

// -1 stands for no cap, so callers must test cap >= 0 before they compare stacks with it.
int Flight::upgrade_max_stacks(Card card) const { return contains(SINGLE_STACK_CARDS, card) ? 1 : -1; }

bool Flight::upgrade_at_cap(Card card) const {
  const int cap = upgrade_max_stacks(card);
  return cap >= 0 && _stacks(card) >= cap;
}

// True only for the pick that fills the cap. With a cap of 1, zero stacks give true and one stack
// gives false, because the card is then already full.
bool Flight::upgrade_reaches_cap(Card card) const {
  const int cap = upgrade_max_stacks(card);
  return cap >= 0 && _stacks(card) < cap && _stacks(card) + 1 >= cap;
}

// These effects change stored values instead of being derived from the stacks, so each call adds
// again. choose_upgrade calls it once per installed stack, after the stack is counted, and skips
// it for a capped card.
void Flight::_apply_upgrade_instant_effect(Card card) {
  switch (card) {
    case Card::FirepowerBoost: damage_multiplier += 0.02; break;
    case Card::EmergencySupply:
      repair(*this, 20.0);
      // Refills only an empty rack: 0 becomes 1, while 3 stays 3.
      if (bombs <= 0) bombs = 1;
      break;
    case Card::MissileRack:
      missile_timer = 0.0;  // the first salvo leaves at the next sub-step
      break;
    case Card::ArcLaser:
      // An overheated ship keeps its current attack type, but the laser tutorial is requested
      // either way.
      if (!overheated) attack_type = AttackType::Laser;
      _show_laser_tutorial();
      break;
    case Card::ArmourRepair: repair(*this, 35.0); break;
    case Card::ShieldPlating: defense += 15.0; break;
    case Card::ReinforcedHull:
      // The maximum must rise before the repair, which clamps to it. A hull at 100 of 100 becomes
      // 120 of 120; in the other order it would stay at 100.
      max_health += 20.0;
      repair(*this, 20.0);
      break;
    case Card::EmergencyWeld: repair(*this, 12.0); break;
    case Card::HeatPurge: heat = std::max(0.0, heat - 25.0); break;
    default: break;
  }
}
