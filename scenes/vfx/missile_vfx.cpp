/*
 * Assembles a missile from a few primitive meshes laid out along z, with the nose at the negative
 * end and the exhaust at the positive end. `setup` takes the meshes and materials from
 * `shared_looks` and hangs them under the node as children, then adds a smoke emitter of the
 * missile's own. Nothing here runs per frame: once built, the parts simply follow the node's
 * transform.
 */
#include "scenes/vfx/missile_vfx.h"

#include <numbers>

#include "engine/mesh/primitives.h"
#include "scenes/vfx/crossed_strips.h"
#include "scenes/vfx/effect_materials.h"
#include "world/art_resources.h"

namespace {

constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2.0f;

// One flame material serves every missile, so its thrust and intensity are fixed here; setting
// them for one missile would change the flames of all.
std::shared_ptr<engine::ShaderMaterial> flame_material() {
  auto material = game_shader_material("shaders/engine_exhaust");
  material->set_param("noise_tex", game_texture("assets/textures/vfx_noise_tile.png"));
  material->set_param("core_color", glm::vec3(1.0f, 0.96f, 0.8f));
  material->set_param("outer_color", glm::vec3(1.0f, 0.45f, 0.12f));
  material->set_param("shock_color", glm::vec3(1.0f, 0.82f, 0.45f));
  material->set_param("intensity", 3.8f);
  material->set_param("thrust", 1.3f);
  return material;
}

// Puffs are pushed slowly toward +z, at most 1.6 units per second, so they stay close to where
// they were left. On the 0.55 quad the scale range gives puffs about 0.5 to 0.96 across.
engine::ParticleSettings smoke_settings(bool is_mobile, const MissileVFX::Looks& looks) {
  return {
      .amount = is_mobile ? MissileVFX::SMOKE_PARTICLES_TOUCH : MissileVFX::SMOKE_PARTICLES,
      .lifetime = 0.52f,
      .direction = {0.0f, 0.0f, 1.0f},
      .spread_degrees = 10.0f,
      .initial_speed_min = 0.6f,
      .initial_speed_max = 1.6f,
      .damping_min = 2.0f,
      .damping_max = 4.0f,
      .gravity = {0.0f, 0.0f, 0.0f},
      .scale_min = 0.9f,
      .scale_max = 1.75f,
      // A warm puff fading to grey and out.
      .color_ramp = {.points = {{0.0f, {1.0f, 0.72f, 0.36f, 0.42f}},
                                {0.32f, {0.55f, 0.58f, 0.64f, 0.22f}},
                                {1.0f, {0.25f, 0.28f, 0.34f, 0.0f}}}},
      .roll_min_degrees = 0.0f,
      .roll_max_degrees = 360.0f,
      .local_coords = false,
      .mesh = looks.smoke_quad,
      .material = looks.smoke_material,
  };
}

}  // namespace

MissileVFX::MissileVFX() : engine::Node("MissileVFX") { cast_shadow = false; }

const MissileVFX::Looks& MissileVFX::shared_looks() {
  static const Looks looks{
      .body_mesh = engine::make_cylinder(
          {.top_radius = 0.13f, .bottom_radius = 0.14f, .height = 1.45f, .radial_segments = 10, .rings = 0}),
      .nose_mesh = engine::make_cylinder(
          {.top_radius = 0.015f, .bottom_radius = 0.13f, .height = 0.48f, .radial_segments = 10, .rings = 0}),
      .fin_mesh = engine::make_box({.size = {0.46f, 0.04f, 0.36f}}),
      // Tapers from the nozzle (v = 0) to a thin tip 0.95 behind it.
      .flame_mesh =
          crossed_strips_mesh({.start_z = 0.0f, .end_z = 0.95f, .start_half_width = 0.16f, .end_half_width = 0.03f}),
      .smoke_quad = engine::make_quad({.size = {0.55f, 0.55f}}),
      .body_material = lit_metal("dde4e8", 0.65f, 0.32f),
      .nose_material = lit_metal("e45242", 0.3f, 0.38f),
      .flame_material = flame_material(),
      .smoke_material = smoke_puff_material(),
  };
  return looks;
}

void MissileVFX::setup(bool is_mobile, bool is_headless) {
  mobile_mode = is_mobile;
  const Looks& looks = shared_looks();
  // Adds one child and returns what `add_child` gives, so that a caller can still adjust the part,
  // as the flame does to drop its shadow.
  const auto part = [this](const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                           const std::shared_ptr<engine::Material>& material, glm::vec3 position, glm::vec3 rotation) {
    auto node = std::make_shared<engine::MeshInstanceNode>(name, mesh);
    node->material_override = material;
    node->position = position;
    node->rotation = rotation;
    return add_child(std::move(node));
  };

  // Cylinders stand along y; a quarter turn about x lays the hull along z.
  part("Hull", looks.body_mesh, looks.body_material, {}, {QUARTER_TURN, 0.0f, 0.0f});
  if (!mobile_mode) {
    // Turned the opposite way to the hull, so the cylinder's narrow top points to -z. The nose
    // spans z -1.2 to -0.72 and the hull starts at -0.725, so they overlap by 0.005 and leave no
    // gap.
    part("Nose", looks.nose_mesh, looks.nose_material, {0.0f, 0.0f, -0.96f}, {-QUARTER_TURN, 0.0f, 0.0f});
    part("FinFlat", looks.fin_mesh, looks.nose_material, {0.0f, 0.0f, 0.52f}, {});
    // The same flat box, rolled a quarter turn about z to stand upright. Both fins span z 0.34 to
    // 0.70, just short of the hull's end at 0.725.
    part("FinUpright", looks.fin_mesh, looks.nose_material, {0.0f, 0.0f, 0.52f}, {0.0f, 0.0f, QUARTER_TURN});
  }
  // Starts just inside the hull's rear end and reaches z 1.67.
  part("Flame", looks.flame_mesh, looks.flame_material, {0.0f, 0.0f, 0.72f}, {})->cast_shadow = false;

  // The smoke is built last so that this return skips nothing else; `smoke_trail` then stays empty
  // and its users have to check it.
  if (is_headless) return;
  auto smoke = std::make_shared<engine::ParticleEmitterNode>("SmokeTrail", smoke_settings(mobile_mode, looks));
  smoke->position = {0.0f, 0.0f, 0.85f};
  smoke->cast_shadow = false;
  smoke_trail = smoke;
  add_child(std::move(smoke));
}
