// The scene side of the fight: the nodes that show hostiles, shots, crates and sparks, and the
// write-back of each record's placement to its node. The combat rules never read a node's
// transform; they own the placement and the node follows.
#include "combat/combat_visuals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/mesh/primitives.h"
#include "engine/scene/scene.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"
#include "scenes/vfx/cannon_bolt.h"
#include "scenes/vfx/hostile_bullet.h"
#include "scenes/vfx/missile_vfx.h"
#include "world/colour.h"

namespace {
// Turns a node so its −z axis points along the flat velocity.
void face_along(engine::Node& node, glm::vec3 velocity) {
  // The limit is on squared speed, so below about 0.03 units/s the node keeps its last heading; a
  // zero vector would otherwise snap it to yaw 0.
  if (glm::dot(velocity, velocity) <= 0.001f) return;
  // Both arguments are negated because the nose is −z: a velocity of (5, 0, 0) gives a yaw of
  // −π/2, which turns −z onto +x. Pitch and roll are overwritten with zero.
  node.rotation = {0.0f, std::atan2(-velocity.x, -velocity.z), 0.0f};
}

// The cache key part of a colour: its hexadecimal RGB.
std::string hex_string(glm::vec4 color) {
  char text[8];
  // Clamping keeps each channel to two digits, so six digits and the terminator fit in `text`: 0.5
  // becomes 128, written "80", and anything above 1 becomes "ff".
  auto channel = [](float c) { return int(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
  std::snprintf(text, sizeof text, "%02x%02x%02x", channel(color.r), channel(color.g), channel(color.b));
  return text;
}

// Each mesh is built on the first call and then shared by all particles of its shape, so size
// changes belong on the node's scale, not on the mesh.
const std::shared_ptr<engine::Mesh>& particle_mesh(ParticleShape shape) {
  static const std::shared_ptr<engine::Mesh> micro_spark = engine::make_box({.size = {0.036f, 0.036f, 0.3f}});
  static const std::shared_ptr<engine::Mesh> stone_chip = engine::make_box({.size = {0.08f, 0.06f, 0.12f}});
  return shape == ParticleShape::MicroSpark ? micro_spark : stone_chip;
}
}  // namespace

namespace combat {

glm::vec3 _visual_scale_now(const EnemyRecord& enemy) {
  engine::Node* visual = enemy.visual.get();
  return visual ? visual->scale : enemy.visual_scale;
}

void _set_beacon_scale(const EnemyRecord& enemy, glm::vec3 scale) {
  if (engine::Node* beacon = enemy.beacon.get()) beacon->scale = scale;
}

// The position is written on every call; `turn` false leaves the heading alone, whatever the
// round.
void _sync_bullet_node(const BulletRecord& bullet, bool turn) {
  engine::Node* node = bullet.node.get();
  if (!node) return;
  node->position = bullet.position;
  // Orbs stay as they are; bolts, lances and missiles face their flight.
  if (turn && (bullet.friendly || bullet.is_lance)) face_along(*node, bullet.vel);
}

void _sync_supply_node(const SupplyCrateRecord& crate) {
  engine::Node* node = crate.node.get();
  if (!node) return;
  node->position = crate.position;
  node->rotation.z = float(crate.roll);
}

// The pitch is added to the model's fitted rotation and the stretch multiplies its fitted scale,
// so the fit to `size` is kept. If the model root has no child, the body comes back with only its
// root set and the other fields at their defaults.
EnemyBody _build_enemy_body(Flight& game, std::string_view asset, double size, double pitch, double y_stretch) {
  engine::Node& root = *game.model(std::string(asset), size);
  EnemyBody body;
  body.root = NodeHandle(&root);
  if (engine::Node* shown = root.child(0)) {
    shown->rotation.x += float(pitch);
    shown->scale.y *= float(y_stretch);
    body.visual = NodeHandle(shown);
    body.visual_scale = shown->scale;
    body.visual_position = shown->position;
    // Measured last, so that the box includes the turn and stretch applied above.
    body.bounds = game.model_bounds(*shown);
  }
  return body;
}

// The beacon hangs under the hostile's root, so `position` and `scale` are in that root's frame
// and it follows every later move.
NodeHandle _build_enemy_beacon(Flight& game, const NodeHandle& body, glm::vec3 position, glm::vec3 scale, bool shown) {
  engine::Node* root = body.get();
  if (!root) return {};
  auto beacon =
      game.sphere(position, scale, game.mat("enemy_engine", hex_rgba("ff9a5a"), 1.65), Flight::SphereDetail::Small);
  beacon->visible = shown;
  return NodeHandle(root->add_child(std::move(beacon)));
}

// An empty result means that the body is gone or has no descendant of that name.
std::optional<glm::vec3> _find_socket_in_frame(const NodeHandle& body, std::string_view name) {
  engine::Node* root = body.get();
  if (!root) return std::nullopt;
  engine::Node* socket = root->find_descendant(std::string(name));
  if (!socket) return std::nullopt;
  // Going through the world position takes in every node between the root and the socket, however
  // deeply it is nested.
  return root->to_local(socket->global_position());
}

NodeHandle _build_cannon_bolt(Flight& game, bool overdrive) {
  auto bolt = std::make_shared<CannonBolt>();
  bolt->setup(overdrive);
  static constexpr float CROSS[3] = {0.11f, 0.165f, 0.095f};
  static constexpr float LENGTH[3] = {0.95f, 1.16f, 1.24f};
  static constexpr float OVERDRIVE[3] = {1.18f, 1.12f, 1.14f};
  // Indexes the three tables above, so it must stay within 0..2; a new fighter needs an entry in
  // each.
  const size_t fighter = size_t(fighter_at(int(game.selected_fighter)));
  // The size follows the running overdrive clock, while the argument only goes to `setup`. For
  // fighter 0 in overdrive the length is 0.95 x 1.18 = 1.121.
  float extra = game.overdrive_time > 0.0 ? OVERDRIVE[fighter] : 1.0f;
  bolt->scale = glm::vec3{CROSS[fighter], CROSS[fighter], LENGTH[fighter]} * extra;
  return NodeHandle(game.scene.root().add_child(std::move(bolt)));
}

NodeHandle _build_hostile_bullet(Flight& game, bool is_lance) {
  auto bullet = std::make_shared<HostileBullet>();
  bullet->setup(is_lance);
  return NodeHandle(game.scene.root().add_child(std::move(bullet)));
}

NodeHandle _build_missile(Flight& game) {
  auto missile = std::make_shared<MissileVFX>();
  missile->setup(game.mobile_controls, game.headless());
  return NodeHandle(game.scene.root().add_child(std::move(missile)));
}

void _spawn_particle(Flight& game, ParticleShape shape, glm::vec3 pos, glm::vec3 velocity, double life, Color color) {
  auto spark = std::make_shared<engine::MeshInstanceNode>("Spark", particle_mesh(shape));
  if (shape == ParticleShape::MicroSpark) {
    spark->material_override = game.mat("spark_soft_" + hex_string(color), color, 1.65);
    spark->cast_shadow = false;
  } else {
    spark->material_override = game.mat("stone_chip", color);
  }
  spark->position = pos;
  // Normalizing divides by the length, so callers must pass a velocity that is not zero.
  glm::vec3 direction = glm::normalize(velocity);
  // `look_at` needs an up vector that is not parallel to the view direction, so within about 23°
  // of vertical the x axis takes over from y.
  glm::vec3 up = std::abs(direction.y) >= 0.92f ? glm::vec3{1.0f, 0.0f, 0.0f} : glm::vec3{0.0f, 1.0f, 0.0f};
  spark->look_at(pos + direction, up);
  game.particles.push_back(
      {.node = NodeHandle(game.scene.root().add_child(std::move(spark))), .vel = velocity, .life = life});
}

void _trigger_muzzle_flash(Flight& game, bool overdrive) {
  if (game.ship) game.ship->trigger_muzzle_flash(game.visual_rng, overdrive);
}

}  // namespace combat

glm::vec3 Flight::ship_position() const { return ship ? ship->position : glm::vec3{0.0f, 0.0f, float(PLAYER_HOME_Z)}; }

// Resetting the handle after the free makes a second call on it do nothing.
void Flight::_free_node(NodeHandle& handle) {
  if (engine::Node* node = handle.get()) node->free_now();
  handle.reset();
}

void Flight::set_node_visible(const NodeHandle& handle, bool visible) {
  if (engine::Node* node = handle.get()) node->visible = visible;
}

// Overwrites the root's whole rotation and scale, so a tilt or stretch meant to last belongs on
// the visual below it.
void Flight::_sync_enemy_node(const EnemyRecord& enemy) {
  engine::Node* node = enemy.node.get();
  if (!node) return;
  node->position = enemy.position;
  node->rotation = {0.0f, float(enemy.yaw), float(enemy.roll)};
  node->scale = glm::vec3(float(enemy.scale));
}

void Flight::_reskin_enemy(EnemyRecord& enemy, std::string_view asset, double size) {
  engine::Node* hostile = enemy.node.get();
  if (!hostile) return;
  engine::Node& root = *model(std::string(asset), size);
  root.reparent(*hostile);
  // The old visual must go before its handle is overwritten on the next line, or nothing here
  // could free it any more.
  _free_node(enemy.visual);
  enemy.visual = NodeHandle(&root);
  enemy.visual_scale = root.scale;
  enemy.visual_position = root.position;
  enemy.hit_bounds = model_bounds(root);
}

void Flight::_show_overdrive_bolt(BulletRecord& bolt) {
  if (engine::Node* node = bolt.node.get())
    if (auto* cannon_bolt = node->as<CannonBolt>()) cannon_bolt->setup(true);
}

void Flight::_age_particles(double delta) {
  // The factor depends on elapsed time, not on the number of steps: one step of 1 s leaves 0.22 of
  // the size, and two of 0.5 s leave 0.469 x 0.469, the same.
  float shrink = float(std::pow(0.22, delta));
  // One pass that closes up behind the spent sparks, keeping the rest in order: erasing each spent
  // one would shift the whole list again.
  size_t kept = 0;
  for (size_t i = 0; i < particles.size(); ++i) {
    ParticleRecord& spark = particles[i];
    spark.life -= delta;
    if (spark.life <= 0.0) {
      _free_node(spark.node);
      // `kept` stays put here, so the next survivor fills the gap: with the second of three sparks
      // spent, the third moves from index 2 to 1.
      continue;
    }
    if (engine::Node* node = spark.node.get()) {
      node->position += spark.vel * float(delta);
      node->scale *= shrink;
    }
    // Skipped while nothing has been removed yet, which avoids moving a record onto itself.
    if (kept != i) particles[kept] = std::move(spark);
    ++kept;
  }
  // Cuts off the tail, whose records were either spent or already moved forward.
  particles.resize(kept);
}
