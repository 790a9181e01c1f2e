// engine/scene: the tree of nodes the game builds its world from. Plain data: it runs with no
// window, and the renderer only reads it.
//   node.h         Node, Handle<T>: tree, transforms, visibility, metadata, groups, freeing
//   transform.h    Euler order R = R_y * R_x * R_z, decomposition, look-along bases
//   visual_nodes.h MeshInstanceNode, MultiMeshNode
//   world_nodes.h  DirectionalLightNode, OmniLightNode, CameraNode, EnvironmentNode
//   particles.h    ParticleEmitterNode and its settings
//   scene.h        Scene: the root, the per-frame advance, group listing
// The scene never reads a clock: frame time arrives through Scene::advance.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/particles.h"
#include "engine/scene/visual_nodes.h"
#include "engine/scene/world_nodes.h"

namespace engine {

class Scene {
 public:
  Scene();
  Node& root() { return *root_; }
  const Node& root() const { return *root_; }

  // Once per frame with the frame time: counts down timed frees (freeing the due subtrees),
  // simulates particle emitters and calls every node's on_frame. Nodes added during the walk are
  // first advanced on the next frame.
  void advance(double frame_delta);

 private:
  std::shared_ptr<Node> root_;
  // Emitters seeded so far. Streams numbered by this scene, not by the process-wide node ids, keep
  // a scene built the same way drawing the same particles whatever the process built before it.
  uint64_t particle_streams_ = 0;
};

// Every node at or below `root` in `group`, in depth-first order.
std::vector<Node*> group_members(Node& root, const std::string& group);
// The first node at or below `root` of the given type that is visible in the tree, or null.
template <class T>
T* find_first_of_kind(const Node& root) {
  for (const auto& child : root.children()) {
    if (!child->visible) continue;
    if (auto* match = child->template as<T>()) return match;
    if (auto* found = find_first_of_kind<T>(*child)) return found;
  }
  return nullptr;
}

}  // namespace engine
