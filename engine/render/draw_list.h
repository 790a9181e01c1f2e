// engine/render (internal): what one frame draws, gathered from the scene on the CPU: every
// visible surface with its material and transform, the lights and the environment. No GL here.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/mesh/mesh.h"
#include "engine/scene/scene.h"

namespace engine {

enum class DrawSource { Mesh, MultiMesh, Particles };

struct DrawItem {
  DrawSource source = DrawSource::Mesh;
  std::shared_ptr<Mesh> mesh;
  size_t surface = 0;
  std::shared_ptr<Material> material;  // null: the default material
  DrawState state;
  glm::mat4 model{1.0f};  // Mesh items
  const MultiMeshNode* multimesh = nullptr;
  std::shared_ptr<std::vector<float>> particle_instances;  // INSTANCE_FLOATS per particle
  size_t instance_count = 1;
  glm::vec3 center{0.0f};  // world, for light picking and sorting
  float radius = 0.0f;
  bool bounded = true;      // false: a multi-instance node with no culling box, extent unknown
  float view_depth = 0.0f;  // distance along the view direction
  bool cast_shadow = false;
  bool overlay = false;  // the node's overlay pass over its own surface
  // Linear light added to every pixel the item draws: a flat additive overlay drawn in the
  // surface's own call instead of a pass of its own (see add_mesh in draw_list.cpp).
  glm::vec3 glaze{0.0f};
};

struct OmniLight {
  glm::vec3 position;  // world
  glm::vec3 color;     // times energy and pi, linear
  float range;
  float attenuation;
};

struct DirectionalLight {
  glm::vec3 direction;  // world, the way the light travels
  glm::vec3 color;      // times energy and pi, linear
  bool shadow;
};

struct DrawList {
  std::vector<DrawItem> items;
  std::vector<OmniLight> omni_lights;
  std::vector<DirectionalLight> directional_lights;
  Environment environment;
  size_t particle_count = 0;
};

glm::vec3 srgb_to_linear(glm::vec3 color);

// As many omni lights as the surface shader loops over for one draw.
constexpr int MAX_OMNI_PER_ITEM = 16;

// The omni lights a draw is lit by, as indices into DrawList::omni_lights in list order: items
// whose sets are equal sum their lights in the same order and so may be drawn as one.
struct LightSet {
  std::array<uint32_t, MAX_OMNI_PER_ITEM> index{};
  int count = 0;

  bool operator==(const LightSet& other) const;
};

// The lights whose reach touches the sphere: the nearest MAX_OMNI_PER_ITEM of them.
LightSet lights_reaching(const std::vector<OmniLight>& lights, glm::vec3 center, float radius);

// Walks the visible tree under `root` as seen by `camera` with the given aspect ratio, culling
// meshes outside the view.
DrawList collect_draw_list(const Node& root, const CameraNode& camera, float aspect);

}  // namespace engine
