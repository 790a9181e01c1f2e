#include "tests/assets/model_view.h"

#include <functional>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

#include "engine/app/paths.h"

namespace {

glm::mat4 local_transform(const tinygltf::Node& node) {
  glm::mat4 t(1.0f);
  if (node.translation.size() == 3) {
    t = glm::translate(t, glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
  }
  if (node.rotation.size() == 4) {
    t *= glm::mat4_cast(glm::quat(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]),
                                  float(node.rotation[2])));
  }
  if (node.scale.size() == 3) t = glm::scale(t, glm::vec3(node.scale[0], node.scale[1], node.scale[2]));
  return t;
}

BoxView mesh_box(const tinygltf::Model& gltf, const tinygltf::Mesh& mesh, const glm::mat4& transform) {
  BoxView box;
  for (const tinygltf::Primitive& primitive : mesh.primitives) {
    const tinygltf::Accessor& accessor = gltf.accessors[primitive.attributes.at("POSITION")];
    for (int corner = 0; corner < 8; ++corner) {
      glm::vec3 p((corner & 1) ? accessor.maxValues[0] : accessor.minValues[0],
                  (corner & 2) ? accessor.maxValues[1] : accessor.minValues[1],
                  (corner & 4) ? accessor.maxValues[2] : accessor.minValues[2]);
      box.grow(glm::vec3(transform * glm::vec4(p, 1.0f)));
    }
  }
  return box;
}

}  // namespace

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
  for (size_t i = size_t(start - nodes.data()); i < nodes.size(); ++i) {
    inside[i] = &nodes[i] == start || (nodes[i].parent >= 0 && inside[size_t(nodes[i].parent)]);
    if (inside[i]) box.grow(nodes[i].box);
  }
  return box;
}

ModelView load_model_view(const std::string& asset_name) {
  ModelView view;
  tinygltf::Model gltf;
  tinygltf::TinyGLTF loader;
  std::string error, warning;
  const std::string path = engine::resource_path("assets/" + asset_name + ".glb").string();
  if (!loader.LoadBinaryFromFile(&gltf, &error, &warning, path) || gltf.scenes.empty()) return view;
  for (const tinygltf::Material& m : gltf.materials) {
    const auto& c = m.pbrMetallicRoughness.baseColorFactor;
    const auto& e = m.emissiveFactor;
    view.materials.push_back({.name = m.name,
                              .albedo = glm::vec3(c[0], c[1], c[2]),
                              .emissive = e[0] + e[1] + e[2] > 0.0,
                              .transparent = m.alphaMode == "BLEND"});
  }
  std::function<void(int, int, const glm::mat4&)> walk = [&](int index, int parent, const glm::mat4& parent_transform) {
    const tinygltf::Node& node = gltf.nodes[size_t(index)];
    NodeView out;
    out.name = node.name;
    out.parent = parent;
    out.transform = parent_transform * local_transform(node);
    if (node.mesh >= 0) {
      const tinygltf::Mesh& mesh = gltf.meshes[size_t(node.mesh)];
      out.surfaces = int(mesh.primitives.size());
      for (const tinygltf::Primitive& p : mesh.primitives) out.materials.push_back(p.material);
      out.box = mesh_box(gltf, mesh, out.transform);
    }
    const int self = int(view.nodes.size());
    view.nodes.push_back(out);
    for (int child : node.children) walk(child, self, out.transform);
  };
  for (int root : gltf.scenes[size_t(gltf.defaultScene < 0 ? 0 : gltf.defaultScene)].nodes) walk(root, -1, glm::mat4(1.0f));
  view.loaded = !view.nodes.empty();
  return view;
}
