// Hazard rocks as targets of the player's weapons: the segment test that picks the rock a shot
// reaches first, the damage that flashes a rock and breaks it with its kind's burst, and the
// shards a break throws at the hostiles around it.
#include <algorithm>

#include "combat/combat_visuals.h"
#include "combat/enemy_frame.h"
#include "combat/swept_hits.h"
#include "engine/mesh/primitives.h"
#include "engine/scene/visual_nodes.h"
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

constexpr int SHARDS_PER_BREAK = 12;
constexpr size_t SHARD_LIMIT = 96;
constexpr int AIMED_SHARDS = 3;
constexpr float SHARD_AIM_RANGE = 24.0f;
constexpr float SHARD_AIM_SCATTER = 0.5f;
constexpr double SHARD_LIFE = 1.5;
constexpr float SHARD_SPIN = 8.0f;
constexpr double SHARD_DAMAGE = 3.0;
constexpr glm::vec3 SHARD_SIZE{0.18f, 0.24f, 0.34f};

const std::shared_ptr<engine::Mesh>& shard_mesh() {
  static const std::shared_ptr<engine::Mesh> prism = engine::make_prism({.size = SHARD_SIZE});
  return prism;
}

// The hostiles within reach of the burst, in list order.
std::vector<glm::vec3> shard_targets(const Flight& game, glm::vec3 burst) {
  std::vector<glm::vec3> targets;
  for (const EnemyRecord& enemy : game.enemies)
    if (enemy.hp > 0.0 && glm::length(enemy.position - burst) <= SHARD_AIM_RANGE) targets.push_back(enemy.position);
  return targets;
}

glm::vec3 random_direction(engine::Rng& rng) {
  const glm::vec3 pick(rng.randf_range(-1.0, 1.0), rng.randf_range(-1.0, 1.0), rng.randf_range(-1.0, 1.0));
  return glm::length(pick) > 0.0001f ? glm::normalize(pick) : glm::vec3(0.0f, 0.0f, -1.0f);
}

void throw_shards(Flight& game, glm::vec3 burst, HazardKind kind) {
  const glm::vec3 tint = hex_rgb(burst_colour(kind)) * (1.0f - 0.28f);
  const auto material = game.mat(std::string("rock_shard_") + burst_colour(kind), Color(tint, 1.0f));
  const std::vector<glm::vec3> targets = shard_targets(game, burst);
  for (int shard = 0; shard < SHARDS_PER_BREAK && game.rock_fragments.size() < SHARD_LIMIT; ++shard) {
    glm::vec3 direction = random_direction(game.rng);
    if (shard < AIMED_SHARDS && !targets.empty()) {
      glm::vec3 aim = targets[size_t(shard) % targets.size()] - burst;
      aim.x += float(game.rng.randf_range(-SHARD_AIM_SCATTER, SHARD_AIM_SCATTER));
      aim.y += float(game.rng.randf_range(-SHARD_AIM_SCATTER, SHARD_AIM_SCATTER));
      if (glm::length(aim) > 0.0001f) direction = glm::normalize(aim);
    }
    auto node = std::make_shared<engine::MeshInstanceNode>("RockShard", shard_mesh());
    node->material_override = material;
    node->scale = glm::vec3(float(game.rng.randf_range(0.75, 1.35)));
    node->position = burst;
    game.rock_fragments.push_back({.node = NodeHandle(game.scene.root().add_child(std::move(node))),
                                   .vel = direction * float(game.rng.randf_range(18.0, 30.0)),
                                   .life = SHARD_LIFE,
                                   .spin = direction * SHARD_SPIN});
  }
}

}  // namespace

void Flight::_gather_rock_targets(std::vector<RockTarget>& out) const {
  out.clear();
  for (const engine::Handle<engine::Node>& handle : scenery) {
    const engine::Node* rock = handle.get();
    if (!rock || !rock->visible) continue;
    const glm::mat4 to_world = rock->global_transform();
    const glm::vec3 radii = _hazard_radii(*rock);
    // No point of the rock lies further from its centre than its longest half-axis stretched by
    // the frame, and the frame stretches no length by more than the root of its squared entries.
    float stretch_sq = 0.0f;
    for (int column = 0; column < 3; ++column)
      stretch_sq += glm::dot(glm::vec3(to_world[column]), glm::vec3(to_world[column]));
    const float reach = std::sqrt(stretch_sq) * std::max({radii.x, radii.y, radii.z});
    out.push_back({.rock = handle,
                   .to_local = glm::inverse(to_world),
                   .radii = radii,
                   .centre = glm::vec3(to_world[3]),
                   .reach = reach * 1.001f + 0.01f});
  }
}

bool Flight::_hit_asteroid_segment(glm::vec3 from, glm::vec3 to, double amount) {
  std::vector<RockTarget> rocks;
  _gather_rock_targets(rocks);
  return _hit_asteroid_segment(from, to, amount, rocks);
}

bool Flight::_hit_asteroid_segment(glm::vec3 from, glm::vec3 to, double amount, const std::vector<RockTarget>& rocks) {
  engine::Node* nearest = nullptr;
  float nearest_distance_sq = 0.0f;
  for (const RockTarget& target : rocks) {
    if (!combat::segment_within_flat(from, to, target.centre, target.reach)) continue;
    engine::Node* rock = target.rock.get();
    if (!rock || !rock->visible) continue;
    const glm::vec3 a = glm::vec3(target.to_local * glm::vec4(from, 1.0f)) / target.radii;
    const glm::vec3 b = glm::vec3(target.to_local * glm::vec4(to, 1.0f)) / target.radii;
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
  throw_shards(*this, position, kind);
}

void Flight::_update_rock_fragments(double delta) {
  if (rock_fragments.empty()) return;
  // Each hostile's reach, once per step, and the grid over them: most shards pass far from every
  // hostile. The grid answers in list order, so a shard strikes the hostile a full walk would.
  std::vector<ReachCircle>& circles = reach_circles;
  circles.clear();
  for (const EnemyRecord& enemy : enemies)
    circles.push_back({enemy.position.x, enemy.position.z, enemy_hit_reach(enemy, combat::_visual_scale_now(enemy))});
  hostile_grid.build(circles);
  for (size_t i = rock_fragments.size(); i-- > 0;) {
    RockFragmentRecord& shard = rock_fragments[i];
    engine::Node* node = shard.node.get();
    shard.life -= delta;
    if (node) {
      const glm::vec3 from = node->position;
      node->position += shard.vel * float(delta);
      node->rotation += shard.spin * float(delta);
      // A shard strikes one hostile at most; the player's damage factor does not apply. A hostile
      // appended since the grid was built has no circle and is tested with its reach now.
      hostile_grid.query(from, node->position, sweep_candidates);
      for (size_t e = circles.size(); e < enemies.size(); ++e) sweep_candidates.push_back(uint32_t(e));
      for (uint32_t e : sweep_candidates) {
        if (e >= enemies.size()) continue;
        EnemyRecord& enemy = enemies[e];
        const float reach =
            e < circles.size() ? circles[e].reach : enemy_hit_reach(enemy, combat::_visual_scale_now(enemy));
        if (!combat::segment_within_flat(from, node->position, enemy.position, reach)) continue;
        if (_apply_segment_hit(enemy, from, node->position, SHARD_DAMAGE)) {
          shard.life = 0.0;
          break;
        }
      }
    }
    if (shard.life <= 0.0) {
      _free_node(rock_fragments[i].node);
      rock_fragments.erase(rock_fragments.begin() + std::ptrdiff_t(i));
    }
  }
}
