// The impact cards: card 26 splits a cannon shot into two side shots on its first hit, card 28
// sends a ricochet shot to a neighbour or loops it back for a second strike, and card 29 leaves a
// missile remnant that blasts after a delay. "ric_storm" (26 + 28) lets the split shots ricochet;
// "thermo_cluster" (6 + 29) makes the remnants pull hostiles in and blast wider and harder.
#include "combat/impact_cards.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "combat/combat_visuals.h"
#include "combat/swept_hits.h"
#include "combat/weapons.h"
#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "world/colour.h"

namespace {

// In radians: each side shot leaves about 15.5 degrees off the parent's course.
constexpr float SPLIT_ANGLE = 0.27f;
constexpr double SPLIT_POWER = 0.45;
constexpr double SPLIT_LIFE = 0.9;

constexpr float RICOCHET_PRIMARY_RANGE = 14.0f;
constexpr float RICOCHET_NEIGHBOUR_RANGE = 18.0f;
constexpr float RICOCHET_MIN_GAP = 0.05f;
constexpr double RICOCHET_POWER = 0.6;
constexpr float LOOP_LAUNCH_TURN = 0.92f;
constexpr float LOOP_LAUNCH_SPEED = 38.0f;
constexpr double BOUNCE_LIFE = 0.68, LOOP_LIFE = 0.78;
constexpr glm::vec3 RICOCHET_BOLT_SCALE{0.145f, 0.145f, 1.18f};

constexpr double LOOP_REARM_AGE = 0.16;
constexpr double LOOP_BEND_AGE = 0.14;
constexpr float LOOP_BEND_RATE = 8.2f, LOOP_SEARCH_TURN_RATE = 7.0f;
constexpr float LOOP_SEARCH_RANGE = 22.0f;
constexpr float STEER_ARRIVED = 0.2f;

constexpr double REMNANT_DELAY = 0.45;
constexpr double REMNANT_POWER = 0.4;
constexpr float PULL_MIN = 0.8f, PULL_MAX = 9.5f, PULL_SPEED = 6.5f;

// Blends the velocity toward the flat direction to `target` at `speed`, then rescales it to that speed.
void steer_toward(BulletRecord& shot, glm::vec3 target, float speed, float rate, double delta) {
  // A target straight above or below gives no flat direction, so the fallback axis stands in.
  const glm::vec3 wanted = combat::flat_direction(shot.position, target, {0.0f, 0.0f, -1.0f}) * speed;
  const glm::vec3 blended = glm::mix(shot.vel, wanted, float(engine::ease_factor(rate, delta)));
  const float length = glm::length(blended);
  // When the old and wanted velocities cancel out, the blend has almost no length. The shot then
  // keeps its old velocity instead of being divided by nearly zero.
  if (length > 1e-5f) shot.vel = blended / length * speed;
}

// The nearest living hostile on the plane from `origin`, closer than `range`, that `accept` takes.
template <class Accept>
const EnemyRecord* nearest_on_plane(const Flight& game, glm::vec3 origin, float range, Accept accept) {
  const EnemyRecord* best = nullptr;
  // The range doubles as the first best distance. Since the comparison is strict, a hostile
  // exactly at the range is refused, and of two equally near ones the earlier in the list wins.
  float best_distance = range;
  for (const EnemyRecord& enemy : game.enemies) {
    if (enemy.hp <= 0.0) continue;
    const float distance = combat::distance_flat(enemy.position, origin);
    if (distance >= best_distance || !accept(enemy, distance)) continue;
    best = &enemy;
    best_distance = distance;
  }
  return best;
}

// Fixes the blast's power at impact, so later changes to the multiplier or the card stacks don't
// reach a waiting remnant. A missile of power 10 with a multiplier of 1.5 and two stacks leaves 10
// * 1.5 * 0.4 * 2 = 12.
void leave_missile_remnant(Flight& game, const BulletRecord& missile) {
  game.missile_remnants.push_back(
      {.position = missile.position,
       .delay = REMNANT_DELAY,
       .power = missile.power * game.combat_multiplier() * REMNANT_POWER * double(game._stacks(Card::EmberWarhead))});
  game.impact_effect(missile.position, DamageSource::Stone);
}

// Expects the hostile just struck to be in the parent's hit list already: that list separates the
// primary, the nearest one already hit, from the neighbour, the nearest one not yet hit. With a
// neighbour the shot bounces to it; otherwise it loops back for the primary, or for whatever
// guide_loop finds later.
void send_ricochet(Flight& game, size_t bullet_index, bool from_storm) {
  const BulletRecord& parent = game.bullets[bullet_index];
  const glm::vec3 origin{parent.position.x, 0.0f, parent.position.z};
  const EnemyRecord* primary = nearest_on_plane(
      game, origin, RICOCHET_PRIMARY_RANGE, [&](const EnemyRecord& enemy, float) { return parent.has_hit(enemy.id); });
  // The small addition lets a neighbour at exactly 18 m count despite the search's strict
  // comparison.
  const EnemyRecord* neighbour =
      nearest_on_plane(game, origin, RICOCHET_NEIGHBOUR_RANGE + 1e-4f, [&](const EnemyRecord& enemy, float distance) {
        return !parent.has_hit(enemy.id) && distance > RICOCHET_MIN_GAP;
      });

  // A parent at speed 80 gives 57.6, while one at 50 would give 36 and is raised to 42. Only a
  // bounce keeps this value, as a loop starts at its own fixed speed.
  float speed = std::clamp(0.72f * glm::length(parent.vel), 42.0f, 68.0f);
  glm::vec3 direction = combat::flat_direction({0.0f, 0.0f, 0.0f}, parent.vel, {0.0f, 0.0f, -1.0f});
  // Flips with each ricochet sent, bounce or loop, so the side a loop swings out to depends on how
  // many went before.
  const double side = game.ricochet_alt;
  game.ricochet_alt = -game.ricochet_alt;
  const bool bounce = neighbour != nullptr;
  if (bounce) {
    direction = combat::flat_direction(origin, neighbour->position, direction);
  } else {
    speed = LOOP_LAUNCH_SPEED;
    direction = combat::yaw_rotate(direction, float(side) * LOOP_LAUNCH_TURN);
  }
  const EnemyId target = bounce ? neighbour->id : (primary ? primary->id : NO_ENEMY);
  // Copied before the new shot is appended, because the append may move the bullets and leave the
  // parent reference dangling. Nothing below the shoot call may read the parent.
  const std::vector<EnemyId> parent_hits = parent.hits;
  const double power = parent.power * RICOCHET_POWER * double(game._stacks(Card::SmartRicochet));

  game.shoot(origin, direction * (speed / float(combat::projectile_speed_multiplier(game))), true);
  BulletRecord& shot = game.bullets.back();
  // Marks the shot so that neither the split nor the impact cards act on it again, which ends the
  // chain after one ricochet.
  shot.returning = true;
  shot.ricochet_mode = bounce ? "bounce" : "loop";
  shot.ricochet_target = target;
  shot.return_age = 0.0;
  shot.return_side = side;
  shot.loop_rearmed = false;
  shot.power = power;
  shot.life = bounce ? BOUNCE_LIFE : LOOP_LIFE;
  // A bounce keeps this list for its whole flight and so passes over hostiles the parent already
  // hit. A loop empties it once rearmed, which is what permits the second strike.
  shot.hits = parent_hits;
  shot.pierce = 0;
  shot.ricochet_child = true;
  shot.synergy_source = from_storm;
  game._show_overdrive_bolt(shot);
  if (engine::Node* bolt = shot.node.get()) bolt->scale = RICOCHET_BOLT_SCALE;
  combat::_sync_bullet_node(shot);
}

// Steers only while the chosen hostile can be found; once it is gone the shot flies straight on,
// with no new search. Very close to the target it also holds course, since the direction there
// would swing wildly.
void guide_bounce(Flight& game, BulletRecord& shot, double delta) {
  const EnemyRecord* target = game.find_enemy(shot.ricochet_target);
  if (!target || combat::distance_flat(target->position, shot.position) <= STEER_ARRIVED) return;
  const float speed = std::max(glm::length(shot.vel), 48.0f);
  steer_toward(shot, target->position, speed, 15.0f, delta);
}

// Runs by the shot's age: up to 0.14 s it curves back, then it homes, and from 0.16 s it may hit
// old targets again. The delay keeps it from striking the hostile it has just left.
void guide_loop(Flight& game, BulletRecord& shot, double delta) {
  if (shot.return_age >= LOOP_REARM_AGE && !shot.loop_rearmed) {
    shot.hits.clear();
    shot.loop_rearmed = true;
  }
  if (shot.return_age < LOOP_BEND_AGE) {
    // Turns against the launch side. Over 0.14 s at 8.2 rad/s this comes to about 1.15 rad, a
    // little more than the 0.92 rad of the launch turn, so the shot crosses its parent's course.
    shot.vel = combat::yaw_rotate(shot.vel, -float(shot.return_side) * LOOP_BEND_RATE * float(delta));
    return;
  }
  const EnemyRecord* target = game.find_enemy(shot.ricochet_target);
  if (!target) {
    // The huge flat range leaves the limit to the predicate, which measures the full distance
    // including height. Candidates are still ranked by flat distance.
    target = nearest_on_plane(game, shot.position, 1e9f, [&](const EnemyRecord& enemy, float) {
      return glm::length(enemy.position - shot.position) <= LOOP_SEARCH_RANGE;
    });
    shot.ricochet_target = target ? target->id : NO_ENEMY;
  }
  if (!target) {
    // Keeps circling the same way while the search repeats on each step.
    shot.vel = combat::yaw_rotate(shot.vel, -float(shot.return_side) * LOOP_SEARCH_TURN_RATE * float(delta));
    return;
  }
  if (combat::distance_flat(target->position, shot.position) <= STEER_ARRIVED) return;
  // Speeds up from the launch speed of 38 to 54 at 90 per second, which takes about 0.18 s.
  const float speed = combat::move_toward(glm::length(shot.vel), 54.0f, float(90.0 * delta));
  steer_toward(shot, target->position, speed, 16.0f, delta);
}

// Every living hostile in the radius takes the full amount, with no falloff towards the edge. A
// remnant of power 12 deals 12 within 4 m, or 19.8 within 9.2 m with the synergy.
void blast_remnant(Flight& game, const MissileRemnantRecord& remnant, bool thermo) {
  const float radius = thermo ? 9.2f : 4.0f;
  const double amount = remnant.power * (thermo ? 1.65 : 1.0);
  const DamageSource source = thermo ? DamageSource::Synergy : DamageSource::Missile;
  for (EnemyRecord& enemy : game.enemies) {
    if (enemy.hp <= 0.0 || glm::length(enemy.position - remnant.position) > radius) continue;
    // The hit needs a segment, so a short one is made that ends at the hostile's own centre.
    game._apply_segment_hit(enemy, enemy.position + glm::vec3(0.0f, 0.0f, 2.0f), enemy.position, amount, source);
  }
  if (thermo) game.explode(remnant.position, hex_rgba("ff923a"), 10);
  game.destroy_effect(remnant.position, false, !thermo, thermo);
}

// The thermo cluster drags every non-boss hostile within reach toward the remnant's point.
void pull_toward(Flight& game, glm::vec3 point, double delta) {
  for (EnemyRecord& enemy : game.enemies) {
    if (enemy.hp <= 0.0 || enemy.kind == HostileKind::Boss) continue;
    const float distance = combat::distance_flat(enemy.position, point);
    // A hostile at the 9.5 m edge moves at most 6.5 * 0.45, about 2.9 m, before the blast, and so
    // ends well inside the 9.2 m radius. The lower bound stops the pull near the centre.
    if (distance <= PULL_MIN || distance > PULL_MAX) continue;
    enemy.position += combat::flat_direction(enemy.position, point, {0.0f, 0.0f, 0.0f}) * (PULL_SPEED * float(delta));
    game._sync_enemy_node(enemy);
  }
}

}  // namespace

// Missiles, ricochets and side shots are turned away, and a cannon shot splits once however many
// hostiles it pierces.
void combat::_split_cannon_round(Flight& game, size_t bullet_index) {
  BulletRecord& parent = game.bullets[bullet_index];
  if (game._stacks(Card::FissionRounds) <= 0 || parent.homing || parent.returning || parent.split_child ||
      parent.split_done)
    return;
  parent.split_done = true;
  // All that the side shots need is copied out first, since appending them may move the parent.
  const glm::vec3 position = parent.position, velocity = parent.vel;
  // Two stacks turn a parent of power 10 into two shots of 9 each; the parent's own power stays as
  // it was.
  const double power = parent.power * SPLIT_POWER * double(game._stacks(Card::FissionRounds));
  const std::vector<EnemyId> hits = parent.hits;
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 turned = combat::yaw_rotate(velocity, side * SPLIT_ANGLE);
    game.shoot(position, turned / float(combat::projectile_speed_multiplier(game)), true);
    BulletRecord& shot = game.bullets.back();
    shot.power = power;
    shot.split_child = true;
    shot.pierce = 0;
    // With the parent's hits, the side shots can't strike the hostile they were split from.
    shot.hits = hits;
    shot.life = std::min(shot.life, SPLIT_LIFE);
  }
}

// Acts once per shot, on its first qualifying impact. Side shots are let through only with the
// storm synergy, and ricochets never are.
void combat::_trigger_impact_cards(Flight& game, size_t bullet_index) {
  BulletRecord& shot = game.bullets[bullet_index];
  const bool storm = shot.split_child && game.has_synergy("ric_storm");
  if (shot.impact_card_done || shot.returning || (shot.split_child && !storm)) return;
  shot.impact_card_done = true;
  if (shot.homing) {
    if (game._stacks(Card::EmberWarhead) > 0) leave_missile_remnant(game, shot);
    return;  // missiles never ricochet
  }
  if (game._stacks(Card::SmartRicochet) > 0) send_ricochet(game, bullet_index, storm);
}

// Ages the shot before steering it, so the loop's time limits already include the current step.
// Any mode other than "bounce" is handled as a loop.
void combat::_guide_ricochet_round(Flight& game, BulletRecord& shot, double delta) {
  shot.return_age += delta;
  if (shot.ricochet_mode == "bounce") {
    guide_bounce(game, shot, delta);
  } else {
    guide_loop(game, shot, delta);
  }
  shot.vel.y = 0.0f;
}

void combat::_update_missile_remnants(Flight& game, double delta) {
  const bool thermo = game.has_synergy("thermo_cluster");
  // Runs backwards so that erasing an entry doesn't shift those still to be visited.
  for (size_t i = game.missile_remnants.size(); i-- > 0;) {
    MissileRemnantRecord& remnant = game.missile_remnants[i];
    remnant.delay -= delta;
    if (remnant.delay > 0.0) {
      if (thermo) pull_toward(game, remnant.position, delta);
      continue;
    }
    // The copy outlives the erase, and the remnant is off the list before its blast runs.
    const MissileRemnantRecord spent = remnant;
    game.missile_remnants.erase(game.missile_remnants.begin() + std::ptrdiff_t(i));
    blast_remnant(game, spent, thermo);
  }
}
