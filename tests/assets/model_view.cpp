/*
 * Turns a GLB scene into flat arrays that tests can query by node name. load_model_view
 * instantiates the model and walks it depth-first, adding each node before its children, and
 * box_below depends on that order. Surface entries on a node are indices into the same view's
 * material list. A failed or empty load returns a view with loaded false and no nodes.
 */
#include "tests/assets/model_view.h"

#include <functional>
#include <map>

#include "engine/app/paths.h"
#include "engine/model/model.h"
#include "engine/scene/visual_nodes.h"

// When names repeat, the first node in depth-first order wins. The pointer leads into nodes, so it
// is valid only while that vector lives and is not resized.
const NodeView* ModelView::find(const std::string& name) const {
  for (const NodeView& node : nodes) {
    if (node.name == name) return &node;
  }
  return nullptr;
}

BoxView ModelView::box_below(const std::string& name) const {
  BoxView box;
  const NodeView* start = find(name);
  if (!start) return box;
  // Nodes are listed parents first, so one pass collects the whole subtree.
  std::vector<bool> inside(nodes.size(), false);
  // Descendants come after start, so earlier nodes can be skipped. With parents -1, 0, 1, 0 and
  // start at index 1, nodes 1 and 2 are inside, but node 3 hangs off node 0 and stays out.
  for (size_t i = size_t(start - nodes.data()); i < nodes.size(); ++i) {
    inside[i] = &nodes[i] == start || (nodes[i].parent >= 0 && inside[size_t(nodes[i].parent)]);
    if (inside[i]) box.grow(nodes[i].box);
  }
  return box;
}

ModelView load_model_view(const std::string& asset_name) {
  ModelView view;
  auto model = engine::Model::load(engine::resource_path("assets/" + asset_name + ".glb"));
  if (!model || model->empty()) return view;
  const std::shared_ptr<engine::Node> instance = model->instantiate();
  // Keyed by address, so a material shared by several surfaces is listed once, while two distinct
  // materials with the same name get separate entries.
  std::map<const engine::Material*, int> known;
  auto material_index = [&](const std::shared_ptr<engine::Material>& material) {
    // A surface without a material still gets an entry, -1, which keeps NodeView::materials
    // aligned with the surface numbers.
    if (!material) return -1;
    auto found = known.find(material.get());
    if (found != known.end()) return found->second;
    MaterialView out{.name = material->name};
    if (const auto* standard = dynamic_cast<const engine::StandardMaterial*>(material.get())) {
      out.albedo = glm::vec3(standard->albedo_color);
      out.emissive = standard->emission_enabled;
      out.transparent = standard->transparency != engine::Transparency::Disabled;
    }
    view.materials.push_back(out);
    return known[material.get()] = int(view.materials.size() - 1);
  };
  std::function<void(const engine::Node&, int, const glm::mat4&)> walk = [&](const engine::Node& node, int parent,
                                                                             const glm::mat4& parent_transform) {
    NodeView out;
    out.name = node.name;
    out.parent = parent;
    out.transform = parent_transform * node.local_transform();
    if (const auto* mesh_node = node.as<engine::MeshInstanceNode>(); mesh_node && mesh_node->mesh) {
      out.surfaces = int(mesh_node->mesh->surface_count());
      for (size_t s = 0; s < mesh_node->mesh->surface_count(); ++s) {
        out.materials.push_back(material_index(mesh_node->mesh->surface_material(s)));
      }
      const engine::Aabb box = mesh_node->mesh->bounds().transformed(out.transform);
      // An empty box must be skipped, because growing by its corners would put a false point into
      // the node's box.
      if (!box.is_empty()) out.box.grow(box.position), out.box.grow(box.end());
    }
    // Taken before the push, so it is this node's own index; the children need it as their parent.
    const int self = int(view.nodes.size());
    view.nodes.push_back(out);
    for (const auto& child : node.children()) walk(*child, self, out.transform);
  };
  walk(*instance, -1, glm::mat4(1.0f));
  view.loaded = !view.nodes.empty();
  return view;
}
