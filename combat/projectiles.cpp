// Shots and missiles of both sides: creation, the missile's lock and pursuit, and the smart-shot
// curve of guided cannon rounds.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "audio/combat_mix.h"
#include "audio/space_feedback.h"
#include "combat/combat_tables.h"
#include "combat/combat_visuals.h"
#include "combat/enemy_frame.h"
#include "combat/enemy_tactics.h"
#include "combat/swept_hits.h"
#include "combat/weapons.h"
#include "engine/maths/maths.h"
#include "engine/scene/transform.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"

namespace {
constexpr double FRIENDLY_LIFE_TOUCH = 1.2;
constexpr double FRIENDLY_LIFE = 2.0;
constexpr double HOSTILE_LIFE = 6.0;
constexpr double MISSILE_LIFE = 6.0;
constexpr double SPENT_MISSILE_LIFE = 0.35;
constexpr double STEER_DELAY = 0.16;
constexpr float SMART_SHOT_RANGE = 42.0f;

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// Turns the flat heading `from` toward `to` by at most max_turn radians, never past it.
glm::vec3 turn_toward(glm::vec3 from, glm::vec3 to, float max_turn) {
  float heading = std::atan2(from.x, from.z);
  float wanted = std::atan2(to.x, to.z);
  float step = std::clamp(combat::angle_difference(heading, wanted), -max_turn, max_turn);
  float turned = heading + step;
  return {std::sin(turned), 0.0f, std::cos(turned)};
}
// Whether no hostile can be in the forward cone of a round at `origin` flying along `heading`,
// judged from the box around them all: the box is out of range, or wholly behind the round. Float
// subtraction, multiplication and addition never reverse an order, so the box corner nearest (or
// farthest ahead) bounds what the exact test works out for each hostile inside it.
// Inlined by force: the guidance is built once per instruction set, and a call out of each costs
// more than the test.
[[gnu::always_inline]] inline bool _field_out_of_cone(const HostilePlaces& hostiles, glm::vec2 origin,
                                                      glm::vec2 heading) {
  if (hostiles.count == 0) return true;
  float ahead_x = (heading.x >= 0.0f ? hostiles.high.x : hostiles.low.x) - origin.x;
  float ahead_z = (heading.y >= 0.0f ? hostiles.high.y : hostiles.low.y) - origin.y;
  if (heading.x * ahead_x + heading.y * ahead_z < 0.0f) return true;
  float gap_x = std::max({hostiles.low.x - origin.x, origin.x - hostiles.high.x, 0.0f});
  float gap_z = std::max({hostiles.low.y - origin.y, origin.y - hostiles.high.y, 0.0f});
  return gap_x * gap_x + gap_z * gap_z > SMART_SHOT_RANGE * SMART_SHOT_RANGE;
}

}  // namespace

namespace combat {

float smart_shot_steer(double delta) { return float(engine::ease_factor(7.0, delta)); }

// Steers toward the best-scored hostile in the forward cone: the first in `enemies` order of those
// with the lowest score. `hostiles` holds every hostile's place in that order. A block of scores
// is worked out in one pass with no branch, which the compiler runs four hostiles at a time, or
// eight where the processor has AVX2 (the same operations, so the same scores); only the block's
// lowest is then looked up, and its record read. Every score in the cone is positive, so the
// scores' bits order as the scores do, and the lowest is found as an integer.
[[gnu::target_clones("avx2", "default")]] void _guide_cannon_round(Flight& game, BulletRecord& bullet, float steer,
                                                                   const HostilePlaces& hostiles) {
  float speed = glm::length(bullet.vel);
  if (speed < 1e-5f) return;
  glm::vec2 heading = glm::vec2{bullet.vel.x, bullet.vel.z} / speed;
  glm::vec2 origin{bullet.position.x, bullet.position.z};
  if (_field_out_of_cone(hostiles, origin, heading)) return;  // most rounds have flown past the fight
  constexpr float MIN_ALIGNMENT = 0.25f;
  constexpr int32_t OUT_OF_CONE = 0x7f800000;  // +infinity, above every score in the cone
  constexpr size_t BLOCK = 64;
  const size_t total = hostiles.count;
  int32_t scores[BLOCK];
  size_t best = total;
  int32_t best_score = OUT_OF_CONE;
  for (size_t begin = 0; begin < total; begin += BLOCK) {
    // Whole lanes: the padding past the last hostile is never in a cone.
    const size_t count =
        std::min(BLOCK, total - begin + HostilePlaces::LANES - 1) / HostilePlaces::LANES * HostilePlaces::LANES;
    const float* xs = hostiles.x.data() + begin;
    const float* zs = hostiles.z.data() + begin;
    int32_t lowest = OUT_OF_CONE;
    for (size_t k = 0; k < count; ++k) {
      float offset_x = xs[k] - origin.x, offset_z = zs[k] - origin.y;
      float distance_sq = offset_x * offset_x + offset_z * offset_z;
      float along = heading.x * offset_x + heading.y * offset_z;
      float distance = std::sqrt(distance_sq);
      float score = distance + 32.0f * (1.0f - along / distance);
      // Masks, not branches: the tests and the choice below must not stop the pass being run wide.
      int32_t in_cone = int32_t(distance_sq >= 0.0001f) & int32_t(distance_sq <= SMART_SHOT_RANGE * SMART_SHOT_RANGE) &
                        int32_t(along >= 0.0f) & int32_t(along * along >= MIN_ALIGNMENT * MIN_ALIGNMENT * distance_sq);
      int32_t keep = -in_cone;
      scores[k] = (std::bit_cast<int32_t>(score) & keep) | (OUT_OF_CONE & ~keep);
      lowest = std::min(lowest, scores[k]);
    }
    // The first hostile holding the block's lowest score takes it, unless it is already dead.
    while (lowest < best_score) {
      // The first slot holding it, found in a pass with no early exit, which also runs wide.
      uint32_t k = uint32_t(count);
      for (uint32_t slot = 0; slot < count; ++slot) k = std::min(k, scores[slot] == lowest ? slot : uint32_t(count));
      const size_t i = begin + k;
      if (i < game.enemies.size() && game.enemies[i].hp > 0.0) {
        best = i;
        best_score = lowest;
        break;
      }
      scores[k] = OUT_OF_CONE;
      lowest = *std::min_element(scores, scores + count);
    }
  }
  if (best == total) return;
  glm::vec2 offset = glm::vec2{hostiles.x[best], hostiles.z[best]} - origin;
  glm::vec2 best_direction = offset / std::sqrt(glm::dot(offset, offset));
  glm::vec2 blended = glm::mix(heading, best_direction, steer);
  float length = glm::length(blended);
  if (length > 1e-5f) bullet.vel = glm::vec3{blended.x, 0.0f, blended.y} / length * speed;
}

void _spend_missile_guidance(BulletRecord& missile) {
  missile.guidance_spent = true;
  missile.target = NO_ENEMY;
  missile.life = std::min(missile.life, SPENT_MISSILE_LIFE);
}

}  // namespace combat

void Flight::shoot(glm::vec3 pos, glm::vec3 vel, bool friendly, double hostile_power, bool is_lance) {
  pos = flat(pos);
  vel = flat(vel);
  BulletRecord bullet;
  bullet.position = pos;
  bullet.friendly = friendly;
  if (friendly) {
    vel *= float(combat::projectile_speed_multiplier(*this));
    if (selected_fighter == Fighter::Aegis) vel *= 1.12f;
    bullet.life = mobile_controls ? FRIENDLY_LIFE_TOUCH : FRIENDLY_LIFE;
    bullet.power = CANNON_DAMAGE * cannon_overflow_multiplier() * cannon_rate_overflow_multiplier();
    bullet.guided = _stacks(Card::HomingRounds) > 0;
    bullet.pierce = _stacks(Card::PiercingRounds) + (selected_fighter == Fighter::Vanguard ? 1 : 0);
    bullet.ap_splash = selected_fighter == Fighter::Vanguard;
    bullet.arc_pulse = selected_fighter == Fighter::Aegis;
  } else {
    vel *= float(std::min(1.3, 1.0 + 0.04 * (stage - 1)));
    bullet.is_lance = is_lance;
    bullet.life = HOSTILE_LIFE;
    bullet.power = hostile_power;
  }
  bullet.vel = vel;
  bullet.node = friendly
                    ? combat::_build_cannon_bolt(*this, overdrive_time > 0.0 || selected_fighter == Fighter::Vanguard)
                    : combat::_build_hostile_bullet(*this, is_lance);
  bullets.push_back(std::move(bullet));
  combat::_sync_bullet_node(bullets.back());
}

void Flight::launch_missile(int side, int pair) {
  if (combat_mix) combat_mix->launch();
  glm::vec3 ship = ship_position();
  BulletRecord missile;
  missile.homing = true;
  missile.friendly = true;
  missile.position = ship + glm::vec3{float(side * (1.8 + 0.35 * pair)), 0.0f, float(0.4 + 0.5 * pair)};
  missile.launch_position = missile.position;
  missile.vel = {float(side * (16.0 + 3.5 * pair)), 0.0f, -6.0f};
  missile.life = MISSILE_LIFE;
  missile.power = MISSILE_DAMAGE * (1.0 + combat::warhead_bonus(_stacks(Card::FusionWarhead))) *
                  missile_overflow_multiplier() * missile_rate_overflow_multiplier(_stacks(Card::MissileQuickLoad) + 1);
  missile.node = combat::_build_missile(*this);
  bullets.push_back(std::move(missile));
  combat::_sync_bullet_node(bullets.back());
}

// The point a missile steers at: the hostile, or for a boss with a shut core its first standing
// turret. A boss with no turret standing is aimed at like a boss without turrets.
glm::vec3 Flight::_missile_aim_point(const EnemyRecord& target) const {
  if (target.kind == HostileKind::Boss && boss_exposure <= 0.0) {
    for (const BossTurretRecord& turret : target.turrets)
      if (turret.hp > 0.0) return enemy_point_to_world(target, turret.offset);
  }
  return target.position;
}

void Flight::_guide_missile(BulletRecord& missile, double delta) {
  if (missile.guidance_spent) return;
  if (missile.travelled >= MISSILE_TRAVEL_LIMIT ||
      glm::length(missile.position - missile.launch_position) > MISSILE_LAUNCH_RADIUS) {
    combat::_spend_missile_guidance(missile);
    return;
  }

  float ship_z = ship_position().z;
  auto eligible = [&](const EnemyRecord& e) {
    return e.hp > 0.0 && e.position.z <= ship_z + 3.0f &&
           glm::length(e.position - missile.position) <= MISSILE_LOCK_RANGE;
  };
  const EnemyRecord* target = find_enemy(missile.target);
  if (!target || !eligible(*target)) {
    target = nullptr;
    float best = 0.0f;
    for (const EnemyRecord& e : enemies) {
      if (!eligible(e)) continue;
      float d = glm::length(e.position - missile.position);
      if (!target || d < best) target = &e, best = d;
    }
  }
  missile.target = target ? target->id : NO_ENEMY;
  if (!target || missile.age < STEER_DELAY) return;

  glm::vec3 aim = _missile_aim_point(*target);
  float d = glm::length(aim - missile.position);
  aim += target->motion * std::min(d / 90.0f, 0.35f);
  glm::vec3 wanted = flat(aim - missile.position);
  if (glm::dot(wanted, wanted) < 0.00001f) return;

  float speed = glm::length(missile.vel);
  glm::vec3 heading = speed > 1e-5f ? missile.vel / speed : glm::normalize(wanted);
  float turn_rate = d < 10.0f ? 18.0f : 8.0f;
  heading = turn_toward(heading, wanted, turn_rate * float(delta));
  float desired_speed = std::clamp(4.5f * d, 22.0f, 62.0f);
  speed = combat::move_toward(speed, desired_speed, float(110.0 * delta));
  missile.vel = heading * speed;
}

void Flight::_place_beam(engine::Node& mesh, glm::vec3 from, glm::vec3 to, double width) {
  // Every beam mesh spans −1 to +1 along its local z.
  glm::vec3 span = to - from;
  float length = glm::length(span);
  // A beam of no length has no direction to face: it is hidden rather than given a degenerate turn.
  if (length <= 1e-5f) {
    mesh.visible = false;
    return;
  }
  mesh.position = 0.5f * (from + to);
  mesh.rotation = engine::euler_from_basis(engine::basis_looking_along(-span / length));
  mesh.scale = {float(width), float(width), 0.5f * length};
}
