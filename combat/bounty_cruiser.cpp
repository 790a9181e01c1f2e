// The bounty cruiser: an elite flagship with two sniper escorts and two shield pods tethered to
// a barrier dome. It sweeps the top of the field firing fans, strikes back once at half health
// with a swarm and two mines, and jumps away when its countdown runs out.
#include <algorithm>
#include <array>
#include <cmath>

#include "audio/combat_mix.h"
#include "combat/bounty.h"
#include "combat/enemy_frame.h"
#include "combat/enemy_tactics.h"
#include "combat/swept_hits.h"
#include "engine/mesh/primitives.h"
#include "flight/flight.h"
#include "scenes/vfx/effect_materials.h"
#include "world/art_resources.h"
#include "world/colour.h"

namespace {

// Spawns the bounty flagship with its pods, dome and escorts, then steps it until it jumps away.
// Each step counts the live pods first, because that count drives the dome, the tethers and the
// pace of fire; movement, fans, the counterstroke and the jump follow. Key values are copied into
// the `bounty_` fields of `Flight` as well as kept on the record. Spawning and erasing can move
// records in `enemies`, so references are dropped or looked up again around those calls.
constexpr double FLAGSHIP_COUNTDOWN = 26.0;
constexpr double FIRST_FAN_DELAY = 1.45;
constexpr float HOLD_Z = -17.5f;
// Firing may start 3 units short of the holding line. At 8.5 per second from z -46 that takes 3 s,
// by which time FIRST_FAN_DELAY has already run out.
constexpr float FAN_RANGE_Z = -20.5f;
// A fraction of full health: with 255 health the counterstroke comes at 132.6 or less.
constexpr double HALF_HP_MARK = 0.52;
constexpr std::array<float, 5> EVEN_FAN{-0.36f, -0.18f, 0.0f, 0.18f, 0.36f};
// Has no centre shot, so every second fan leaves the direct line to the ship open.
constexpr std::array<float, 4> ODD_FAN{-0.46f, -0.22f, 0.22f, 0.46f};

const glm::vec4 TETHER_ALBEDO{0.56f, 0.95f, 1.0f, 0.84f};
constexpr double TETHER_ENERGY = 2.6;
const glm::vec3 DOME_OFFSET{0.0f, 0.06f, -0.58f};
// Also the divisor that maps a hit back to the unit sphere in `_set_barrier_hit`; the dome mesh
// must keep radius 1.
const glm::vec3 DOME_SCALE{4.65f, 1.55f, 4.1f};

glm::vec3 pod_offset(float side) { return {3.45f * side, 0.1f, -1.1f}; }

std::shared_ptr<engine::MeshInstanceNode> build_tether(float side) {
  // Both tethers share this mesh. Its height of 1 lets the basis below set the length directly.
  static const std::shared_ptr<engine::Mesh> shared = engine::make_cylinder(
      {.top_radius = 0.082f, .bottom_radius = 0.115f, .height = 1.0f, .radial_segments = 12, .rings = 1});
  // A new material for each tether, because `strain_tether` changes it in place.
  auto material =
      additive_glow({.albedo = TETHER_ALBEDO, .emission = hex_rgb("76f2ff"), .energy = float(TETHER_ENERGY)});
  material->name = "bounty_tether";
  auto tether = std::make_shared<engine::MeshInstanceNode>("PodTether", shared);
  tether->material_override = material;
  tether->cast_shadow = false;
  tether->set_meta("skip_hit_overlay", true);
  // From the pod to the hull anchor: centred on the span, its axis along it, as long as it.
  const glm::vec3 from{3.35f * side, 0.26f, -1.25f};
  const glm::vec3 to{1.45f * side, 0.24f, -4.18f};
  const glm::vec3 span = to - from;
  const glm::vec3 axis = glm::normalize(span);
  // The cross product with up needs a span that is not vertical; this one is nearly level, so it
  // cannot collapse to zero.
  const glm::vec3 across = glm::normalize(glm::cross(axis, glm::vec3{0.0f, 1.0f, 0.0f}));
  // The cylinder's axis is y, so the middle column carries the length, about 3.49 units, while the
  // other two stay at unit length and leave the thickness alone.
  tether->set_basis(glm::mat3(across, axis * glm::length(span), glm::cross(across, axis)));
  tether->position = (from + to) * 0.5f;
  return tether;
}

std::shared_ptr<engine::MeshInstanceNode> build_dome() {
  static const std::shared_ptr<engine::Mesh> shared =
      engine::make_sphere({.radius = 1.0f, .height = 2.0f, .radial_segments = 48, .rings = 24});
  auto dome = std::make_shared<engine::MeshInstanceNode>("AegisBarrier", shared);
  auto material = game_shader_material("shaders/aegis_shield_dome");
  material->set_param("integrity", 1.0f);
  material->set_param("dead_side", 0.0f);
  // Matches the cap on `shield_hit_age`, so the dome starts as if its last hit were long past.
  material->set_param("hit_age", 10.0f);
  dome->material_override = material;
  dome->cast_shadow = false;
  dome->set_meta("skip_hit_overlay", true);
  dome->position = DOME_OFFSET;
  dome->scale = DOME_SCALE;
  return dome;
}

// Answers null when the node is gone or carries another kind of material, so callers must test the
// result.
engine::ShaderMaterial* dome_material(const EnemyRecord& bounty) {
  engine::Node* dome = bounty.shield_barrier.get();
  auto* mesh = dome ? dome->as<engine::MeshInstanceNode>() : nullptr;
  return mesh ? dynamic_cast<engine::ShaderMaterial*>(mesh->material_override.get()) : nullptr;
}

// Strain runs from 0 to 1: the colour moves up to 65% of the way to amber and the energy rises
// from 2.6 to 3.8.
void strain_tether(const ShieldPodRecord& pod, double strain) {
  engine::Node* link = pod.link.get();
  auto* mesh = link ? link->as<engine::MeshInstanceNode>() : nullptr;
  auto* material = mesh ? dynamic_cast<engine::StandardMaterial*>(mesh->material_override.get()) : nullptr;
  if (!material) return;
  const glm::vec3 colour = glm::mix(hex_rgb("76f2ff"), hex_rgb("ffbe58"), float(0.65 * strain));
  material->emission = colour;
  material->albedo_color = glm::vec4(colour, 0.82f);
  material->emission_energy = float(TETHER_ENERGY + 1.2 * strain);
}

// Pods spin and their tethers strain; answers the live pods and the side of a fallen one.
int update_pods(Flight& game, EnemyRecord& bounty, double delta, float& dead_side) {
  int alive = 0;
  dead_side = 0.0f;
  for (const ShieldPodRecord& pod : bounty.shield_pods) {
    if (pod.hp > 0.0) {
      alive += 1;
    } else {
      dead_side = pod.offset.x < 0.0f ? -1.0f : 1.0f;
    }
  }
  // A second pass, because the strain of a tether depends on the final count of live pods.
  for (const ShieldPodRecord& pod : bounty.shield_pods) {
    const bool live = pod.hp > 0.0;
    game.set_node_visible(pod.link, live);
    if (!live) continue;
    if (engine::Node* node = pod.node.get()) node->rotation.z += float(1.4 * delta);
    // The last pod's tether pulses between 0.45 and 1 with the game clock; with both pods up there
    // is no strain.
    strain_tether(pod, alive == 1 ? 0.45 + 0.55 * std::abs(std::sin(11.0 * game.clock)) : 0.0);
  }
  // A side is reported only when exactly one pod is left. With none left the first loop has set a
  // side, so it is cleared here.
  if (alive != 1) dead_side = 0.0f;
  return alive;
}

void fire_fan(Flight& game, EnemyRecord& bounty, bool pods_up) {
  const int n = bounty.elite_salvo;
  bounty.elite_salvo = n + 1;
  // Losing both pods quickens the fire. The value is assigned, not added, so time spent waiting
  // below zero is not made up by extra fans.
  bounty.elite_fire_cd = pods_up ? 1.55 : 1.25;
  const glm::vec3 aim = combat::flat_direction(bounty.position, game.ship_position(), {0.0f, 0.0f, 1.0f});
  // Stage 2 gives 19.3 units per second.
  const float speed = float(16.5 + 1.4 * game.stage);
  const glm::vec3 muzzle = bounty.position + glm::vec3{0.0f, 0.0f, 2.2f};
  auto fire = [&](float turn) { game.shoot(muzzle, combat::yaw_rotate(aim, turn) * speed, false, 1.05); };
  if (n % 2 == 0) {
    for (float turn : EVEN_FAN) fire(turn);
  } else {
    for (float turn : ODD_FAN) fire(turn);
  }
}

}  // namespace

namespace combat {

void _move_bounty_flagship(Flight& game, EnemyId id, double delta) {
  // A flagship already removed makes the whole step a no-op.
  EnemyRecord* found = game.find_enemy(id);
  if (!found) return;
  EnemyRecord& bounty = *found;
  // Counts the shield break window down to zero. The jump countdown below stands still while it is
  // open.
  const double window = std::max(0.0, bounty.shield_break_time - delta);
  bounty.shield_break_time = window;
  game.bounty_shield_break_time = window;

  float dead_side = 0.0f;
  const int pods = update_pods(game, bounty, delta, dead_side);
  game.bounty_pods_alive = pods;
  game.set_node_visible(bounty.shield_barrier, pods > 0);
  if (pods > 0) {
    bounty.shield_hit_age = std::min(10.0, bounty.shield_hit_age + delta);
    if (engine::ShaderMaterial* dome = dome_material(bounty)) {
      // Two pods give 1.0 and one gives 0.5; with none the dome is hidden and its parameters are
      // left as they were.
      dome->set_param("integrity", 0.5f * float(pods));
      dome->set_param("dead_side", dead_side);
      dome->set_param("hit_age", float(bounty.shield_hit_age));
    }
  }

  if (window <= 0.0) bounty.bounty_timer -= delta;
  game.bounty_active = true;
  game.bounty_timer = std::max(0.0, bounty.bounty_timer);
  game.bounty_hp = std::max(0.0, bounty.hp);
  // At least 1, so health divided by it stays defined.
  game.bounty_max_hp = std::max(1.0, bounty.max_hp);

  bounty.position.z = combat::move_toward(bounty.position.z, HOLD_Z, float(8.5 * delta));
  const float target_x = std::clamp(11.4f * float(std::sin(0.58 * bounty.age)), -13.8f, 13.8f);
  // The sweep's own peak speed is about 6.6 units per second (11.4 times 0.58), so the limit of
  // 9.5 only matters while catching up.
  bounty.position.x = combat::move_toward(bounty.position.x, target_x, float(9.5 * delta));
  bounty.position.y = 0.0f;

  bounty.elite_fire_cd -= delta;
  if (bounty.elite_fire_cd <= 0.0 && bounty.position.z >= FAN_RANGE_Z) fire_fan(game, bounty, pods > 0);

  if (!bounty.half_hp_triggered && bounty.hp <= HALF_HP_MARK * bounty.max_hp) {
    // Set before the spawn, so the counterstroke can happen only once.
    bounty.half_hp_triggered = true;
    // A copy, since `bounty` may dangle once the swarm is added.
    const glm::vec3 at = bounty.position;
    // The swarm may move `enemies`: the flagship is found again before anything else touches it.
    game._spawn_drone_swarm(6, at.z + 1.5);
    if (game.enemy_tactics) {
      game.enemy_tactics->drop_mine(at + glm::vec3{-3.8f, 0.0f, 2.4f});
      game.enemy_tactics->drop_mine(at + glm::vec3{3.8f, 0.0f, 2.4f});
    }
    game.announce("AEGIS-G9 半血反扑 · 投放俯冲蜂群与磁雷");
  }

  EnemyRecord* jumping = game.find_enemy(id);
  // Covers both a record that has gone and a countdown still running; past this point the flagship
  // leaves.
  if (!jumping || jumping->bounty_timer > 0.0) return;
  // Must come after the assignment above that marks the bounty active on every step.
  game.bounty_active = false;
  game.bounty_pods_alive = 0;
  game.bounty_shield_break_time = 0.0;
  game.explode(jumping->position, hex_rgba("66e8ff"), 10);
  game.announce("AEGIS-G9 精英旗舰已跃迁脱离");
  // Freed before the erase, while the record still holds the handle.
  game._free_node(jumping->node);
  // The pointer's distance from the start of the vector gives the index. Erasing shifts later
  // records down, so callers must not keep references across this step.
  game.enemies.erase(game.enemies.begin() + (jumping - game.enemies.data()));
}

void _set_barrier_hit(Flight&, EnemyRecord& bounty, glm::vec3 world_point) {
  engine::ShaderMaterial* dome = dome_material(bounty);
  if (!dome) return;
  // Takes the hit into hull space, then undoes the dome's offset and scale, so the ellipsoid
  // becomes a unit sphere.
  const glm::vec3 local =
      (glm::vec3(enemy_world_to_local(bounty) * glm::vec4(world_point, 1.0f)) - DOME_OFFSET) / DOME_SCALE;
  // A point at the centre has no direction and would normalise to NaN, so it falls back to +z.
  dome->set_param("hit_local", glm::length(local) > 1e-5f ? glm::normalize(local) : glm::vec3{0.0f, 0.0f, 1.0f});
  dome->set_param("hit_age", 0.0f);
}

}  // namespace combat

void Flight::_spawn_bounty_cruiser() {
  spawn_enemy(HostileKind::Bastion, -46.0);
  {
    // This reference ends with the block, before the escorts are appended and may move the
    // records.
    EnemyRecord& flagship = enemies.back();
    _reskin_enemy(flagship, "enemy_elite_aegis", 7.8);
    flagship.position = {0.0f, 0.0f, -46.0f};
    flagship.x = 0.0;
    flagship.is_bounty = true;
    flagship.bounty_timer = FLAGSHIP_COUNTDOWN;
    flagship.elite_fire_cd = FIRST_FAN_DELAY;
    flagship.elite_salvo = 0;
    flagship.half_hp_triggered = false;
    flagship.shield_break_time = 0.0;
    flagship.shield_hit_age = 10.0;
    flagship.path = EnemyPath::Bounty;
    // Far beyond the 26 s countdown; the flagship's fans run on `elite_fire_cd` instead.
    flagship.timer = 999.0;
    // At stage 2 this is 255 before the health scale, with 50 for each pod and 24 for each escort.
    flagship.hp = flagship.max_hp = (145.0 + 55.0 * stage) * enemy_health_scale();

    engine::Node* hull = flagship.node.get();
    const double pod_hp = (26.0 + 12.0 * stage) * enemy_health_scale();
    for (float side : {-1.0f, 1.0f}) {
      ShieldPodRecord pod;
      pod.offset = pod_offset(side);
      pod.hp = pod.max_hp = pod_hp;
      engine::Node& pod_model = *model("enemy_shield_pod", 2.15);
      pod.node = NodeHandle(&pod_model);
      if (hull) {
        // As children of the hull, pods, tethers and dome move with it, and their positions are
        // hull offsets.
        pod_model.reparent(*hull);
        pod_model.position = pod.offset;
        pod.link = NodeHandle(hull->add_child(build_tether(side)));
      }
      // Stored even when there is no hull node, so the pods still count as shields.
      flagship.shield_pods.push_back(pod);
    }
    if (hull) flagship.shield_barrier = NodeHandle(hull->add_child(build_dome()));
    if (enemy_tactics) enemy_tactics->assign_role(flagship, EnemyRole::Fighter);
    _sync_enemy_node(flagship);

    // Published at once, so these fields are right before the flagship's first step.
    bounty_active = true;
    bounty_timer = FLAGSHIP_COUNTDOWN;
    bounty_hp = bounty_max_hp = flagship.hp;
    bounty_pods_alive = 2;
    bounty_shield_break_time = 0.0;
  }

  const double escort_hp = (14.0 + 5.0 * stage) * enemy_health_scale();
  for (float side : {-1.0f, 1.0f}) {
    spawn_enemy(HostileKind::Charger, -45.0);
    // Fetched anew for each escort, as each spawn can move the vector.
    EnemyRecord& escort = enemies.back();
    escort.position = {9.5f * side, 0.0f, -45.0f};
    escort.x = escort.start_x = 9.5 * side;
    escort.hp = escort.max_hp = escort_hp;
    escort.path = EnemyPath::Flank;
    if (enemy_tactics) enemy_tactics->assign_role(escort, EnemyRole::Sniper);
    _sync_enemy_node(escort);
  }

  play_sound("bounty_alert");
  announce("精英截击战 · AEGIS-G9 护航旗舰进场 · 击毁双侧护盾翼舱破盾");
  bool& aegis_beat = story_stage_beats_fired["s2_aegis"];
  if (!aegis_beat) {
    // Marked before the call, so later cruisers stay silent while the entry remains.
    aegis_beat = true;
    trigger_story_radio("s2_aegis");
  }
}
