// Every hostile is made here: its body and beacon, its record with the common keys, and for a boss
// its turrets and core. Spawners then adjust the record they find at the end of `enemies`.
#include <algorithm>

#include "combat/boss.h"
#include "combat/combat_tables.h"
#include "combat/combat_visuals.h"
#include "combat/enemy_frame.h"
#include "engine/maths/maths.h"
#include "flight/flight.h"

namespace {
constexpr double SPAWN_HALF_WIDTH = 15.5;
const glm::vec3 BEACON_POSITION{0.0f, -0.08f, 1.4f};
const glm::vec3 BEACON_SCALE{0.12f, 0.1f, 0.4f};
const glm::vec3 DEFAULT_CORE_POINT{0.0f, 0.4f, 0.0f};

// Stages outside 1 to 4 use the nearest end: stage 7 gives index 3.
int clamped_stage_index(int stage) { return std::clamp(stage, 1, 4) - 1; }

EnemyBody build_boss_body(Flight& game) {
  // The body table starts at stage 2, so stage 2 reads entry 0 and stage 4 entry 2.
  const combat::BossBodyDef& body = combat::BOSS_BODIES[size_t(std::clamp(game.stage, 2, 4) - 2)];
  return combat::_build_enemy_body(game, body.model, body.model_size, body.pitch, body.y_stretch);
}

}  // namespace

void Flight::_load_hostile_models() {
  for (const combat::EnemyKindDef& kind : combat::ENEMY_KINDS) model_cache.get(std::string(kind.model));
  for (const combat::BossBodyDef& body : combat::BOSS_BODIES) model_cache.get(std::string(body.model));
  for (std::string_view reskin : combat::RESKIN_MODELS) model_cache.get(std::string(reskin));
  model_cache.get(std::string(combat::BOSS_TURRET_MODEL));
}

// Returns a pointer into `enemies`, good only until the vector grows or loses an element. Keep the
// id across spawns and look it up again; a hostile that is gone gives null.
EnemyRecord* Flight::find_enemy(EnemyId id) {
  if (id == NO_ENEMY) return nullptr;
  for (EnemyRecord& enemy : enemies)
    if (enemy.id == id) return &enemy;
  return nullptr;
}

double Flight::boss_turret_pool_hp() const {
  static constexpr double FULL_POOLS[4] = {60.0, 96.0, 132.0, 168.0};
  static constexpr double SHORT_POOLS[4] = {28.0, 42.0, 56.0, 70.0};
  int index = clamped_stage_index(stage);
  double pool = (short_mission ? SHORT_POOLS : FULL_POOLS)[index] * enemy_health_scale();
  // The total for all turrets together. A full mission at stage 3 gives 132 times the health
  // scale, or about 103 times it from phase 3 on.
  return boss_phase >= 3 ? pool * 0.78 : pool;
}

// For a boss, boss_max must be set before the call, since it becomes the record's health.
// References into `enemies` may be invalid afterwards.
void Flight::spawn_enemy(HostileKind kind, double z) {
  const combat::EnemyKindDef& def = combat::ENEMY_KINDS[size_t(kind)];
  bool boss = kind == HostileKind::Boss;

  EnemyBody body = boss && stage_variant() != 0 ? build_boss_body(*this)
                                                : combat::_build_enemy_body(*this, def.model, def.model_size, 0.0, 1.0);
  double x = boss ? 0.0 : rng.randf_range(-SPAWN_HALF_WIDTH, SPAWN_HALF_WIDTH);

  EnemyRecord enemy;
  enemy.id = ++enemy_id_counter;
  enemy.node = body.root;
  enemy.kind = kind;
  enemy.position = {float(x), 0.0f, float(z)};
  enemy.yaw = engine::PI;
  enemy.hp = boss ? boss_max : def.base_hp;
  enemy.timer = rng.randf_range(0.75, 1.55);
  enemy.phase = rng.randf_range(0.0, 2.0 * engine::PI);
  enemy.x = x;
  enemy.entry_z = z;
  enemy.start_x = x;
  enemy.start_z = z;
  enemy.visual = body.visual;
  enemy.visual_scale = body.visual_scale;
  enemy.visual_position = body.visual_position;
  enemy.hit_bounds = body.bounds;
  enemy.beacon = combat::_build_enemy_beacon(*this, body.root, BEACON_POSITION, BEACON_SCALE, !boss);
  enemy.beacon_base_scale = BEACON_SCALE;

  if (kind == HostileKind::Charger) enemy.charge_target = ship_position();
  // A boss takes boss_max unscaled; the others scale their table value.
  if (!boss) enemy.hp *= enemy_health_scale();
  // Needs the node set above, for its sockets, and runs while the record is still a local.
  if (boss) _build_boss_fittings(enemy);
  // Taken after scaling, so a hostile starts at full health.
  enemy.max_hp = enemy.hp;
  enemies.push_back(std::move(enemy));
  // The local record has been moved from, so the sync must use the stored one.
  _sync_enemy_node(enemies.back());
}

// Turret mounts from the model's sockets (or the stage's fixed mounts when none is found), then
// the core bay and core unit at the "Core" object or the default core point.
void Flight::_build_boss_fittings(EnemyRecord& boss) {
  const combat::BossMountDef& mounts = combat::BOSS_MOUNTS[size_t(clamped_stage_index(stage))];
  std::vector<glm::vec3> points;
  // A missing socket is skipped, and the turrets that remain share the whole pool: a pool of 168
  // gives 42 each for four turrets, 56 each for three.
  for (int i = 0; i < mounts.count; ++i)
    if (auto socket = combat::_find_socket_in_frame(boss.node, mounts.sockets[size_t(i)])) points.push_back(*socket);
  // Also keeps the division below from having zero points, as long as the stage lists at least one
  // mount.
  if (points.empty()) points.assign(mounts.fixed_mounts.begin(), mounts.fixed_mounts.begin() + mounts.count);

  double turret_hp = boss_turret_pool_hp() / double(points.size());
  for (glm::vec3 mount : points) {
    BossTurretRecord turret;
    turret.offset = {mount.x, std::clamp(mount.y, -0.3f, 0.7f), mount.z};
    combat::_build_turret_fitting(*this, boss, turret);
    turret.hp = turret_hp;
    turret.max_hp = turret_hp;
    // Stores a copy, so the turret has to be complete by now.
    boss.turrets.push_back(turret);
  }

  glm::vec3 core_point = DEFAULT_CORE_POINT;
  if (auto core = combat::_find_socket_in_frame(boss.node, "Core"))
    core_point = {core->x, std::clamp(core->y, 0.0f, 0.8f), core->z};
  combat::_build_core_fitting(*this, boss, core_point);
}
