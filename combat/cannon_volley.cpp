// The cannon volley the play sub-step fires whenever the fire timer runs out: forward lanes, side
// fans, mastery rounds, synergy salvos and the rail-nova lance; and the weapon switch.
#include <algorithm>
#include <cmath>

#include "audio/combat_mix.h"
#include "audio/space_feedback.h"
#include "combat/combat_tables.h"
#include "combat/combat_visuals.h"
#include "combat/enemy_tactics.h"
#include "combat/swept_hits.h"
#include "combat/weapons.h"
#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"
#include "scenes/vfx/phase_dash_vfx.h"
#include "world/colour.h"

namespace {
// Builds a cannon volley in layers around the ship's aim: lanes and side fans come first, then
// extra bolts and a lance when fighter mastery, synergies and the volley counter allow. Bullets
// are launched by `shoot` and then adjusted through the last entry of `bullets`, so that
// adjustment must come before another shot. The lance has no bullet and hits at once. Switching
// weapons clears what the laser leaves behind.
constexpr float DEGREES = float(engine::PI / 180.0);
constexpr float LANE_SPACING = 0.46f;
constexpr double RAIL_LANCE_LENGTH = 54.0;
constexpr float RAIL_LANCE_REACH = 2.5f;
// The boss is tested by its centre like the others, so it gets a wider reach.
constexpr float RAIL_LANCE_BOSS_REACH = 4.8f;

// The direction turned toward one side (−1 left, +1 right) by angle radians.
glm::vec3 turned_to_side(glm::vec3 direction, float side, float angle) {
  // A positive yaw turns +z toward +x; forward is −z, so turning right is a negative yaw.
  return combat::yaw_rotate(direction, -side * angle);
}

void _fire_rail_nova_lance(Flight& game) {
  glm::vec3 from = game.ship_position() + glm::vec3{0.0f, 0.0f, -2.2f};
  glm::vec3 to = from + glm::vec3{0.0f, 0.0f, -float(RAIL_LANCE_LENGTH)};
  if (game.phase_dash_vfx) game.phase_dash_vfx->spawn_rail_lance(from, to, hex_rgba("68f0ff"), 0.3);
  // Stacks add up before they multiply: two piercing and one magnetic give 1.52, or 18.24 times
  // the combat multiplier.
  double amount = 12.0 * game.combat_multiplier() *
                  (1.0 + 0.2 * game._stacks(Card::PiercingRounds) + 0.12 * game._stacks(Card::MagneticAccelerator));
  // Walks by index because a hit may append to `enemies`, which would break iterators. Nothing
  // stops the lance, so each living hostile in reach is struck.
  for (size_t i = 0; i < game.enemies.size(); ++i) {
    EnemyRecord& enemy = game.enemies[i];
    if (enemy.hp <= 0.0) continue;
    float reach = enemy.kind == HostileKind::Boss ? RAIL_LANCE_BOSS_REACH : RAIL_LANCE_REACH;
    if (combat::segment_distance_flat(from, to, enemy.position) > reach) continue;
    game._apply_segment_hit(enemy, from, to, amount, DamageSource::Synergy);
  }
  game.play_sound("rail_nova");
  if (game.camera_shake_enabled) game.shake = std::max(game.shake, 0.16);
  game.haptic_feedback(22, 0.28, 0.34);
}

// A special bolt: synergy damage with the heavy look.
BulletRecord& _fire_special_bolt(Flight& game, glm::vec3 pos, glm::vec3 vel, double power) {
  game.shoot(pos, vel, true);
  // The reference, and the one returned, holds only until the next shot, which may move the
  // vector.
  BulletRecord& bolt = game.bullets.back();
  bolt.power = power;
  bolt.synergy_source = true;
  game._show_overdrive_bolt(bolt);
  return bolt;
}

}  // namespace

void Flight::fire_cannon_volley() {
  // Counted first, so the periodic extras first come on the third, fourth and fifth volleys, not
  // on the opening one.
  cannon_volley_counter += 1;
  glm::vec3 ship = ship_position();
  glm::vec3 aim = cannon_direction();
  glm::vec3 side_axis{1.0f, 0.0f, 0.0f};
  glm::vec3 forward{0.0f, 0.0f, -1.0f};
  double overflow = cannon_overflow_multiplier();

  int lanes = cannon_lane_count();
  for (int i = 0; i < lanes; ++i) {
    // Centres the lanes on the ship: three sit at -0.46, 0 and 0.46, four at -0.69, -0.23, 0.23
    // and 0.69.
    float lateral = (float(i) - float(lanes - 1) / 2.0f) * LANE_SPACING;
    shoot(ship + side_axis * lateral + forward * 1.55f, aim * 105.0f, true);
  }

  // Fans come in pairs, so an odd count loses its last lane. The first pair turns out 7.5 degrees,
  // the second 12.
  for (int pair = 0; pair < fan_lane_count() / 2; ++pair) {
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 direction = turned_to_side(aim, side, (7.5f + 4.5f * float(pair)) * DEGREES);
      shoot(ship + side_axis * side * (0.72f + 0.18f * float(pair)) + forward * 1.15f, direction * 100.0f, true);
      // Replaces the power the shot was launched with; forward lanes keep theirs.
      bullets.back().power = 0.45 * overflow;
    }
  }

  // Mastery alone is not enough: these bolts also need a running overdrive.
  if (selected_fighter == Fighter::Falcon && fighter_mastery_level(Fighter::Falcon) >= 3 && overdrive_time > 0.0) {
    for (float side : {-1.0f, 1.0f}) {
      BulletRecord& bolt = _fire_special_bolt(*this, ship + side_axis * side * 0.88f + forward * 1.6f, aim * 128.0f,
                                              CANNON_DAMAGE * 1.28 * overflow);
      bolt.pierce += 1;
    }
  }
  if (selected_fighter == Fighter::Vanguard && fighter_mastery_level(Fighter::Vanguard) >= 3 &&
      cannon_volley_counter % 3 == 0) {
    BulletRecord& bolt =
        _fire_special_bolt(*this, ship + forward * 1.75f, aim * 92.0f, CANNON_DAMAGE * 1.85 * overflow);
    bolt.thermo_cluster = true;
  }
  if (has_synergy("full_salvo") && cannon_volley_counter % 4 == 0) {
    // Four bolts in all. With the aim straight ahead, the 14 degree pair crosses about 3.6 units
    // in front of its muzzles and the 24 degree pair about 2.
    for (float side : {-1.0f, 1.0f}) {
      for (float angle : {14.0f, 24.0f}) {
        // Fired from one side and turned across toward the other.
        glm::vec3 direction = turned_to_side(aim, -side, angle * DEGREES);
        _fire_special_bolt(*this, ship + side_axis * side * 0.9f + forward * 1.2f, direction * 124.0f,
                           CANNON_DAMAGE * 0.72 * overflow);
      }
    }
  }
  if (has_synergy("rail_nova") && cannon_volley_counter % 5 == 0) _fire_rail_nova_lance(*this);

  combat::_trigger_muzzle_flash(*this, overdrive_time > 0.0);
  play_sound("laser");
}

void Flight::_show_laser_tutorial() {
  if (laser_tutorial_seen) return;
  // Set at once, so later switches to the laser skip the tutorial.
  laser_tutorial_seen = true;
  laser_tutorial_time = 6.0;
  _trigger_hint_q();
}

void Flight::switch_weapon() {
  if (mode != GameMode::Play) return;
  // Overheating blocks only the change from cannon to laser. The refusal returns early, so the
  // hint stays open and no state changes.
  if (attack_type == AttackType::Bullets && overheated) {
    haptic_feedback(12, 0.22, 0.1);
    return;
  }
  attack_type = attack_type == AttackType::Bullets ? AttackType::Laser : AttackType::Bullets;
  haptic_feedback(16, 0.18, 0.15);
  if (attack_type == AttackType::Laser) {
    _show_laser_tutorial();
  } else {
    laser_tutorial_time = 0.0;
  }
  complete_hint("Q");
  // Runs for both directions, so no beam, sound, target or arc outlives the switch.
  _hide_player_laser();
  _stop_beam_audio();
  electric_target = NO_ENEMY;
  clear_arcs();
}
