/*
 * Draws the glowing contact point of a beam as a textured quad with a light and a spark emitter as
 * children. The constructor builds everything once and leaves it hidden; after that `visible` is
 * the one switch, and `on_frame` copies it to the light and the emitter. Quad and materials come
 * from a single static set, so changing a material through one instance would change the others
 * too.
 */
#include "scenes/vfx/laser_impact.h"

#include "engine/mesh/primitives.h"
#include "scenes/vfx/effect_materials.h"
#include "world/art_resources.h"
#include "world/colour.h"

namespace {

struct ImpactLooks {
  std::shared_ptr<engine::Mesh> flare_quad = engine::make_quad({.size = {0.76f, 0.76f}});
  std::shared_ptr<engine::StandardMaterial> flare = flare_material();
  std::shared_ptr<engine::StandardMaterial> spark = spark_material();

  static std::shared_ptr<engine::StandardMaterial> flare_material() {
    return additive_glow({.albedo = {0.55f, 0.92f, 1.0f, 0.88f},
                          .texture = game_texture("assets/textures/vfx_muzzle_star.png"),
                          .emission = hex_rgb("6ae6ff"),
                          .energy = 1.85f,
                          .billboard = engine::BillboardMode::Enabled});
  }
  static std::shared_ptr<engine::StandardMaterial> spark_material() {
    auto material = additive_glow({.texture = game_texture("assets/textures/vfx_spark_streak.png"),
                                   .billboard = engine::BillboardMode::Particles});
    // No albedo colour is passed for this material, unlike the flare's, since the vertex colour
    // takes that role.
    material->vertex_color_as_albedo = true;
    return material;
  }
};

const ImpactLooks& impact_looks() {
  static const ImpactLooks looks;
  return looks;
}

engine::ParticleSettings spark_settings(bool touch_device) {
  engine::ParticleSettings settings;
  settings.amount = touch_device ? 5 : 9;
  settings.lifetime = 0.17f;
  settings.local_coords = false;  // sparks keep their own paths when the flare jumps
  settings.direction = {0.0f, 0.0f, 1.0f};
  settings.spread_degrees = 62.0f;
  settings.initial_speed_min = 4.5f, settings.initial_speed_max = 9.0f;
  settings.damping_min = 9.0f, settings.damping_max = 14.0f;
  settings.gravity = glm::vec3(0.0f);
  settings.scale_min = 0.06f, settings.scale_max = 0.14f;
  settings.color_ramp = {
      {{0.0f, {1.0f, 1.0f, 1.0f, 1.0f}}, {0.45f, {0.45f, 0.92f, 1.0f, 0.85f}}, {1.0f, {0.2f, 0.6f, 1.0f, 0.0f}}}};
  // The sparks reuse the flare's 0.76 quad, so the scale range of 0.06 to 0.14 makes them about
  // 0.05 to 0.11 across.
  settings.mesh = impact_looks().flare_quad;
  settings.material = impact_looks().spark;
  return settings;
}

}  // namespace

LaserImpact::LaserImpact(bool touch_device, bool headless_display)
    : engine::MeshInstanceNode("LaserImpact", impact_looks().flare_quad) {
  material_override = impact_looks().flare;
  cast_shadow = false;

  auto light = std::make_shared<engine::OmniLightNode>("ImpactLight");
  light->color = hex_rgb("7ef2ff");
  light->energy = 2.2f;
  light->range = 6.5f;
  light->cast_shadow = false;
  // The handle is taken before the move, which leaves `light` empty.
  impact_light = light;
  add_child(std::move(light));

  if (!headless_display) {
    auto sparks = std::make_shared<engine::ParticleEmitterNode>("ImpactSparks", spark_settings(touch_device));
    sparks->cast_shadow = false;
    // Starts switched off to match the hidden flare; `on_frame` turns emission on once the flare
    // is shown.
    sparks->set_emitting(false);
    impact_sparks = sparks;
    add_child(std::move(sparks));
  }
  visible = false;
}

void LaserImpact::on_frame(double) {
  if (auto* light = impact_light.get()) light->visible = visible;
  // The handle stays empty when the constructor built no sparks, hence the check.
  if (auto* sparks = impact_sparks.get()) sparks->set_emitting(visible);
}
