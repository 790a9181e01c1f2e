// tools/assets: a model as the generator describes it before it becomes a GLB file: named
// materials, and a tree of named nodes (sockets are nodes without a mesh).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "tools/assets/mesh_builder.h"

namespace assetgen {

// A glTF metallic-roughness material. The ship livery reads these names, so every name is
// chosen on purpose (see fighters).
// Colours are given as seen (sRGB); the GLB writer stores them linear, as glTF requires.
struct Material {
  std::string name;
  glm::vec4 color{1.0f};
  float metallic = 0.25f;
  float roughness = 0.55f;
  glm::vec3 emission{0.0f};      // 0 to 1 per channel; black means no emission
  float emission_energy = 1.0f;  // above 1 the lamp blooms
  bool blend = false;            // alpha blending (glass, ice)
};

struct Node {
  std::string name;
  glm::vec3 translation{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  MeshBuilder mesh;  // empty for sockets and groups
  std::vector<std::unique_ptr<Node>> children;

  Node& add(std::string child_name, glm::vec3 at = glm::vec3(0.0f));
};

struct Model {
  std::string name;  // file name without ".glb"
  std::vector<Material> materials;
  Node root;

  int material(const Material& m);  // index of m, added on first use (matched by name)
  // Moves and scales everything so that the bounds are centred on the origin with their largest
  // side equal to size: the game fits every model this way, so sockets authored here land where
  // the game will find them.
  void fit_to(float size);
};

inline Model make_model(std::string file_name, std::string root_name) {
  Model model;
  model.name = std::move(file_name);
  model.root.name = std::move(root_name);
  return model;
}

struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  bool empty = true;
  glm::vec3 size() const { return max - min; }
  glm::vec3 center() const { return (min + max) * 0.5f; }
};

// The box of every mesh at or below node, in the frame of node's parent.
Bounds bounds_of(const Node& node, const glm::mat4& parent = glm::mat4(1.0f));

}  // namespace assetgen
