/*
 * Keeps a mesh's surfaces, bounds and revision in step, and fills new surfaces vertex by vertex.
 * MeshBuilder holds a current normal, UV and colour, which add_vertex appends once they have been
 * set. commit evens out the attribute lists and moves the surface into a Mesh, where add_surface
 * widens the bounds and raises the revision.
 */
#include "engine/mesh/mesh.h"

#include <atomic>
#include <utility>

namespace engine {
namespace {

uint64_t next_mesh_id() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}

Aabb surface_bounds(const Surface& surface) {
  return Aabb::around_points(surface.positions.data(), surface.positions.size());
}

}  // namespace

Mesh::Mesh() : id_(next_mesh_id()) {}

void Mesh::add_surface(Surface surface) {
  // The box has to be measured before the push_back below moves the vertex lists away.
  const Aabb box = surface_bounds(surface);
  bounds_ = surfaces_.empty() ? box : bounds_.merged(box);
  surfaces_.push_back(std::move(surface));
  ++revision_;
}

void Mesh::clear_surfaces() {
  surfaces_.clear();
  bounds_ = {};
  ++revision_;
}

std::shared_ptr<Material> Mesh::surface_material(size_t index) const {
  return index < surfaces_.size() ? surfaces_[index].material : nullptr;
}

// The revision stays put, as it counts geometry changes only. An index past the last surface is
// ignored.
void Mesh::set_surface_material(size_t index, std::shared_ptr<Material> material) {
  if (index < surfaces_.size()) surfaces_[index].material = std::move(material);
}

MeshBuilder& MeshBuilder::set_normal(glm::vec3 normal) {
  normal_ = normal;
  has_normal_ = true;
  return *this;
}

MeshBuilder& MeshBuilder::set_uv(glm::vec2 uv) {
  uv_ = uv;
  has_uv_ = true;
  return *this;
}

MeshBuilder& MeshBuilder::set_color(glm::vec4 color) {
  color_ = color;
  has_color_ = true;
  return *this;
}

MeshBuilder& MeshBuilder::add_vertex(glm::vec3 position) {
  const size_t before = surface_.positions.size();
  surface_.positions.push_back(position);
  // An attribute first given mid-surface is back-filled so every list stays as long as positions.
  auto append = [before](auto& list, bool used, auto value, auto fallback) {
    if (!used) return;
    // If three vertices came before the first set_normal, before is 3 and three fallback normals
    // go in ahead of this vertex's own.
    if (list.size() < before) list.resize(before, fallback);
    list.push_back(value);
  };
  append(surface_.normals, has_normal_, normal_, glm::vec3(0.0f, 1.0f, 0.0f));
  append(surface_.uvs, has_uv_, uv_, glm::vec2(0.0f));
  append(surface_.colors, has_color_, color_, glm::vec4(1.0f));
  return *this;
}

MeshBuilder& MeshBuilder::add_triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  return add_vertex(a).add_vertex(b).add_vertex(c);
}

MeshBuilder& MeshBuilder::add_line(glm::vec3 a, glm::vec3 b) { return add_vertex(a).add_vertex(b); }

MeshBuilder& MeshBuilder::set_material(std::shared_ptr<Material> material) {
  surface_.material = std::move(material);
  return *this;
}

MeshBuilder& MeshBuilder::generate_normals() {
  auto& positions = surface_.positions;
  surface_.normals.assign(positions.size(), glm::vec3(0.0f, 1.0f, 0.0f));
  if (surface_.primitive != Primitive::Triangles) return *this;
  for (size_t i = 0; i + 2 < positions.size(); i += 3) {
    // Follows the winding: corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1). A triangle with no area
    // has length zero and takes the up normal instead of dividing by it.
    const glm::vec3 cross = glm::cross(positions[i + 1] - positions[i], positions[i + 2] - positions[i]);
    const float length = glm::length(cross);
    const glm::vec3 normal = length > 0.0f ? cross / length : glm::vec3(0.0f, 1.0f, 0.0f);
    surface_.normals[i] = surface_.normals[i + 1] = surface_.normals[i + 2] = normal;
  }
  return *this;
}

void MeshBuilder::commit(Mesh& mesh) {
  const size_t count = surface_.positions.size();
  // Vertices added after generate_normals without a set_normal leave this list short; the missing
  // tail takes the current normal. Empty lists stay empty, meaning the attribute is absent.
  if (!surface_.normals.empty()) surface_.normals.resize(count, normal_);
  if (!surface_.uvs.empty()) surface_.uvs.resize(count, uv_);
  if (!surface_.colors.empty()) surface_.colors.resize(count, color_);
  Surface next;
  next.primitive = surface_.primitive;
  mesh.add_surface(std::exchange(surface_, std::move(next)));
  // Only the flags reset. normal_, uv_ and color_ keep their values, but the next surface gets
  // such a list only once its setter or generate_normals is called.
  has_normal_ = has_uv_ = has_color_ = false;
}

std::shared_ptr<Mesh> MeshBuilder::build() {
  auto mesh = std::make_shared<Mesh>();
  commit(*mesh);
  return mesh;
}

}  // namespace engine
