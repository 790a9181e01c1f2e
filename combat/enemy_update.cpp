// The per-step update of every hostile: kills found at the start of the walk are paid out, the
// living move by their path, fire, ram the ship and leave the field.
#include <algorithm>
#include <cmath>

#include "audio/combat_mix.h"
#include "audio/space_feedback.h"
#include "combat/bounty.h"
#include "combat/combat_tables.h"
#include "combat/combat_visuals.h"
#include "combat/enemy_tactics.h"
#include "combat/kill_rewards.h"
#include "combat/swept_hits.h"
#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"
#include "world/colour.h"

namespace {
// Taken from the ship by one ram. A rammer is removed in the same step, so it cannot hit twice.
constexpr double RAM_DAMAGE = 14.0;
constexpr float RAM_RADIUS = 1.85f;
constexpr double ESCAPE_Z = 20.0;
constexpr double ESCAPE_X = 38.0;
constexpr double ESCAPE_MIN_AGE = 3.2;
constexpr double FIRE_ZONE_Z = 2.0;
constexpr double FIRE_ZONE_X = 25.0;
// A charger flies to this line at 18 units/s, waits there for one second, then dashes at 32.
constexpr double CHARGE_LINE_Z = -16.0;
constexpr double CHARGE_APPROACH_SPEED = 18.0;
constexpr double CHARGE_WAIT = 1.0;
constexpr double CHARGE_SPEED = 32.0;

bool travel_facing_path(EnemyPath path) {
  return path == EnemyPath::SwoopLeft || path == EnemyPath::SwoopRight || path == EnemyPath::PincerLeft ||
         path == EnemyPath::PincerRight || path == EnemyPath::SwarmLeft || path == EnemyPath::SwarmRight;
}

// These roles stop at a depth in front of the ship instead of flying through; see the age limit in
// _move_common_path.
bool holds_station_role(EnemyRole role) {
  return role == EnemyRole::Sniper || role == EnemyRole::Minelayer || role == EnemyRole::Summoner;
}

// Side-sway and depth rule of razors, flankers and bastions without a special path.
void _move_common_path(Flight& game, EnemyRecord& enemy, double delta) {
  int variant = game.stage_variant();
  const double row = double(enemy.kind);  // later rows of the kind table fly and sway faster
  double speed = 7.6 + 0.9 * row;
  // A station holder stops at z -17.5 until age 14, then takes the other branch and flies out like
  // the rest. One already past that depth is not pulled back.
  if (holds_station_role(enemy.role) && enemy.age < 14.0) {
    if (enemy.position.z < -17.5)
      enemy.position.z = float(combat::move_toward(enemy.position.z, -17.5f, float(speed * delta)));
  } else {
    enemy.position.z += float(speed * delta);
  }
  double t = std::max(0.0, enemy.age - enemy.sway_origin_age);
  double omega = 0.9 + 0.15 * row + 0.1 * variant;
  // Subtracting sin(phase) makes the offset zero at t = 0, so no hostile jumps sideways when its
  // sway begins. With phase pi/2 and amplitude 2.2 the offset runs from 0 to -4.4.
  double sway = std::sin(t * omega + enemy.phase) - std::sin(enemy.phase);
  double amplitude = enemy.path == EnemyPath::VWedge ? 1.5 : 2.2 + 0.35 * variant;
  double target_x = std::clamp(enemy.x + sway * amplitude, -18.0, 18.0);
  enemy.position.x = combat::move_toward(enemy.position.x, float(target_x), float(13.5 * delta));
}

// Moves a razor, flanker or bastion; answers whether the facing rule applies.
bool _move_by_path(Flight& game, EnemyRecord& enemy, double delta) {
  const EnemyPath path = enemy.path;
  // An escort with a live leader is neither moved nor turned here; its role step follows later in
  // the same update. Once no leader is left it falls through to its own path.
  if (enemy.role == EnemyRole::Escort && game.enemy_tactics && game.enemy_tactics->has_escort_leader(enemy))
    return false;
  if (path == EnemyPath::Bounty) {
    // Its step may spawn a swarm and jump away: `enemy` is not touched after it.
    combat::_move_bounty_flagship(game, enemy.id, delta);
    return true;
  }
  if (path == EnemyPath::SwarmLeft || path == EnemyPath::SwarmRight) {
    combat::_move_swarm_drone(game, enemy, delta);
  } else if (path == EnemyPath::SwoopLeft || path == EnemyPath::SwoopRight) {
    // The sideways speed drops from 13.4 to 8.36 at age 4.8 and stays there, while the forward
    // speed builds up after the first second: a wide entry that bends towards the ship.
    double s = path == EnemyPath::SwoopLeft ? 1.0 : -1.0;
    enemy.position.x += float(s * (13.4 - 1.05 * std::min(enemy.age, 4.8)) * delta);
    enemy.position.z += float(
        (2.6 + 2.8 * std::clamp(enemy.age - 1.0, 0.0, 4.4) + 1.4 * std::sin(2.0 * enemy.age + enemy.phase)) * delta);
  } else if (path == EnemyPath::PincerLeft || path == EnemyPath::PincerRight) {
    // The angle stops at 0.45 pi, reached at about 3.4 s, short of a right angle. The sideways
    // speed so settles near 1.8 units/s and does not reverse.
    double s = path == EnemyPath::PincerLeft ? 1.0 : -1.0;
    enemy.position.x += float(s * 11.4 * std::cos(std::min(0.42 * enemy.age, 0.45 * engine::PI)) * delta);
    enemy.position.z += float((7.8 + std::min(1.1 * enemy.age, 3.8)) * delta);
  } else if (path == EnemyPath::Elite) {
    if (enemy.age < 10.5) {
      if (enemy.position.z < -19.5)
        enemy.position.z = combat::move_toward(enemy.position.z, -19.5f, float(6.8 * delta));
    } else {
      enemy.position.z += float(7.6 * delta);
    }
    // Two chases in a row: the anchor enemy.x trails the ship at 3.8 units/s and the hull trails
    // the anchor at 9.5. A ship that shifts 7.6 units is matched by the anchor only after two
    // seconds.
    double ship_x = std::clamp(double(game.ship_position().x), -14.0, 14.0);
    enemy.x = combat::move_toward(float(enemy.x), float(ship_x), float(3.8 * delta));
    enemy.position.x = combat::move_toward(enemy.position.x, float(enemy.x), float(9.5 * delta));
  } else if (path == EnemyPath::Gunship || enemy.kind == HostileKind::Bastion) {
    // Bastions not claimed by an earlier path come here as well: they hold at z -21 until age 9.5,
    // swaying about enemy.x, then fly out.
    if (enemy.age < 9.5) {
      if (enemy.position.z < -21.0)
        enemy.position.z = combat::move_toward(enemy.position.z, -21.0f, float(6.4 * delta));
    } else {
      enemy.position.z += float(7.2 * delta);
    }
    double target_x =
        std::clamp(enemy.x + 3.2 * (std::sin(0.9 * enemy.age + enemy.phase) - std::sin(enemy.phase)), -15.5, 15.5);
    enemy.position.x = combat::move_toward(enemy.position.x, float(target_x), float(10.5 * delta));
  } else {
    _move_common_path(game, enemy, delta);
  }
  enemy.position.y = 0.0f;
  return true;
}

// Turns the hull by the distance really covered in the step, so clamps and speed limits in the
// path code are included. Slow movers and other paths turn to yaw pi, which is the heading of
// travel along +z.
void _face_travel(EnemyRecord& enemy, glm::vec3 before, double delta) {
  if (delta <= 0.0001) return;
  double vx = (enemy.position.x - before.x) / delta;
  double vz = (enemy.position.z - before.z) / delta;
  double target = travel_facing_path(enemy.path) && vx * vx + vz * vz > 1.0 ? std::atan2(-vx, -vz) : engine::PI;
  double rate = travel_facing_path(enemy.path) && vx * vx + vz * vz > 1.0 ? 7.5 : 6.0;
  enemy.yaw += combat::angle_difference(float(enemy.yaw), float(target)) * engine::ease_factor(rate, delta);
  // Banks with sideways speed: 5 units/s gives 0.24 rad, and from about 10.8 units/s the roll
  // stays at 0.52.
  double roll_target = std::clamp(0.048 * vx, -0.52, 0.52);
  enemy.roll += (roll_target - enemy.roll) * engine::ease_factor(7.0, delta);
}

// The phase is read from the record: charge_time 0 is the approach, below CHARGE_WAIT the pause,
// and a nonzero charge_velocity the dash. The charge_time test also keeps a dash that leads back
// over the line from becoming an approach again.
void _move_charger(Flight& game, EnemyRecord& enemy, double delta) {
  if (enemy.position.z < CHARGE_LINE_Z && enemy.charge_time == 0.0) {
    enemy.position.z =
        combat::move_toward(enemy.position.z, float(CHARGE_LINE_Z), float(CHARGE_APPROACH_SPEED * delta));
    glm::vec3 ship = game.ship_position();
    // Each approach step aims anew; the last one before the line fixes the target, so the player
    // can leave the spot during the pause.
    enemy.charge_target = {ship.x, 0.0f, ship.z};
    return;
  }
  enemy.charge_time += delta;
  if (enemy.charge_time < CHARGE_WAIT) return;
  // The velocity is set once and the dash does not home. A target within 0.1 units gives no usable
  // direction, so the charger then flies straight along +z.
  if (enemy.charge_velocity == glm::vec3(0.0f)) {
    glm::vec3 direction = glm::length(enemy.charge_target - enemy.position) <= 0.1f
                              ? glm::vec3{0.0f, 0.0f, 1.0f}
                              : combat::flat_direction(enemy.position, enemy.charge_target, {0.0f, 0.0f, 1.0f});
    enemy.charge_velocity = float(CHARGE_SPEED) * direction;
  }
  // The floor of 0.15 starts the dash at 4.8 units/s instead of a standstill; after 0.11 s it
  // flies at 16, and from 0.22 s at the full 32.
  double ramp = std::clamp((enemy.charge_time - CHARGE_WAIT) / 0.22, 0.15, 1.0);
  enemy.position += enemy.charge_velocity * float(ramp * delta);
  enemy.position.y = 0.0f;
}

// Rammed or left the field: its squad can no longer be wiped, and nothing is paid. The member is
// still counted off, so a squad whose last member is gone leaves the list (an endless run has no
// stage start to clear it).
void _remove_escaped_enemy(Flight& game, size_t index) {
  auto squad = game.active_squads.find(game.enemies[index].squad_id);
  if (squad != game.active_squads.end()) {
    squad->second.escaped = true;
    if (--squad->second.remaining <= 0) game.active_squads.erase(squad);
  }
  // The node is reached through the record, so it has to go first. Erasing shifts the later
  // records down by one and makes references to them invalid.
  game._free_node(game.enemies[index].node);
  game.enemies.erase(game.enemies.begin() + std::ptrdiff_t(index));
}

// Answers true when the hostile rammed the ship and was removed.
bool _enemy_contact(Flight& game, size_t index, glm::vec3 before) {
  EnemyRecord& enemy = game.enemies[index];
  glm::vec3 ship = game.ship_position();
  // Measured against the whole path of the step, so a fast hostile cannot skip over the ship
  // between two positions.
  float d = combat::segment_distance_flat(before, enemy.position, ship);
  // During the dash's immunity nothing rams. A close pass can count as a perfect dodge while the
  // flag is unset, and the hostile flies on.
  if (game.phase_dash_iframe > 0.0) {
    if (!game.phase_dash_perfect_triggered && d <= PERFECT_DODGE_ENEMY_RADIUS) game._trigger_perfect_phase_dodge();
    return false;
  }
  float ram_radius = enemy.kind == HostileKind::Charger ? float(CHARGE_RADIUS + PLAYER_HIT_RADIUS) : RAM_RADIUS;
  if (d >= ram_radius) return false;
  glm::vec3 direction = combat::flat_direction(enemy.position, ship, {0.0f, 0.0f, 1.0f});
  game.damage_direction = {direction.x, direction.z};
  game.damage(RAM_DAMAGE);
  game.explode(game.enemies[index].position, hex_rgba("a1b7bc"), 4);
  _remove_escaped_enemy(game, index);
  return true;
}

// Fires one shot or volley and sets the pause until the next. The caller has already checked
// timer, zone and role, and keeps chargers out.
void _enemy_regular_fire(Flight& game, size_t index) {
  EnemyRecord& enemy = game.enemies[index];
  int variant = game.stage_variant();
  if (enemy.kind == HostileKind::Boss) {
    static constexpr double BOSS_INTERVALS[3] = {1.35, 1.08, 0.86};
    enemy.timer = BOSS_INTERVALS[std::clamp(game.boss_phase, 1, 3) - 1];
    game._fire_boss_volley(enemy);
  } else if (enemy.kind == HostileKind::Bastion) {
    game._fire_elite_volley(enemy);
  } else {
    glm::vec3 origin = enemy.position;
    // This is a velocity, not a unit vector: 16.5 units/s in variant 0 and 20.1 in variant 2,
    // before the factors below.
    glm::vec3 aim =
        combat::flat_direction(origin, game.ship_position(), {0.0f, 0.0f, 1.0f}) * float(16.5 + 1.8 * variant);
    if (enemy.kind == HostileKind::Razor) {
      // The pair of variant 1 passes to both sides of the ship's position, the fan of variant 2
      // adds a round straight at it, and variant 0 sends one faster round.
      if (variant == 1) {
        for (float turn : {-0.18f, 0.18f}) game.shoot(origin, combat::yaw_rotate(aim, turn), false, 1.0);
      } else if (variant == 2) {
        for (float turn : {-0.26f, 0.0f, 0.26f}) game.shoot(origin, combat::yaw_rotate(aim, turn), false, 1.0);
      } else {
        game.shoot(origin, aim * 1.08f, false, 1.0, true);
      }
      // Indexed without a clamp, as are the flanker tables below: the variant has to be 0, 1 or 2.
      static constexpr double RAZOR_PAUSE[3] = {2.2, 2.0, 1.85};
      game.enemies[index].timer = RAZOR_PAUSE[variant];
    } else {
      game.shoot(origin, aim * 1.22f, false, 1.0, true);
      static constexpr int BURST[3] = {2, 3, 4};
      static constexpr double BURST_PAUSE[3] = {3.0, 2.75, 2.5};
      EnemyRecord& flanker = game.enemies[index];
      // The salvo count runs on across bursts. In variant 1, shots 1 and 2 are each followed by
      // 0.22 s and shot 3 by 2.75 s.
      flanker.salvo += 1;
      flanker.timer = flanker.salvo % BURST[variant] != 0 ? 0.22 : BURST_PAUSE[variant];
    }
  }
  // A higher tempo shortens every pause, those inside a burst too: at 1.25 a pause of 2.2 s
  // becomes 1.76 s.
  game.enemies[index].timer /= game.enemy_tempo();
}

// The record of `id` after a step that may have spawned (moving `enemies`) or removed it; its
// index is written to `index`. Null when the hostile is gone.
EnemyRecord* _refind(Flight& game, EnemyId id, size_t& index) {
  EnemyRecord* found = game.find_enemy(id);
  if (found) index = size_t(found - game.enemies.data());
  return found;
}

void _update_living_enemy(Flight& game, size_t index, double delta) {
  EnemyRecord& enemy = game.enemies[index];
  // The id and the old position are copied because the steps below can make `enemy` invalid.
  const EnemyId id = enemy.id;
  glm::vec3 before = enemy.position;
  enemy.age += delta;
  if (enemy.hit > 0.0) {
    // The max lands on exactly 0.0, so the comparison below holds once per flash and the overlay
    // is taken off a single time.
    enemy.hit = std::max(0.0, enemy.hit - delta);
    if (enemy.hit == 0.0)
      if (engine::Node* visual = enemy.visual.get()) game._hit_overlay(*visual, false);
  }
  // The beacon swells during the last 0.4 s before a shot. A timer that has run out while the
  // hostile waits for the fire zone shows the normal size.
  bool swelling = enemy.kind != HostileKind::Charger && enemy.timer > 0.0 && enemy.timer < 0.4;
  combat::_set_beacon_scale(enemy, swelling ? enemy.beacon_base_scale * 1.7f : enemy.beacon_base_scale);

  // The boss's escorts, the flagship's counterstroke and summoners spawn hostiles, and the
  // flagship's jump removes its own record, so the record is found afresh by id after each step.
  bool boss = enemy.kind == HostileKind::Boss;
  bool faces_travel = false;
  if (boss) {
    game._update_boss(enemy, delta);
  } else if (enemy.kind == HostileKind::Charger) {
    _move_charger(game, enemy, delta);
  } else {
    faces_travel = _move_by_path(game, enemy, delta);
  }
  EnemyRecord* moving = _refind(game, id, index);
  if (!moving) return;
  if (faces_travel) _face_travel(*moving, before, delta);

  bool role_fires = !boss && game.enemy_tactics && game.enemy_tactics->update_enemy(*moving, delta);
  EnemyRecord* found = _refind(game, id, index);
  if (!found) return;
  EnemyRecord& moved = *found;
  // Taken after the role step, so movement made by the role counts too.
  moved.motion = (moved.position - before) / float(std::max(delta, 0.00001));

  glm::vec3 ship = game.ship_position();
  if (!boss && before.z < ship.z && moved.position.z >= ship.z && game.space_feedback)
    game.space_feedback->flyby(glm::length(moved.position - ship));

  // The timer runs on outside the fire zone, so a hostile whose pause is over fires on its first
  // step inside. Firing sets a new pause, so missed shots are not made up.
  moved.timer -= delta;
  bool in_zone = moved.position.z < FIRE_ZONE_Z && std::abs(moved.position.x) < FIRE_ZONE_X;
  if (!role_fires && moved.kind != HostileKind::Charger && moved.timer <= 0.0 && in_zone &&
      !(boss && game.boss_exposure > 0.0))
    _enemy_regular_fire(game, index);

  // After a ram the record is erased and `index` may name another hostile, so nothing below may
  // run.
  if (_enemy_contact(game, index, before)) return;

  EnemyRecord& live = game.enemies[index];
  bool escaped = live.position.z > ESCAPE_Z || (live.age > ESCAPE_MIN_AGE && std::abs(live.position.x) > ESCAPE_X);
  if (escaped) {
    _remove_escaped_enemy(game, index);
    return;
  }
  game._sync_enemy_node(live);
}

}  // namespace

void Flight::_update_enemies(double delta) {
  swarm_dive_lines.clear();
  // Mines tick before the hostiles move, so one laid during this walk waits until the next step
  // for its first tick.
  if (enemy_tactics) enemy_tactics->tick_mines(delta);

  // Records appended during the walk (summons, escorts) sit above the start index and wait.
  for (size_t i = enemies.size(); i-- > 0;) {
    // A step can remove more than its own record. If the list shrinks from five to three while i
    // is 4, index 3 no longer exists and is skipped.
    if (i >= enemies.size()) continue;
    // A hostile killed later in this step stays in the list until the next walk finds it here.
    // When the kill answers true, the whole walk ends.
    if (enemies[i].hp <= 0.0) {
      if (combat::_process_kill(*this, i)) return;
      continue;
    }
    _update_living_enemy(*this, i, delta);
  }
}
