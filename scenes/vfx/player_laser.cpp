/*
 * Builds the beam visuals from one crossed-strips mesh and a plasma shader material set up by
 * plasma_material. The mesh and the two player-laser materials sit in a function-local static, so
 * the first PlayerLaser or energy_ribbon call creates them and later ones reuse them. Editing a
 * shared material therefore changes every laser that uses it. Position, length and visibility are
 * left to the caller, apart from the laser starting hidden and Flight's helper hiding it again.
 */
#include "scenes/vfx/player_laser.h"

#include "flight/flight.h"
#include "scenes/vfx/crossed_strips.h"
#include "scenes/vfx/laser_impact.h"
#include "world/art_resources.h"

namespace {

// Scales x and y only: strips reaching ±1 across shrink to ±0.32, while z stays at 1 so the core
// is as long as the outer ribbon.
constexpr float CORE_WIDTH = 0.32f;

struct PlasmaLook {
  glm::vec4 tint;
  glm::vec3 core_color;
  float hdr_boost;
  float scroll_speed;
  float noise_scale;
};

std::shared_ptr<engine::ShaderMaterial> plasma_material(const PlasmaLook& look) {
  auto material = game_shader_material("shaders/plasma_beam");
  material->set_param("noise_tex", game_texture("assets/textures/vfx_noise_tile.png"));
  material->set_param("tint", look.tint);
  material->set_param("core_color", look.core_color);
  material->set_param("hdr_boost", look.hdr_boost);
  material->set_param("scroll_speed", look.scroll_speed);
  material->set_param("noise_scale", look.noise_scale);
  return material;
}

struct LaserLooks {
  std::shared_ptr<engine::Mesh> ribbon = crossed_strips_mesh({});
  std::shared_ptr<engine::ShaderMaterial> outer = plasma_material({.tint = {0.24f, 0.88f, 1.0f, 0.9f},
                                                                   .core_color = {0.96f, 1.0f, 1.0f},
                                                                   .hdr_boost = 3.6f,
                                                                   .scroll_speed = 7.5f,
                                                                   .noise_scale = 5.0f});
  std::shared_ptr<engine::ShaderMaterial> core = plasma_material({.tint = {0.88f, 0.99f, 1.0f, 0.98f},
                                                                  .core_color = {1.0f, 1.0f, 1.0f},
                                                                  .hdr_boost = 5.2f,
                                                                  .scroll_speed = 11.0f,
                                                                  .noise_scale = 3.5f});
};

// The looks are made on the first call, not during static initialisation, so no shader or texture
// is requested before a beam is needed.
const LaserLooks& laser_looks() {
  static const LaserLooks looks;
  return looks;
}

}  // namespace

PlayerLaser::PlayerLaser() : engine::MeshInstanceNode("PlayerLaser", laser_looks().ribbon) {
  material_override = laser_looks().outer;
  cast_shadow = false;
  auto core = std::make_shared<engine::MeshInstanceNode>("CoreBeam", laser_looks().ribbon);
  core->material_override = laser_looks().core;
  core->cast_shadow = false;
  core->scale = {CORE_WIDTH, CORE_WIDTH, 1.0f};
  // The handle has to be taken before add_child, because the move leaves `core` empty.
  core_beam = core;
  add_child(std::move(core));
  visible = false;
}

std::shared_ptr<engine::MeshInstanceNode> energy_ribbon(glm::vec3 color, float opacity) {
  auto ribbon = std::make_shared<engine::MeshInstanceNode>("EnergyRibbon", laser_looks().ribbon);
  // Each ribbon asks for its own material because colour and opacity vary per call; only the mesh
  // is shared.
  ribbon->material_override = plasma_material({.tint = glm::vec4(color, opacity),
                                               .core_color = {1.0f, 0.97f, 0.9f},
                                               .hdr_boost = 4.2f,
                                               .scroll_speed = 8.5f,
                                               .noise_scale = 5.0f});
  ribbon->cast_shadow = false;
  return ribbon;
}

// Either node may be absent, so each is tested on its own; both stay in place for reuse.
void Flight::_hide_player_laser() {
  if (beam) beam->visible = false;
  if (beam_impact) beam_impact->visible = false;
}
