/*
 * Builds a boss's gun turrets and their craters, and animates both from the per-turret record
 * passed in. build_turret_mount nests mount, head and recoil pivot, so the head's yaw and the
 * pivot's kick move the model without touching the mount. build_crater makes a hidden sibling
 * under the boss node, so either can be shown without the other. Each step update_turret aims a
 * visible mount and animates an active crater, independently of each other. Turrets share their
 * meshes and fixed materials through looks(); the charge glow and the heat decal are built per
 * turret because their values differ.
 */
#include "scenes/vfx/boss_turret_rig.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "combat/swept_hits.h"
#include "engine/maths/maths.h"
#include "engine/mesh/primitives.h"
#include "scenes/vfx/boss_rig_looks.h"
#include "scenes/vfx/effect_materials.h"
#include "world/art_resources.h"
#include "world/colour.h"

namespace {

constexpr float GLOW_STRIP_X = 0.34f;
constexpr double AIM_RATE = 3.6;
constexpr double RECOIL_RECOVERY = 4.8;  // a full kick recovers in about 0.21 s
constexpr float RECOIL_TRAVEL = 0.42f;
// Heat lost per second: a fresh crater falls from 1.0 to the 0.28 floor in about 5.1 s and then
// holds there.
constexpr double CRATER_COOLING = 0.14;
constexpr double CRATER_HEAT_FLOOR = 0.28;
// Lies below the live floor, which works because only an active crater goes through
// animate_live_crater; the floor there would lift it to 0.28.
constexpr double COLD_SCAR_HEAT = 0.05;

// Builds a three-segment bolt about 0.9 long in z. Each segment is two ribbons 0.064 wide, crossed
// at right angles so that it does not vanish when one is seen edge-on.
std::shared_ptr<engine::Mesh> zigzag_arc_mesh() {
  static constexpr glm::vec3 POINTS[4] = {
      {0.0f, 0.0f, -0.45f}, {0.11f, 0.08f, -0.14f}, {-0.09f, 0.14f, 0.16f}, {0.04f, 0.03f, 0.46f}};
  constexpr float HALF_WIDTH = 0.032f;
  engine::MeshBuilder builder;
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 a = POINTS[i], b = POINTS[i + 1];
    const glm::vec3 d = glm::normalize(b - a);
    const glm::vec3 s1 = HALF_WIDTH * glm::normalize(glm::cross(d, glm::vec3(0.0f, 1.0f, 0.0f)));
    const glm::vec3 s2 = HALF_WIDTH * glm::normalize(glm::cross(d, s1));
    for (glm::vec3 s : {s1, s2}) {
      builder.add_triangle(a - s, a + s, b + s);
      builder.add_triangle(a - s, b + s, b - s);
    }
  }
  builder.generate_normals();
  return builder.build();
}

struct TurretLooks {
  std::shared_ptr<engine::Mesh> barbette = engine::make_cylinder(
      {.top_radius = 1.14f, .bottom_radius = 1.4f, .height = 0.34f, .radial_segments = 12, .rings = 1});
  std::shared_ptr<engine::Mesh> gusset = engine::make_box({.size = {0.22f, 0.32f, 0.56f}});
  std::shared_ptr<engine::Mesh> glow_strip = engine::make_box({.size = {0.08f, 0.08f, 1.15f}});
  std::shared_ptr<engine::Mesh> bowl = engine::make_cylinder(
      {.top_radius = 0.92f, .bottom_radius = 0.62f, .height = 0.24f, .radial_segments = 12, .rings = 1});
  std::shared_ptr<engine::Mesh> rim = engine::make_cylinder(
      {.top_radius = 1.18f, .bottom_radius = 1.34f, .height = 0.28f, .radial_segments = 12, .rings = 1});
  std::shared_ptr<engine::Mesh> rib = engine::make_box({.size = {0.11f, 0.42f, 0.38f}});
  std::shared_ptr<engine::Mesh> decal = engine::make_quad({.size = {3.1f, 3.1f}});
  std::shared_ptr<engine::Mesh> arc = zigzag_arc_mesh();
  std::shared_ptr<engine::Mesh> vapour_quad = engine::make_quad({.size = {0.85f, 0.85f}});
  std::shared_ptr<engine::StandardMaterial> armour = lit_metal("4a5564", 0.85f, 0.32f);
  std::shared_ptr<engine::StandardMaterial> char_mat = lit_metal("22272e", 0.8f, 0.52f);
  std::shared_ptr<engine::StandardMaterial> rib_mat = lit_metal("46505d", 0.86f, 0.34f);
  std::shared_ptr<engine::StandardMaterial> bowl_mat = lit_metal("07080a", 0.3f, 0.95f);
  std::shared_ptr<engine::StandardMaterial> arc_mat =
      additive_glow({.albedo = {0.86f, 0.96f, 1.0f, 0.95f}, .emission = hex_rgb("9ce8ff"), .energy = 7.5f});
  std::shared_ptr<const engine::Shader> crater_shader = game_shader("shaders/boss_crater");
  std::shared_ptr<engine::Texture> crater_mask =
      game_texture("assets/textures/vfx_explosion/vfx_turret_crater_mask.png");
  std::shared_ptr<engine::StandardMaterial> vapour = smoke_puff_material();
};

// Built on the first call and kept until the program ends, so the shader and textures are
// requested then and not at start-up. Changing anything in it would show on every turret.
const TurretLooks& looks() {
  static const TurretLooks shared;
  return shared;
}

engine::ParticleSettings vapour_settings() {
  engine::ParticleSettings settings;
  settings.amount = 10;
  settings.lifetime = 0.75f;
  settings.emission_sphere_radius = 0.35f;
  settings.direction = glm::normalize(glm::vec3(0.0f, 1.0f, 0.25f));
  settings.spread_degrees = 32.0f;
  settings.initial_speed_min = 1.4f;
  settings.initial_speed_max = 3.2f;
  settings.gravity = glm::vec3(0.0f);
  settings.scale_min = 0.45f;
  settings.scale_max = 1.1f;
  // Alpha rises from 0 to 0.22 over the first 22 % of a puff's life, about 0.17 s of 0.75, then
  // falls back to 0, so puffs neither pop in nor out.
  settings.color_ramp.points = {{0.0f, {0.82f, 0.9f, 0.96f, 0.0f}},
                                {0.22f, {0.75f, 0.84f, 0.92f, 0.22f}},
                                {1.0f, {0.55f, 0.65f, 0.75f, 0.0f}}};
  settings.roll_max_degrees = 360.0f;
  settings.mesh = looks().vapour_quad;
  settings.material = looks().vapour;
  return settings;
}

// Keeps the record and the decal's shader parameter equal; writing crater.heat directly would
// leave the decal at its old glow.
void set_heat(CraterRecord& crater, double heat) {
  crater.heat = heat;
  if (crater.decal_mat) crater.decal_mat->set_param("heat_level", float(heat));
}

void aim_recoil_and_glow(BossTurretRecord& turret, engine::Node& mount, const engine::Node& boss_node,
                         glm::vec3 player_world_pos, double charge_ratio, double delta) {
  if (engine::Node* head = turret.head.get()) {
    const glm::vec3 target = boss_node.to_local(player_world_pos) - mount.position;
    // Within 0.2 units horizontally a tiny move would swing the direction wildly, so the head
    // keeps its yaw.
    if (target.x * target.x + target.z * target.z > 0.04f) {
      // Forward is -z, hence the negated components: a player straight along -z gives yaw 0, one
      // along +x gives -90 degrees.
      const float desired = std::atan2(-target.x, -target.z);
      // At delta 1/60 the head closes 6 % of the remaining angle, so it slows as it lines up. The
      // cap keeps a step longer than about 0.28 s from swinging past the target.
      const float share = float(std::min(1.0, delta * AIM_RATE));
      head->rotation.y += combat::angle_difference(head->rotation.y, desired) * share;
    }
  }
  turret.recoil = std::max(0.0, turret.recoil - RECOIL_RECOVERY * delta);
  // Pushes the model toward +z, away from the aim: recoil 0.5 sets it back by 0.21.
  if (engine::Node* pivot = turret.recoil_pivot.get()) pivot->position.z = RECOIL_TRAVEL * float(turret.recoil);

  if (!turret.charge_mat) return;
  // A hit value of 0.2 or more gives full glow, and 0.04 already switches to the struck colour.
  // For example, hit 0.1 gives hit_glow 0.5 and a level of 0.425, or charge_ratio if that is
  // higher; the struck colour stays either way.
  const double hit_glow = std::clamp(turret.hit * 5.0, 0.0, 1.0);
  const float level = float(std::max(charge_ratio, 0.85 * hit_glow));
  const bool struck = hit_glow >= 0.2;
  turret.charge_mat->albedo_color =
      struck ? glm::vec4(1.0f, 0.36f, 0.16f, 0.95f * level) : glm::vec4(1.0f, 0.82f, 0.44f, 0.95f * level);
  turret.charge_mat->emission = hex_rgb(struck ? "ff5828" : "ffca66");
  turret.charge_mat->emission_energy = 6.5f * level;
}

void animate_live_crater(CraterRecord& crater, double delta, uint64_t frame_ms, engine::Rng& rng) {
  set_heat(crater, std::max(CRATER_HEAT_FLOOR, crater.heat - CRATER_COOLING * delta));
  crater.arc_timer -= delta;
  // The old flash runs down before a new one is drawn, so a new flash keeps its full length. The
  // interval can be shorter than the flash, say 0.06 s against 0.14 s; the arcs then jump while
  // still lit.
  crater.arc_flash = std::max(0.0, crater.arc_flash - delta);
  if (crater.arc_timer <= 0.0) {
    crater.arc_timer = rng.randf_range(0.06, 0.18);
    crater.arc_flash = rng.randf_range(0.08, 0.14);
    for (const auto& handle : crater.arc_nodes) {
      engine::Node* arc = handle.get();
      if (!arc) continue;
      // Braced lists evaluate left to right, so each arc takes its seven random numbers in a fixed
      // order; reordering them would change the placement a given rng state produces.
      arc->position = {float(rng.randf_range(-0.36, 0.36)), float(rng.randf_range(0.14, 0.38)),
                       float(rng.randf_range(-0.36, 0.36))};
      arc->rotation = {float(rng.randf_range(-0.5, 0.5)), float(rng.randf_range(0.0, engine::TAU)),
                       float(rng.randf_range(-0.4, 0.4))};
      arc->scale = {1.15f, 1.15f, float(rng.randf_range(0.85, 1.45))};
    }
  }
  // The first arc also flickers at 12 Hz of frame time, lit 65 % of each period.
  const double flicker = 0.012 * double(frame_ms);
  // At 50 ms the phase is 0.6 and the arc is lit; at 60 ms it is 0.72 and dark, unless a flash is
  // running.
  const bool first_lit = flicker - std::floor(flicker) < 0.65;
  for (size_t i = 0; i < crater.arc_nodes.size(); ++i)
    if (engine::Node* arc = crater.arc_nodes[i].get()) arc->visible = crater.arc_flash > 0.0 || (i == 0 && first_lit);
}

}  // namespace

TurretMountRecord BossTurretRig::build_turret_mount(engine::Node& boss_node, engine::Node& turret_model,
                                                    glm::vec3 mount_pos) {
  const TurretLooks& shared = looks();
  auto mount_node = std::make_shared<engine::Node>("BossTurretMount");
  mount_node->position = mount_pos;
  engine::Node& mount = *boss_node.add_child(std::move(mount_node));
  boss_looks::add_mesh(mount, "Barbette", shared.barbette, shared.armour, {0.0f, -0.06f, 0.0f}, true);
  for (int g = 0; g < 4; ++g) {
    const float a = float(g) * engine::PI_F / 2.0f + engine::PI_F / 4.0f;
    engine::MeshInstanceNode* gusset = boss_looks::add_mesh(
        mount, "Gusset", shared.gusset, shared.armour, {1.16f * std::cos(a), -0.06f, 1.16f * std::sin(a)}, true);
    // Points the gusset's long z side outward: local z becomes (cos a, 0, sin a), the direction of
    // its own offset.
    gusset->rotation.y = engine::PI_F / 2.0f - a;
  }
  engine::Node& head = *mount.add_child(std::make_shared<engine::Node>("TurretHead"));
  engine::Node& pivot = *head.add_child(std::make_shared<engine::Node>("RecoilPivot"));
  turret_model.reparent(pivot);
  // Reset after the move, as the old position belonged to the former parent's frame; rotation and
  // scale are not set here.
  turret_model.position = glm::vec3(0.0f);

  TurretMountRecord record;
  // One material per turret, since aim_recoil_and_glow rewrites its colour. Alpha and energy start
  // at 0, so the strips stay dark until the first charge or hit.
  record.charge_mat =
      additive_glow({.albedo = {1.0f, 0.78f, 0.36f, 0.0f}, .emission = hex_rgb("ffbc52"), .energy = 0.0f});
  for (float side : {-GLOW_STRIP_X, GLOW_STRIP_X})
    boss_looks::add_mesh(pivot, "ChargeGlow", shared.glow_strip, record.charge_mat, {side, 0.16f, -0.78f}, false);
  record.mount = engine::Handle<engine::Node>(&mount);
  record.head = engine::Handle<engine::Node>(&head);
  record.recoil_pivot = engine::Handle<engine::Node>(&pivot);
  return record;
}

CraterRecord BossTurretRig::build_crater(engine::Node& boss_node, glm::vec3 mount_pos, bool mobile_mode,
                                         bool headless) {
  static constexpr float RIB_ANGLES[4] = {0.22f, 1.18f, 2.75f, 4.42f};
  static constexpr float RIB_HEIGHTS[4] = {1.28f, 0.74f, 1.12f, 0.92f};
  const TurretLooks& shared = looks();
  auto root_node = std::make_shared<engine::Node>("BossTurretCrater");
  root_node->position = mount_pos;
  root_node->visible = false;
  engine::Node& root = *boss_node.add_child(std::move(root_node));
  boss_looks::add_mesh(root, "CraterRim", shared.rim, shared.char_mat, {0.0f, -0.18f, 0.0f}, true);
  boss_looks::add_mesh(root, "CraterBowl", shared.bowl, shared.bowl_mat, {0.0f, -0.12f, 0.0f}, true);

  engine::Node& ribs = *root.add_child(std::make_shared<engine::Node>("CraterRibs"));
  for (int i = 0; i < 4; ++i) {
    const float a = RIB_ANGLES[i];
    engine::MeshInstanceNode* rib = boss_looks::add_mesh(ribs, "Rib", shared.rib, shared.rib_mat,
                                                         {0.86f * std::cos(a), 0.08f, 0.86f * std::sin(a)}, true);
    rib->rotation = {0.38f + 0.24f * float(i % 3), engine::PI_F / 2.0f - a, i % 2 == 0 ? 0.28f : -0.28f};
    rib->scale = {1.0f, RIB_HEIGHTS[i], i % 2 == 0 ? 0.8f : 1.22f};
  }

  CraterRecord record;
  // One material per crater, because each cools on its own; the starting heat_level of 1.0 matches
  // the record's initial heat.
  record.decal_mat = std::make_shared<engine::ShaderMaterial>(shared.crater_shader);
  record.decal_mat->set_param("crater_tex", shared.crater_mask);
  record.decal_mat->set_param("heat_level", 1.0f);
  engine::MeshInstanceNode* decal =
      boss_looks::add_mesh(root, "HeatDecal", shared.decal, record.decal_mat, {0.0f, 0.05f, 0.0f}, false);
  decal->rotation.x = -engine::PI_F / 2.0f;

  engine::Node& arcs = *root.add_child(std::make_shared<engine::Node>("CraterArcs"));
  for (auto& handle : record.arc_nodes) {
    engine::MeshInstanceNode* arc = boss_looks::add_mesh(arcs, "Arc", shared.arc, shared.arc_mat, {}, false);
    arc->visible = false;
    handle = engine::Handle<engine::Node>(arc);
  }
  if (!mobile_mode && !headless) {
    auto vapour = std::make_shared<engine::ParticleEmitterNode>("CraterVapour", vapour_settings());
    vapour->cast_shadow = false;
    vapour->set_emitting(false);
    record.vapor = engine::Handle<engine::ParticleEmitterNode>(root.add_child(std::move(vapour)));
  }
  record.root = engine::Handle<engine::Node>(&root);
  record.ribs = engine::Handle<engine::Node>(&ribs);
  record.arcs_group = engine::Handle<engine::Node>(&arcs);
  return record;
}

// Hiding the arc group hides the arcs whatever their own visible flags say, so those flags and the
// arc timers are left as they are. The root's visibility is not changed here, and the vapour
// handle is empty where build_crater made no emitter.
void BossTurretRig::set_crater_active(CraterRecord& crater, bool active) {
  crater.active_damage = active;
  if (engine::Node* ribs = crater.ribs.get()) ribs->visible = active;
  if (engine::Node* arcs = crater.arcs_group.get()) arcs->visible = active;
  if (engine::ParticleEmitterNode* vapour = crater.vapor.get()) vapour->set_emitting(active);
  set_heat(crater, active ? 1.0 : COLD_SCAR_HEAT);
}

void BossTurretRig::trigger_recoil(BossTurretRecord& turret) { turret.recoil = 1.0; }

void BossTurretRig::update_turret(BossTurretRecord& turret, const engine::Node& boss_node, glm::vec3 player_world_pos,
                                  double charge_ratio, double delta, uint64_t frame_ms, engine::Rng& rng) {
  engine::Node* mount = turret.node.get();
  // A hidden mount is skipped whole, so its recoil and glow freeze until it is shown again.
  if (mount && mount->visible) aim_recoil_and_glow(turret, *mount, boss_node, player_world_pos, charge_ratio, delta);
  if (turret.crater_data.active_damage) animate_live_crater(turret.crater_data, delta, frame_ms, rng);
}
