// engine/scene: nodes that show meshes.
//   MeshInstanceNode  one mesh; material precedence per surface: node override, then the
//                     surface's override, then the mesh's own; plus an overlay drawn over it
//   MultiMeshNode     one mesh drawn many times in one call, each instance with a transform, a
//                     colour and four custom floats, culled as a whole by a fixed box
//   walk_meshes       visits every MeshInstanceNode with a mesh at or below a node
#pragma once

#include <memory>
#include <vector>

#include "engine/mesh/mesh.h"
#include "engine/scene/node.h"

namespace engine {

class MeshInstanceNode : public Node {
 public:
  explicit MeshInstanceNode(std::string node_name = "", std::shared_ptr<Mesh> shown = nullptr)
      : Node(NodeKind::MeshInstance, std::move(node_name)), mesh(std::move(shown)) {}

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material_override;  // whole node, wins over everything
  std::shared_ptr<Material> overlay;            // second pass over every surface; none when null

  void set_surface_override(size_t surface, std::shared_ptr<Material> material);
  std::shared_ptr<Material> surface_override(size_t surface) const;
  size_t surface_count() const { return mesh ? mesh->surface_count() : 0; }
  // The material a surface is drawn with; null means the renderer's default material.
  std::shared_ptr<Material> active_material(size_t surface) const;

 private:
  std::vector<std::shared_ptr<Material>> surface_overrides_;
};

struct MeshInstance {
  glm::mat4 transform{1.0f};  // in the node's frame
  glm::vec4 color{1.0f};      // vertex colour of the instance (COLOR in shaders)
  glm::vec4 custom{0.0f};     // INSTANCE_CUSTOM in shaders
};

class MultiMeshNode : public Node {
 public:
  explicit MultiMeshNode(std::string node_name = "", std::shared_ptr<Mesh> shown = nullptr)
      : Node(NodeKind::MultiMesh, std::move(node_name)), mesh(std::move(shown)) {}

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material_override;
  // The box (in the node's frame) the whole set is culled by; empty means never culled.
  Aabb culling_box;

  void set_instance_count(size_t count);
  size_t instance_count() const { return instances_.size(); }
  void set_instance_transform(size_t index, const glm::mat4& transform);
  void set_instance_color(size_t index, glm::vec4 color);
  void set_instance_custom(size_t index, glm::vec4 custom);
  const std::vector<MeshInstance>& instances() const { return instances_; }
  // Grows on every change, so the renderer re-uploads only what changed.
  uint64_t instances_revision() const { return revision_; }

 private:
  std::vector<MeshInstance> instances_;
  uint64_t revision_ = 0;
};

// Calls visit(MeshInstanceNode&) for `node` and every node below it that shows a mesh, depth first.
template <class Visit>
void walk_meshes(Node& node, const Visit& visit) {
  if (auto* mesh_node = node.as<MeshInstanceNode>(); mesh_node && mesh_node->mesh) visit(*mesh_node);
  for (const auto& child : node.children()) walk_meshes(*child, visit);
}

}  // namespace engine
