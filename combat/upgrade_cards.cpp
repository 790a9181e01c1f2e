// What each upgrade card is: its route, tier, cap, prerequisites, when it
// helps, its title, and the one-time effect of taking it. Everything else a
// card does comes from its stacks.
#include <algorithm>
#include <array>

#include "flight/flight.h"

namespace {

constexpr std::array<int, 8> kElectricCards = {5, 9, 10, 11, 12, 20, 24, 30};
constexpr std::array<int, 5> kMissileCards = {4, 6, 7, 8, 29};
constexpr std::array<int, 8> kBulletCards = {1, 3, 13, 19, 23, 25, 26, 28};
constexpr std::array<int, 4> kSingleStackCards = {9, 23, 27, 30};

template <size_t N>
bool contains(const std::array<int, N>& cards, int card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

bool is_card(int card) { return card >= 0 && card < UPGRADE_COUNT; }

// Repair cards add plain hull, never above the maximum.
void repair(Flight& game, double amount) { game.health = std::min(game.max_health, game.health + amount); }

}  // namespace

std::string_view Flight::upgrade_route(int card) const {
  if (contains(kElectricCards, card)) return "electric";
  if (contains(kMissileCards, card)) return "missile";
  if (contains(kBulletCards, card)) return "bullets";
  return "general";
}

int Flight::upgrade_rarity(int card) const { return is_card(card) ? UPGRADE_RARITIES[size_t(card)] : 0; }

std::string_view Flight::upgrade_title(int card) const {
  if (evolution_route.empty()) {
    // The first offer chooses the run's route, so its cards are titled by
    // route.
    if (card == 9) return "电弧进化";
    if (card == 4) return "导弹进化";
    if (card == 1) return "机炮进化";
  }
  return is_card(card) ? UPGRADES[size_t(card)].name : std::string_view();
}

bool Flight::upgrade_available(int card) const {
  if (!is_card(card)) return false;
  switch (card) {
    case 6:
    case 7:
    case 8:
    case 29: return _stacks(4) > 0;
    case 10:
    case 11:
    case 24: return _stacks(9) > 0;
    case 30: return _stacks(9) > 0 && _stacks(10) > 0;
    default: return true;
  }
}

bool Flight::upgrade_useful_now(int card) const {
  const bool full_hull = health >= max_health;
  switch (card) {
    case 15:
    case 18: return !full_hull;
    case 2: return !(full_hull && bombs > 0);
    case 20: return heat > 0.0;
    default: return true;
  }
}

int Flight::upgrade_max_stacks(int card) const { return contains(kSingleStackCards, card) ? 1 : -1; }

bool Flight::upgrade_at_cap(int card) const {
  const int cap = upgrade_max_stacks(card);
  return cap >= 0 && _stacks(card) >= cap;
}

bool Flight::upgrade_reaches_cap(int card) const {
  const int cap = upgrade_max_stacks(card);
  return cap >= 0 && _stacks(card) < cap && _stacks(card) + 1 >= cap;
}

void Flight::_apply_upgrade_instant_effect(int card) {
  switch (card) {
    case 0: damage_multiplier += 0.02; break;
    case 2:
      repair(*this, 20.0);
      if (bombs <= 0) bombs = 1;
      break;
    case 4:
      missile_timer = 0.0;  // the first salvo leaves at the next sub-step
      break;
    case 9:
      if (!overheated) attack_type = "laser";
      _show_laser_tutorial();
      break;
    case 15: repair(*this, 35.0); break;
    case 16: defense += 15.0; break;
    case 17:
      max_health += 20.0;
      repair(*this, 20.0);
      break;
    case 18: repair(*this, 12.0); break;
    case 20: heat = std::max(0.0, heat - 25.0); break;
    default: break;
  }
}
