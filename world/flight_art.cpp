/*
 * Assembles planet looks from a shared shader, a new material holding this planet's parameters,
 * and a mesh node that takes it as its override. Because the material is new on each call, setting
 * a parameter for one planet leaves the others alone.
 */
#include "world/flight_art.h"

#include "engine/mesh/primitives.h"
#include "world/art_resources.h"
#include "world/effect_meshes.h"

namespace FlightArt {

std::shared_ptr<engine::ShaderMaterial> planet_material(const std::string& texture_path) {
  auto material = game_shader_material("shaders/planet_surface");
  material->set_param("surface_map", game_texture(texture_path));
  return material;
}

std::shared_ptr<engine::MeshInstanceNode> planet_atmosphere(glm::vec3 halo_color, float intensity) {
  auto shell = std::make_shared<engine::MeshInstanceNode>(
      "Atmosphere", engine::make_sphere({.radius = 1.0f, .height = 2.0f, .radial_segments = 64, .rings = 32}));
  // Relative to the parent: the shell sits 4.5 % outside a planet whose radius is 1 in its own
  // space.
  shell->scale = glm::vec3(1.045f);
  shell->cast_shadow = false;
  auto material = game_shader_material("shaders/planet_atmosphere");
  material->set_param("halo_color", halo_color);
  material->set_param("intensity", intensity);
  shell->material_override = material;
  return shell;
}

std::shared_ptr<engine::MeshInstanceNode> planet_ring(float planet_radius) {
  // Built on the first call and kept for the rest of the run. The node is left unscaled, because
  // planet_radius only reaches the shader: for a radius of 31 the caller's scale of 0.5 turns the
  // 76..112 band into 38..56.
  static const std::shared_ptr<engine::Mesh> shared_ring = ring_mesh();
  auto ring = std::make_shared<engine::MeshInstanceNode>("PlanetRing", shared_ring);
  ring->cast_shadow = false;
  auto material = game_shader_material("shaders/planet_ring");
  material->set_param("ring_map", game_texture("assets/saturn_ring.png"));
  material->set_param("planet_radius", planet_radius);
  ring->material_override = material;
  return ring;
}

}  // namespace FlightArt
