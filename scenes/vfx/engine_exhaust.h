// EngineExhaust: one engine plume, an outer cone with an inner core, both drawn by
// "shaders/engine_exhaust". The cones are shared by every plume; each plume has its own two
// materials because "thrust" is set per plume.
#pragma once

#include <memory>

#include "engine/mesh/material.h"
#include "engine/scene/visual_nodes.h"

class EngineExhaust : public engine::MeshInstanceNode {
 public:
  explicit EngineExhaust(std::string node_name = "EngineExhaust");

  // Sets "thrust" of both materials, unclamped.
  void set_thrust(float thrust);

  std::shared_ptr<engine::ShaderMaterial> outer_mat;
  std::shared_ptr<engine::ShaderMaterial> inner_mat;
};
