// The space scene every fight and the hangar take place in: environment, lights, camera, the
// fixed star dome, the backdrop planet dressed per stage, the hidden stage-clear planet and the
// near star field that scrolls in its shader.
#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/mesh/primitives.h"
#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "world/art_resources.h"
#include "world/colour.h"
#include "world/effect_meshes.h"
#include "world/flight_art.h"
#include "world/scenery.h"
#include "world/star_layers.h"

namespace {

// One row per stage. dress_planet_surface passes it to a planet's shader, and
// _apply_stage_backdrop gives the atmosphere colour to the shells. Both clamp the stage first, so
// stage 0 reads the first row and stage 6 the last.
struct StageBackdrop {
  const char* atmosphere_color;  // also the halo of both shells
  const char* terminator_color;
  float band_contrast;
  float albedo_scale;
};

// By stage index 0..3.
constexpr StageBackdrop STAGE_BACKDROPS[] = {
    {.atmosphere_color = "f3b37a", .terminator_color = "ff8b52", .band_contrast = 0.04f, .albedo_scale = 0.78f},
    {.atmosphere_color = "e2c488", .terminator_color = "ebae5e", .band_contrast = 0.14f, .albedo_scale = 0.68f},
    {.atmosphere_color = "48c9e8", .terminator_color = "42b2e0", .band_contrast = 0.22f, .albedo_scale = 0.56f},
    {.atmosphere_color = "4a8eff", .terminator_color = "3e6cff", .band_contrast = 0.18f, .albedo_scale = 0.82f},
};
// Planet rotation in degrees by stage variant 0..2; stage 4 has its own.
constexpr glm::vec3 VARIANT_ROTATIONS[] = {{8.0f, -22.0f, -16.0f}, {12.0f, 16.0f, -20.0f}, {6.0f, 18.0f, 22.0f}};
constexpr glm::vec3 STAGE_4_ROTATION{10.0f, 20.0f, -14.0f};

constexpr glm::vec3 BACKDROP_POSITION{148.0f, -122.0f, -430.0f};
constexpr float BACKDROP_RADIUS = 56.0f;
constexpr glm::vec3 CLEAR_PLANET_POSITION{68.0f, 12.0f, -195.0f};
constexpr float CLEAR_PLANET_RADIUS = 46.0f;
constexpr const char* SHELL_HALO = "f4b87c";
constexpr float SHELL_INTENSITY = 0.95f;

// The instance custom data carries a star's own z in x and its size in y. The wrap keeps z in
// -240..70: a star at 60 with travel 20 reaches 80, and mod(320, 310) - 240 puts it at -230, back
// at the far end. The 240 and 310 repeat the z range drawn by near_field_stars and
// NEAR_FIELD_SPAN, so change them together, or stars jump when travel wraps.
const char* const NEAR_STAR_SHADER = R"(
render_mode unshaded, billboard;
uniform float travel = 0.0;

void vertex() {
  float own_z = INSTANCE_CUSTOM.x;
  float wrapped_z = mod(own_z + travel + 240.0, 310.0) - 240.0;
  VERTEX *= INSTANCE_CUSTOM.y;
  // The disc faces the camera, so the scroll along the field's z is added in view space.
  MODELVIEW_MATRIX[3].xyz += mat3(VIEW_MATRIX * MODEL_MATRIX) * vec3(0.0, 0.0, wrapped_z - own_z);
}

void fragment() {
  ALBEDO = COLOR.rgb;
}
)";

glm::vec3 degrees(glm::vec3 euler) { return glm::radians(euler); }

// The stage's planet texture and the four surface parameters of its row, on either planet.
void dress_planet_surface(const Flight& game, engine::MeshInstanceNode& planet) {
  auto* surface = dynamic_cast<engine::ShaderMaterial*>(planet.material_override.get());
  if (!surface) return;
  const StageBackdrop& look = STAGE_BACKDROPS[std::clamp(game.stage - 1, 0, 3)];
  surface->set_param("surface_map", game_texture(game.planet_path()));
  surface->set_param("atmosphere_color", hex_rgb(look.atmosphere_color));
  surface->set_param("terminator_color", hex_rgb(look.terminator_color));
  surface->set_param("band_contrast", look.band_contrast);
  surface->set_param("albedo_scale", look.albedo_scale);
}

// A planet's ring at its position, sized for its radius, turned by Euler degrees.
std::shared_ptr<engine::MeshInstanceNode> add_planet_ring(engine::Node& root, glm::vec3 at, float radius,
                                                          glm::vec3 euler_degrees) {
  auto ring = FlightArt::planet_ring(radius);
  ring->position = at;
  ring->scale = glm::vec3(radius / RING_MESH_PLANET_RADIUS);
  ring->rotation = degrees(euler_degrees);
  root.add_child(ring);
  return ring;
}

// Reuses a child only when both name and type match. If the child found has another type it stays,
// and a new node is added beside it. The root owns the result, so the raw pointer is good only
// while that child lives.
template <class T>
T* child_or_new(engine::Node& root, const char* name) {
  if (engine::Node* found = root.find_child(name)) {
    if (T* typed = found->as<T>()) return typed;
  }
  return root.add_child(std::make_shared<T>(name));
}

// Builds one instanced node for a whole layer and leaves attaching it to the caller. With
// `scaled`, the radius goes into the instance transform; without it the transform just moves the
// star, and the size must reach the shader through the custom data.
std::shared_ptr<engine::MultiMeshNode> star_layer(const char* name, std::shared_ptr<engine::Mesh> mesh,
                                                  const std::vector<StarInstance>& stars, bool scaled) {
  auto layer = std::make_shared<engine::MultiMeshNode>(name, std::move(mesh));
  layer->cast_shadow = false;
  layer->set_instance_count(stars.size());
  for (size_t i = 0; i < stars.size(); ++i) {
    glm::mat4 transform(1.0f);
    transform[3] = glm::vec4(stars[i].position, 1.0f);
    if (scaled) {
      for (int axis = 0; axis < 3; ++axis) transform[axis][axis] = stars[i].radius;
    }
    layer->set_instance_transform(i, transform);
    layer->set_instance_color(i, stars[i].color);
    layer->set_instance_custom(i, stars[i].custom);
  }
  return layer;
}

}  // namespace

// The order matters: planets, rings and shells go into their handles first, then
// _apply_stage_backdrop dresses them, and the rocks come last. The environment, lights and camera
// are reused when the root already has them, but stars and planets are added on every call, so a
// second call would double them.
void Flight::_build_space() {
  engine::Node& root = scene.root();
  const bool touch = mobile_controls;
  const bool reduced = touch || web_mode;

  auto* environment = child_or_new<engine::EnvironmentNode>(root, "SpaceEnvironment");
  if (!environment->environment) {
    auto settings = std::make_shared<engine::Environment>();
    settings->background_color = glm::vec3(0.004f, 0.006f, 0.014f);
    settings->ambient_color = glm::vec3(0.34f, 0.4f, 0.52f);
    settings->ambient_energy = 0.45f;
    settings->glow_enabled = true;
    settings->glow_intensity = 0.7f;
    settings->glow_threshold = 1.0f;
    settings->tone_mapping = engine::ToneMapping::Filmic;
    environment->environment = settings;
  }
  if (reduced) {
    // On the web the glow goes off altogether, so the bloom is set just for touch outside the web.
    if (web_mode) environment->environment->glow_enabled = false;
    if (touch && !web_mode) environment->environment->glow_bloom = 0.08f;
  }

  // An existing directional KeyLight keeps its angle and colour and can only lose its shadow here.
  // A child of that name with another type does not count, and a new light is added.
  if (auto* key = root.find_child("KeyLight"); key && key->as<engine::DirectionalLightNode>()) {
    if (reduced) key->as<engine::DirectionalLightNode>()->shadow_enabled = false;
  } else {
    auto* light = root.add_child(std::make_shared<engine::DirectionalLightNode>("KeyLight"));
    light->rotation = degrees({-30.0f, -35.0f, 0.0f});
    light->color = hex_rgb("fff5e3");
    light->energy = 1.65f;
    light->shadow_enabled = !reduced;
  }
  if (!root.find_child("RimLight")) {
    auto* light = root.add_child(std::make_shared<engine::DirectionalLightNode>("RimLight"));
    light->rotation = degrees({20.0f, 150.0f, 0.0f});
    light->color = hex_rgb("76d6ff");
    light->energy = 0.95f;
    light->shadow_enabled = false;
  }

  auto* camera = child_or_new<engine::CameraNode>(root, "MainCamera");
  // look_at aims from the current position, so the position is set first.
  camera->position = CAMERA_HOME;
  camera->look_at(CAMERA_FOCUS);
  camera->fov_degrees = 38.0f;
  camera->far_plane = 5000.0f;
  cam = engine::Handle<engine::CameraNode>(camera);

  // A star is an unshaded ball, which looks exactly like a disc of its radius facing the camera:
  // the disc costs a few triangles where a ball costs dozens, thousands of times a frame.
  auto dome_material = std::make_shared<engine::StandardMaterial>();
  dome_material->shading = engine::Shading::Unshaded;
  dome_material->vertex_color_as_albedo = true;
  dome_material->billboard = engine::BillboardMode::Enabled;
  auto dome = star_layer("CelestialStarDome", engine::make_disc({.radius = 1.0f, .segments = 8}),
                         celestial_dome_stars(touch ? DOME_STARS_TOUCH : DOME_STARS), true);
  dome->material_override = dome_material;
  dome->culling_box = engine::Aabb{.position = glm::vec3(-3600.0f), .size = glm::vec3(7200.0f)};
  root.add_child(std::move(dome));

  // At its largest a planet spans a few hundred pixels, where 64 segments already draw a round
  // limb; finer triangles only make software GL shade many pixels twice.
  const auto planet_mesh = engine::make_sphere({.radius = 1.0f, .height = 2.0f, .radial_segments = 64, .rings = 32});
  // sphere() returns a node with the shared coarse mesh, and the finer one replaces it below. Both
  // have radius 1, so the scale is still the planet's radius.
  auto planet = sphere(BACKDROP_POSITION, glm::vec3(BACKDROP_RADIUS), FlightArt::planet_material());
  planet->name = "BackdropPlanet";
  planet->mesh = planet_mesh;
  planet->cast_shadow = false;
  auto planet_shell = FlightArt::planet_atmosphere(hex_rgb(SHELL_HALO), SHELL_INTENSITY);
  // The handle is taken before the move, which leaves planet_shell empty.
  backdrop_atmosphere = planet_shell;
  planet->add_child(std::move(planet_shell));
  backdrop_planet = planet;
  root.add_child(std::move(planet));

  backdrop_ring = add_planet_ring(root, BACKDROP_POSITION, BACKDROP_RADIUS, {24.0f, 14.0f, -20.0f});

  auto clear_planet =
      sphere(CLEAR_PLANET_POSITION, glm::vec3(CLEAR_PLANET_RADIUS), FlightArt::planet_material("assets/jupiter.jpg"));
  clear_planet->name = "ClearPlanet";
  clear_planet->mesh = planet_mesh;
  clear_planet->cast_shadow = false;
  clear_planet->rotation = degrees({8.0f, -22.0f, -16.0f});
  clear_planet->visible = false;
  auto clear_shell = FlightArt::planet_atmosphere(hex_rgb(SHELL_HALO), SHELL_INTENSITY);
  clear_atmosphere = clear_shell;
  clear_planet->add_child(std::move(clear_shell));
  jupiter = clear_planet;
  root.add_child(std::move(clear_planet));

  clear_ring = add_planet_ring(root, CLEAR_PLANET_POSITION, CLEAR_PLANET_RADIUS, {24.0f, -12.0f, 16.0f});
  clear_ring->visible = false;

  // Needs the handles set above: it skips null ones, and the backdrop planet gets its rotation
  // nowhere else in this build.
  _apply_stage_backdrop();

  star_material =
      std::make_shared<engine::ShaderMaterial>(engine::Shader::from_source("near_star_field", NEAR_STAR_SHADER));
  star_material->set_param("travel", 0.0f);
  // The nearest star spans a few pixels: 12 sides are already round there, and software GL pays
  // for every sliver of a finer fan, 750 times a frame.
  auto near_field = star_layer("NearStarField", engine::make_disc({.radius = 1.0f, .segments = 12}),
                               near_field_stars(touch ? NEAR_STARS_TOUCH : NEAR_STARS, visual_rng), false);
  near_field->material_override = star_material;
  // The shader moves the stars, so the box covers the whole wrapped range with at least 20 units
  // to spare: stars keep to x -155..155, y -70..55 and z -240..70, while the box spans -180..180,
  // -90..80 and -260..90.
  near_field->culling_box = engine::Aabb{.position = {-180.0f, -90.0f, -260.0f}, .size = {360.0f, 170.0f, 350.0f}};
  star_field = near_field;
  root.add_child(std::move(near_field));

  world::_build_hazard_rocks(*this);
  world::_build_distant_rocks(*this);
}

// Swaps the backdrop planet for the clear planet. The clear planet takes its surface here, because
// _apply_stage_backdrop dresses just the backdrop one, and it copies that planet's rotation so
// both are turned alike. Its ring follows the same variant test as the backdrop ring.
void Flight::_show_clear_planet() {
  engine::MeshInstanceNode* backdrop = backdrop_planet.get();
  if (backdrop) backdrop->visible = false;
  if (auto* ring = backdrop_ring.get()) ring->visible = false;
  if (auto* planet = jupiter.get()) {
    dress_planet_surface(*this, *planet);
    if (backdrop) planet->rotation = backdrop->rotation;
    planet->visible = true;
  }
  if (auto* ring = clear_ring.get()) ring->visible = stage_variant() == 1;
}

void Flight::_apply_stage_backdrop() {
  const StageBackdrop& look = STAGE_BACKDROPS[std::clamp(stage - 1, 0, 3)];
  if (auto* planet = backdrop_planet.get()) {
    // Stage 4 does not read the table. For other stages stage_variant() is the index, without a
    // clamp, so it must stay in 0..2.
    planet->rotation = degrees(stage == 4 ? STAGE_4_ROTATION : VARIANT_ROTATIONS[stage_variant()]);
    dress_planet_surface(*this, *planet);
  }
  if (auto* ring = backdrop_ring.get()) ring->visible = stage_variant() == 1;
  // The clear planet's shell is recoloured while still hidden, so its halo already matches the
  // stage when _show_clear_planet reveals it.
  for (auto* shell : {backdrop_atmosphere.get(), clear_atmosphere.get()}) {
    if (!shell) continue;
    if (auto* halo = dynamic_cast<engine::ShaderMaterial*>(shell->material_override.get())) {
      halo->set_param("halo_color", hex_rgb(look.atmosphere_color));
    }
  }
}

void Flight::_advance_scenery(double delta) {
  _advance_hazard_rocks(delta);
  _advance_distant_rocks(delta);
  // The near field streams toward the player and stops with the simulation.
  if (star_material) {
    // Set from the clock rather than summed from delta, so the field stands still when the clock
    // does. Wrapping in double before the cast keeps the float small, and it drops whole spans
    // that the shader would drop anyway: at clock 40 the product is 380 and travel is 70.
    star_material->set_param("travel", float(std::fmod(clock * NEAR_FIELD_SCROLL_SPEED, double(NEAR_FIELD_SPAN))));
  }
}

// The hangar counts as shown in Ready, and after a win or loss once clear_active is false. The
// pointer is tested before is_active(), so having no showcase gives false.
bool Flight::in_hangar_view() const {
  const bool hangar_mode =
      mode == GameMode::Ready || ((mode == GameMode::Won || mode == GameMode::Lost) && !clear_active);
  return hangar_mode && hangar_showcase && hangar_showcase->is_active();
}
