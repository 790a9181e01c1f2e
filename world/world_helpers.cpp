// The world helpers every 3D builder uses: cached materials by key, the shared sphere, model
// fitting with its bounds cache, the bounds of a node tree and the hit flash overlay.
#include "engine/mesh/primitives.h"
#include "flight/flight.h"
#include "scenes/vfx/effect_materials.h"
#include "world/model_fitting.h"

std::shared_ptr<engine::StandardMaterial> make_hit_overlay_material() {
  auto overlay = additive_glow({.albedo = {0.95f, 0.96f, 1.0f, 0.14f}});
  overlay->name = "hit_overlay";
  return overlay;
}

// The first call with a key fixes its colour and emission; later calls return the same material
// and ignore their other arguments. Changing the result therefore changes everything that uses
// that key.
std::shared_ptr<engine::StandardMaterial> Flight::mat(const std::string& key, glm::vec4 color, double emission) {
  auto& cached = materials[key];
  if (cached) return cached;
  cached = std::make_shared<engine::StandardMaterial>();
  cached->name = key;
  cached->albedo_color = color;
  cached->roughness = 0.55f;
  cached->metallic = 0.25f;
  if (emission > 0.0) {
    cached->shading = engine::Shading::Unshaded;
    cached->emission_enabled = true;
    cached->emission = glm::vec3(color);
    cached->emission_energy = float(emission);
  }
  return cached;
}

// Shares mat's cache, so a key already used there comes back as it was first made, glowing or not.
std::shared_ptr<engine::StandardMaterial> Flight::glow(const std::string& key, glm::vec4 color) {
  return mat(key, color, 3.2);
}

// The mesh has radius 1, so `size` holds the radii along each axis, not diameters. The node has no
// parent yet.
std::shared_ptr<engine::MeshInstanceNode> Flight::sphere(glm::vec3 pos, glm::vec3 size,
                                                         std::shared_ptr<engine::Material> material,
                                                         SphereDetail detail) {
  const bool small = detail == SphereDetail::Small;
  std::shared_ptr<engine::Mesh>& shared = small ? small_sphere : shared_sphere;
  if (!shared) {
    shared = engine::make_sphere(
        {.radius = 1.0f, .height = 2.0f, .radial_segments = small ? 12 : 20, .rings = small ? 7 : 12});
  }
  auto node = std::make_shared<engine::MeshInstanceNode>("", shared);
  node->material_override = std::move(material);
  node->position = pos;
  node->scale = size;
  return node;
}

// The fit goes on the inner instance, so a caller can move, turn or scale the returned node
// without undoing it. When the asset does not load, the result is an empty node, not null.
engine::Node* Flight::model(const std::string& asset, double size) {
  auto root = std::make_shared<engine::Node>(asset);
  if (const auto loaded = model_cache.get(asset)) {
    std::shared_ptr<engine::Node> instance = loaded->instantiate();
    const auto cached = bounds_cache.find(asset);
    // The first instance's box stands for every later one.
    const engine::Aabb box =
        cached != bounds_cache.end() ? cached->second : (bounds_cache[asset] = model_bounds(*instance));
    // The box is measured before this call, because the fit overwrites the scale and position that
    // the measurement includes.
    fit_model_instance(*instance, box, float(size));
    root->add_child(std::move(instance));
  }
  return scene.root().add_child(std::move(root));
}

engine::Aabb Flight::model_bounds(const engine::Node& node, const glm::mat4& parent_transform) const {
  return engine::subtree_bounds(node, parent_transform);
}

// Walks the whole subtree. A node marked skip_hit_overlay, or one with a custom material override,
// keeps its overlay as it is, but its children are still visited, so the mark must be set on each
// mesh to be left out.
void Flight::_hit_overlay(engine::Node& node, bool enabled) {
  if (headless()) return;
  if (auto* mesh_node = node.as<engine::MeshInstanceNode>()) {
    const bool custom_override = mesh_node->material_override && mesh_node->material_override->is_custom();
    if (!node.meta<bool>("skip_hit_overlay", false) && !custom_override) {
      mesh_node->overlay = enabled ? hit_overlay : nullptr;
    }
  }
  for (const auto& child : node.children()) _hit_overlay(*child, enabled);
}
