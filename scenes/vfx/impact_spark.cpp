/*
 * Shows one weapon hit as a fading flash, a burst of needles and, for a missile, a short light.
 * `configure` stores the tint, hit type and device mode; the first `on_frame` calls `build`, which
 * reads them to create the child nodes, so configuring after that frame leaves the parts as they
 * are. Each later frame adds to `age`, and the flash and light are recomputed from it until the
 * node frees itself. Needle meshes and materials are shared by the sparks, while the flash
 * material belongs to one spark because its alpha is rewritten every frame.
 */
#include "scenes/vfx/impact_spark.h"

#include <algorithm>
#include <cmath>

#include "engine/mesh/primitives.h"
#include "scenes/vfx/effect_materials.h"
#include "scenes/vfx/explosion_effect_root.h"
#include "scenes/vfx/explosion_shared.h"
#include "world/art_resources.h"

namespace {

constexpr float kFlashAlpha = 0.85f;
constexpr float kLightEnergy = 1.9f;

struct SparkShared {
  std::shared_ptr<engine::Mesh> kinetic_needle = engine::make_quad({.size = {0.04f, 0.42f}});
  std::shared_ptr<engine::Mesh> missile_needle = engine::make_quad({.size = {0.056f, 0.68f}});
  std::shared_ptr<engine::Texture> flash_tex = game_texture("assets/textures/vfx_spark_streak.png");
  std::shared_ptr<engine::ShaderMaterial> kinetic_mat = make_spark_material(1.95f);
  std::shared_ptr<engine::ShaderMaterial> missile_mat = make_spark_material(2.35f);
};

// Built on the first call and kept until the program ends, so the texture and materials are made
// once, by the first spark to build.
const SparkShared& spark_shared() {
  static const SparkShared shared;
  return shared;
}

}  // namespace

ImpactSpark::ImpactSpark() : engine::Node("ImpactSpark") { add_to_group(GROUP); }

void ImpactSpark::configure(glm::vec4 tint, bool missile_hit, bool is_mobile) {
  color = tint;
  is_missile = missile_hit;
  mobile_mode = is_mobile;
  duration = missile_hit ? 0.24 : 0.14;
}

void ImpactSpark::build() {
  built = true;
  const SparkShared& shared = spark_shared();
  flash_mat = additive_glow({.albedo = glm::vec4(glm::vec3(color), kFlashAlpha),
                             .texture = shared.flash_tex,
                             .emission = glm::vec3(color),
                             .energy = is_missile ? 2.0f : 1.35f,
                             .billboard = engine::BillboardMode::Enabled});
  // The flash shares the explosions' unit quad.
  auto flash = std::make_shared<engine::MeshInstanceNode>("Flash", explosion_shared().unit_quad);
  flash->material_override = flash_mat;
  flash->cast_shadow = false;
  flash->scale = glm::vec3(is_missile ? 0.56f : 0.3f);
  flash_quad = engine::Handle<engine::MeshInstanceNode>(add_child(std::move(flash)));

  if (is_missile) {
    auto light = std::make_shared<engine::OmniLightNode>("SparkLight");
    light->color = glm::vec3(color);
    light->energy = kLightEnergy;
    light->range = 5.0f;
    light->cast_shadow = false;
    spark_light = engine::Handle<engine::OmniLightNode>(add_child(std::move(light)));
  }

  if (!effect_display_headless(*this)) build_needles();
}

void ImpactSpark::build_needles() {
  const SparkShared& shared = spark_shared();
  engine::ParticleSettings settings;
  settings.amount = is_missile ? (mobile_mode ? 4 : 5) : (mobile_mode ? 2 : 3);
  // Tied to `duration` so that the needles burn out before the spark frees itself: 0.206 s of 0.24
  // s for a missile hit, 0.120 s of 0.14 s otherwise.
  settings.lifetime = float(0.86 * duration);
  settings.one_shot = true;
  settings.burst_factor = 0.96f;
  // Toward +z, the side the ship and the camera are on, slightly upward.
  settings.direction = glm::normalize(glm::vec3(0.0f, 0.2f, 1.0f));
  settings.spread_degrees = is_missile ? 32.0f : 26.0f;
  settings.initial_speed_min = is_missile ? 6.5f : 5.0f;
  settings.initial_speed_max = is_missile ? 11.5f : 8.6f;
  settings.damping_min = 6.5f, settings.damping_max = 10.5f;
  settings.gravity = glm::vec3(0.0f);
  settings.scale_min = is_missile ? 0.55f : 0.45f;
  settings.scale_max = is_missile ? 1.05f : 0.88f;
  settings.align_y_to_velocity = true;
  const glm::vec3 tint(color);
  // Near white at birth, the hit's tint at 40% of the life, then alpha 0 at the end, so that no
  // needle pops out of sight.
  settings.color_ramp = {
      {{0.0f, {1.0f, 0.98f, 0.92f, 0.95f}}, {0.4f, glm::vec4(tint, 0.72f)}, {1.0f, glm::vec4(tint, 0.0f)}}};
  settings.mesh = is_missile ? shared.missile_needle : shared.kinetic_needle;
  settings.material = is_missile ? shared.missile_mat : shared.kinetic_mat;
  auto emitter = std::make_shared<engine::ParticleEmitterNode>("Needles", std::move(settings));
  emitter->cast_shadow = false;
  needles = engine::Handle<engine::ParticleEmitterNode>(add_child(std::move(emitter)));
}

void ImpactSpark::on_frame(double frame_delta) {
  // Building comes before ageing, so the first frame's delta already counts. With a delta of 0.016
  // s a kinetic flash first shows a third of the way through its 0.048 s.
  if (!built) build();
  age += frame_delta;
  if (auto* flash = flash_quad.get()) {
    // The flash is over well before the spark is. For a kinetic hit at age 0.024, `ft` is 0.5,
    // which gives alpha 0.425 and scale 0.37.
    const double ft = std::clamp(age / (is_missile ? 0.085 : 0.048), 0.0, 1.0);
    flash_mat->albedo_color.a = float(kFlashAlpha * (1.0 - ft));
    const double from = is_missile ? 0.56 : 0.3, to = is_missile ? 0.84 : 0.44;
    flash->scale = glm::vec3(float(from + (to - from) * ft));
    flash->visible = ft < 0.99;
  }
  if (auto* light = spark_light.get()) {
    const double lt = std::clamp(age / 0.11, 0.0, 1.0);
    // The clamp keeps the base of the power from going negative, which would give NaN. Halfway, at
    // 0.055 s, the energy is down from 1.9 to about 0.41.
    light->energy = float(kLightEnergy * std::pow(1.0 - lt, 2.2));
  }
  // Kept last, because the node and its members must not be touched once it has been freed.
  if (age >= duration) free_now();
}
