/*
 * Keeps per-surface material overrides for single meshes and per-instance data for multi meshes.
 * Materials are resolved at each query, while every accepted instance change raises revision_.
 */
#include "engine/scene/visual_nodes.h"

namespace engine {

void MeshInstanceNode::set_surface_override(size_t surface, std::shared_ptr<Material> material) {
  // Surfaces skipped by the growth hold null, which active_material treats as no override; storing
  // null therefore clears one.
  if (surface >= surface_overrides_.size()) surface_overrides_.resize(surface + 1);
  surface_overrides_[surface] = std::move(material);
}

std::shared_ptr<Material> MeshInstanceNode::surface_override(size_t surface) const {
  return surface < surface_overrides_.size() ? surface_overrides_[surface] : nullptr;
}

std::shared_ptr<Material> MeshInstanceNode::active_material(size_t surface) const {
  if (material_override) return material_override;
  if (auto own = surface_override(surface)) return own;
  return mesh ? mesh->surface_material(surface) : nullptr;
}

void MultiMeshNode::set_instance_count(size_t count) {
  // Surviving instances keep their data and new ones start from the MeshInstance defaults.
  instances_.resize(count);
  ++revision_;
}

void MultiMeshNode::set_instance_transform(size_t index, const glm::mat4& transform) {
  // Out-of-range writes are dropped without raising the revision, so set the count first.
  if (index >= instances_.size()) return;
  instances_[index].transform = transform;
  ++revision_;
}

void MultiMeshNode::set_instance_color(size_t index, glm::vec4 color) {
  if (index >= instances_.size()) return;
  instances_[index].color = color;
  ++revision_;
}

void MultiMeshNode::set_instance_custom(size_t index, glm::vec4 custom) {
  if (index >= instances_.size()) return;
  instances_[index].custom = custom;
  ++revision_;
}

}  // namespace engine
