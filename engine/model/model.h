// engine/model: glTF models in GLB form, turned into scene nodes. Loading parses the file once
// into a template tree; each instance is a fresh copy of the nodes that shares the template's
// meshes and materials (a caller that recolours one instance copies its materials first).
//   Model::load      a file; missing or not a model gives an empty model, never an error
//   instantiate      a new node tree (an empty node for an empty model)
//   ModelCache       one Model per asset name ("assets/NAME.glb"), loaded on first request; a
//                    missing, unreadable or meshless file is named on stderr
//   subtree_bounds   the axis-aligned box of every mesh at or below a node
// It never touches GL: textures upload when first drawn.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/mesh/aabb.h"
#include "engine/scene/node.h"

namespace engine {

class Model {
 public:
  static std::shared_ptr<const Model> load(const std::filesystem::path& file);
  bool empty() const { return !root_; }
  // A copy of the tree: names, hierarchy, transforms and mesh nodes; meshes and materials shared.
  std::shared_ptr<Node> instantiate() const;

 private:
  std::shared_ptr<Node> root_;
};

class ModelCache {
 public:
  // The model "assets/<asset>.glb" beside the executable, loaded on the first request and kept.
  std::shared_ptr<const Model> get(const std::string& asset);
  bool contains(const std::string& asset) const { return models_.count(asset) != 0; }
  // Models requested so far, loaded or missing.
  size_t size() const { return models_.size(); }
  // Hands a model loaded elsewhere to the cache under a name.
  void put(const std::string& asset, std::shared_ptr<const Model> model) { models_[asset] = std::move(model); }

 private:
  std::map<std::string, std::shared_ptr<const Model>> models_;
};

// The box of every mesh at or below `node`, in the frame of node's parent carried further by
// `parent_transform`. Meshes with empty boxes are ignored; no mesh gives the empty box.
Aabb subtree_bounds(const Node& node, const glm::mat4& parent_transform = glm::mat4(1.0f));

}  // namespace engine
