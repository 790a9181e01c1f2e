// engine/scene: lights, the camera and the environment.
//   DirectionalLightNode  shines along its -z axis; shadows on/off
//   OmniLightNode         point light with range and attenuation
//   CameraNode            looks along -z; projection and window-pixel queries need no window
//   EnvironmentNode       background, ambient light, fog, glow and tone mapping of the scene
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/scene/node.h"

namespace engine {

class DirectionalLightNode : public Node {
 public:
  explicit DirectionalLightNode(std::string node_name = "") : Node(NodeKind::DirectionalLight, std::move(node_name)) {}
  glm::vec3 color{1.0f};
  float energy = 1.0f;  // 1 lights a surface facing the light to its full albedo
  bool shadow_enabled = false;
  glm::vec3 direction() const;  // world direction the light travels in
};

class OmniLightNode : public Node {
 public:
  explicit OmniLightNode(std::string node_name = "") : Node(NodeKind::OmniLight, std::move(node_name)) {}
  glm::vec3 color{1.0f};
  float energy = 1.0f;       // as for directional lights, at the light's centre
  float range = 5.0f;        // metres; nothing beyond is lit
  float attenuation = 1.0f;  // light falls off as (1 - distance / range) ^ attenuation
};

class CameraNode : public Node {
 public:
  explicit CameraNode(std::string node_name = "") : Node(NodeKind::Camera, std::move(node_name)) {}
  float fov_degrees = 75.0f;  // vertical
  float near_plane = 0.05f;
  float far_plane = 4000.0f;

  glm::mat4 view_matrix() const;
  glm::mat4 projection_matrix(float aspect) const;
  glm::vec3 forward() const;  // world direction of the camera's -z axis
  // Window pixels (origin top left, y down) of a world point for a viewport of that size.
  glm::vec2 unproject_position(glm::vec3 world_point, glm::vec2 viewport_size) const;
  // True when the point lies behind the camera's near plane.
  bool is_position_behind(glm::vec3 world_point) const;
};

enum class ToneMapping { Linear, Reinhard, Filmic, Aces };

struct Environment {
  glm::vec3 background_color{0.0f};
  glm::vec3 ambient_color{0.1f};
  float ambient_energy = 1.0f;
  bool fog_enabled = false;
  glm::vec3 fog_color{0.5f, 0.6f, 0.7f};
  float fog_density = 0.01f;  // exponential fog: visibility exp(-density * distance)
  bool glow_enabled = false;
  float glow_intensity = 0.8f;  // how much of the bloom is added back
  float glow_bloom = 0.0f;      // share of the whole picture that blooms, not only bright values
  float glow_threshold = 1.0f;  // HDR brightness above which values glow
  ToneMapping tone_mapping = ToneMapping::Filmic;
  float exposure = 1.0f;
  float white = 1.0f;  // the value mapped to full white (Reinhard, Filmic)
};

class EnvironmentNode : public Node {
 public:
  explicit EnvironmentNode(std::string node_name = "", std::shared_ptr<Environment> settings = nullptr)
      : Node(NodeKind::Environment, std::move(node_name)), environment(std::move(settings)) {}
  std::shared_ptr<Environment> environment;  // may be none: the renderer's defaults apply
};

}  // namespace engine
