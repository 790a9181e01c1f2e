/*
 * Turns an asset name into node trees that can be placed in a scene. ModelCache::get looks the
 * name up and, on a miss, has Model::load import the file and keeps the result. Model::instantiate
 * then runs copy_tree over the kept template, so moving or hiding a copy leaves the template
 * unchanged. subtree_bounds needs no cache and works on a tree from elsewhere too.
 */
#include "engine/model/model.h"

#include <iostream>

#include "engine/app/paths.h"
#include "engine/model/gltf_import.h"
#include "engine/scene/visual_nodes.h"

namespace engine {
namespace {

// Recurses depth first. A node that is not a MeshInstanceNode comes out as a plain Node, which
// covers both kinds import_glb builds.
std::shared_ptr<Node> copy_tree(const Node& source) {
  std::shared_ptr<Node> copy;
  if (const auto* mesh = source.as<MeshInstanceNode>()) {
    auto node = std::make_shared<MeshInstanceNode>(source.name, mesh->mesh);
    node->material_override = mesh->material_override;
    for (size_t i = 0; i < mesh->surface_count(); ++i) node->set_surface_override(i, mesh->surface_override(i));
    copy = node;
  } else {
    copy = std::make_shared<Node>(source.name);
  }
  copy->position = source.position;
  copy->rotation = source.rotation;
  copy->scale = source.scale;
  copy->visible = source.visible;
  copy->cast_shadow = source.cast_shadow;
  for (const auto& child : source.children()) copy->add_child(copy_tree(*child));
  return copy;
}

// A mesh without surfaces does not count: the importer keeps one when it refuses all of a mesh's
// primitives.
bool has_mesh(const Node& node) {
  if (const auto* mesh = node.as<MeshInstanceNode>(); mesh && mesh->mesh && mesh->surface_count() > 0) return true;
  for (const auto& child : node.children())
    if (has_mesh(*child)) return true;
  return false;
}

}  // namespace

std::shared_ptr<const Model> Model::load(const std::filesystem::path& file) {
  auto model = std::make_shared<Model>();
  model->root_ = import_glb(file);
  return model;
}

std::shared_ptr<Node> Model::instantiate() const { return root_ ? copy_tree(*root_) : std::make_shared<Node>(); }

std::shared_ptr<const Model> ModelCache::get(const std::string& asset) {
  const auto found = models_.find(asset);
  if (found != models_.end()) return found->second;
  const std::filesystem::path file = resource_path("assets/" + asset + ".glb");
  auto model = Model::load(file);
  // A model that cannot be shown would leave an invisible ship or enemy with no word why.
  std::error_code error;
  if (model->empty())
    std::cerr << "rovavedur: model " << (std::filesystem::exists(file, error) ? "unreadable" : "missing") << ": "
              << file.string() << "\n";
  else if (!has_mesh(*model->instantiate()))
    std::cerr << "rovavedur: model has nothing to draw: " << file.string() << "\n";
  // Empty models are stored too, so a bad name is reported once and its file is not tried again.
  models_.emplace(asset, model);
  return model;
}

Aabb subtree_bounds(const Node& node, const glm::mat4& parent_transform) {
  // Parent first: under a parent moved by (1,0,0), a child at (0,2,0) has its box shifted by
  // (1,2,0).
  const glm::mat4 transform = parent_transform * node.local_transform();
  Aabb result;
  if (const auto* mesh = node.as<MeshInstanceNode>(); mesh && mesh->mesh)
    result = mesh->mesh->bounds().transformed(transform);
  for (const auto& child : node.children()) {
    const Aabb box = subtree_bounds(*child, transform);
    if (box.is_empty()) continue;
    // The first box found replaces the empty start value instead of being merged with it.
    result = result.is_empty() ? box : result.merged(box);
  }
  return result;
}

}  // namespace engine
