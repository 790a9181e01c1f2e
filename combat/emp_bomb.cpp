// The EMP bomb: one charge sends a shockwave out across the play plane. The front grows from
// 4.2 m to 56 m in 0.56 s of simulation time, ends every hostile round it passes and hits every
// hostile it reaches once; the detonation also clears the mines and shields the ship briefly.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <memory>

#include "combat/boss.h"
#include "combat/combat_visuals.h"
#include "combat/enemy_tactics.h"
#include "engine/maths/maths.h"
#include "engine/mesh/primitives.h"
#include "flight/flight.h"
#include "world/art_resources.h"
#include "world/colour.h"

namespace {

constexpr double START_RADIUS = 4.2;
constexpr double GROWTH_EXPONENT = 2.15;
// Longer than the 0.56 s wave, so the ship's protection outlasts the front by 0.16 s.
constexpr double DETONATION_WINDOW = 0.72;
constexpr float ORIGIN_HEIGHT = 0.08f;
constexpr float LIGHT_HEIGHT = 1.8f;
constexpr float LIGHT_ENERGY = 5.4f;
constexpr double LIGHT_DECAY = 11.0;
constexpr float LIGHT_SHOWN_ABOVE = 0.05f;
constexpr size_t ORDINARY_ARC_LIMIT = 9;

// Damage of one wave by kind; the boss's turrets take theirs on top of the hull figure.
constexpr double BOSS_TURRET_DAMAGE = 16.0;
constexpr double BOSS_EXPOSED_HULL_DAMAGE = 30.0;
constexpr double BOSS_CLOSED_HULL_DAMAGE = 3.0;
constexpr double BOUNTY_HULL_DAMAGE = 55.0;
constexpr double HOSTILE_HULL_DAMAGE = 100.0;

// Does nothing when the handle holds no node.
void show(const NodeHandle& handle, bool shown) {
  if (engine::Node* node = handle.get()) node->visible = shown;
}

// Without the rig there is no material, and the wave still runs its hits without a picture.
void set_wave_look(Flight& game, double radius, double progress, double intensity) {
  if (!game.emp_wave_mat) return;
  game.emp_wave_mat->set_param("wave_radius", float(radius));
  game.emp_wave_mat->set_param("wave_progress", float(progress));
  game.emp_wave_mat->set_param("wave_intensity", float(intensity));
}

void set_core_light(Flight& game, float energy, bool shown) {
  if (engine::OmniLightNode* light = game.emp_wave_light.get()) {
    light->energy = energy;
    light->visible = shown;
  }
}

// An arc across a big hull, through its centre, from `a` to `b` relative to it.
void hull_arc(Flight& game, glm::vec3 centre, glm::vec3 a, glm::vec3 b) {
  game._add_pulse_arc(centre + a, centre + b, 0.2);
}

// Takes hp directly instead of going through _apply_segment_hit, so shield pods, armour and bounty
// factors do not change these figures, and the weapon statistics do not count them.
void hit_by_wave(Flight& game, EnemyRecord& enemy) {
  const glm::vec3 at = enemy.position;
  if (enemy.kind == HostileKind::Boss) {
    for (BossTurretRecord& turret : enemy.turrets)
      if (turret.hp > 0.0) combat::_hit_turret(game, enemy, turret, BOSS_TURRET_DAMAGE);
    // Exposure is read once for the hull; the turrets above take their damage whether the core is
    // open or shut.
    enemy.hp -= game.boss_exposure > 0.0 ? BOSS_EXPOSED_HULL_DAMAGE : BOSS_CLOSED_HULL_DAMAGE;
    game.explode(at, hex_rgba("7eeaff"), 4);
    hull_arc(game, at, {-1.5f, 0.2f, 0.7f}, {1.5f, 0.2f, -0.7f});
    return;
  }
  if (enemy.is_bounty) {
    enemy.hp -= BOUNTY_HULL_DAMAGE;
    game.explode(at, hex_rgba("ffd86e"), 6);
    hull_arc(game, at, {-1.2f, 0.2f, 0.6f}, {1.2f, 0.2f, -0.6f});
    return;
  }
  enemy.hp -= HOSTILE_HULL_DAMAGE;
  game.explode(at, hex_rgba("8eeeff"), 4);
  // Only the drawing is capped, as the damage is already dealt. Boss and bounty return earlier and
  // get their arc regardless.
  if (game.pulse_arcs.size() >= ORDINARY_ARC_LIMIT) return;
  // The arc leaps the last stretch of the front to the hostile.
  const glm::vec3 origin = game.emp_wave_origin;
  // The y of this vector holds world z.
  glm::vec2 toward{at.x - origin.x, at.z - origin.z};
  const float distance = glm::length(toward);
  // A hostile right at the origin would mean dividing by almost zero, so the arc then points ahead
  // along -z.
  toward = distance > 0.1f ? toward / distance : glm::vec2(0.0f, -1.0f);
  // The arc begins 1.8 short of the hostile but at least 0.6 from the origin: at distance 10 it
  // starts at 8.2, at distance 1 it starts at 0.6.
  const float start = std::max(0.6f, distance - 1.8f);
  const glm::vec3 from{origin.x + toward.x * start, origin.y + 0.1f, origin.z + toward.y * start};
  game._add_pulse_arc(from, at + glm::vec3(0.0f, 0.1f, 0.0f), 0.16);
}

// Every hostile round the front has passed ends; every hostile it reaches is hit, once a wave.
void _sweep_emp_wavefront(Flight& game, double radius) {
  game._shatter_cleared_bullets(game.emp_wave_origin, radius, hex_rgba("90f0ff"), 8);
  const glm::vec2 origin{game.emp_wave_origin.x, game.emp_wave_origin.z};
  std::vector<EnemyId>& hit_ids = game.emp_wave_hit_ids;
  for (EnemyRecord& enemy : game.enemies) {
    // Hostiles at zero hp can still be in the list; they and those without a node are passed over.
    if (enemy.hp <= 0.0 || !enemy.node.get()) continue;
    // Ids are kept rather than indices because the wave lasts many steps and the list can change
    // between them.
    if (std::find(hit_ids.begin(), hit_ids.end(), enemy.id) != hit_ids.end()) continue;
    // The test covers the whole disc, not a thin ring. A long step therefore skips nobody, and a
    // hostile that turns up behind the front is hit too.
    if (glm::length(glm::vec2(enemy.position.x, enemy.position.z) - origin) > float(radius)) continue;
    hit_ids.push_back(enemy.id);
    hit_by_wave(game, enemy);
  }
}

void _spawn_emp_launch_burst(Flight& game, glm::vec3 origin) {
  if (game.headless()) return;
  const int count = game.mobile_controls ? 12 : 18;
  engine::Rng& rng = game.visual_rng;
  for (int i = 0; i < count && int(game.particles.size()) < game.particle_limit(); ++i) {
    // Sparks are spread evenly round the circle, 20 degrees apart for 18 of them, with a small
    // jitter.
    const double angle = engine::TAU * i / count + rng.randf_range(-0.08, 0.08);
    const glm::vec3 direction =
        glm::normalize(glm::vec3(float(std::cos(angle)), float(rng.randf_range(-0.03, 0.05)), float(std::sin(angle))));
    const bool white = i % 2 == 0;
    const Color colour = hex_rgba(white ? "e4fbff" : "66e2ff");
    combat::_spawn_particle(game, ParticleShape::MicroSpark, origin + direction * 1.25f,
                            direction * float(rng.randf_range(30.0, 46.0)), rng.randf_range(0.16, 0.28), colour);
    // Relies on the spark just spawned being the last in the list.
    if (engine::Node* spark = game.particles.back().node.get()) {
      auto* mesh = spark->as<engine::MeshInstanceNode>();
      if (mesh)
        mesh->material_override = white ? game.mat("emp_spark_w", colour, 2.15) : game.mat("emp_spark_c", colour, 1.85);
      spark->scale = {1.15f, 1.15f, float(rng.randf_range(2.6, 4.4))};
    }
  }
}

}  // namespace

void Flight::_build_emp_shockwave_rig() {
  emp_wave_mat = game_shader_material("shaders/emp_shockwave");
  emp_wave_mat->set_param("noise_tex", game_texture("assets/textures/vfx_noise_tile.png"));
  // The plane reaches 60 from its centre, so the front at its largest radius of 56 stays inside
  // the edge.
  auto plane = std::make_shared<engine::MeshInstanceNode>("PlayerEmpShockwave3D",
                                                          engine::make_plane({.size = {120.0f, 120.0f}}));
  plane->material_override = emp_wave_mat;
  plane->cast_shadow = false;
  plane->visible = false;
  set_wave_look(*this, 2.0, 0.0, 1.0);
  emp_wave_mesh = NodeHandle(scene.root().add_child(plane));

  auto light = std::make_shared<engine::OmniLightNode>("PlayerEmpCoreLight");
  light->color = glm::vec3(hex_rgba("bfefff"));
  light->energy = 0.0f;
  light->range = 26.0f;
  light->attenuation = 1.55f;
  light->visible = false;
  scene.root().add_child(light);
  emp_wave_light = light;
}

// Without a charge nothing happens at all. A second bomb during a running wave restarts that wave
// from the ship's present place, as there is only one set of wave state.
void Flight::bomb() {
  if (bombs <= 0) return;
  --bombs;
  complete_hint("E");
  if (enemy_tactics) enemy_tactics->reset();

  haptic_feedback(55, 0.78, 0.95);
  flash = 0.26;
  shake = 0.5;
  // The larger value is kept so that a longer protection already running is not cut short.
  invulnerable = std::max(invulnerable, DETONATION_WINDOW);
  emp_detonation_window = DETONATION_WINDOW;

  const glm::vec3 ship_at = ship_position();
  emp_wave_active = true;
  // Fixed at the detonation; the wave does not follow the ship.
  emp_wave_origin = {ship_at.x, ORIGIN_HEIGHT, ship_at.z};
  emp_wave_clock = 0.0;
  emp_wave_radius = START_RADIUS;
  // Must come before the first sweep, or hostiles already hit by a wave still running would be
  // spared by this one.
  emp_wave_hit_ids.clear();

  if (engine::Node* plane = emp_wave_mesh.get()) {
    plane->position = emp_wave_origin;
    plane->visible = true;
  }
  set_wave_look(*this, START_RADIUS, 0.02, 1.15);
  if (engine::OmniLightNode* light = emp_wave_light.get()) light->position = {ship_at.x, LIGHT_HEIGHT, ship_at.z};
  set_core_light(*this, LIGHT_ENERGY, true);

  _spawn_emp_launch_burst(*this, emp_wave_origin);
  // Whatever stands within the starting radius is hit at once instead of on the next update.
  _sweep_emp_wavefront(*this, START_RADIUS);

  play_sound("bomb_emp");
  announce("EMP 冲击波 // 电磁波前瓦解敌弹");
}

void Flight::_update_emp_wave(double delta) {
  if (!emp_wave_active) return;
  emp_wave_clock += delta;
  // The clamp makes the last step land on exactly 1, however long it is, and keeps the base of the
  // power below from going negative.
  const double u = std::clamp(emp_wave_clock / emp_wave_duration, 0.0, 1.0);
  // Fast at first, then slowing: half way through, at 0.28 s, the radius is already about 44 of
  // 56.
  emp_wave_radius = START_RADIUS + (emp_wave_max_radius - START_RADIUS) * (1.0 - std::pow(1.0 - u, GROWTH_EXPONENT));
  _sweep_emp_wavefront(*this, emp_wave_radius);

  set_wave_look(*this, emp_wave_radius, u, 1.15);
  show(emp_wave_mesh, u < 1.0);
  // The light fades by the clock, not by the radius, and drops under the visible limit after about
  // 0.43 s, before the wave ends.
  const float energy = LIGHT_ENERGY * float(std::exp(-LIGHT_DECAY * emp_wave_clock));
  set_core_light(*this, energy, energy > LIGHT_SHOWN_ABOVE);
  // Comes after the sweep so that the full radius is still applied; the reset sets the radius to
  // zero and forgets who was hit.
  if (u >= 1.0) _reset_emp_wave();
}

// Invulnerability and the detonation window are left alone, and run on after the wave is gone.
void Flight::_reset_emp_wave() {
  emp_wave_active = false;
  emp_wave_clock = 0.0;
  emp_wave_radius = 0.0;
  emp_wave_hit_ids.clear();
  show(emp_wave_mesh, false);
  set_core_light(*this, 0.0f, false);
}
