/*
 * Builds two things the boss rigs share: a mesh node set up under a parent, and a washer mesh made
 * of flat facets. add_mesh configures the node before attaching it and returns a plain pointer
 * that carries no ownership, for callers that still need to turn, scale or hide the node.
 * faceted_ring_mesh feeds loose triangles to a builder and asks for normals once all of them are
 * in.
 */
#include "scenes/vfx/boss_rig_looks.h"

#include <cmath>

#include "engine/maths/maths.h"

namespace boss_looks {

engine::MeshInstanceNode* add_mesh(engine::Node& parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                                   std::shared_ptr<engine::Material> material, glm::vec3 position, bool shadows) {
  auto node = std::make_shared<engine::MeshInstanceNode>(std::move(name), std::move(mesh));
  node->material_override = std::move(material);
  node->position = position;
  node->cast_shadow = shadows;
  return parent.add_child(std::move(node));
}

std::shared_ptr<engine::Mesh> faceted_ring_mesh(float inner_radius, float outer_radius, float thickness,
                                                int segments) {
  engine::MeshBuilder builder;
  const float top = 0.5f * thickness, bottom = -0.5f * thickness;
  const auto at = [](float radius, float angle, float y) {
    return glm::vec3(radius * std::cos(angle), y, radius * std::sin(angle));
  };
  // Each facet is four quads; the corners are listed clockwise seen from outside and added in
  // reverse, so every face points out.
  const auto face = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) { builder.add_triangle(a, c, b); };
  // With the default 16 segments each facet spans 22.5 degrees and adds eight triangles, two for
  // each of its four sides, so 128 in all. The last facet ends at a full turn and closes the ring;
  // a count of zero adds nothing.
  for (int i = 0; i < segments; ++i) {
    const float a0 = engine::TAU_F * float(i) / float(segments);
    const float a1 = engine::TAU_F * float(i + 1) / float(segments);
    face(at(inner_radius, a0, top), at(outer_radius, a0, top), at(outer_radius, a1, top));
    face(at(inner_radius, a0, top), at(outer_radius, a1, top), at(inner_radius, a1, top));
    face(at(inner_radius, a0, bottom), at(outer_radius, a1, bottom), at(outer_radius, a0, bottom));
    face(at(inner_radius, a0, bottom), at(inner_radius, a1, bottom), at(outer_radius, a1, bottom));
    face(at(outer_radius, a0, top), at(outer_radius, a0, bottom), at(outer_radius, a1, bottom));
    face(at(outer_radius, a0, top), at(outer_radius, a1, bottom), at(outer_radius, a1, top));
    face(at(inner_radius, a0, top), at(inner_radius, a1, top), at(inner_radius, a1, bottom));
    face(at(inner_radius, a0, top), at(inner_radius, a1, bottom), at(inner_radius, a0, bottom));
  }
  builder.generate_normals();
  return builder.build();
}

}  // namespace boss_looks
