/*
 * Creates one low-poly sphere and one glow material per colour on first request, and keeps them
 * until the program ends. Callers share the results, so editing one alters every effect using it.
 */
#include "scenes/vfx/stand_in_looks.h"

#include <map>
#include <tuple>

#include "engine/mesh/primitives.h"

std::shared_ptr<engine::Mesh> stand_in_orb_mesh() {
  static const std::shared_ptr<engine::Mesh> mesh =
      engine::make_sphere({.radius = 0.5f, .height = 1.0f, .radial_segments = 12, .rings = 6});
  return mesh;
}

std::shared_ptr<engine::StandardMaterial> stand_in_glow(glm::vec3 color) {
  static std::map<std::tuple<float, float, float>, std::shared_ptr<engine::StandardMaterial>> cache;
  // A new colour inserts a null entry, which the reference lets the branch below fill in place.
  auto& material = cache[{color.r, color.g, color.b}];
  if (!material) {
    material = std::make_shared<engine::StandardMaterial>();
    material->albedo_color = glm::vec4(color, 1.0f);
    material->shading = engine::Shading::Unshaded;
    material->emission_enabled = true;
    material->emission = color;
    material->emission_energy = 2.4f;
  }
  return material;
}
