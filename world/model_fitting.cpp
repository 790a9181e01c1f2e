#include "world/model_fitting.h"

#include <algorithm>

#include "engine/scene/visual_nodes.h"

engine::Aabb model_box(const engine::Node& node, const glm::mat4& parent_transform) {
  const glm::mat4 transform = parent_transform * node.local_transform();
  engine::Aabb result;
  if (const auto* mesh_node = node.as<engine::MeshInstanceNode>(); mesh_node && mesh_node->mesh) {
    result = mesh_node->mesh->bounds().transformed(transform);
  }
  for (const auto& child : node.children()) {
    const engine::Aabb child_box = model_box(*child, transform);
    if (child_box.is_empty()) continue;
    result = result.is_empty() ? child_box : result.merged(child_box);
  }
  return result;
}

void fit_model_instance(engine::Node& instance, const engine::Aabb& box, float size) {
  const float factor = size / std::max(0.01f, box.longest_side());
  instance.scale = glm::vec3(factor);
  instance.position = -box.center() * factor;
}
