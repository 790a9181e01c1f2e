// Stat formulas: card stacks, the fighter row, mastery and the platform turned into weapon numbers.
// None of them has side effects; the previews pass explicit levels.
#include <algorithm>
#include <cmath>

#include "combat/weapons.h"
#include "flight/flight.h"

namespace {
constexpr double BASE_CANNON_INTERVAL = 0.15;
constexpr double BASE_MISSILE_INTERVAL = 4.0;
}  // namespace

namespace combat {

double projectile_speed_multiplier(const Flight& game) {
  return 1.0 + 0.06 * double(game._stacks(Card::MagneticAccelerator));
}

double pickup_radius(const Flight& game) { return 2.5 + 0.6 * double(game._stacks(Card::MagneticPull)); }

double warhead_bonus(int level) { return double(level); }

// The level bonus and the fighter's factor multiply: two stacks give 15.5 * 1.16 = 17.98 before
// the fighter's factor.
double movement_speed_at(const Flight& game, int level) {
  return 15.5 * (1.0 + 0.08 * double(level)) * game.current_fighter().speed_mult;
}

}  // namespace combat

// The bounds check lets card queries take any number: outside the table, a card simply has no
// stacks.
int Flight::_stacks(Card card) const {
  if (int(card) < 0 || int(card) >= int(upgrade_stacks.size())) return 0;
  return upgrade_stacks[size_t(card)];
}

double Flight::movement_speed() const { return combat::movement_speed_at(*this, _stacks(Card::ManeuverThrusters)); }

// Levels 0 and 1 both give the base interval, and level 11 halves it to 2.0 s.
static double raw_missile_interval(int level) {
  return BASE_MISSILE_INTERVAL / (1.0 + 0.1 * double(std::max(0, level - 1)));
}

// Vanguard's factor is applied before the mobile floor, so the floor of 1.5 s holds for every
// fighter.
double Flight::missile_interval(int level) const {
  double raw = raw_missile_interval(level);
  if (selected_fighter == Fighter::Vanguard) raw *= 0.85;
  return mobile_controls ? std::max(1.5, raw) : raw;
}

// Turns reload speed beyond the mobile floor into a multiplier. At level 21 the raw interval is
// about 1.33 s, so 1.5 / 1.33 gives 1.125; off mobile there is no floor and the result is 1.
double Flight::missile_rate_overflow_multiplier(int level) const {
  if (!mobile_controls) return 1.0;
  return std::max(1.0, 1.5 / raw_missile_interval(level));
}

int Flight::missile_count() const {
  return std::min(MAX_VOLLEY_PROJECTILES, _stacks(Card::MissileRack) + _stacks(Card::ExtraMissileBay));
}

// Stacks past the volley cap add 0.1 each in place of a missile. extra_level lets the preview ask
// about a pick not yet made.
double Flight::missile_overflow_multiplier(int extra_level) const {
  return 1.0 + 0.1 * double(std::max(0, _stacks(Card::MissileRack) + _stacks(Card::ExtraMissileBay) + extra_level -
                                            MAX_VOLLEY_PROJECTILES));
}

// Fan lanes come in pairs and stop at nine pairs, 18 lanes, which leaves two of a 20-round volley
// for the main guns.
int Flight::fan_lane_count(int level) const { return 2 * std::min(std::max(0, level), 9); }
int Flight::fan_lane_count() const { return fan_lane_count(_stacks(Card::FanCannons)); }

int Flight::cannon_lane_count(int main_level, int fan_level) const {
  int pairs = std::min(std::max(0, fan_level), 9);
  // Fan pairs take their places first and the main lanes get the rest. With a cap of 20, main
  // level 5 and fan level 7 want 7 main lanes but get 20 - 14 = 6.
  return std::min(2 + std::max(0, main_level), MAX_VOLLEY_PROJECTILES - 2 * pairs);
}
int Flight::cannon_lane_count() const {
  return cannon_lane_count(_stacks(Card::LinkedCannon), _stacks(Card::FanCannons));
}

double Flight::cannon_overflow_multiplier(int main_level, int fan_level) const {
  // Here the fan level is not held at nine, so a tenth fan stack adds no lane but still counts as
  // two rounds of overflow, or 0.2.
  return 1.0 + 0.1 * double(std::max(0, 2 + main_level + 2 * fan_level - MAX_VOLLEY_PROJECTILES));
}
double Flight::cannon_overflow_multiplier() const {
  return cannon_overflow_multiplier(_stacks(Card::LinkedCannon), _stacks(Card::FanCannons));
}

double Flight::cannon_fire_interval() const {
  double haste = 1.0;
  if (selected_fighter == Fighter::Falcon && combo >= 3) {
    double cap = fighter_mastery_level(Fighter::Falcon) >= 2 ? 0.48 : 0.36;
    // Integer division makes haste climb in steps of three: combos 3 to 5 give 1.06, and 18
    // reaches the 0.36 cap. The higher cap at mastery 2 is reached at 24.
    haste = 1.0 + std::min(cap, 0.06 * double(combo / 3));
  }
  double raw = BASE_CANNON_INTERVAL / (fire_multiplier * (1.0 + 0.04 * double(_stacks(Card::RapidCannon))) * haste);
  if (!mobile_controls) return raw;
  return std::max(selected_fighter == Fighter::Falcon ? 0.11 : 0.15, raw);
}

double Flight::cannon_rate_overflow_multiplier() const {
  if (!mobile_controls) return 1.0;
  // The base interval equals the usual mobile floor of 0.15 s, so there a faster rate cannot
  // shorten the interval and becomes a factor instead: five RapidCannon stacks at fire_multiplier
  // 1 give 1.2.
  return std::max(1.0, fire_multiplier * (1.0 + 0.04 * double(_stacks(Card::RapidCannon))));
}

// Dividing keeps the rate above zero at any level, with each stack saving less: five stacks bring
// 32 down to about 22.9 before the fighter's factor.
double Flight::heat_rate(int level) const { return 32.0 / (1.0 + 0.08 * double(level)) * current_fighter().heat_mult; }

double Flight::cooling_rate(int level) const {
  return 24.0 * (1.0 + 0.15 * double(level)) * current_fighter().cool_mult;
}

double Flight::combo_duration() const {
  double duration = 4.0 + 0.75 * double(_stacks(Card::ComboExtender));
  if (selected_fighter == Fighter::Falcon && fighter_mastery_level(Fighter::Falcon) >= 2) duration += 0.8;
  return duration;
}

double Flight::electric_acquire_range() const {
  return ELECTRIC_BASE_RANGE + 10.0 * double(_stacks(Card::ConductionRange));
}

int Flight::particle_limit() const {
  // Tested before web_mode, so a mobile web run gets 64, not 110.
  if (mobile_controls) return 64;
  return web_mode ? 110 : 220;
}
