// The per-step projectile update. Every shot moves once and sweeps the segment it covered: a
// friendly one against mines, rocks and then hostiles (the first hostile that takes it is the only
// one hit this step), a hostile one against the ship. A broad phase of reach circles keeps the
// sweep cheap with hundreds of shots on the field; it only skips hostiles that no segment could
// touch, so the order and outcome of hits are those of a test against every hostile.
#include <algorithm>
#include <cmath>

#include "audio/combat_mix.h"
#include "audio/space_feedback.h"
#include "combat/boss.h"
#include "combat/combat_visuals.h"
#include "combat/enemy_frame.h"
#include "combat/enemy_tactics.h"
#include "combat/hostile_grid.h"
#include "combat/impact_cards.h"
#include "combat/swept_hits.h"
#include "combat/weapons.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"

namespace {
constexpr double HOSTILE_SHOT_DAMAGE = 6.0;
constexpr float HOSTILE_MAX_Z = 18.0f;
constexpr float HOSTILE_MIN_Z = -56.0f;
constexpr float HOSTILE_MAX_X = 32.0f;

DamageSource friendly_source(const BulletRecord& shot) {
  if (shot.synergy_source) return DamageSource::Synergy;
  if (shot.homing) return DamageSource::Missile;
  return shot.pierce > 0 ? DamageSource::Penetrate : DamageSource::Kinetic;
}

// Compared in float, as the positions are: a pass 0.6 m out is 0.6f, a hair above the double.
bool hostile_hits_player(const Flight& game, glm::vec3 from, glm::vec3 to) {
  return combat::segment_distance_flat(from, to, game.ship_position()) <= float(PLAYER_HIT_RADIUS + HOSTILE_RADIUS);
}

void _remove_bullet(Flight& game, size_t index) {
  game._free_node(game.bullets[index].node);
  // Walks go from the last record down, so the record moved into this slot was already walked.
  if (index + 1 != game.bullets.size()) game.bullets[index] = std::move(game.bullets.back());
  game.bullets.pop_back();
}

// Answers whether the friendly shot ends on this step's segment.
bool _sweep_friendly_shot(Flight& game, size_t index, glm::vec3 from, glm::vec3 to,
                          const std::vector<ReachCircle>& circles) {
  double amount = game.combat_multiplier() * game.bullets[index].power;
  bool mine_hit = game.enemy_tactics && game.enemy_tactics->hit_mine_segment(from, to, amount);
  if (mine_hit || game._hit_asteroid_segment(from, to, amount, game.rock_targets)) return true;

  // Candidates from the grid, then any hostile appended since the grid was built, in list order.
  game.hostile_grid.query(from, to, game.sweep_candidates);
  for (size_t e = circles.size(); e < game.enemies.size(); ++e) game.sweep_candidates.push_back(uint32_t(e));
  for (uint32_t e : game.sweep_candidates) {
    if (e >= game.enemies.size()) continue;
    if (e < circles.size() &&
        !combat::segment_within_flat(from, to, {circles[e].x, 0.0f, circles[e].z}, circles[e].reach))
      continue;
    EnemyRecord& enemy = game.enemies[e];
    BulletRecord& shot = game.bullets[index];
    if (shot.has_hit(enemy.id)) continue;
    if (!game._apply_segment_hit(enemy, from, to, amount, friendly_source(shot))) continue;
    shot.hits.push_back(enemy.id);
    EnemyId struck = enemy.id;
    game._trigger_fighter_weapon_trait(index, struck);
    combat::_split_cannon_round(game, index);
    combat::_trigger_impact_cards(game, index);
    BulletRecord& after = game.bullets[index];
    if (after.pierce <= 0) return true;
    after.pierce -= 1;
    return false;
  }
  return false;
}

// Answers whether the hostile shot ends on this step's segment.
bool _sweep_hostile_shot(Flight& game, BulletRecord& shot, glm::vec3 from, glm::vec3 to, double delta) {
  glm::vec3 ship = game.ship_position();
  if (game.phase_dash_iframe > 0.0) {
    // Dashing through fire: no hit and no graze, only the perfect dodge.
    if (!game.phase_dash_perfect_triggered &&
        combat::segment_distance_flat(from, to, ship) <= PERFECT_DODGE_BULLET_RADIUS)
      game._trigger_perfect_phase_dodge();
    shot.vel = combat::magnetic_bullet_velocity(game, shot.position, shot.vel, delta);
  } else if (hostile_hits_player(game, from, to)) {
    glm::vec3 direction = combat::flat_direction({0.0f, 0.0f, 0.0f}, shot.vel, {0.0f, 0.0f, 1.0f});
    game.damage_direction = {direction.x, direction.z};
    // The shot ends even when invulnerability makes `damage` ignore it.
    game.damage(HOSTILE_SHOT_DAMAGE * shot.power);
    return true;
  } else {
    shot.vel = combat::magnetic_bullet_velocity(game, shot.position, shot.vel, delta);
    if (game.space_feedback &&
        game.space_feedback->graze(from, to, game.previous_ship_position, ship, PLAYER_HIT_RADIUS + HOSTILE_RADIUS))
      game._charge_from_graze();
  }
  return shot.position.z > HOSTILE_MAX_Z || shot.position.z < HOSTILE_MIN_Z ||
         std::abs(shot.position.x) > HOSTILE_MAX_X;
}

}  // namespace

void Flight::_update_bullets(double delta) {
  combat::_update_missile_remnants(*this, delta);

  std::vector<ReachCircle>& circles = reach_circles;
  circles.clear();
  hostile_places.clear();
  for (const EnemyRecord& enemy : enemies) {
    circles.push_back({enemy.position.x, enemy.position.z, enemy_hit_reach(enemy, combat::_visual_scale_now(enemy))});
    hostile_places.add({enemy.position.x, enemy.position.z});
  }
  hostile_grid.build(circles);
  _gather_rock_targets(rock_targets);
  const float smart_shot_steer = combat::smart_shot_steer(delta);

  for (size_t i = bullets.size(); i-- > 0;) {
    if (i >= bullets.size()) continue;
    if (bullets[i].life <= 0.0) {
      _remove_bullet(*this, i);
      continue;
    }
    BulletRecord& shot = bullets[i];
    glm::vec3 from = shot.position;
    glm::vec3 velocity_before = shot.vel;
    if (shot.homing) {
      shot.age += delta;
      _guide_missile(shot, delta);
    } else if (shot.returning) {
      combat::_guide_ricochet_round(*this, shot, delta);
    } else if (shot.guided) {
      combat::_guide_cannon_round(*this, shot, smart_shot_steer, hostile_places);
    }
    shot.position += shot.vel * float(delta);
    glm::vec3 to = shot.position;
    if (shot.homing) {
      shot.travelled += glm::length(to - from);
      if (shot.travelled >= MISSILE_TRAVEL_LIMIT && !shot.guidance_spent) combat::_spend_missile_guidance(shot);
    }
    shot.life -= delta;

    bool ends;
    if (shot.friendly) {
      // No hostile is removed during this walk; one appended by a callee has no circle and is tested in full.
      ends = _sweep_friendly_shot(*this, i, from, to, circles);
    } else {
      ends = _sweep_hostile_shot(*this, shot, from, to, delta);
    }
    if (ends) bullets[i].life = 0.0;
    if (bullets[i].life <= 0.0) {
      _remove_bullet(*this, i);
      continue;
    }
    // Only a round whose velocity changed needs turning again.
    combat::_sync_bullet_node(bullets[i], bullets[i].vel != velocity_before);
  }
}

int Flight::_hostile_rounds_near_ship(double distance_squared) const {
  glm::vec3 ship = ship_position();
  int near = 0;
  for (const BulletRecord& shot : bullets) {
    if (shot.friendly) continue;
    glm::vec2 offset{shot.position.x - ship.x, shot.position.z - ship.z};
    if (glm::dot(offset, offset) < distance_squared) ++near;
  }
  return near;
}
