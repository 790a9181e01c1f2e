/*
 * Shows one fighter on a stage in the hangar, lets it be orbited and taken apart, and moves the
 * camera over to the combat view at launch. Mounting a model records its parts, their rest
 * positions and its original materials, and the posing and livery code relies on those records.
 * Most requests only set flags or targets; tick() moves the timers towards them and then poses the
 * holder, the parts and the camera from the results. The explosion progress is shared by nearly
 * everything, from the plumes and the core light to the framing and the callouts. A launch folds
 * the model, switches the showcase off and finally runs the continuation it was given.
 */
#include "scenes/hangar_showcase.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/maths/maths.h"
#include "engine/mesh/mesh.h"
#include "engine/scene/visual_nodes.h"
#include "scenes/hangar_showcase_tables.h"
#include "scenes/livery_rule.h"
#include "scenes/vfx/engine_exhaust.h"
#include "world/colour.h"

namespace {

constexpr double DEFAULT_YAW = -0.66, DEFAULT_PITCH = 0.39;
constexpr double BLUEPRINT_YAW = -0.14, BLUEPRINT_PITCH = 1.18;
// The upper limit stays below a quarter turn of about 1.57 radians, so the orbit can't reach the
// vertical, where the camera has no clear sideways direction.
constexpr double MIN_PITCH = -0.32, MAX_PITCH = 1.3;
// Radians of orbit per window pixel of a pointer drag.
constexpr double DRAG_YAW_PER_PIXEL = 0.0072, DRAG_PITCH_PER_PIXEL = 0.0062;
constexpr float EXPLODE_RATE = 2.25f;
// While launching the parts fold back faster, so the model is whole before it shoots off.
constexpr float LAUNCH_FOLD_RATE = 5.8f;
constexpr float WORKSHOP_FRAMING_RATE = 6.5f, HOME_FRAMING_RATE = 4.5f;
constexpr double ORBIT_EASE_RATE = 9.5;
constexpr double ENTRY_DURATION = 1.48, LAUNCH_DURATION = 0.48;
constexpr float RING_RADIUS = 3.85f;
constexpr float CALLOUT_MIN_EXPLODE = 0.22f;
constexpr float SHOWCASE_FOV = 34.0f, COMBAT_FOV = 38.0f;

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Fast at first and slow at the end: half the time gives 0.9375 of the way. The input has to be
// within 0 to 1 already.
float ease_out_quart(float p) { return 1.0f - std::pow(1.0f - p, 4.0f); }

float ease_in_out_cubic(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x < 0.5f ? 4.0f * x * x * x : 1.0f - std::pow(2.0f - 2.0f * x, 3.0f) / 2.0f;
}

// Moves by at most one step and stops exactly on the target, so the timers do reach 0 and 1. The
// step must not be negative.
float move_toward(float value, float target, float step) {
  return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

bool is_core_part(const std::string& part) { return part == "Part_InternalCore" || part == "Part_FusionCore"; }

// Builds a flat ring of 96 line segments with 24 ticks pointing inwards, one every 15 degrees.
// Every sixth tick is longer, which marks the quarter turns.
std::shared_ptr<engine::Mesh> reference_ring_mesh(const std::shared_ptr<engine::Material>& material) {
  constexpr int SEGMENTS = 96, TICKS = 24;
  const auto on_circle = [](double angle, float radius) {
    return glm::vec3(float(std::cos(angle)) * radius, 0.0f, float(std::sin(angle)) * radius);
  };
  engine::MeshBuilder lines(engine::Primitive::Lines);
  for (int i = 0; i < SEGMENTS; ++i) {
    const double step = 2.0 * std::numbers::pi / SEGMENTS;
    lines.add_line(on_circle(step * i, RING_RADIUS), on_circle(step * (i + 1), RING_RADIUS));
  }
  for (int k = 0; k < TICKS; ++k) {
    const double angle = 2.0 * std::numbers::pi * k / TICKS;
    const float inner = RING_RADIUS - (k % 6 == 0 ? 0.28f : 0.12f);
    lines.add_line(on_circle(angle, inner), on_circle(angle, RING_RADIUS));
  }
  lines.set_material(material);
  return lines.build();
}

// Leaves the fusion core's own meshes (direct children of a "fusioncore" node) as authored.
void restore_core_materials(engine::Node& node) {
  // Clearing an override brings back the mesh's own material. Only direct children of a matching
  // node qualify, but the walk goes through the whole tree.
  const engine::Node* parent = node.parent();
  auto* mesh_node = node.as<engine::MeshInstanceNode>();
  if (mesh_node && parent && lower_case(parent->name).find("fusioncore") != std::string::npos) {
    for (size_t i = 0; i < mesh_node->surface_count(); ++i) mesh_node->set_surface_override(i, nullptr);
  }
  for (const auto& child : node.children()) restore_core_materials(*child);
}

}  // namespace

// The holder has to exist before a model can be mounted. The ring and lights come after that, so
// parts are placed a second time at the end to give the new ring its starting state. The showcase
// starts switched off.
HangarShowcase::HangarShowcase(engine::Node& scene_root, engine::ModelCache& models,
                               engine::Handle<engine::CameraNode> camera)
    : models_(models),
      camera_(std::move(camera)),
      root_(std::make_shared<engine::Node>("HangarShowcase")),
      orbit_yaw_(DEFAULT_YAW),
      orbit_pitch_(DEFAULT_PITCH),
      target_yaw_(DEFAULT_YAW),
      target_pitch_(DEFAULT_PITCH) {
  root_->position = STAGE_ORIGIN;
  scene_root.add_child(root_);
  engine::Node* pivot = root_->add_child(std::make_shared<engine::Node>("ShowcasePivot"));
  holder_ = pivot->add_child(std::make_shared<engine::Node>("ShipFlyInHolder"));
  mount_model(Fighter::Falcon);
  build_scale_ring();
  build_studio_lights();
  place_parts();
  set_active(false);
}

void HangarShowcase::build_scale_ring() {
  scale_ring_mat = std::make_shared<engine::StandardMaterial>();
  scale_ring_mat->name = "cad_reference_ring";
  scale_ring_mat->shading = engine::Shading::Unshaded;
  scale_ring_mat->transparency = engine::Transparency::Alpha;
  scale_ring_mat->albedo_color = glm::vec4(0.88f, 0.87f, 0.84f, 0.0f);
  auto ring = std::make_shared<engine::MeshInstanceNode>("CadReferenceRing", reference_ring_mesh(scale_ring_mat));
  ring->position = glm::vec3(0.0f, -1.62f, 0.0f);
  ring->cast_shadow = false;
  // The ring hangs on the holder's parent, so it stays in place while the ship flies in, bobs and
  // launches.
  scale_ring = holder_->parent()->add_child(std::move(ring));
}

void HangarShowcase::build_studio_lights() {
  studio_lights = root_->add_child(std::make_shared<engine::Node>("HangarStudioLights"));
  for (const StudioLightDef& def : STUDIO_LIGHTS) {
    auto light = std::make_shared<engine::OmniLightNode>(def.name);
    light->position = def.position;
    light->color = hex_rgb(def.by_livery[0].color);
    // The lights start in the colours of livery 0. apply_livery() finds them again by name, so the
    // names in the table must differ.
    light->energy = def.by_livery[0].energy * STUDIO_ENERGY_SCALE;
    light->range = def.range;
    light->attenuation = def.attenuation;
    light->cast_shadow = false;
    studio_lights->add_child(std::move(light));
  }
}

void HangarShowcase::mount_model(Fighter fighter) {
  selected_slot = std::clamp(int(fighter), 0, SHOWCASE_FIGHTER_COUNT - 1);
  // The stored part, plume and light pointers belong to the old model. They must not be used
  // between this point and their renewal below.
  if (model_root) model_root->free_now();
  model_root = nullptr;

  std::shared_ptr<engine::Node> instance;
  if (const auto loaded = models_.get(EXPLODED_SCENES[size_t(selected_slot)])) instance = loaded->instantiate();
  // A model that can't be loaded is replaced by an empty node. Mounting then carries on, finds no
  // parts and leaves the lists empty.
  if (!instance) instance = std::make_shared<engine::Node>();
  instance->name = "ExplodedFighter_" + std::to_string(selected_slot);
  model_root = holder_->add_child(std::move(instance));

  const engine::Aabb box = engine::subtree_bounds(*model_root);
  // The longest side is scaled to a common span, so a model twice as long gets half the scale. The
  // lower bound avoids a division by zero for an empty model.
  hull_scale = HERO_SPAN / std::max(0.01f, box.longest_side());
  hull_center = box.center();
  model_root->scale = glm::vec3(hull_scale);
  // The position applies after the scale, so the centre has to be scaled as well to land on the
  // holder's origin.
  model_root->position = -hull_center * hull_scale;

  part_nodes.clear();
  part_rest_pos.clear();
  for (const ExplodePart& motion : EXPLODE_SPEC) {
    if (engine::Node* part = model_root->find_descendant(motion.part)) {
      part_nodes[motion.part] = part;
      // The rest position is taken before anything has moved the part. place_parts() adds its
      // offsets to it, and recording it later would build the explosion into the assembled pose.
      part_rest_pos[motion.part] = part->position;
    }
  }

  exhaust_nodes.clear();
  const auto& plumes = EXHAUST_ATTACH_BY_FIGHTER[size_t(selected_slot)];
  for (size_t index = 0; index < plumes.size(); ++index) {
    const auto part = part_nodes.find(plumes[index].part);
    if (part == part_nodes.end()) continue;
    auto plume = std::make_shared<EngineExhaust>(std::string(plumes[index].part) + "_Exhaust_" + std::to_string(index));
    plume->position = plumes[index].offset;
    // Plumes are attached to parts, so they travel along when the model comes apart.
    exhaust_nodes.push_back(part->second->add_child(std::move(plume)));
  }

  core_light = nullptr;
  if (const auto core = part_nodes.find("Part_FusionCore"); core != part_nodes.end()) {
    auto light = std::make_shared<engine::OmniLightNode>("FusionCoreLight");
    light->position = glm::vec3(0.0f, 0.14f, 0.65f);
    light->color = hex_rgb(CORE_LIGHT_COLORS[size_t(selected_slot)]);
    light->energy = 0.0f;
    light->range = 4.8f;
    light->attenuation = 1.4f;
    light->cast_shadow = false;
    core_light = core->second->add_child(std::move(light));
  }

  base_surface_mats_.clear();
  // The materials are recorded before a livery is applied, as otherwise a painted surface would
  // become the base. Livery 0 needs no further step because the new model already wears its own
  // materials.
  cache_surface_materials(*model_root, base_surface_mats_);
  if (current_livery_ != 0) apply_livery(current_livery_);
  place_parts();
}

void HangarShowcase::select_fighter(Fighter fighter, bool animate) {
  const int slot = std::clamp(int(fighter), 0, SHOWCASE_FIGHTER_COUNT - 1);
  // Selecting the mounted fighter again does nothing, so the model is not reloaded and the fly-in
  // does not restart.
  if (slot == selected_slot && model_root) return;
  mount_model(fighter);
  // The new model's plumes take their pose now, not at the next tick.
  if (animate && !exploded)
    reset_fly_in();
  else
    pose_holder();
}

void HangarShowcase::apply_livery(int livery) {
  current_livery_ = std::clamp(livery, 0, LIVERY_COUNT - 1);
  if (model_root) {
    apply_livery_to_model(*model_root, current_livery_, base_surface_mats_);
    // Must follow the livery, as it takes back what that may have put on the core's meshes.
    restore_core_materials(*model_root);
  }
  if (core_light) {
    // Livery 0 uses the fighter's own core colour, so the null entry is not read. A further livery
    // needs an entry here.
    static const char* const livery_core[] = {nullptr, "54e4ff", "ffbe46"};
    core_light->color =
        hex_rgb(current_livery_ == 0 ? CORE_LIGHT_COLORS[size_t(selected_slot)] : livery_core[current_livery_]);
  }
  for (const StudioLightDef& def : STUDIO_LIGHTS) {
    engine::Node* found = studio_lights ? studio_lights->find_child(def.name) : nullptr;
    auto* light = found ? found->as<engine::OmniLightNode>() : nullptr;
    if (!light) continue;
    light->color = hex_rgb(def.by_livery[size_t(current_livery_)].color);
    light->energy = def.by_livery[size_t(current_livery_)].energy * STUDIO_ENERGY_SCALE;
  }
}

void HangarShowcase::set_exploded(bool value, bool instant) {
  exploded = value;
  // Without the instant option only the flag changes, and tick() plays the movement.
  if (!instant) return;
  explode_t = value ? 1.0f : 0.0f;
  place_parts();
}

void HangarShowcase::set_active(bool active, bool play_fly_in) {
  active_ = active;
  root_->visible = active;
  // Switching off drops a running launch without calling its continuation.
  if (!active) {
    launch_active_ = false;
    launch_callback_ = nullptr;
  } else if (play_fly_in) {
    reset_fly_in();
  }
}

void HangarShowcase::reset_fly_in() {
  entry_t_ = 0.0f;
  launch_active_ = false;
  launch_t_ = 0.0f;
  launch_callback_ = nullptr;
  pose_holder();
}

void HangarShowcase::begin_launch_transition(const std::function<void()>& continuation) {
  // A second request during a launch is ignored, along with its continuation.
  if (launch_active_) return;
  launch_active_ = true;
  launch_t_ = 0.0f;
  exploded = false;
  launch_callback_ = continuation;
}

void HangarShowcase::add_orbit_delta(double yaw, double pitch) {
  target_yaw_ -= yaw;
  // Only the target moves and tick() eases the orbit after it. Yaw may grow without limit, while a
  // pitch of 0.39 raised by 1.0 stops at 1.3.
  target_pitch_ = std::clamp(target_pitch_ + pitch, MIN_PITCH, MAX_PITCH);
}

void HangarShowcase::add_drag_delta(glm::vec2 pixels) {
  add_orbit_delta(DRAG_YAW_PER_PIXEL * pixels.x, DRAG_PITCH_PER_PIXEL * pixels.y);
}

void HangarShowcase::set_camera_preset(int preset, bool instant) {
  camera_preset_ = std::clamp(preset, 0, 1);
  target_yaw_ = camera_preset_ == 0 ? DEFAULT_YAW : BLUEPRINT_YAW;
  target_pitch_ = camera_preset_ == 0 ? DEFAULT_PITCH : BLUEPRINT_PITCH;
  if (!instant) return;
  orbit_yaw_ = target_yaw_;
  orbit_pitch_ = target_pitch_;
}

void HangarShowcase::place_parts() {
  for (const ExplodePart& motion : EXPLODE_SPEC) {
    const auto found = part_nodes.find(motion.part);
    if (found == part_nodes.end()) continue;
    // Each part moves within its own window of the progress. With a window of 0.2 to 0.7, a
    // progress of 0.45 is halfway and gives 0.9375 of the offset after easing.
    const float progress =
        std::clamp((explode_t - motion.start) / std::max(0.01f, motion.end - motion.start), 0.0f, 1.0f);
    engine::Node& part = *found->second;
    // Positions are computed from the rest position each time, not added up, so no error builds up
    // over the frames.
    part.position = part_rest_pos[motion.part] + motion.offset * ease_out_quart(progress);
    // Core parts are hidden while the hull is closed. They grow from 0.86 to full size over the
    // first quarter of the explosion.
    if (is_core_part(motion.part)) {
      part.visible = explode_t > 0.015f;
      part.scale = glm::vec3(0.86f + 0.14f * std::min(1.0f, 4.0f * explode_t));
    }
  }
  if (core_light) core_light->energy = float(explode_t * 2.15 * (1.0 + 0.14 * std::sin(4.4 * hover_clock_)));
  if (scale_ring) {
    scale_ring_mat->albedo_color.a = 0.18f * explode_t;
    scale_ring->visible = explode_t > 0.02f;
    scale_ring->rotation.y = float(0.06 * hover_clock_);
  }
}

void HangarShowcase::pose_holder() {
  // The entry slows down as it nears rest. Halfway through, rem is 0.125, so the ship is 0.55
  // units to the side instead of 4.4. Bobbing fades in with u.
  const float u = 1.0f - std::pow(1.0f - std::clamp(entry_t_, 0.0f, 1.0f), 3.0f);
  const float rem = 1.0f - u;
  const float bob = float(0.085 * std::sin(1.55 * hover_clock_)) * u * (1.0f - 0.55f * explode_t);
  const float roll = float(0.022 * std::sin(1.05 * hover_clock_)) * u * (1.0f - 0.7f * explode_t);
  const float push = launch_active_ ? -14.0f * std::pow(launch_t_, 2.4f) : 0.0f;
  // The fighter comes in from the right, above and behind, banked, and settles level at rest.
  holder_->position = glm::vec3(4.4f * rem, 1.45f * rem + bob, 13.8f * rem + push);
  holder_->rotation = glm::vec3(-0.14f * rem, -0.22f * rem, -0.46f * rem + roll);

  const float launch_flare = launch_active_ ? 1.65f * std::sqrt(launch_t_) : 0.0f;
  // At rest the flare is 0.34. Fully exploded it falls to 0.051, below the limit of 0.06, and the
  // plumes disappear. At the end of a launch it is 1.99, which the thrust clamp cuts to 1.85.
  const float flare = (0.34f + 1.35f * rem + launch_flare) * (1.0f - 0.85f * explode_t);
  for (EngineExhaust* plume : exhaust_nodes) {
    plume->visible = flare > 0.06f;
    plume->scale = glm::vec3(1.25f, 1.25f, 0.65f + 0.95f * flare + 0.04f * float(std::sin(32.0 * hover_clock_)));
    plume->set_thrust(std::clamp(flare, 0.15f, 1.85f));
  }
}

void HangarShowcase::pose_camera(float blend, const glm::vec3& combat_home, const glm::vec3& combat_focus) {
  engine::CameraNode* camera = camera_.get();
  if (!camera) return;
  const float ws = ease_in_out_cubic(workshop_t_);
  // Workshop framing outranks home framing: as ws rises, the home share fades out.
  const float hm = ease_in_out_cubic(home_t_) * (1.0f - ws);
  const float ex = ease_in_out_cubic(explode_t);
  // In the debrief the assembled model sits farther off and higher, clear of the cards.
  const float cc = debrief_framing ? (1.0f - ex) * (1.0f - ws) * (1.0f - hm) : 0.0f;
  const float base = lerp(11.85f + 1.35f * cc, 10.65f, hm);
  const float workshop_distance = selected_slot == int(Fighter::Vanguard) ? 16.95f : 15.65f;
  const float distance = lerp(lerp(base, workshop_distance, ws), lerp(15.65f, 19.25f, ws), ex);
  const glm::vec3 direction(float(std::sin(orbit_yaw_) * std::cos(orbit_pitch_)), float(std::sin(orbit_pitch_)),
                            float(-std::cos(orbit_yaw_) * std::cos(orbit_pitch_)));
  const glm::vec3 forward = -direction;
  glm::vec3 right = glm::cross(forward, glm::vec3(0.0f, 1.0f, 0.0f));
  // A view straight up or down would give a zero-length vector that can't be normalised, so a
  // fixed direction stands in.
  right = glm::length(right) > 1e-4f ? glm::normalize(right) : glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 up = glm::normalize(glm::cross(right, forward));
  const float shift_factor = lerp(lerp(lerp(0.172f, 0.148f, cc), 0.132f, hm), 0.252f, ws);
  // Camera and aim are shifted together, which moves the ship to the right on screen without
  // changing the viewing angle. Scaling by distance keeps that offset about the same at every
  // zoom.
  const glm::vec3 shift = -right * distance * shift_factor - up * 1.32f * cc;
  const glm::vec3 hangar_camera = STAGE_ORIGIN + direction * distance + shift;
  const glm::vec3 hangar_aim = STAGE_ORIGIN + shift + glm::vec3(0.0f, lerp(0.06f, 0.18f, explode_t), 0.0f);
  camera->position = glm::mix(hangar_camera, combat_home, blend);
  camera->look_at(glm::mix(hangar_aim, combat_focus, blend));
  camera->fov_degrees = lerp(SHOWCASE_FOV, COMBAT_FOV, blend);
}

void HangarShowcase::tick(double delta, const glm::vec3& combat_home, const glm::vec3& combat_focus) {
  if (!active_) return;
  const float step = float(delta);
  hover_clock_ += delta;
  if (entry_t_ < 1.0f) entry_t_ = std::min(1.0f, entry_t_ + float(delta / ENTRY_DURATION));
  // A launch overrides the exploded flag and both framings, so everything runs back to its plain
  // state while the camera leaves.
  const float explode_target = exploded && !launch_active_ ? 1.0f : 0.0f;
  explode_t = move_toward(explode_t, explode_target, step * (launch_active_ ? LAUNCH_FOLD_RATE : EXPLODE_RATE));
  workshop_t_ =
      move_toward(workshop_t_, workshop_framing && !launch_active_ ? 1.0f : 0.0f, step * WORKSHOP_FRAMING_RATE);
  home_t_ = move_toward(home_t_, home_framing && !workshop_framing && !launch_active_ ? 1.0f : 0.0f,
                        step * HOME_FRAMING_RATE);
  const double ease = engine::ease_factor(ORBIT_EASE_RATE, delta);
  orbit_yaw_ += (target_yaw_ - orbit_yaw_) * ease;
  orbit_pitch_ += (target_pitch_ - orbit_pitch_) * ease;

  if (!launch_active_) {
    pose_holder();
    place_parts();
    pose_camera(0.0f, combat_home, combat_focus);
    return;
  }
  // The launch advances before posing, so the last frame is drawn with the camera fully at the
  // combat view.
  launch_t_ = std::min(1.0f, launch_t_ + float(delta / LAUNCH_DURATION));
  pose_holder();
  place_parts();
  pose_camera(ease_in_out_cubic(launch_t_), combat_home, combat_focus);
  if (launch_t_ < 1.0f) return;
  // Switching off drops the continuation, so it is taken first and run once, last.
  const std::function<void()> continuation = std::move(launch_callback_);
  launch_active_ = false;
  set_active(false);
  if (continuation) continuation();
}

std::vector<CalloutItemRecord> HangarShowcase::get_callout_items(const engine::CameraNode* camera,
                                                                 glm::vec2 viewport) const {
  std::vector<CalloutItemRecord> items;
  if (!active_ || explode_t < CALLOUT_MIN_EXPLODE || !camera) return items;
  // Labels fade in between 0.22 and 0.67 of the explosion; at 0.445 they are half opaque.
  const float alpha = std::clamp((explode_t - CALLOUT_MIN_EXPLODE) / 0.45f, 0.0f, 1.0f);
  const glm::vec2 centre = camera->unproject_position(STAGE_ORIGIN, viewport);
  const auto found_part = [&](const char* name) -> engine::Node* {
    const auto found = part_nodes.find(name);
    return found == part_nodes.end() ? nullptr : found->second;
  };
  // Needs a part that exists; the caller tests this first. Squared distances are enough for
  // comparing.
  const auto screen_distance = [&](const PartPoint& point) {
    const glm::vec2 at = camera->unproject_position(found_part(point.part)->to_global(point.offset), viewport);
    return glm::dot(at - centre, at - centre);
  };
  for (const CalloutDef& def : CALLOUT_DEFS_BY_FIGHTER[size_t(selected_slot)]) {
    PartPoint chosen = def.main;
    // Of two possible anchors the one farther from the stage centre on screen wins, and a tie
    // keeps the main one. If the main part is missing, the callout is dropped below even when the
    // alternate exists.
    if (*def.alternate.part && found_part(def.main.part) && found_part(def.alternate.part) &&
        screen_distance(def.alternate) > screen_distance(def.main)) {
      chosen = def.alternate;
    }
    engine::Node* part = found_part(chosen.part);
    if (!part || !part->is_visible_in_tree()) continue;
    const glm::vec3 world = part->to_global(chosen.offset);
    // A point behind the camera has no meaningful place on screen, so its label is left out.
    if (camera->is_position_behind(world)) continue;
    items.push_back({.code = def.code,
                     .title = def.title,
                     .sub = def.sub,
                     .screen = camera->unproject_position(world, viewport),
                     .alpha = alpha});
  }
  return items;
}
