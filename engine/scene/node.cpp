/*
 * Keeps the scene tree and the transforms that follow from it. While a node is attached, its
 * parent's children_[index_in_parent_] is that node, and gaps_ counts the empty slots; attach,
 * detach and close_gaps together keep this true. Global transforms are not cached: each call
 * multiplies the local ones up the parent chain. Freeing is a detach followed by marking the whole
 * subtree.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <atomic>

#include "engine/scene/transform.h"

namespace engine {
namespace {

uint64_t next_node_id() {
  static std::atomic<uint64_t> counter{0};
  // Ids start at 1, and the atomic counter keeps them distinct across threads.
  return ++counter;
}

}  // namespace

Node::Node(std::string node_name) : Node(NodeKind::Plain, std::move(node_name)) {}

Node::Node(NodeKind kind, std::string node_name) : name(std::move(node_name)), kind_(kind), id_(next_node_id()) {}

void Node::attach(std::shared_ptr<Node> child) {
  if (!child || child.get() == this || child->is_ancestor_of(*this)) return;  // no cycles
  if (child->parent_) child->detach();
  child->parent_ = this;
  // This is a slot number that counts gaps too, so it matches where push_back puts the child.
  child->index_in_parent_ = children_.size();
  children_.push_back(std::move(child));
}

void Node::reparent(Node& new_parent) {
  // The refusals come before detach, so a rejected move leaves the node where it was.
  if (&new_parent == parent_ || &new_parent == this || is_ancestor_of(new_parent)) return;
  std::shared_ptr<Node> self = detach();
  if (!self) return;  // not owned by a shared pointer: cannot be handed to a parent
  new_parent.attach(std::move(self));
}

std::shared_ptr<Node> Node::detach() {
  if (!parent_) return weak_from_this().lock();
  Node& parent = *parent_;
  std::shared_ptr<Node> self = std::move(parent.children_[index_in_parent_]);
  // With children A, B, C, detaching B leaves an empty slot and gaps_ at 1. Detaching C then pops
  // its slot, and child_count() is 2 - 1 = 1.
  if (index_in_parent_ + 1 == parent.children_.size()) {
    parent.children_.pop_back();
  } else {
    ++parent.gaps_;
  }
  parent_ = nullptr;
  return self;
}

// Moves the children down over the empty slots in order; from A, empty, C, the last goes from slot
// 2 to 1. Since children() calls this, reading a list again after a detach can shift it under a
// loop already running over it.
void Node::close_gaps() const {
  if (gaps_ == 0) return;
  size_t kept = 0;
  for (size_t slot = 0; slot < children_.size(); ++slot) {
    if (!children_[slot]) continue;
    children_[slot]->index_in_parent_ = kept;
    if (slot != kept) children_[kept] = std::move(children_[slot]);
    ++kept;
  }
  children_.resize(kept);
  gaps_ = 0;
}

Node* Node::find_child(const std::string& child_name) const {
  for (const auto& child : children())
    if (child->name == child_name) return child.get();
  return nullptr;
}

Node* Node::find_descendant(const std::string& descendant_name) const {
  for (const auto& child : children()) {
    if (child->name == descendant_name) return child.get();
    // The first child's whole subtree is searched before the second child, so a deep match there
    // wins over a later direct child.
    if (Node* found = child->find_descendant(descendant_name)) return found;
  }
  return nullptr;
}

bool Node::is_ancestor_of(const Node& other) const {
  // Starts at the parent, so a node is not its own ancestor; attach and reparent test for that
  // case themselves.
  for (const Node* node = other.parent_; node; node = node->parent_)
    if (node == this) return true;
  return false;
}

glm::mat4 Node::local_transform() const { return compose_transform(position, rotation, scale); }

void Node::set_local_transform(const glm::mat4& transform) {
  const DecomposedTransform parts = decompose_transform(transform);
  position = parts.position;
  rotation = parts.rotation;
  scale = parts.scale;
}

glm::mat3 Node::basis() const { return glm::mat3(local_transform()); }

void Node::set_basis(const glm::mat3& new_basis) {
  glm::mat4 transform(new_basis);
  // The position goes into the translation column because set_local_transform overwrites position
  // from it.
  transform[3] = glm::vec4(position, 1.0f);
  set_local_transform(transform);
}

void Node::rotate(glm::vec3 axis, float angle) {
  // A zero axis has no direction to normalize, so the rotation is left alone.
  if (glm::length(axis) <= 0.0f) return;
  const glm::vec3 unit = glm::normalize(axis);
  const float c = std::cos(angle), s = std::sin(angle), t = 1.0f - c;
  // A quarter turn about y has c = 0, s = 1, t = 1, so the first column is (0, 0, -1): x turns to
  // -z.
  const glm::mat3 turn(  // Rodrigues' rotation, column-major
      glm::vec3(t * unit.x * unit.x + c, t * unit.x * unit.y + s * unit.z, t * unit.x * unit.z - s * unit.y),
      glm::vec3(t * unit.x * unit.y - s * unit.z, t * unit.y * unit.y + c, t * unit.y * unit.z + s * unit.x),
      glm::vec3(t * unit.x * unit.z + s * unit.y, t * unit.y * unit.z - s * unit.x, t * unit.z * unit.z + c));
  rotation = euler_from_basis(turn * basis_from_euler(rotation));
}

void Node::look_at(glm::vec3 target, glm::vec3 up) {
  const glm::vec3 from = global_position();
  glm::mat3 world = basis_looking_along(target - from, up);
  // `rotation` is relative to the parent, so the parent's basis is taken out of the world one.
  if (parent_) world = glm::inverse(glm::mat3(parent_->global_transform())) * world;
  // Keep only the rotation: the parent's scale must not leak into ours.
  for (int axis = 0; axis < 3; ++axis) world[axis] = glm::normalize(world[axis]);
  rotation = euler_from_basis(world);
}

glm::mat4 Node::global_transform() const {
  glm::mat4 transform = local_transform();
  // Each ancestor multiplies from the left, giving root * ... * parent * local.
  for (const Node* node = parent_; node; node = node->parent_) transform = node->local_transform() * transform;
  return transform;
}

void Node::set_global_transform(const glm::mat4& transform) {
  // Undoing the parent's transform makes parent * local equal the requested one. This needs an
  // invertible parent, so no zero scale above the node.
  set_local_transform(parent_ ? glm::inverse(parent_->global_transform()) * transform : transform);
}

glm::vec3 Node::global_position() const { return glm::vec3(global_transform()[3]); }

void Node::set_global_position(glm::vec3 world) {
  // Under an unrotated, unscaled parent at (10, 0, 0), the world point (12, 0, 0) gives position
  // (2, 0, 0).
  position = parent_ ? glm::vec3(glm::inverse(parent_->global_transform()) * glm::vec4(world, 1.0f)) : world;
}

glm::vec3 Node::to_global(glm::vec3 local_point) const {
  return glm::vec3(global_transform() * glm::vec4(local_point, 1.0f));
}

glm::vec3 Node::to_local(glm::vec3 world_point) const {
  return glm::vec3(glm::inverse(global_transform()) * glm::vec4(world_point, 1.0f));
}

glm::vec3 Node::point_between(const Node& from, glm::vec3 point, const Node& to) {
  return to.to_local(from.to_global(point));
}

bool Node::is_visible_in_tree() const {
  for (const Node* node = this; node; node = node->parent_)
    if (!node->visible) return false;
  return true;
}

void Node::free_now() {
  // Nodes below a freed one are marked too, so calling this on them returns without detaching
  // them.
  if (freed_) return;
  // Keep ourselves alive until the subtree is marked, then let the last owner go.
  std::shared_ptr<Node> self = detach();
  mark_freed();
}

// Clamped to zero because a negative countdown means none is pending. A later call replaces the
// earlier time.
void Node::free_after(double seconds) { free_countdown_ = std::max(0.0, seconds); }

void Node::mark_freed() {
  freed_ = true;
  for (const auto& child : children()) child->mark_freed();
}

}  // namespace engine
