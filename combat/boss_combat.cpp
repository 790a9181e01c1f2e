// The boss step: its turrets and their rebuild, the core exposure and its pulse
// rings, the phase changes, the sway and attitude, the hand-off to the special
// attacks and lasers, and the escorts. One set of boss fields on the game root
// serves every live boss (two in late endless cycles).
#include <algorithm>
#include <cmath>

#include "combat/boss.h"
#include "combat/combat_tables.h"
#include "combat/swept_hits.h"
#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "scenes/vfx/boss_arena_vfx.h"

namespace {
// The boss closes on this z at up to APPROACH_SPEED units a second, then holds there and only
// sways sideways.
constexpr float HOLDING_LINE_Z = -18.5f;
constexpr float APPROACH_SPEED = 12.0f;
constexpr double VOLLEY_CHARGE_LEAD = 0.5;  // the turrets charge over the last half second
constexpr double FIRST_PULSE_DELAY = 0.75;
// Both shares apply to boss_max and are compared with the summed hit points of the live bosses.
// With a boss_max of 1000, phase II starts below 650 and phase III below 300.
constexpr double PHASE_TWO_SHARE = 0.65;
constexpr double PHASE_THREE_SHARE = 0.3;
constexpr int PULSE_DIRECTIONS = 12;
constexpr int PULSE_GAP = 3;
constexpr float ESCORT_FLANKER_Z = -44.0f;
constexpr float ESCORT_BASTION_Z = -50.0f;
constexpr double ESCORT_INTERVAL = 15.0;
constexpr double ENRAGED_ESCORT_INTERVAL = 10.0;

// Two bosses count as one pool, so neither can change phase on its own losses alone. Skipping
// records at or below zero keeps an overkilled boss from pulling the total down.
double _live_boss_hp(const Flight& game) {
  double total = 0.0;
  for (const EnemyRecord& enemy : game.enemies)
    if (enemy.kind == HostileKind::Boss && enemy.hp > 0.0) total += enemy.hp;
  return total;
}

// Shots are expired rather than erased, so the size and order of `bullets` do not change here.
void _end_hostile_shots(Flight& game) {
  for (BulletRecord& shot : game.bullets)
    if (!shot.friendly) shot.life = 0.0;
}

void _update_boss_turrets(Flight& game, EnemyRecord& boss, double delta) {
  // With the core shut, a timer of 0.5 or more gives 0, 0.2 gives 0.6, and 0 or less gives 1. An
  // open core holds the charge at 0.
  double charge =
      game.boss_exposure > 0.0 ? 0.0 : std::clamp((VOLLEY_CHARGE_LEAD - boss.timer) / VOLLEY_CHARGE_LEAD, 0.0, 1.0);
  glm::vec3 ship = game.ship_position();
  bool any_standing = false;
  for (BossTurretRecord& turret : boss.turrets) {
    turret.hit = std::max(0.0, turret.hit - delta);
    any_standing = any_standing || turret.hp > 0.0;
    combat::_update_turret_rig(game, boss, turret, ship, charge, delta);
  }
  // The exposure test matters while every turret is down: without it each step would refill the
  // exposure, and the core would never shut.
  if (any_standing || game.boss_exposure > 0.0) return;
  game.boss_exposure = BOSS_CORE_EXPOSURE;
  game.boss_core_pulse_timer = FIRST_PULSE_DELAY;
  game.set_node_visible(boss.core, true);
  game.announce("核心暴露 / 顶住脉冲集火！");
}

// Shares the turret pool evenly, so a pool of 400 over four turrets gives 100 each. The empty test
// guards the division, and the core is hidden whether or not there are turrets.
void _restore_boss_turrets(Flight& game, EnemyRecord& boss) {
  if (!boss.turrets.empty()) {
    double turret_hp = game.boss_turret_pool_hp() / double(boss.turrets.size());
    for (BossTurretRecord& turret : boss.turrets) {
      turret.hp = turret_hp;
      turret.max_hp = turret_hp;
      turret.hit = 0.0;
      game.set_node_visible(turret.node, true);
      // The crater stays under the rebuilt turret, only gone cold.
      combat::_set_turret_crater_active(game, turret, false);
    }
  }
  game.set_node_visible(boss.core, false);
}

void _update_boss_exposure(Flight& game, EnemyRecord& boss, double delta) {
  if (game.boss_exposure <= 0.0) return;
  game.boss_exposure = std::max(0.0, game.boss_exposure - delta);
  game.boss_core_pulse_timer -= delta;
  // The timer is set afresh rather than topped up, so a long step fires one ring and drops the
  // overshoot.
  if (game.boss_core_pulse_timer <= 0.0) {
    game.boss_core_pulse_timer = game.boss_phase >= 3 ? 1.05 : 1.38;
    game._fire_core_pulse_ring(boss);
  }
  // The clamp above yields exactly 0.0, which makes the equality reliable. The early return then
  // keeps the rebuild to the single step on which the exposure runs out.
  if (game.boss_exposure == 0.0) _restore_boss_turrets(game, boss);
}

// At most one phase change a step, so a boss that drops below 30 % at once
// passes through II.
void _update_boss_phase(Flight& game, const EnemyRecord& boss) {
  double total = _live_boss_hp(game);
  // Testing boss_phase as well as the total makes each change happen once, even though the total
  // stays under the threshold on later steps.
  if (total < PHASE_TWO_SHARE * game.boss_max && game.boss_phase < 2) {
    game.boss_phase = 2;
    game.boss_enraged = true;
    _end_hostile_shots(game);
    game.announce("阶段 II  //  母舰武装过载");
    if (!game.endless_mode && (game.stage == 1 || game.stage == 3))
      game.trigger_story_radio(game.stage == 1 ? "s1_boss_p2" : "s3_boss_p2", true);
    game.destroy_effect(boss.position, true);
  } else if (total < PHASE_THREE_SHARE * game.boss_max && game.boss_phase < 3) {
    game.boss_phase = 3;
    _end_hostile_shots(game);
    game.announce("阶段 III  //  反应堆临界狂潮");
    if (!game.endless_mode && game.stage == 4) game.trigger_story_radio("s4_boss_p3", true);
    game.destroy_effect(boss.position, true);
  }
}

void _move_boss(Flight& game, EnemyRecord& boss, double delta) {
  boss.position.z = combat::move_toward(boss.position.z, HOLDING_LINE_Z, float(APPROACH_SPEED * delta));
  int raised = game.boss_phase - 1;
  // The sway phase is shared, so only the boss in slot 0 or below advances it. A second boss
  // advancing it too would double the speed of the sway.
  if (boss.boss_slot <= 0) game.boss_sway_phase += delta * (0.45 + 0.12 * raised);
  double sway = std::sin(game.boss_sway_phase);
  // A negative slot sways between x -10 and -4.4 and a positive one mirrors it, so paired targets
  // stay at least 8.8 apart. A lone boss swings 7.5, 8.6 or 9.7 to each side in phases 1 to 3.
  double target_x = boss.boss_slot < 0   ? -7.2 + 2.8 * sway
                    : boss.boss_slot > 0 ? 7.2 - 2.8 * sway
                                         : sway * (7.5 + 1.1 * raised);
  boss.position.x += float((target_x - boss.position.x) * engine::ease_factor(4.5, delta));
  boss.position.y = 0.0f;

  if (game.stage_variant() == 1) {
    boss.yaw = engine::PI + game.clock * (0.3 + 0.14 * raised);
    boss.roll = 0.0;
  } else {
    boss.yaw = engine::PI;
    boss.roll += (0.14 * sway - boss.roll) * 3.0 * delta;
  }
}

// While the core is exposed every attack stands down and starts its cycle
// afresh afterwards.
void _update_boss_attacks(Flight& game, EnemyRecord& boss, double delta) {
  if (game.boss_exposure <= 0.0) {
    if (game.stage == 1 || game.stage == 4)
      combat::_update_boss_laser(game, boss, delta);
    else
      combat::_update_boss_special(game, delta);
    return;
  }
  game._hide_boss_laser_set(0);
  game._hide_boss_laser_set(1);
  game.boss_laser_active = false;
  game.boss_zone_visible = false;
  game.boss_zone_active = false;
  game.boss_zone_secondary_radius = -1.0;
  // A special clock of exactly zero is what makes _update_boss_special open a new cycle. The round
  // counter is left alone, so the alternation of attacks resumes where it stopped.
  game.boss_special_clock = 0.0;
  game.boss_laser_clock = 0.0;
  if (game.boss_arena_vfx) game.boss_arena_vfx->hide_all();
}

void _update_boss_escorts(Flight& game, double delta) {
  game.escort_timer -= delta;
  if (game.escort_timer > 0.0) return;
  // The timer restarts before the population tests, so a full field costs the escorts a whole
  // interval.
  game.escort_timer = game.boss_enraged ? ENRAGED_ESCORT_INTERVAL : ESCORT_INTERVAL;
  if (int(game.enemies.size()) < game.enemy_population_cap()) game.spawn_enemy(HostileKind::Flanker, ESCORT_FLANKER_Z);
  // The cap is tested again because the flanker may have taken the last place; with one place
  // free, only the flanker comes.
  if (int(game.enemies.size()) < game.enemy_population_cap()) game.spawn_enemy(HostileKind::Bastion, ESCORT_BASTION_Z);
}

}  // namespace

double Flight::boss_base_hp() const {
  static constexpr double FULL_HP[4] = {440.0, 720.0, 1040.0, 1420.0};
  static constexpr double SHORT_HP[4] = {160.0, 240.0, 320.0, 420.0};
  const double* table = short_mission ? SHORT_HP : FULL_HP;
  // The clamp keeps the index in the table: stage 0 reads the first entry and stage 6 the fourth.
  // At a health scale of 1, stage 3 gives 1040, or 320 in a short mission.
  return table[std::clamp(stage, 1, 4) - 1] * enemy_health_scale();
}

// The order matters: the turrets may open the core, the exposure step may shut it again, and the
// core rig then draws the result. The phase is settled before the movement and attacks that read
// it.
void Flight::_update_boss(EnemyRecord& boss, double delta) {
  _update_boss_turrets(*this, boss, delta);
  _update_boss_exposure(*this, boss, delta);
  combat::_update_core_rig(*this, boss, boss_exposure > 0.0, boss_exposure, delta);
  _update_boss_phase(*this, boss);
  _move_boss(*this, boss, delta);
  boss_health = _live_boss_hp(*this);
  // The attack clocks and zone fields are shared, so one boss drives them; a second would run
  // every cycle at double speed.
  if (boss.boss_slot <= 0) _update_boss_attacks(*this, boss, delta);
  // Last: a spawn may move `enemies`, so `boss` is not touched after it.
  _update_boss_escorts(*this, delta);
}

// A ring of twelve directions with a three-wide gap that turns two steps each
// ring.
void Flight::_fire_core_pulse_ring(const EnemyRecord& boss) {
  glm::vec3 origin{boss.position.x, 0.0f, boss.position.z + 1.0f};
  float speed = boss_phase >= 3 ? 15.5f : 13.5f;
  // The gap starts at direction 0, 2, 4 and so on, and is back at 0 after six rings.
  int gap = (2 * boss_core_pulse_idx) % PULSE_DIRECTIONS;
  double wobble = 0.18 * std::sin(0.7 * clock);
  for (int j = 0; j < PULSE_DIRECTIONS; ++j) {
    // The added PULSE_DIRECTIONS handles a negative remainder. With the gap at 10, j = 0 gives
    // -10, then 2, and is skipped; j = 1 gives 3 and fires. Directions 10, 11 and 0 stay open,
    // leaving nine shots.
    if (((j - gap) % PULSE_DIRECTIONS + PULSE_DIRECTIONS) % PULSE_DIRECTIONS < PULSE_GAP) continue;
    // Direction 0 points along +z and the others follow every 30 degrees; the wobble shifts the
    // whole ring by at most 0.18 radians.
    double angle = engine::PI / 2.0 + 2.0 * engine::PI * j / PULSE_DIRECTIONS + wobble;
    shoot(origin, glm::vec3(float(std::cos(angle)), 0.0f, float(std::sin(angle))) * speed, false);
  }
  boss_core_pulse_idx += 1;
}
