// Supply crates: timed and elite drops drift toward the player, are pulled in near the ship and
// give their effect on pickup.
#include <algorithm>
#include <cmath>

#include "audio/combat_mix.h"
#include "audio/space_feedback.h"
#include "combat/combat_tables.h"
#include "combat/combat_visuals.h"
#include "combat/enemy_tactics.h"
#include "combat/weapons.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"
#include "world/colour.h"
#include "world/flight_art.h"

namespace {
constexpr double DRIFT_SPEED = 6.5;
constexpr double PULL_SPEED = 16.0;
constexpr double PULL_RANGE = 2.6;  // in pickup radii
constexpr double LOST_Z = 20.0;

// Repair stops at max_health, while the other effects add to what is already held, so repeated
// pickups stack. A kind matching none of the named cases adds shield time.
void _apply_supply(Flight& game, int kind) {
  switch (kind) {
    case combat::SUPPLY_REPAIR: game.health = std::min(game.max_health, game.health + 20.0); break;
    case combat::SUPPLY_EMP: game.bombs += 1; break;
    case combat::SUPPLY_FIREPOWER: game.overdrive_time += 8.0; break;
    default: game.shield_time += TEMP_SHIELD_DURATION; break;
  }
}

}  // namespace

int Flight::scheduled_supply_kind() const {
  // The remainder wraps the index round the table; supply_index must not be negative, or the cast
  // would turn a negative remainder into a huge index.
  return SUPPLY_ROTATION[size_t(supply_index % int(SUPPLY_ROTATION.size()))];
}

void Flight::spawn_supply(glm::vec3 pos, int kind) {
  SupplyCrateRecord crate;
  // The kind later indexes SUPPLY_KINDS on pickup, so an out-of-range value is brought to the
  // nearest valid entry here.
  crate.kind = std::clamp(kind, 0, int(combat::SUPPLY_KINDS.size()) - 1);
  crate.position = {pos.x, 0.0f, pos.z};
  crate.node = NodeHandle(scene.root().add_child(FlightArt::pickup(crate.kind)));
  supplies.push_back(crate);
  combat::_sync_supply_node(supplies.back());
}

void Flight::_update_supplies(double delta) {
  glm::vec3 ship = ship_position();
  double radius = combat::pickup_radius(*this);
  // Walking from the back lets an erase shift only crates already handled this step. The reference
  // to the crate is dead after an erase, hence the continue in both branches.
  for (size_t i = supplies.size(); i-- > 0;) {
    SupplyCrateRecord& crate = supplies[i];
    crate.position.z += float(DRIFT_SPEED * delta);
    crate.position.y = 0.0f;
    crate.roll = 0.15 * std::sin(2.0 * clock);

    glm::vec3 to_ship = ship - crate.position;
    float distance = glm::length(to_ship);
    // With a pickup radius of 2, the pull starts inside 5.2 units. The lower bound keeps the
    // division by distance below from blowing up, and the step is capped at the distance so a
    // crate never overshoots the ship.
    if (distance < PULL_RANGE * radius && distance > 0.01f) {
      float step = std::min(distance, float(PULL_SPEED * delta));
      crate.position += to_ship / distance * step;
      // Measured again so that a crate pulled inside the radius is collected in this same step.
      distance = glm::length(ship - crate.position);
    }

    if (distance < radius) {
      const combat::SupplyKindDef& def = combat::SUPPLY_KINDS[size_t(crate.kind)];
      _apply_supply(*this, crate.kind);
      announce(std::string(def.notice));
      play_sound("power");
      haptic_feedback(15, 0.15);
      pickup_color = hex_rgba(def.flash_color);
      pickup_flash = 0.8;
      explode(crate.position, pickup_color, 4);
      _free_node(crate.node);
      supplies.erase(supplies.begin() + std::ptrdiff_t(i));
      continue;
    }
    // Tested after the pickup, so a crate within reach is still collected even beyond this limit.
    if (crate.position.z >= LOST_Z) {
      _free_node(crate.node);
      supplies.erase(supplies.begin() + std::ptrdiff_t(i));
      continue;
    }
    combat::_sync_supply_node(crate);
  }
}
