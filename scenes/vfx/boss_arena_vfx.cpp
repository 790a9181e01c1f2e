/*
 * Builds the boss warnings once, hidden, and then poses them from the values passed to each
 * update. The constructor hangs a ring, a beam cross and two pairs of rails under one arena node
 * and keeps handles to the nodes and shared pointers to the materials. An update first sets
 * visibility and, when hidden, returns with the old pose and material values left in place. Poses
 * are computed afresh from the arguments, not added to the previous ones, so a skipped update
 * leaves no drift.
 */
#include "scenes/vfx/boss_arena_vfx.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/maths.h"
#include "engine/mesh/primitives.h"
#include "scenes/vfx/boss_rig_looks.h"
#include "scenes/vfx/effect_materials.h"
#include "world/art_resources.h"
#include "world/colour.h"

namespace {

// The plane's size and the shader's quad_half_size both come from this value, so the shader's idea
// of the quad matches the mesh. The plane reaches 20 units each way from the ring's centre.
constexpr float RING_HALF_SIZE = 20.0f;
constexpr float MAG_BEAM_LENGTH = 68.0f;
constexpr float MAG_BEAM_HALF_WIDTH = 1.55f;
constexpr float RAIL_HEIGHT = 0.12f;
constexpr const char* NOISE_TEXTURE = "assets/textures/vfx_noise_tile.png";

float lerp(float a, float b, float x) { return a + (b - a) * x; }
// Clamping happens in double, before the narrowing to float.
float unit(double value) { return float(std::clamp(value, 0.0, 1.0)); }

// A handle whose node is gone, or that was not bound, is skipped.
template <class T>
void hide(const engine::Handle<T>& handle) {
  if (T* node = handle.get()) node->visible = false;
}

engine::Handle<engine::Node> add_group(engine::Node& parent, const char* name) {
  return engine::Handle<engine::Node>(parent.add_child(std::make_shared<engine::Node>(name)));
}

}  // namespace

BossArenaVfx::BossArenaVfx(engine::Node& game_root) {
  engine::Node& arena = *game_root.add_child(std::make_shared<engine::Node>("BossArenaVfx"));
  root = engine::Handle<engine::Node>(&arena);
  const auto noise = game_texture(NOISE_TEXTURE);

  ring_material = game_shader_material("shaders/boss_shockwave_ring");
  ring_material->set_param("noise_tex", noise);
  ring_material->set_param("quad_half_size", RING_HALF_SIZE);
  // The plane keeps its size for good; the ring grows through the shader's ring_radius, not
  // through the node's scale.
  ring_plane = engine::Handle<engine::MeshInstanceNode>(boss_looks::add_mesh(
      arena, "SaturnShockwaveRing3D", engine::make_plane({.size = {2.0f * RING_HALF_SIZE, 2.0f * RING_HALF_SIZE}}),
      ring_material, {}, false));

  cross_root = add_group(arena, "UranusMagCross3D");
  engine::Node& cross = *cross_root.get();
  outer_beacon = engine::Handle<engine::Node>(boss_looks::add_mesh(
      cross, "OuterBeacon",
      engine::make_torus({.inner_radius = 0.88f, .outer_radius = 1.14f, .rings = 28, .ring_segments = 12}),
      lit_metal("708092", 0.88f, 0.24f), {}, false));
  inner_beacon = engine::Handle<engine::Node>(boss_looks::add_mesh(
      cross, "InnerBeacon",
      engine::make_torus({.inner_radius = 0.56f, .outer_radius = 0.74f, .rings = 24, .ring_segments = 10}),
      lit_metal("d89852", 0.94f, 0.22f), {}, false));
  orb_material = lit_metal("76eaff", 0.0f, 1.0f);
  orb_material->emission_enabled = true;
  orb_material->emission = hex_rgb("46dcff");
  orb_material->emission_energy = 4.4f;
  core_orb = engine::Handle<engine::MeshInstanceNode>(boss_looks::add_mesh(
      cross, "CoreOrb", engine::make_sphere({.radius = 0.4f, .height = 0.8f}), orb_material, {}, false));
  auto light = std::make_shared<engine::OmniLightNode>("BeaconLight");
  light->position = {0.0f, 0.8f, 0.0f};
  light->color = hex_rgb("52deff");
  light->energy = 4.5f;
  light->range = 6.2f;
  light->cast_shadow = false;
  cross_light = engine::Handle<engine::OmniLightNode>(cross.add_child(std::move(light)));

  beam_material = game_shader_material("shaders/boss_mag_beam");
  beam_material->set_param("noise_tex", noise);
  beam_material->set_param("beam_length", MAG_BEAM_LENGTH);
  beam_material->set_param("beam_half_width", MAG_BEAM_HALF_WIDTH);
  // The mesh is as long and as wide as the two parameters just given to the shader, and both beams
  // share the mesh and the material. One parameter change therefore shows on both arms of the
  // cross.
  const auto beam_mesh = engine::make_plane({.size = {MAG_BEAM_LENGTH, 2.0f * MAG_BEAM_HALF_WIDTH}});
  beam_a = engine::Handle<engine::MeshInstanceNode>(
      boss_looks::add_mesh(cross, "MagBeamA", beam_mesh, beam_material, {0.0f, 0.08f, 0.0f}, false));
  // The second beam lies 0.02 above the first, so the two flat quads do not fight for the same
  // depth where they cross.
  engine::MeshInstanceNode* second =
      boss_looks::add_mesh(cross, "MagBeamB", beam_mesh, beam_material, {0.0f, 0.1f, 0.0f}, false);
  second->rotation.y = engine::PI_F / 2.0f;
  beam_b = engine::Handle<engine::MeshInstanceNode>(second);

  rails_root = add_group(arena, "LaserCalibrationRails");
  // The box is 1 by 1 in x and z, so a rail's scale gives its width and length directly.
  const auto rail_mesh = engine::make_box({.size = {1.0f, 0.04f, 1.0f}});
  // All four rails share this material, so a colour set while updating one pair also shows on the
  // other. The defaults given here are replaced by the first visible update.
  rail_material = additive_glow({});
  for (auto* pair : {&primary_rails, &secondary_rails})
    for (auto& rail : *pair)
      rail = engine::Handle<engine::MeshInstanceNode>(
          boss_looks::add_mesh(*rails_root.get(), "CalibrationRail", rail_mesh, rail_material, {}, false));
  // Comes last, since it needs the handles filled in above.
  hide_all();
}

// Stores handles only; nothing here owns or builds these beams. Until this is called, hide_all has
// no scissor beam to hide.
void BossArenaVfx::bind_scissor_beam(engine::Handle<engine::Node> outer_beam, engine::Handle<engine::Node> core_beam,
                                     engine::Handle<engine::Node> charge_orb) {
  scissor_outer_ = std::move(outer_beam);
  scissor_core_ = std::move(core_beam);
  scissor_orb_ = std::move(charge_orb);
}

void BossArenaVfx::hide_all() {
  hide(ring_plane);
  hide(cross_root);
  // Rails are hidden one by one and not through rails_root, because update_calibration_rails shows
  // single rails and would not bring a hidden root back.
  for (const auto* pair : {&primary_rails, &secondary_rails})
    for (const auto& rail : *pair) hide(rail);
  // The core ribbon and the orb are children of the outer ribbon and go with it.
  hide(scissor_outer_);
}

void BossArenaVfx::update_shockwave(bool visible_on, glm::vec3 center, double radius, double half_w, bool is_active,
                                    double charge_t, bool inward, double sec_radius) {
  engine::MeshInstanceNode* ring = ring_plane.get();
  if (!ring) return;
  ring->visible = visible_on;
  if (!visible_on) return;
  // The height is fixed just above the play plane; center.y is ignored.
  ring->position = {center.x, 0.08f, center.z};
  // The radius has a floor of 0.25, while the half width and the secondary radius go through as
  // given, including the default of -1.
  ring_material->set_param("ring_radius", float(std::max(0.25, radius)));
  ring_material->set_param("half_width", float(half_w));
  ring_material->set_param("active_state", is_active ? 1.0f : 0.0f);
  ring_material->set_param("charge_t", unit(charge_t));
  ring_material->set_param("inward_mode", inward ? 1.0f : 0.0f);
  ring_material->set_param("secondary_radius", float(sec_radius));
}

void BossArenaVfx::update_mag_cross(bool visible_on, glm::vec3 center, double angle, bool is_active, double charge_t,
                                    double reverse_flash, double clock) {
  engine::Node* cross = cross_root.get();
  if (!cross) return;
  cross->visible = visible_on;
  if (!visible_on) return;
  const float c = float(clock);
  const float charge = unit(charge_t), flash = unit(reverse_flash);
  // The beams' own offsets of 0.08 and 0.1 add to this height, which puts them at 0.2 and 0.22.
  cross->position = {center.x, 0.12f, center.z};
  cross->rotation = {0.0f, float(angle), 0.0f};
  // Angles come straight from the clock, so the beacons tumble at a steady rate whatever the frame
  // rate and stand still when the clock does.
  if (engine::Node* beacon = outer_beacon.get()) beacon->rotation = {1.4f * c, 0.9f * c, 0.0f};
  if (engine::Node* beacon = inner_beacon.get()) beacon->rotation = {-2.1f * c, 0.0f, 1.7f * c};

  // A flash of 0 gives the first colour and 1 the second; orb and light take the same blend so
  // that they turn together.
  const glm::vec3 colour = glm::mix(hex_rgb("46dcff"), hex_rgb("ff5a1f"), flash);
  orb_material->albedo_color = glm::vec4(colour, 1.0f);
  orb_material->emission = colour;
  // Charging raises the glow from 2.4 to 4.4, and going active steps it to 4.6. The light below
  // follows the same pattern, from 2.0 to 4.2 and then 4.8.
  orb_material->emission_energy = is_active ? 4.6f : 2.4f + 2.0f * charge;
  if (engine::OmniLightNode* light = cross_light.get()) {
    light->color = colour;
    light->energy = is_active ? 4.8f : 2.0f + 2.2f * charge;
  }
  if (engine::Node* orb = core_orb.get())
    orb->scale = glm::vec3(1.0f + (is_active ? 0.22f : 0.12f * charge) + 0.1f * std::sin(14.0f * c));
  beam_material->set_param("active_state", is_active ? 1.0f : 0.0f);
  beam_material->set_param("charge_t", charge);
  beam_material->set_param("reverse_flash", flash);
}

void BossArenaVfx::update_calibration_rails(bool visible_on, glm::vec3 origin, glm::vec3 endpoint, double charge_t,
                                            bool secondary) {
  auto& pair = secondary ? secondary_rails : primary_rails;
  for (const auto& rail : pair)
    if (engine::Node* node = rail.get()) node->visible = visible_on;
  if (!visible_on) return;

  const glm::vec3 span = endpoint - origin;
  // The floor keeps the division below from dividing by zero when both points coincide. For spans
  // under 0.1 the direction is then shorter than a unit vector, which is why side is normalised on
  // its own.
  const float length = std::max(0.1f, glm::length(span));
  const glm::vec3 along = span / length;
  // A span shorter than a hair has no side to open toward; the rails then lie across x.
  const glm::vec2 flat{-along.z, along.x};
  const float flat_length = glm::length(flat);
  // Side has no y part, so the rails open only within the play plane. A vertical span has no flat
  // part either and takes the x axis too.
  const glm::vec3 side = flat_length > 1e-6f ? glm::vec3(flat.x, 0.0f, flat.y) / flat_length : glm::vec3(1, 0, 0);
  const float charge = unit(charge_t);
  // Half the gap at the far end, from 1.45 uncharged to 0.08 at full charge. The exponent makes
  // the rails close slowly at first: at charge 0.5 the power is about 0.38 and the pinch about
  // 0.93, still well over the midpoint of 0.765.
  const float pinch = lerp(1.45f, 0.08f, std::pow(charge, 1.4f));
  const float width = lerp(0.055f, 0.032f, charge);
  rail_material->albedo_color = {1.0f, lerp(0.58f, 0.9f, charge), lerp(0.32f, 0.72f, charge), lerp(0.45f, 0.92f, charge)};

  for (size_t i = 0; i < pair.size(); ++i) {
    engine::Node* rail = pair[i].get();
    if (!rail) continue;
    const float s = i == 0 ? -1.0f : 1.0f;
    // The near ends stand at 0.28 of the far offset, so the rails fan out from the origin: 0.41
    // against 1.45 to each side at zero charge.
    glm::vec3 near = origin + 0.28f * s * pinch * side;
    glm::vec3 far = endpoint + s * pinch * side;
    near.y = far.y = RAIL_HEIGHT;
    const glm::vec3 middle = 0.5f * (near + far);
    const glm::vec3 run = far - middle;
    rail->position = middle;
    // This yaw turns the rail's local z axis along the run: a run along +x gives atan2(1, 0), a
    // quarter turn. Both ends were set to the same height, so yaw is enough.
    rail->rotation = {0.0f, std::atan2(run.x, run.z), 0.0f};
    rail->scale = {width, 1.0f, glm::length(far - near)};
  }
}
