// What the model tests read of a generated GLB: its node tree flattened into the model's own
// frame (node positions and the boxes of the meshes below each node) and its materials.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct BoxView {
  glm::vec3 min{1e30f};
  glm::vec3 max{-1e30f};
  bool empty() const { return min.x > max.x; }
  void grow(glm::vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  void grow(const BoxView& other) {
    if (!other.empty()) grow(other.min), grow(other.max);
  }
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  // Distance from a point to the box (0 inside).
  float distance(glm::vec3 p) const { return glm::length(glm::max(glm::max(min - p, p - max), glm::vec3(0.0f))); }
};

struct MaterialView {
  std::string name;
  glm::vec3 albedo{1.0f};
  bool emissive = false;
  bool transparent = false;
};

struct NodeView {
  std::string name;
  int parent = -1;             // index in ModelView::nodes; −1 for the root
  glm::mat4 transform{1.0f};   // in the model's frame, the root's own transform included
  int surfaces = 0;            // primitives of its mesh; 0 without a mesh
  std::vector<int> materials;  // per surface
  BoxView box;                 // its own mesh, in the model's frame
};

struct ModelView {
  bool loaded = false;
  std::vector<NodeView> nodes;  // depth-first, parents first
  std::vector<MaterialView> materials;

  const NodeView* find(const std::string& name) const;
  // The box of every mesh at or below the named node (the whole model for the root).
  BoxView box_below(const std::string& name) const;
  BoxView box() const { return nodes.empty() ? BoxView{} : box_below(nodes.front().name); }
};

// Loads build/assets/NAME.glb (relative to the executable's folder).
ModelView load_model_view(const std::string& asset_name);
