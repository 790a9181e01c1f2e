/*
 * Plays one explosion from a per-frame callback: on_frame builds the child nodes on its first
 * call, then drives them from the burst's age until it frees the node. configure belongs before
 * that frame, since its flags steer both the building and the later updates. The main layers are
 * hidden once spent, while cook-off breaches put short-lived pieces in active_sub_fx, which age on
 * their own clocks and are freed singly. Random looks all come from looks_, so the order of draws
 * matters. Animated materials are made per burst; meshes, textures and particle materials come
 * from explosion_shared.
 */
#include "scenes/vfx/explosion_burst.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/rng/rng.h"
#include "scenes/vfx/explosion_effect_root.h"
#include "scenes/vfx/explosion_shared.h"
#include "world/art_resources.h"
#include "world/colour.h"

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
// Burst ages in seconds, one per breach. COOKOFF_COUNT sizes the array, so raising it without
// adding times leaves zeros here, and those extra breaches would fire on the first frame.
constexpr std::array<double, ExplosionBurst::COOKOFF_COUNT> kCookoffTimes{0.0, 0.06, 0.13, 0.2, 0.29};

// Each draw advances the generator, so adding, dropping or moving a call changes every look drawn
// after it from the same seed.
float uniform(engine::Rng& rng, double lo, double hi) { return float(rng.randf_range(lo, hi)); }
glm::vec3 random_orientation(engine::Rng& rng) {
  // Braces evaluate the three draws left to right, which fixes which draw goes to which axis.
  return {uniform(rng, 0.0, kTau), uniform(rng, 0.0, kTau), uniform(rng, 0.0, kTau)};
}
double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
double lerp(double a, double b, double x) { return a + (b - a) * x; }

// A node that shows one mesh with its own material and never casts shadows.
engine::MeshInstanceNode* add_mesh(engine::Node& parent, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                                   const std::shared_ptr<engine::ShaderMaterial>& material) {
  auto node = std::make_shared<engine::MeshInstanceNode>(name, mesh);
  node->material_override = material;
  node->cast_shadow = false;
  return parent.add_child(std::move(node));
}

// Makes a new material on each call, because update_layers and update_sub_fx fade the intensities
// of each flare separately; only the texture is shared.
std::shared_ptr<engine::ShaderMaterial> flare_material(glm::vec3 core_tint, glm::vec3 streak_tint, float core_intensity,
                                                       float streak_intensity, float aspect_x) {
  auto material = game_shader_material("shaders/explosion_flare");
  material->set_param("flare_tex", explosion_shared().flare_tex);
  material->set_param("core_tint", core_tint);
  material->set_param("streak_tint", streak_tint);
  material->set_param("core_intensity", core_intensity);
  material->set_param("streak_intensity", streak_intensity);
  material->set_param("aspect_x", aspect_x);
  return material;
}

// Used for the main fireball and for each breach fireball. The material is new each time since
// "progress" runs per fireball, and the random offset, up to seed_range either way on each axis,
// gives each its own value.
std::shared_ptr<engine::ShaderMaterial> fireball_material(float hdr_boost, float displacement, float seed_range,
                                                          engine::Rng& rng) {
  auto material = game_shader_material("shaders/explosion_pyroclastic");
  material->set_param("noise_tex", explosion_shared().noise_tex);
  material->set_param("progress", 0.0f);
  material->set_param("hdr_boost", hdr_boost);
  material->set_param("displacement", displacement);
  material->set_param("seed_offset",
                      glm::vec3(uniform(rng, -seed_range, seed_range), uniform(rng, -seed_range, seed_range),
                                uniform(rng, -seed_range, seed_range)));
  return material;
}

// A one-shot emitter that starts at once, without gravity; the caller fills in
// the rest.
engine::ParticleSettings one_shot(int amount, float lifetime, float burst_factor) {
  engine::ParticleSettings settings;
  settings.amount = amount;
  settings.lifetime = lifetime;
  settings.one_shot = true;
  settings.burst_factor = burst_factor;
  settings.gravity = glm::vec3(0.0f);
  return settings;
}

engine::ParticleEmitterNode* add_emitter(engine::Node& parent, const char* name, engine::ParticleSettings settings) {
  auto emitter = std::make_shared<engine::ParticleEmitterNode>(name, std::move(settings));
  emitter->cast_shadow = false;
  return parent.add_child(std::move(emitter));
}

// The burst's particle counts by variant: normal, heavy, compact (0: not
// built); touch devices take the second row.
struct EmitterCounts {
  // A heavy burst on desktop emits 18 + 20 + 12 + 9 = 59 particles over the four tables below, and
  // 10 + 12 + 6 + 5 = 33 on touch.
  int normal, heavy, compact;
};
struct EmitterTable {
  EmitterCounts desktop, touch;
  float life_normal, life_heavy, life_compact;
};
constexpr EmitterTable kPlumes{{9, 18, 5}, {5, 10, 3}, 0.52f, 0.84f, 0.38f};
constexpr EmitterTable kFastSparks{{10, 20, 5}, {6, 12, 3}, 0.3f, 0.44f, 0.22f};
// The zeros for compact are never used to build an emitter: build_emitters returns before Embers
// and Shrapnel when the burst is compact.
constexpr EmitterTable kEmbers{{5, 12, 0}, {3, 6, 0}, 0.34f, 0.52f, 0.0f};
constexpr EmitterTable kShrapnel{{4, 9, 0}, {3, 5, 0}, 0.56f, 0.88f, 0.0f};

// One emitter's spray: lengths, speeds and sizes before the burst's base scale;
// ranges as (min, max).
struct Spray {
  // Points at one of the constexpr tables above, which outlive every Spray.
  const EmitterTable* table;
  float burst_factor, radius;
  glm::vec2 speed, damping, scale;
  std::shared_ptr<engine::Mesh> mesh;
  std::shared_ptr<engine::Material> material;
};

}  // namespace

// Only seeds the generator and joins the group. Layers wait for the first frame, because they
// depend on configure and on the ancestors the node gets when it is added to the scene.
ExplosionBurst::ExplosionBurst(uint64_t look_seed) : engine::Node("ExplosionBurst"), looks_(look_seed) {
  add_to_group(GROUP);
}

// Resolves the flags into one variant with its scale and duration. For example, configure(true,
// false, false, true) gives a heavy burst that is not compact, cascades, has scale 2.15 and lasts
// 1.48 s. A call after the first frame would leave layers built for one variant animated with the
// numbers of another.
void ExplosionBurst::configure(bool is_heavy, bool is_mobile, bool cascade, bool is_compact) {
  heavy = is_heavy;
  compact = is_compact && !is_heavy;
  mobile_mode = is_mobile;
  cascade_enabled = cascade || is_heavy;
  if (heavy) {
    base_scale = 2.15;
    duration = 1.48;
  } else if (compact) {
    base_scale = 0.85;
    duration = 0.64;
  } else {
    base_scale = 1.12;
    duration = 0.92;
  }
}

void ExplosionBurst::build_layers() {
  built = true;
  // Found by walking up the parents, so the burst must already hang under its effect root here. It
  // is read first because it gates the refraction shell, the emitters and the cascade below.
  headless_display = effect_display_headless(*this);
  const ExplosionShared& shared = explosion_shared();
  const float bs = float(base_scale);

  // The start intensities 11.5, 4.2 and 6.2 are repeated in update_layers, which fades from them;
  // change both places together.
  flare_mat = flare_material(heavy ? glm::vec3(0.96f, 0.98f, 1.0f) : glm::vec3(1.0f, 0.95f, 0.86f),
                             glm::vec3(0.68f, 0.86f, 1.0f),
                             heavy     ? 11.5f
                             : compact ? 4.2f
                                       : 6.2f,
                             heavy ? 1.4f : 0.0f, heavy ? 2.8f : 1.0f);
  engine::MeshInstanceNode* flare = add_mesh(*this, "Flare", shared.unit_quad, flare_mat);
  // Scales set while building are only starting values: update_layers runs later in the same
  // on_frame call and overwrites them.
  flare->scale = heavy ? glm::vec3(8.5f * bs, 3.0f * bs, 1.0f)
                       : glm::vec3((compact ? 1.7f : 2.4f) * bs, (compact ? 1.7f : 2.4f) * bs, 1.0f);
  flare_mesh = engine::Handle<engine::MeshInstanceNode>(flare);

  // Draws the noise offset before the orientation below; swapping the two would change the look a
  // seed gives.
  core_mat = fireball_material(heavy ? 8.2f : compact ? 4.8f : 6.2f, heavy ? 0.48f : 0.4f, 4.0, looks_);
  engine::MeshInstanceNode* core = add_mesh(*this, "Fireball", shared.fireball_sphere, core_mat);
  core->rotation = random_orientation(looks_);
  core->scale = glm::vec3(0.68f * bs);
  core_mesh = engine::Handle<engine::MeshInstanceNode>(core);

  // When the shell is not built, refr_mesh stays empty and update_layers skips its block, so
  // refr_mat is not touched there.
  if (!compact && !mobile_mode && !headless_display) {
    refr_mat = game_shader_material("shaders/explosion_refraction");
    refr_mat->set_param("strength", heavy ? 0.028f : 0.016f);
    refr_mat->set_param("progress", 0.0f);
    refr_mat->set_param("rim_tint", heavy ? glm::vec3(0.8f, 0.94f, 1.0f) : glm::vec3(1.0f, 0.93f, 0.82f));
    // The shell bends only what lies behind the blast; the fireball is drawn
    // over it.
    refr_mat->render_priority = -1;
    engine::MeshInstanceNode* shell = add_mesh(*this, "RefractionShell", shared.refraction_sphere, refr_mat);
    shell->scale = glm::vec3(0.75f * bs);
    refr_mesh = engine::Handle<engine::MeshInstanceNode>(shell);
  }

  if (!compact) {
    auto light = std::make_shared<engine::OmniLightNode>("FlashLight");
    light->color = hex_rgb(heavy ? "eef5ff" : "fff0d4");
    light->energy = heavy ? 19.0f : 7.0f;
    // Range and energy are chosen per variant and are not multiplied by base_scale.
    light->range = heavy ? 28.0f : 11.5f;
    light->attenuation = 1.6f;
    light->cast_shadow = false;
    flash_light = engine::Handle<engine::OmniLightNode>(add_child(std::move(light)));
  }

  // A headless burst keeps its flare, fireball and light. Its emitters and cookoff_events stay
  // empty, so on_frame finds no breach to fire and needs no headless check of its own.
  if (headless_display) return;
  build_emitters();
  if (cascade_enabled) schedule_cookoff();
}

void ExplosionBurst::build_emitters() {
  const ExplosionShared& shared = explosion_shared();
  const float bs = float(base_scale);
  // Picks the row by device, then the column by variant: a normal burst on touch gets 5 plumes, a
  // heavy one 10. Lifetimes below depend on the variant alone.
  const auto count = [this](const EmitterTable& table) {
    const EmitterCounts& counts = mobile_mode ? table.touch : table.desktop;
    return heavy ? counts.heavy : compact ? counts.compact : counts.normal;
  };
  const auto lifetime = [this](const EmitterTable& table) {
    return heavy ? table.life_heavy : compact ? table.life_compact : table.life_normal;
  };
  // Every emitter of the burst sprays in all directions; radii, speeds and
  // sizes grow with bs.
  const auto everywhere = [&](const Spray& spray) {
    engine::ParticleSettings settings = one_shot(count(*spray.table), lifetime(*spray.table), spray.burst_factor);
    settings.emission_sphere_radius = spray.radius * bs;
    settings.spread_degrees = 180.0f;
    // Heavy fast sparks, for instance, start at 15 * 2.15 = 32.25 up to 26 * 2.15 = 55.9.
    settings.initial_speed_min = spray.speed.x * bs, settings.initial_speed_max = spray.speed.y * bs;
    // Damping is passed on unscaled, so base_scale changes how fast particles start but not the
    // damping they get.
    settings.damping_min = spray.damping.x, settings.damping_max = spray.damping.y;
    settings.scale_min = spray.scale.x * bs, settings.scale_max = spray.scale.y * bs;
    settings.mesh = spray.mesh;
    settings.material = spray.material;
    return settings;
  };
  // Needles and embers lie along their flight and cool along a colour ramp.
  const auto streaks = [&](const Spray& spray, engine::ColorRamp ramp) {
    engine::ParticleSettings settings = everywhere(spray);
    settings.align_y_to_velocity = true;
    settings.color_ramp = std::move(ramp);
    return settings;
  };
  const auto track = [this](const char* name, engine::ParticleSettings settings) {
    // The burst's child list takes the emitter; emitters holds only handles to it.
    emitters.push_back(engine::Handle<engine::ParticleEmitterNode>(add_emitter(*this, name, std::move(settings))));
  };

  engine::ParticleSettings plumes = everywhere({.table = &kPlumes,
                                                .burst_factor = 0.9f,
                                                .radius = 0.28f,
                                                .speed = {0.5f, 2.0f},
                                                .damping = {5.5f, 8.5f},
                                                .scale = heavy ? glm::vec2(1.55f, 2.75f) : glm::vec2(1.25f, 2.25f),
                                                .mesh = shared.unit_quad,
                                                .material = shared.flipbook_mat});
  plumes.roll_min_degrees = -180.0f, plumes.roll_max_degrees = 180.0f;
  // Puffs swell quickly, then slowly: from 0.35 of their size to 0.96 at 28% of their life, which
  // is about 0.24 s of the heavy 0.84 s, and on to 1.24 at the end.
  plumes.scale_curve = {{{0.0f, 0.35f}, {0.28f, 0.96f}, {1.0f, 1.24f}}, engine::Curve::Interpolation::Smooth};
  track("Plumes", std::move(plumes));

  // The ramp goes from near white through orange to red, with alpha falling to 0 so that sparks
  // fade out before their life ends.
  track("FastSparks", streaks({.table = &kFastSparks,
                               .burst_factor = 0.96f,
                               .radius = 0.25f,
                               .speed = heavy ? glm::vec2(15.0f, 26.0f) : glm::vec2(12.0f, 21.0f),
                               .damping = {4.0f, 6.5f},
                               .scale = {0.38f, 0.78f},
                               .mesh = shared.needle_quad,
                               .material = shared.spark_mat},
                              {{{0.0f, {1.0f, 0.98f, 0.9f, 0.95f}},
                                {0.42f, {1.0f, 0.65f, 0.2f, 0.8f}},
                                {1.0f, {0.88f, 0.2f, 0.04f, 0.0f}}}}));
  // Compact bursts stop at two emitters; their counts for the other two are 0.
  if (compact) return;

  track("Embers", streaks({.table = &kEmbers,
                           .burst_factor = 0.92f,
                           .radius = 0.3f,
                           .speed = {5.0f, 10.0f},
                           .damping = {5.5f, 9.0f},
                           .scale = {0.35f, 0.64f},
                           .mesh = shared.ember_quad,
                           .material = shared.ember_mat},
                          {{{0.0f, {1.0f, 0.74f, 0.28f, 0.92f}},
                            {0.5f, {0.92f, 0.28f, 0.05f, 0.72f}},
                            {1.0f, {0.42f, 0.05f, 0.01f, 0.0f}}}}));

  // Shards go through everywhere, not streaks: they have no colour ramp and are not aligned to
  // their flight, so the spin set below can tumble them.
  engine::ParticleSettings shrapnel = everywhere({.table = &kShrapnel,
                                                  .burst_factor = 0.96f,
                                                  .radius = 0.32f,
                                                  .speed = {4.0f, 8.8f},
                                                  .damping = {2.4f, 4.2f},
                                                  .scale = {0.26f, 0.62f},
                                                  .mesh = shared.armour_shard,
                                                  .material = shared.shrapnel_mat});
  shrapnel.spin_min_degrees = -420.0f, shrapnel.spin_max_degrees = 420.0f;
  track("Shrapnel", std::move(shrapnel));
}

// Fills cookoff_events once; on_frame fires them by age. All positions and directions are drawn
// here, while each breach draws its jet life and fireball looks when it fires.
void ExplosionBurst::schedule_cookoff() {
  for (int k = 0; k < COOKOFF_COUNT; ++k) {
    // Breaches sit 72 degrees apart, each shifted by up to 0.3 rad (about 17 degrees), so
    // neighbours keep at least about 37 degrees between them and never swap places.
    const double a = kTau * k / COOKOFF_COUNT + uniform(looks_, -0.3, 0.3);
    const float c = float(std::cos(a)), s = float(std::sin(a));
    CookoffEventRecord event;
    event.at = kCookoffTimes[size_t(k)];
    event.dir = glm::normalize(glm::vec3(c, uniform(looks_, 0.05, 0.38), s));
    // An ellipse wider across x than along z.
    event.offset = {c * uniform(looks_, 3.0, 5.6), uniform(looks_, 0.15, 0.85), s * uniform(looks_, 1.6, 3.2)};
    // Breaches 0, 2 and 4 are blue, 1 and 3 orange.
    event.blue = k % 2 == 0;
    cookoff_events.push_back(event);
  }
}

// Adds a jet, a fireball and a flare that update_sub_fx animates and frees, plus an untracked
// smoke emitter on non-touch devices. Expects dir to be of unit length, as schedule_cookoff makes
// it.
void ExplosionBurst::_spawn_cookoff_breach(glm::vec3 offset, glm::vec3 dir, bool blue) {
  const ExplosionShared& shared = explosion_shared();
  // Registers a piece with age 0. Its scale is not set here: on_frame calls update_sub_fx after
  // the spawn, which sizes the piece in that same frame.
  const auto place = [&](engine::MeshInstanceNode* node, SubFxKind kind, std::shared_ptr<engine::ShaderMaterial> mat,
                         double life) {
    node->position = offset;
    active_sub_fx.push_back({kind, engine::Handle<engine::MeshInstanceNode>(node), std::move(mat), 0.0, life});
  };

  auto jet_mat = game_shader_material("shaders/explosion_plasma_jet");
  jet_mat->set_param("noise_tex", shared.noise_tex);
  jet_mat->set_param("core_color", blue ? glm::vec3(0.92f, 0.98f, 1.0f) : glm::vec3(1.0f, 0.94f, 0.76f));
  jet_mat->set_param("mid_color", blue ? glm::vec3(0.28f, 0.76f, 1.0f) : glm::vec3(1.0f, 0.46f, 0.1f));
  jet_mat->set_param("progress", 0.0f);
  jet_mat->set_param("hdr_boost", 9.0f);
  engine::MeshInstanceNode* jet = add_mesh(*this, "BreachJet", shared.crossed_jet, jet_mat);
  // The jet's length (local y) runs along dir.
  const glm::vec3 reference = std::abs(dir.y) >= 0.92f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  // The cross product shrinks to zero when dir is parallel to the reference, and normalising it
  // would then fail, hence the switch to x for steep directions. Scheduled jets reach at most y =
  // 0.38 / sqrt(1 + 0.38^2), about 0.36, so they use the y reference.
  const glm::vec3 side = glm::normalize(glm::cross(dir, reference));
  const glm::vec3 third = glm::normalize(glm::cross(side, dir));
  // The columns are the images of local x, y and z; side, dir and third are perpendicular unit
  // vectors in right-handed order, so the mesh is turned without being mirrored or skewed.
  jet->set_basis(glm::mat3(side, dir, third));
  place(jet, SubFxKind::Jet, jet_mat, uniform(looks_, 0.22, 0.36));

  auto breach_core_mat = fireball_material(6.4f, 0.48f, 5.0, looks_);
  engine::MeshInstanceNode* core = add_mesh(*this, "BreachFireball", shared.fireball_sphere, breach_core_mat);
  core->rotation = random_orientation(looks_);
  place(core, SubFxKind::Core, breach_core_mat, 0.48);

  if (!mobile_mode) {
    engine::ParticleSettings plume = one_shot(6, 0.62f, 0.9f);
    plume.emission_sphere_radius = 0.35f;
    plume.direction = dir;
    plume.spread_degrees = 80.0f;
    plume.initial_speed_min = 1.2f, plume.initial_speed_max = 3.8f;
    plume.damping_min = 3.5f, plume.damping_max = 5.5f;
    plume.scale_min = 1.6f, plume.scale_max = 2.8f;
    plume.roll_min_degrees = 0.0f, plume.roll_max_degrees = 360.0f;
    plume.mesh = shared.unit_quad;
    plume.material = shared.flipbook_mat;
    // Not entered in active_sub_fx, so nothing here frees it early; it stays a child of the burst.
    // Its speeds and sizes are not multiplied by base_scale.
    add_emitter(*this, "BreachPlume", std::move(plume))->position = offset;
  }

  // The 7.5 is the start value that update_sub_fx fades from, so the two must match.
  auto mini_mat = flare_material(blue ? glm::vec3(0.92f, 0.98f, 1.0f) : glm::vec3(1.0f, 0.92f, 0.76f),
                                 glm::vec3(0.55f, 0.88f, 1.0f), 7.5f, 0.0f, 1.0f);
  place(add_mesh(*this, "BreachFlare", shared.unit_quad, mini_mat), SubFxKind::Flare, mini_mat, 0.16);
}

// Computes each layer afresh from age, so frame rate does not alter its size or brightness; only
// the fireball's turn adds up from dt. A layer that was not built, or whose node is gone, is
// skipped through its empty handle.
void ExplosionBurst::update_layers(double dt) {
  const double bs = base_scale;
  if (auto* flare = flare_mesh.get()) {
    const double ft = clamp01(age / (heavy ? 0.18 : compact ? 0.075 : 0.09));
    const double fade = 1.0 - ft;
    // Halfway through a heavy flare, at 0.09 s, fade is 0.5: the core is at 11.5 * 0.5^2.3, about
    // 2.3, and the streak at 1.4 * 0.25 = 0.35.
    flare_mat->set_param("core_intensity", float((heavy ? 11.5 : compact ? 4.2 : 6.2) * std::pow(fade, 2.3)));
    flare_mat->set_param("streak_intensity", float((heavy ? 1.4 : 0.0) * fade * fade));
    // An exponent below 1 puts most of the change early: at a quarter of the time the flare has
    // done about 47% of its shrinking.
    const double shrink = std::pow(ft, 0.55);
    if (heavy) {
      const double width = lerp(8.5, 4.6, shrink) * bs, height = lerp(3.0, 1.7, shrink) * bs;
      flare->scale = glm::vec3(float(width), float(height), 1.0f);
      // Tells the shader the quad's current proportions, about 2.83 at the start and 2.71 at the
      // end. The floor of 0.01 guards the division.
      flare_mat->set_param("aspect_x", float(width / std::max(height, 0.01)));
    } else {
      const float side = float((compact ? lerp(1.7, 0.85, shrink) : lerp(2.4, 1.15, shrink)) * bs);
      flare->scale = glm::vec3(side, side, 1.0f);
      flare_mat->set_param("aspect_x", 1.0f);
    }
    // Spent layers are hidden, not freed, and go with the burst.
    flare->visible = ft < 0.99;
  }
  if (auto* core = core_mesh.get()) {
    const double ct = clamp01(age / (heavy ? 0.48 : compact ? 0.24 : 0.3));
    core_mat->set_param("progress", float(ct));
    // The heavy fireball ends at 2.35 * 2.15, about 5.05 times a sphere of radius 0.65, so about
    // 3.3 in radius.
    core->scale = glm::vec3(float(lerp(0.62, heavy ? 2.35 : 1.72, std::pow(ct, 0.42)) * bs));
    core->rotate({0.0f, 1.0f, 0.0f}, float(0.55 * dt));
    core->visible = ct < 0.99;
  }
  if (auto* shell = refr_mesh.get()) {
    // There is no compact span because compact bursts have no shell; the same holds for the light
    // below.
    const double rt = clamp01(age / (heavy ? 0.72 : 0.38));
    refr_mat->set_param("progress", float(rt));
    shell->scale = glm::vec3(float(lerp(0.75, heavy ? 6.0 : 3.2, std::pow(rt, 0.48)) * bs));
    shell->visible = rt < 0.99;
  }
  if (auto* light = flash_light.get()) {
    const double lt = clamp01(age / (heavy ? 0.45 : 0.22));
    light->energy = float((heavy ? 19.0 : 7.0) * std::pow(1.0 - lt, 2.5));
    // The factor 1.35 finishes the shift to orange at about 74% of the light's span, 0.33 s for a
    // heavy burst, while a little energy is left to show it.
    light->color = glm::mix(hex_rgb("eef5ff"), hex_rgb("ff6822"), float(clamp01(1.35 * lt)));
  }
}

void ExplosionBurst::update_sub_fx(double dt) {
  const double bs = base_scale;
  // Runs backwards so that erasing entry i moves only entries already handled. The test comes
  // before the decrement, so an empty list and index 0 both work with an unsigned index.
  for (size_t i = active_sub_fx.size(); i-- > 0;) {
    SubFxRecord& piece = active_sub_fx[i];
    piece.age += dt;
    // Lives are set at spawn, from 0.16 to 0.48 s, so the division is never by zero.
    const double st = clamp01(piece.age / piece.life);
    engine::MeshInstanceNode* node = piece.node.get();
    if (node) {
      switch (piece.kind) {
        case SubFxKind::Jet: {
          piece.mat->set_param("progress", float(st));
          // The mesh spans y from 0 to 1, so scaling y stretches the jet away from the breach
          // while its base stays put. In a heavy burst it grows from 2.15 to about 8.2 while
          // narrowing.
          const float w = float(lerp(1.25, 0.55, st) * bs), l = float(lerp(1.0, 3.8, std::pow(st, 0.42)) * bs);
          node->scale = glm::vec3(w, l, w);
          break;
        }
        case SubFxKind::Core:
          piece.mat->set_param("progress", float(st));
          node->scale = glm::vec3(float(lerp(0.45, 1.65, std::pow(st, 0.45)) * 0.62 * bs));
          break;
        case SubFxKind::Flare: {
          piece.mat->set_param("core_intensity", float(7.5 * std::pow(1.0 - st, 2.2)));
          piece.mat->set_param("streak_intensity", 0.0f);
          const float m = float(lerp(2.6, 1.1, st) * bs);
          node->scale = glm::vec3(m, m, 1.0f);
          break;
        }
      }
    }
    // Also drops a piece whose node has already gone. The node is freed before the erase, because
    // piece refers into the vector and is invalid afterwards.
    if (st >= 1.0 || !node) {
      if (node) node->free_now();
      active_sub_fx.erase(active_sub_fx.begin() + std::ptrdiff_t(i));
    }
  }
}

// The order matters: build before animating, advance age before reading it, and spawn breaches
// before update_sub_fx sizes them.
void ExplosionBurst::on_frame(double frame_delta) {
  if (!built) build_layers();
  age += frame_delta;
  update_layers(frame_delta);
  for (CookoffEventRecord& event : cookoff_events) {
    // Catches up after a long frame: with a first delta of 0.1 s, the breaches at 0.0 and 0.06
    // both fire. The fired flag keeps each to a single spawn.
    if (event.fired || event.at > age) continue;
    event.fired = true;
    _spawn_cookoff_breach(event.offset, event.dir, event.blue);
  }
  update_sub_fx(frame_delta);
  // Must stay last, since the burst may be gone once it is freed; child nodes and unfinished
  // breaches end with it.
  if (age >= duration) free_now();
}
