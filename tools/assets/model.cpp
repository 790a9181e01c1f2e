/*
 * Grows a model's node tree, keeps one material per name, and measures and rescales the result.
 * Parents are combined with children recursively, so bounds_of sees each mesh where it finally
 * lands. fit_to builds on that box, so it has to run after the last mesh and node are added.
 */
#include "tools/assets/model.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace assetgen {

// Children sit behind unique_ptr, so the returned reference stays valid when later siblings make
// the vector grow.
Node& Node::add(std::string child_name, glm::vec3 at) {
  children.push_back(std::make_unique<Node>());
  children.back()->name = std::move(child_name);
  children.back()->translation = at;
  return *children.back();
}

// The first material of a name wins: a later one with other colours gets the old index and its
// values are dropped.
int Model::material(const Material& m) {
  for (size_t i = 0; i < materials.size(); ++i) {
    if (materials[i].name == m.name) return int(i);
  }
  materials.push_back(m);
  return int(materials.size() - 1);
}

Bounds bounds_of(const Node& node, const glm::mat4& parent) {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), node.translation) * glm::mat4_cast(node.rotation) *
                    glm::scale(glm::mat4(1.0f), node.scale);
  glm::mat4 t = parent * local;
  Bounds box;
  for (const Surface& s : node.mesh.surfaces()) {
    for (const Vertex& v : s.vertices) {
      glm::vec3 p = glm::vec3(t * glm::vec4(v.position, 1.0f));
      box.min = box.empty ? p : glm::min(box.min, p);
      box.max = box.empty ? p : glm::max(box.max, p);
      box.empty = false;
    }
  }
  for (const auto& child : node.children) {
    Bounds inner = bounds_of(*child, t);
    // An empty box holds zeros, which would wrongly stretch the result to the origin.
    if (inner.empty) continue;
    box.min = box.empty ? inner.min : glm::min(box.min, inner.min);
    box.max = box.empty ? inner.max : glm::max(box.max, inner.max);
    box.empty = false;
  }
  return box;
}

void Model::fit_to(float size) {
  Bounds box = bounds_of(root);
  glm::vec3 extent = box.size();
  // The floor of 0.01 avoids dividing by zero for an empty model.
  const float factor = size / std::max(0.01f, std::max({extent.x, extent.y, extent.z}));
  const glm::vec3 shift = -box.center() * factor;
  // Baked below the root, so the root keeps an identity transform whichever node a loader
  // treats as the model's instance.
  for (auto& child : root.children) {
    // Only direct children change; deeper nodes inherit the factor, and scaling them too would
    // apply it twice.
    child->translation = child->translation * factor + shift;
    child->scale *= factor;
  }
  if (!root.mesh.empty()) {
    MeshBuilder moved;
    moved.append(root.mesh, glm::translate(glm::mat4(1.0f), shift) * glm::scale(glm::mat4(1.0f), glm::vec3(factor)));
    root.mesh = std::move(moved);
  }
}

}  // namespace assetgen
