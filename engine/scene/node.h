// engine/scene: the node. Every node is a 3D node: a name, a parent and ordered children, a local
// transform, visibility, typed metadata, named groups, a cast-shadow flag and an id never reused.
// Nodes are owned by their parent through shared pointers; code that keeps a node across frames
// keeps a Handle, which reports whether the node still lives.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

enum class NodeKind { Plain, MeshInstance, MultiMesh, DirectionalLight, OmniLight, Camera, Particles, Environment };

using MetaValue = std::variant<bool, int64_t, double, std::string, glm::vec2, glm::vec3, glm::vec4, glm::mat4>;

class Node;

// A weak reference to a node of kind T. get() is null once the node is freed or destroyed; the
// pointer it gives is valid until the tree next changes, like any raw node pointer.
template <class T = Node>
class Handle {
 public:
  Handle() = default;
  Handle(const std::shared_ptr<T>& node) : node_(node), raw_(node.get()) {}  // NOLINT: handles convert implicitly
  // A node not owned by a shared pointer gives a handle that is never alive.
  explicit Handle(T* node) : Handle(node ? std::static_pointer_cast<T>(node->weak_from_this().lock()) : nullptr) {}
  // The scene lives on one thread, so reading the owner count answers what taking a share would,
  // without the two atomic updates that cost most of a walk over a thousand rounds.
  T* get() const { return !node_.expired() && !raw_->is_freed() ? raw_ : nullptr; }
  bool alive() const { return get() != nullptr; }
  explicit operator bool() const { return alive(); }
  T* operator->() const { return get(); }
  void reset() {
    node_.reset();
    raw_ = nullptr;
  }

 private:
  std::weak_ptr<T> node_;
  T* raw_ = nullptr;  // read only while node_ has an owner
};

class Node : public std::enable_shared_from_this<Node> {
  // First of the fields, beside the owner count and the transform: a handle lookup followed by a
  // move then touches one stretch of memory, which walks over a thousand rounds' nodes feel.
  bool freed_ = false;

 public:
  explicit Node(std::string node_name = "");
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  NodeKind kind() const { return kind_; }
  uint64_t id() const { return id_; }
  // Downcast by kind; null when the node is of another kind.
  template <class T>
  T* as() {
    return dynamic_cast<T*>(this);
  }
  template <class T>
  const T* as() const {
    return dynamic_cast<const T*>(this);
  }

  // Tree
  Node* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Node>>& children() const {
    close_gaps();
    return children_;
  }
  size_t child_count() const { return children_.size() - gaps_; }
  Node* child(size_t index) const {
    close_gaps();
    return index < children_.size() ? children_[index].get() : nullptr;
  }
  // Takes the child from any former parent; the local transform is kept. Returns the child.
  template <class T>
  T* add_child(std::shared_ptr<T> child) {
    T* raw = child.get();
    attach(std::static_pointer_cast<Node>(std::move(child)));
    return raw;
  }
  // Moves this node under `new_parent` (last child), keeping its local transform.
  void reparent(Node& new_parent);
  // Detaches from the parent; the node lives on while someone holds it.
  std::shared_ptr<Node> detach();
  Node* find_child(const std::string& child_name) const;            // direct children only
  Node* find_descendant(const std::string& descendant_name) const;  // depth-first, first match
  bool is_ancestor_of(const Node& other) const;

  // Transform (local, in the parent's frame)
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler radians, R = R_y * R_x * R_z
  glm::vec3 scale{1.0f};
  glm::mat4 local_transform() const;
  void set_local_transform(const glm::mat4& transform);
  glm::mat3 basis() const;  // rotation and scale
  void set_basis(const glm::mat3& basis);
  // Applies a turn about `axis` (in the parent's axes) after the current orientation.
  void rotate(glm::vec3 axis, float angle);
  // Turns the node so its -z axis faces the world point `target`.
  void look_at(glm::vec3 target, glm::vec3 up = {0.0f, 1.0f, 0.0f});
  glm::mat4 global_transform() const;
  void set_global_transform(const glm::mat4& transform);
  glm::vec3 global_position() const;
  void set_global_position(glm::vec3 world);
  glm::vec3 to_global(glm::vec3 local_point) const;
  glm::vec3 to_local(glm::vec3 world_point) const;
  // `point` given in `from`'s frame, expressed in `to`'s frame.
  static glm::vec3 point_between(const Node& from, glm::vec3 point, const Node& to);

  // Visibility (a hidden node hides its subtree)
  bool visible = true;
  bool is_visible_in_tree() const;
  bool cast_shadow = true;
  std::string name;

  // Metadata
  void set_meta(const std::string& key, MetaValue value) { meta_[key] = std::move(value); }
  bool has_meta(const std::string& key) const { return meta_.count(key) != 0; }
  void remove_meta(const std::string& key) { meta_.erase(key); }
  // The value under key when it holds a T, else `fallback`.
  template <class T>
  T meta(const std::string& key, T fallback = T{}) const {
    const auto found = meta_.find(key);
    if (found == meta_.end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  // Groups (list members with group_members in engine/scene/scene.h)
  void add_to_group(const std::string& group) { groups_.insert(group); }
  void remove_from_group(const std::string& group) { groups_.erase(group); }
  bool is_in_group(const std::string& group) const { return groups_.count(group) != 0; }

  // Freeing. free_now detaches the subtree and marks it freed, so every handle to it is dead at
  // once; free_after does the same once `seconds` of frame time have passed, counted by
  // Scene::advance while the node is in that scene's tree (hidden or not).
  void free_now();
  void free_after(double seconds);
  bool is_freed() const { return freed_; }
  // Seconds left before a timed free, negative when none is pending.
  double free_countdown() const { return free_countdown_; }

  // Called by Scene::advance once per frame with the frame time, for nodes that animate
  // themselves (self-timed effects). The node may free itself or add children here.
  virtual void on_frame(double frame_delta) { (void)frame_delta; }

 protected:
  Node(NodeKind kind, std::string node_name);

 private:
  friend class Scene;
  void attach(std::shared_ptr<Node> child);
  void mark_freed();
  void close_gaps() const;

  NodeKind kind_ = NodeKind::Plain;
  uint64_t id_;
  Node* parent_ = nullptr;
  // A detached child leaves an empty slot, closed up in order before the list is next read, so
  // freeing one of a few thousand siblings (every round is a child of the root) costs neither a
  // search nor a shift. `index_in_parent_` is this node's slot in its parent's list.
  mutable std::vector<std::shared_ptr<Node>> children_;
  mutable size_t gaps_ = 0;
  size_t index_in_parent_ = 0;
  std::unordered_map<std::string, MetaValue> meta_;
  std::set<std::string> groups_;
  double free_countdown_ = -1.0;
};

}  // namespace engine
