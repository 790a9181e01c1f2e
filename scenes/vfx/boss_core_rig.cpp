/*
 * Builds a boss's armoured core bay and the reactor core inside it, and animates both from one
 * opening value. The two build functions return records of handles, which the caller keeps and
 * passes to update_core. That call moves open_t toward open or shut, eases it, and poses doors and
 * core from the same eased number so that they stay in step. Meshes and most materials are shared
 * by all the bays and cores built here, while the seam glow and the plasma material are made anew
 * for each.
 */
#include "scenes/vfx/boss_core_rig.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/maths/maths.h"
#include "engine/mesh/primitives.h"
#include "scenes/vfx/boss_rig_looks.h"
#include "scenes/vfx/effect_materials.h"
#include "world/art_resources.h"
#include "world/colour.h"

namespace {

constexpr double DOOR_SPEED = 3.1;  // a full opening or closing takes about 0.32 s
// Measured along the diagonal. Shut, a door's centre is 0.78 * 0.707 = 0.55 out on x and on z;
// with plates 1.04 wide that leaves a gap of about 0.06 between neighbours, which the 0.028 wide
// seam bars sit in.
constexpr float DOOR_SHUT_OFFSET = 0.78f;
constexpr float DOOR_OPEN_OFFSET = 1.44f;
constexpr double SEAMS_SHOWN_BELOW = 0.22;
constexpr double URGENCY_WINDOW = 1.8;  // the core spins up over the last seconds of an exposure

float lerp(float a, float b, float x) { return a + (b - a) * x; }

// A change to one of these materials at run time would show on every bay and core that uses it, so
// anything that varies per boss needs a material of its own.
struct CoreLooks {
  std::shared_ptr<engine::Mesh> collar = engine::make_cylinder(
      {.top_radius = 1.58f, .bottom_radius = 1.84f, .height = 0.26f, .radial_segments = 8, .rings = 1});
  std::shared_ptr<engine::Mesh> well = engine::make_cylinder(
      {.top_radius = 1.38f, .bottom_radius = 1.24f, .height = 0.24f, .radial_segments = 8, .rings = 1});
  std::shared_ptr<engine::Mesh> door_plate = engine::make_box({.size = {1.04f, 0.14f, 1.04f}});
  std::shared_ptr<engine::Mesh> door_trim = engine::make_box({.size = {0.44f, 0.045f, 0.12f}});
  std::shared_ptr<engine::Mesh> seam_bar = engine::make_box({.size = {1.86f, 0.02f, 0.028f}});
  std::shared_ptr<engine::Mesh> core_sphere =
      engine::make_sphere({.radius = 0.5f, .height = 1.0f, .radial_segments = 24, .rings = 16});
  std::shared_ptr<engine::Mesh> outer_ring = boss_looks::faceted_ring_mesh(1.12f, 1.38f, 0.22f);
  std::shared_ptr<engine::Mesh> inner_ring = boss_looks::faceted_ring_mesh(0.78f, 1.0f, 0.18f);
  std::shared_ptr<engine::Mesh> prong = engine::make_box({.size = {0.13f, 0.14f, 0.24f}});
  std::shared_ptr<engine::StandardMaterial> dark_armour = lit_metal("363f4c", 0.86f, 0.32f);
  std::shared_ptr<engine::StandardMaterial> door = lit_metal("485362", 0.85f, 0.3f);
  std::shared_ptr<engine::StandardMaterial> trim = lit_metal("667385", 0.9f, 0.26f);
  std::shared_ptr<engine::StandardMaterial> well_mat = lit_metal("04070b", 0.2f, 0.95f);
  std::shared_ptr<engine::StandardMaterial> gimbal = lit_metal("96a4b5", 0.92f, 0.22f);
  std::shared_ptr<const engine::Shader> reactor = game_shader("shaders/boss_reactor_core");
  std::shared_ptr<engine::Texture> noise = game_texture("assets/textures/vfx_noise_tile.png");
};

const CoreLooks& looks() {
  // Built on the first call and not at program start, so no mesh, shader or texture is requested
  // before a boss part is built.
  static const CoreLooks shared;
  return shared;
}

// Index must be 0 to 3; it is not checked. Neighbouring indices are a quarter turn apart.
glm::vec3 door_direction(int index) {
  static constexpr glm::vec3 DIAGONALS[4] = {{-1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, 1.0f},
                                             {-1.0f, 0.0f, 1.0f}};
  return glm::normalize(DIAGONALS[index]);
}

// Eased runs from 0, shut, to 1, open. Position and basis are set outright, so repeated calls do
// not build up error.
void place_doors(CoreBayRecord& bay, float eased) {
  for (size_t i = 0; i < bay.doors.size(); ++i) {
    engine::Node* door = bay.doors[i].get();
    if (!door) continue;
    const glm::vec3 d = bay.door_dirs[i];
    door->position = lerp(DOOR_SHUT_OFFSET, DOOR_OPEN_OFFSET, eased) * d + glm::vec3(0.0f, lerp(0.08f, 0.16f, eased), 0.0f);
    // Sliding out along its diagonal, the door rises and tips its outer edge up.
    const glm::vec3 hinge = glm::normalize(glm::vec3(-d.z, 0.0f, d.x));
    door->set_basis(glm::mat3(glm::rotate(glm::mat4(1.0f), 0.45f * eased, hinge)));
  }
}

// The lift and the light follow the doors through eased, while the gimbal rings turn by delta and
// so keep their angle from one call to the next.
void animate_core(CoreUnitRecord& core, float eased, double exposure_left, double delta, uint64_t frame_ms) {
  if (engine::Node* lift = core.lift_root.get()) {
    // The core rises from -0.22 to 0.14 and grows from 0.55 to full size as the doors part.
    // Everything under the lift node moves and scales with it.
    lift->position.y = lerp(-0.22f, 0.14f, eased);
    lift->scale = glm::vec3(lerp(0.55f, 1.0f, eased));
  }
  // Stays 0 until 1.8 s of exposure remain, then climbs to 1 at zero. With 0.9 s left it is 0.5,
  // and the rings turn 1 + 1.4 * 0.5 = 1.7 times as fast.
  const double urgency = std::clamp((URGENCY_WINDOW - exposure_left) / URGENCY_WINDOW, 0.0, 1.0);
  const float spin = float((1.0 + 1.4 * urgency) * delta);
  if (engine::Node* ring = core.outer_ring.get()) {
    // Two turns about different axes make a ring tumble; the inner ring goes the other way about y
    // so the two do not move as one.
    ring->rotate({0.0f, 1.0f, 0.0f}, 2.1f * spin);
    ring->rotate({1.0f, 0.0f, 0.0f}, 0.9f * spin);
  }
  if (engine::Node* ring = core.inner_ring.get()) {
    ring->rotate({0.0f, 1.0f, 0.0f}, -3.4f * spin);
    ring->rotate({0.0f, 0.0f, 1.0f}, 1.6f * spin);
  }
  if (core.plasma_mat) core.plasma_mat->set_param("urgency", float(urgency));
  // Pulses between 9 and 12, once in about 419 counts of frame_ms. The factor eased fades the
  // light to nothing as the doors shut.
  if (engine::OmniLightNode* light = core.light.get())
    light->energy = float((10.5 + 1.5 * std::sin(0.015 * double(frame_ms))) * eased);
}

}  // namespace

CoreBayRecord BossCoreRig::build_core_bay(engine::Node& boss_node, glm::vec3 core_pos) {
  const CoreLooks& shared = looks();
  auto root_node = std::make_shared<engine::Node>("BossCoreBay");
  root_node->position = core_pos;
  engine::Node& root = *boss_node.add_child(std::move(root_node));
  // An eight-sided cylinder has a side every 45 degrees, so this turn of 22.5 shifts it by half a
  // side. The well gets the same turn to stay lined up with the collar.
  boss_looks::add_mesh(root, "Collar", shared.collar, shared.dark_armour, {0.0f, -0.18f, 0.0f}, true)->rotation.y =
      engine::PI_F / 8.0f;
  boss_looks::add_mesh(root, "Well", shared.well, shared.well_mat, {0.0f, -0.1f, 0.0f}, true)->rotation.y =
      engine::PI_F / 8.0f;

  // The seams glow in the cross-shaped gap the shut doors leave.
  auto seam_glow = additive_glow({.albedo = {0.3f, 0.88f, 1.0f, 0.55f}, .emission = hex_rgb("4ce0ff"), .energy = 1.4f});
  engine::Node& seams = *root.add_child(std::make_shared<engine::Node>("Seams"));
  // The bars reach up to 0.152, just over the shut plates' top at 0.08 + 0.07 = 0.15, so the glow
  // is not buried between the doors.
  seams.position = {0.0f, 0.142f, 0.0f};
  for (float turn : {0.0f, engine::PI_F / 2.0f})
    boss_looks::add_mesh(seams, "SeamBar", shared.seam_bar, seam_glow, {}, false)->rotation.y = turn;

  CoreBayRecord record;
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 d = door_direction(i);
    auto door_node = std::make_shared<engine::Node>("CoreDoor");
    // The same spot place_doors gives for eased 0, so the first update of a shut bay causes no
    // jump.
    door_node->position = DOOR_SHUT_OFFSET * d + glm::vec3(0.0f, 0.08f, 0.0f);
    engine::Node& door = *root.add_child(std::move(door_node));
    boss_looks::add_mesh(door, "DoorPlate", shared.door_plate, shared.door, {}, true);
    // Turns the trim's z axis along the door's diagonal, which leaves its long side lying across
    // it.
    boss_looks::add_mesh(door, "DoorTrim", shared.door_trim, shared.trim, {0.0f, 0.085f, 0.0f}, true)->rotation.y =
        std::atan2(d.x, d.z);
    // A door and its direction must share an index, since place_doors reads the two arrays side by
    // side.
    record.doors[size_t(i)] = engine::Handle<engine::Node>(&door);
    record.door_dirs[size_t(i)] = d;
  }
  record.root = engine::Handle<engine::Node>(&root);
  record.seams = engine::Handle<engine::Node>(&seams);
  return record;
}

CoreUnitRecord BossCoreRig::build_core_unit(engine::Node& boss_node, glm::vec3 core_pos) {
  const CoreLooks& shared = looks();
  auto root_node = std::make_shared<engine::Node>("BossReactorCore");
  root_node->position = core_pos;
  // The core starts hidden and update_core only reads this flag, so the caller has to show the
  // root before anything in it is animated.
  root_node->visible = false;
  engine::Node& root = *boss_node.add_child(std::move(root_node));
  engine::Node& lift = *root.add_child(std::make_shared<engine::Node>("LiftRoot"));

  CoreUnitRecord record;
  engine::MeshInstanceNode* outer = boss_looks::add_mesh(lift, "OuterGimbal", shared.outer_ring, shared.gimbal, {}, true);
  engine::MeshInstanceNode* inner = boss_looks::add_mesh(lift, "InnerGimbal", shared.inner_ring, shared.gimbal, {}, true);
  for (int p = 0; p < 4; ++p) {
    const float a = float(p) * engine::PI_F / 2.0f;
    // Prongs are children of the inner ring and spin with it. The yaw of a quarter turn minus a
    // points their long z side outward, so each spans radius 0.60 to 0.84.
    boss_looks::add_mesh(*inner, "Prong", shared.prong, shared.dark_armour, {0.72f * std::cos(a), 0.0f, 0.72f * std::sin(a)},
                         true)
        ->rotation.y = engine::PI_F / 2.0f - a;
  }
  // One material per core, because animate_core writes this core's urgency into it.
  record.plasma_mat = std::make_shared<engine::ShaderMaterial>(shared.reactor);
  record.plasma_mat->set_param("noise_tex", shared.noise);
  record.plasma_mat->set_param("hdr_boost", 2.6f);
  record.plasma_mat->set_param("urgency", 0.0f);
  boss_looks::add_mesh(lift, "Plasma", shared.core_sphere, record.plasma_mat, {}, false);

  auto light = std::make_shared<engine::OmniLightNode>("CoreLight");
  light->color = hex_rgb("5eeeff");
  // A starting value; animate_core replaces it whenever it runs.
  light->energy = 10.0f;
  light->range = 16.0f;
  light->attenuation = 1.4f;
  light->cast_shadow = false;
  light->position = {0.0f, 0.65f, 0.0f};
  record.light = engine::Handle<engine::OmniLightNode>(lift.add_child(std::move(light)));

  record.root = engine::Handle<engine::Node>(&root);
  record.lift_root = engine::Handle<engine::Node>(&lift);
  record.outer_ring = engine::Handle<engine::Node>(outer);
  record.inner_ring = engine::Handle<engine::Node>(inner);
  return record;
}

void BossCoreRig::update_core(CoreBayRecord& bay, CoreUnitRecord& core, bool exposed, double exposure_left,
                              double delta, uint64_t frame_ms) {
  const double goal = exposed ? 1.0 : 0.0;
  const double step = DOOR_SPEED * delta;
  // Moves open_t toward the goal by at most one step and stops exactly on it. From 0.5 with a
  // delta of 0.1 the step is 0.31, so opening gives 0.81 and then 1. Delta must not be negative,
  // since std::clamp needs its lower bound below its upper one.
  bay.open_t = std::clamp(goal, bay.open_t - step, bay.open_t + step);
  const float open = float(bay.open_t);
  // Smoothstep: starts and ends gently, with 0.25 giving about 0.16 and 0.5 staying 0.5.
  const float eased = open * open * (3.0f - 2.0f * open);
  place_doors(bay, eased);
  if (engine::Node* seams = bay.seams.get()) seams->visible = bay.open_t < SEAMS_SHOWN_BELOW;

  engine::Node* root = core.root.get();
  // The doors above move even when the core is hidden; only the core's own animation waits for it
  // to be shown.
  if (root && root->visible) animate_core(core, eased, exposure_left, delta, frame_ms);
}
