// Hazard rocks as targets of the player's weapons: the segment test that picks the rock a shot
// reaches first, and the damage that flashes a rock and breaks it with its kind's burst.
#include <algorithm>

#include "combat/swept_hits.h"
#include "flight/flight.h"
#include "world/colour.h"

namespace {

constexpr double ROCK_HIT_FLASH = 0.1;
constexpr double ROCK_RESPAWN = 8.0;
constexpr float CRYSTAL_CLEAR_RADIUS = 9.0f;
constexpr float SATELLITE_SHOCK_RADIUS = 7.0f;
constexpr double SATELLITE_SHOCK_DAMAGE = 8.0;

const char* burst_colour(HazardKind kind) {
  switch (kind) {
    case HazardKind::Crystal: return "9feaff";
    case HazardKind::Satellite: return "7ab9ee";
    case HazardKind::Ice: return "d6f4ff";
    case HazardKind::Meteor: break;
  }
  return "d4c3a1";
}

glm::vec3 node_position(const engine::Node& node) { return glm::vec3(node.global_transform()[3]); }

}  // namespace

bool Flight::_hit_asteroid_segment(glm::vec3 from, glm::vec3 to, double amount) {
  engine::Node* nearest = nullptr;
  float nearest_distance_sq = 0.0f;
  for (const engine::Handle<engine::Node>& handle : scenery) {
    engine::Node* rock = handle.get();
    if (!rock || !rock->visible) continue;
    const glm::mat4 to_local = glm::inverse(rock->global_transform());
    const glm::vec3 radii = _hazard_radii(*rock);
    const glm::vec3 a = glm::vec3(to_local * glm::vec4(from, 1.0f)) / radii;
    const glm::vec3 b = glm::vec3(to_local * glm::vec4(to, 1.0f)) / radii;
    if (combat::segment_origin_distance_sq(a, b) > 1.0f) continue;
    const glm::vec3 span = b - a;
    const float fraction = std::clamp(-glm::dot(a, span) / std::max(glm::dot(span, span), 0.00001f), 0.0f, 1.0f);
    const glm::vec3 crossing = from + (to - from) * fraction;
    const float distance_sq = glm::dot(crossing - from, crossing - from);
    if (!nearest || distance_sq < nearest_distance_sq) {
      nearest = rock;
      nearest_distance_sq = distance_sq;
    }
  }
  if (!nearest) return false;
  _damage_asteroid(*nearest, amount);
  return true;
}

void Flight::_damage_asteroid(engine::Node& rock, double amount) {
  if (!rock.visible || amount <= 0.0) return;
  const glm::vec3 position = node_position(rock);
  // One stone impact per flash, however many hits land within it.
  if (rock.meta<double>("hit_time", 0.0) <= 0.0) impact_effect(position, DamageSource::Stone);
  const double hp = rock.meta<double>("hp", 0.0) - amount;
  rock.set_meta("hp", hp);
  rock.set_meta("hit_time", ROCK_HIT_FLASH);
  _hit_overlay(rock, true);
  if (hp > 0.0) return;

  const HazardKind kind = hazard_kind_of(rock);
  rock.visible = false;
  rock.set_meta("respawn", ROCK_RESPAWN);
  explode(position, hex_rgba(burst_colour(kind)), 4);
  if (kind == HazardKind::Crystal) {
    for (BulletRecord& shot : bullets)
      if (!shot.friendly && glm::length(shot.position - position) <= CRYSTAL_CLEAR_RADIUS) shot.life = 0.0;
  } else if (kind == HazardKind::Satellite) {
    for (EnemyRecord& enemy : enemies) {
      if (enemy.hp <= 0.0 || glm::length(enemy.position - position) > SATELLITE_SHOCK_RADIUS) continue;
      const glm::vec3 along_z(0.0f, 0.0f, 2.0f);
      _apply_segment_hit(enemy, enemy.position + along_z, enemy.position - along_z, SATELLITE_SHOCK_DAMAGE,
                         DamageSource::Electric);
    }
  }
}
