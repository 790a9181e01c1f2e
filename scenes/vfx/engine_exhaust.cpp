/*
 * Draws an engine plume as two nested cones: the node itself is the wide outer one and a child
 * node carries the hotter core, so both move together. The cone meshes are shared by all exhausts,
 * while each exhaust owns its two materials so that it can have its own thrust.
 */
#include "scenes/vfx/engine_exhaust.h"

#include "world/art_resources.h"
#include "world/effect_meshes.h"

namespace {

struct PlumeLook {
  glm::vec3 core_color, outer_color, shock_color;
  float intensity;
};

// Sets the fixed look only; thrust is left out and comes from set_thrust.
std::shared_ptr<engine::ShaderMaterial> plume_material(const PlumeLook& look) {
  auto material = game_shader_material("shaders/engine_exhaust");
  material->set_param("noise_tex", game_texture("assets/textures/vfx_noise_tile.png"));
  material->set_param("core_color", look.core_color);
  material->set_param("outer_color", look.outer_color);
  material->set_param("shock_color", look.shock_color);
  material->set_param("intensity", look.intensity);
  return material;
}

const std::shared_ptr<engine::Mesh>& outer_cone() {
  static const auto mesh =
      plume_cone({.start_radius = 0.115f, .end_radius = 0.014f, .length = 0.62f, .segments = 16, .rings = 6});
  return mesh;
}

// Narrower and shorter than the outer cone, so it stays inside: at its tip, 0.44 along, it is
// 0.008 wide in radius where a straight outer taper still has about 0.043.
const std::shared_ptr<engine::Mesh>& inner_cone() {
  static const auto mesh =
      plume_cone({.start_radius = 0.068f, .end_radius = 0.008f, .length = 0.44f, .segments = 12, .rings = 5});
  return mesh;
}

}  // namespace

EngineExhaust::EngineExhaust(std::string node_name) : MeshInstanceNode(std::move(node_name), outer_cone()) {
  outer_mat = plume_material({.core_color = {0.92f, 0.96f, 1.0f},
                              .outer_color = {0.28f, 0.56f, 0.88f},
                              .shock_color = {0.75f, 0.88f, 1.0f},
                              .intensity = 1.65f});
  inner_mat = plume_material({.core_color = {1.0f, 0.99f, 0.96f},
                              .outer_color = {0.55f, 0.78f, 0.98f},
                              .shock_color = {0.94f, 0.97f, 1.0f},
                              .intensity = 2.35f});
  material_override = outer_mat;
  cast_shadow = false;
  auto core = std::make_shared<engine::MeshInstanceNode>("InnerCore", inner_cone());
  core->material_override = inner_mat;
  core->cast_shadow = false;
  add_child(std::move(core));
}

// Writes the same value to both materials so that core and outer plume change together; the value
// is passed on without clamping.
void EngineExhaust::set_thrust(float thrust) {
  outer_mat->set_param("thrust", thrust);
  inner_mat->set_param("thrust", thrust);
}
