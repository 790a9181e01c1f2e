// scenes/vfx/impact_spark: the self-timed visual of one weapon hit. It counts its own age on frame
// time, stays in the group "impact_spark_vfx" while it lives and frees itself when its duration is
// up; the impact effect counts the group for its budget. Its look is built by the effect's own code.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/visual_nodes.h"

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

 private:
  engine::MeshInstanceNode* flash_ = nullptr;  // child, built on the first frame
};
