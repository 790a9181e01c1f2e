/*
 * Advances the node tree by one frame and lists nodes by group. A frame first counts down timed
 * frees and carries out the due ones, then walks the remaining tree from the root, passing each
 * world transform down to the children and to emitters.
 */
#include "engine/scene/scene.h"

namespace engine {
namespace {

void advance_subtree(Node& node, const glm::mat4& parent_world, double delta, uint64_t& particle_streams) {
  // Taken before on_frame, so a move this node makes there reaches its particles and children on
  // the next frame.
  const glm::mat4 world = parent_world * node.local_transform();
  if (auto* emitter = node.as<ParticleEmitterNode>()) {
    if (!emitter->stream_seeded()) emitter->seed_stream(++particle_streams);
    emitter->simulate(float(delta), world);
  }
  node.on_frame(delta);
  if (node.is_freed()) return;
  // A copy, because children may free themselves or add nodes while we walk.
  const std::vector<std::shared_ptr<Node>> children = node.children();
  // Checked again at each child's turn, since an earlier sibling's on_frame may have freed or
  // moved it.
  for (const auto& child : children)
    if (!child->is_freed() && child->parent() == &node) advance_subtree(*child, world, delta, particle_streams);
}

void collect_due_frees(Node& node, double delta, std::vector<std::shared_ptr<Node>>& due) {
  for (const auto& child : node.children()) {
    if (child->free_countdown() >= 0.0) {
      const double left = child->free_countdown() - delta;
      if (left <= 0.0) {
        // Only collected here, so that freeing does not disturb the child list being walked.
        due.push_back(child);
        continue;
      }
      child->free_after(left);
    }
    collect_due_frees(*child, delta, due);
  }
}

void collect_group(const Node& node, const std::string& group, std::vector<Node*>& out) {
  for (const auto& child : node.children()) {
    if (child->is_in_group(group)) out.push_back(child.get());
    collect_group(*child, group, out);
  }
}

}  // namespace

Scene::Scene() : root_(std::make_shared<Node>("root")) {}

void Scene::advance(double frame_delta) {
  std::vector<std::shared_ptr<Node>> due;
  collect_due_frees(*root_, frame_delta, due);
  for (const auto& node : due) node->free_now();
  advance_subtree(*root_, glm::mat4(1.0f), frame_delta, particle_streams_);
}

std::vector<Node*> group_members(Node& root, const std::string& group) {
  std::vector<Node*> out;
  if (root.is_in_group(group)) out.push_back(&root);
  collect_group(root, group, out);
  return out;
}

}  // namespace engine
