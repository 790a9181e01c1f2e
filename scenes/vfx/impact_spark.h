// scenes/vfx/impact_spark: the self-timed visual of one weapon hit: an additive
// flash of the hit's tint, a spray of needle sparks toward the camera's side
// and, for missile hits, a brief light. It builds itself on its first frame,
// counts its own age on frame time, stays in the group "impact_spark_vfx" while
// it lives and frees itself when its duration is up; the impact effect counts
// the group for its budget.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/mesh/material.h"
#include "engine/scene/particles.h"
#include "engine/scene/visual_nodes.h"
#include "engine/scene/world_nodes.h"

class ImpactSpark : public engine::Node {
 public:
  static constexpr const char* GROUP = "impact_spark_vfx";

  ImpactSpark();
  // Before the spark enters the scene.
  void configure(glm::vec4 tint, bool missile_hit, bool is_mobile);
  void on_frame(double frame_delta) override;

  double age = 0.0;
  double duration = 0.14;  // s; 0.24 for a missile hit
  glm::vec4 color{1.0f, 0.859f, 0.549f, 1.0f};
  bool is_missile = false;
  bool mobile_mode = false;
  bool built = false;  // from the first frame on

  engine::Handle<engine::MeshInstanceNode> flash_quad;
  std::shared_ptr<engine::StandardMaterial> flash_mat;  // its own: alpha and tint are per spark
  engine::Handle<engine::OmniLightNode> spark_light;    // missile hits only
  engine::Handle<engine::ParticleEmitterNode> needles;  // absent on a headless display

 private:
  void build();
  void build_needles();
};
