// The single damage entry of every player weapon: turrets and shield pods absorb before the hull,
// bosses and the bounty cruiser scale what reaches the hull, and the target flashes at most once
// per 0.12 s while every hit still deals its damage.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "combat/boss.h"
#include "combat/bounty.h"
#include "combat/combat_tables.h"
#include "combat/combat_visuals.h"
#include "combat/enemy_frame.h"
#include "combat/swept_hits.h"
#include "combat/weapons.h"
#include "flight/flight.h"

namespace {
constexpr double HIT_FLASH = 0.12;
constexpr double TURRET_HIT_FLASH = 0.18;
// The armour notice in _apply_segment_hit spells this factor out as 32%, so the number and the
// text have to change together.
constexpr double BOSS_ARMOUR_FACTOR = 0.32;
// Also written out as ×1.45 in the shield-break announcement.
constexpr double BOUNTY_BROKEN_FACTOR = 1.45;
constexpr double BOUNTY_HEAVY_SOURCE_FACTOR = 0.75;
// The deflection flash picks out this case by testing for a factor under 0.5; raising it to 0.5 or
// more would silence the flash.
constexpr double BOUNTY_KINETIC_FACTOR = 0.28;
constexpr double BOSS_NOTICE_TIME = 0.22;
constexpr double SHIELD_BREAK_TIME = 6.0;

bool bounty_heavy_source(DamageSource source) {
  return source == DamageSource::Beam || source == DamageSource::Electric || source == DamageSource::Missile ||
         source == DamageSource::Synergy || source == DamageSource::Penetrate;
}

// A live pod within reach takes the whole amount; the last pod's fall breaks the shield.
bool _hit_shield_pod(Flight& game, EnemyRecord& bounty, glm::vec3 from, glm::vec3 to, double amount,
                     DamageSource source) {
  for (ShieldPodRecord& pod : bounty.shield_pods) {
    // A fallen pod no longer catches shots, so they go on to the other pod or the hull.
    if (pod.hp <= 0.0) continue;
    glm::vec3 point = enemy_point_to_world(bounty, pod.offset);
    if (combat::segment_distance_flat(from, to, point) >= POD_CATCH_RADIUS) continue;
    // Nothing spills over: a hit of 20 on a pod with 5 left fells it, records 20 and leaves the
    // hull untouched, because the caller stops on true.
    pod.hp -= amount;
    combat::_record_damage(game, source, amount);
    game.impact_effect(point, DamageSource::Electric, true);
    if (pod.hp > 0.0) return true;
    game.set_node_visible(pod.node, false);
    game.destroy_effect(point, false, false, true);
    game.play_sound("explosion_heavy");
    // Recounted from the records after the hit, since _bounty_hull_factor reads this count and not
    // the pods.
    game.bounty_pods_alive = int(std::count_if(bounty.shield_pods.begin(), bounty.shield_pods.end(),
                                               [](const ShieldPodRecord& p) { return p.hp > 0.0; }));
    if (game.bounty_pods_alive > 0) {
      game.announce("护盾翼舱击毁 [1/2] · 摧毁另一侧破盾");
      return true;
    }
    // The time is kept twice: the hull factor reads the copy in the record, and the game holds its
    // own beside it.
    bounty.shield_break_time = SHIELD_BREAK_TIME;
    game.bounty_shield_break_time = SHIELD_BREAK_TIME;
    bounty.bounty_timer += 4.0;
    game.set_node_visible(bounty.shield_barrier, false);
    game.shake = std::max(game.shake, 0.28);
    game.play_sound("resonance_unlock");
    game.announce("AEGIS-G9 护盾过载崩溃 · 易伤 ×1.45 · 跃迁暂停");
    return true;
  }
  return false;
}

// The break time must be tested first: the pods are also at zero while the shield is broken, and
// the second test would then hide the bonus. A hit of 10 deals 14.5 during the break, 10 once it
// has run out, and 7.5 or 2.8 while a pod lives, by source.
double _bounty_hull_factor(const Flight& game, const EnemyRecord& bounty, DamageSource source) {
  if (bounty.shield_break_time > 0.0) return BOUNTY_BROKEN_FACTOR;
  if (game.bounty_pods_alive == 0) return 1.0;
  return bounty_heavy_source(source) ? BOUNTY_HEAVY_SOURCE_FACTOR : BOUNTY_KINETIC_FACTOR;
}

// A kinetic hit glancing off the live barrier: flash the dome where it struck.
void _flash_bounty_deflection(Flight& game, EnemyRecord& bounty, glm::vec3 from) {
  // A shot from far to the side still flashes on the dome: an offset of 5 is drawn at 3.2. The z
  // offset is positive because the player's side lies towards +z.
  float side = std::clamp(from.x - bounty.position.x, -3.2f, 3.2f);
  glm::vec3 local{side, 0.1f, 3.4f};
  glm::vec3 point = bounty.position + glm::vec3{local.x, local.y, local.z};
  game.impact_effect(point, DamageSource::Electric, true);
  combat::_set_barrier_hit(game, bounty, point);
  bounty.shield_hit_age = 0.0;
}

}  // namespace

// Callers pass a turret that still has hp; a fallen one would play its destruction again. Damage
// statistics are left to the caller, and _apply_segment_hit records the amount before it calls.
void combat::_hit_turret(Flight& game, EnemyRecord& boss, BossTurretRecord& turret, double amount) {
  turret.hp -= amount;
  turret.hit = TURRET_HIT_FLASH;
  game.boss_hit_notice = "炮台受击";
  game.boss_hit_notice_time = BOSS_NOTICE_TIME;
  if (turret.hp > 0.0) return;
  game.set_node_visible(turret.node, false);
  game.set_node_visible(turret.scar, true);
  _set_turret_crater_active(game, turret, true);
  game.haptic_feedback(34, 0.48, 0.78);
  game.destroy_effect(enemy_point_to_world(boss, turret.offset), false);
}

// The boss is a flat circle around its position, with height ignored. Other hostiles are tested as
// an ellipsoid in their own space, built from the scale they are shown at now, so the hit shape
// follows a change of size.
bool Flight::enemy_segment_hits(const EnemyRecord& enemy, glm::vec3 from, glm::vec3 to) const {
  if (enemy.kind == HostileKind::Boss)
    return combat::segment_distance_flat(from, to, enemy.position) < BOSS_BODY_RADIUS;
  const EnemyHitShape& shape = enemy_hit_shape(enemy, combat::_visual_scale_now(enemy));
  return combat::segment_hits_ellipsoid(shape.world_to_local, shape.centre, shape.radii, from, to);
}

// Answers true when a turret, a pod or the hull took the hit, and false for a miss or a hostile
// already at zero hp. The order is turret, pod, hull, and the first to catch the segment ends the
// search.
bool Flight::_apply_segment_hit(EnemyRecord& enemy, glm::vec3 from, glm::vec3 to, double amount, DamageSource source) {
  if (enemy.hp <= 0.0) return false;
  bool boss = enemy.kind == HostileKind::Boss;
  bool core_closed = boss_exposure <= 0.0;

  if (boss && core_closed) {
    for (BossTurretRecord& turret : enemy.turrets) {
      if (turret.hp <= 0.0) continue;
      glm::vec3 point = enemy_point_to_world(enemy, turret.offset);
      // The first live turret in list order within reach takes the hit, even if a later one is
      // nearer.
      if (combat::segment_distance_flat(from, to, point) >= TURRET_CATCH_RADIUS) continue;
      // Only the effect waits for the flash to run out; the damage below lands on every hit.
      if (enemy.hit <= 0.0) {
        impact_effect(point, source, true);
        enemy.hit = HIT_FLASH;
      }
      combat::_record_damage(*this, source, amount);
      combat::_hit_turret(*this, enemy, turret, amount);
      return true;
    }
  }

  // Still valid at the deflection test below, because _hit_shield_pod changes no pod when it
  // returns false.
  bool pods_alive = std::any_of(enemy.shield_pods.begin(), enemy.shield_pods.end(),
                                [](const ShieldPodRecord& p) { return p.hp > 0.0; });
  if (enemy.is_bounty && pods_alive && _hit_shield_pod(*this, enemy, from, to, amount, source)) return true;

  if (!enemy_segment_hits(enemy, from, to)) return false;

  double dealt = amount;
  if (boss) {
    // With the core shut, a hit of 10 takes 3.2 from the hull.
    dealt = amount * (core_closed ? BOSS_ARMOUR_FACTOR : BOSS_CORE_DAMAGE_MULTIPLIER);
    if (core_closed) {
      boss_hit_notice = "装甲命中 · 32%伤害";
    } else {
      char text[48];
      std::snprintf(text, sizeof text, "核心暴击 ×%.1f", BOSS_CORE_DAMAGE_MULTIPLIER);
      boss_hit_notice = text;
    }
    boss_hit_notice_time = BOSS_NOTICE_TIME;
  } else if (enemy.is_bounty) {
    double factor = _bounty_hull_factor(*this, enemy, source);
    dealt = amount * factor;
    if (pods_alive && factor < 0.5) _flash_bounty_deflection(*this, enemy, from);
  }
  // The hp may drop below zero, and the hostile stays in the list here. The recorded figure is the
  // one after the factors, not the weapon's raw amount.
  enemy.hp -= dealt;
  combat::_record_damage(*this, source, dealt);

  // A beam that strikes on every step would otherwise restart the overlay and the impact effect
  // each time.
  if (enemy.hit <= 0.0) {
    enemy.hit = HIT_FLASH;
    if (engine::Node* visual = enemy.visual.get()) _hit_overlay(*visual, true);
    impact_effect(enemy.position, source, boss && core_closed);
  }
  return true;
}
