// engine/mesh: CPU-side meshes. No GL here: the renderer uploads a mesh on first draw and again
// whenever its revision changes.
//   Surface      one primitive list (triangles or lines) with its own material
//   Mesh         surfaces + local bounds; rebuilt in place for dynamic meshes (ribbons)
//   MeshBuilder  triangle by triangle (generated or given normals) or line by line
//   primitives   quad, plane, box, cylinder, sphere, prism, torus (engine/mesh/primitives.h)
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/mesh/aabb.h"
#include "engine/mesh/material.h"

namespace engine {

enum class Primitive { Triangles, Lines };

// Every attribute list is either empty or as long as `positions`. Triangles are counter-clockwise
// seen from the front.
struct Surface {
  Primitive primitive = Primitive::Triangles;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec4> colors;
  std::vector<uint32_t> indices;  // empty: positions are taken in order
  std::shared_ptr<Material> material;

  size_t element_count() const { return indices.empty() ? positions.size() : indices.size(); }
};

class Mesh {
 public:
  Mesh();

  // Surfaces
  void add_surface(Surface surface);
  void clear_surfaces();
  size_t surface_count() const { return surfaces_.size(); }
  const Surface& surface(size_t index) const { return surfaces_[index]; }
  const std::vector<Surface>& surfaces() const { return surfaces_; }
  // The mesh's own material of a surface; none past the last surface.
  std::shared_ptr<Material> surface_material(size_t index) const;
  void set_surface_material(size_t index, std::shared_ptr<Material> material);

  // Query
  const Aabb& bounds() const { return bounds_; }
  // Grows on every change of the geometry, so cached GPU copies know to refresh.
  uint64_t revision() const { return revision_; }
  uint64_t id() const { return id_; }

 private:
  std::vector<Surface> surfaces_;
  Aabb bounds_;
  uint64_t revision_ = 0;
  uint64_t id_;
};

// Fills one surface. Attributes set before add_vertex apply to that and later vertices.
class MeshBuilder {
 public:
  explicit MeshBuilder(Primitive primitive = Primitive::Triangles) { surface_.primitive = primitive; }

  MeshBuilder& set_normal(glm::vec3 normal);
  MeshBuilder& set_uv(glm::vec2 uv);
  MeshBuilder& set_color(glm::vec4 color);
  MeshBuilder& add_vertex(glm::vec3 position);
  // Three vertices sharing the current attributes.
  MeshBuilder& add_triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
  MeshBuilder& add_line(glm::vec3 a, glm::vec3 b);
  MeshBuilder& set_material(std::shared_ptr<Material> material);
  // Flat normals from each triangle's winding, replacing any given ones.
  MeshBuilder& generate_normals();

  size_t vertex_count() const { return surface_.positions.size(); }
  // Appends the surface to `mesh` and starts a new empty surface of the same primitive.
  void commit(Mesh& mesh);
  std::shared_ptr<Mesh> build();

 private:
  Surface surface_;
  glm::vec3 normal_{0.0f, 1.0f, 0.0f};
  glm::vec2 uv_{0.0f};
  glm::vec4 color_{1.0f};
  bool has_normal_ = false, has_uv_ = false, has_color_ = false;
};

}  // namespace engine
