// MuzzleFlash: the star-shaped flash and light at a gun socket. Self-timed: it fades on frame
// time over 0.055 s, so it finishes through pause, drafts and hit-stop.
#pragma once

#include <memory>

#include "engine/mesh/material.h"
#include "engine/rng/rng.h"
#include "engine/scene/visual_nodes.h"
#include "engine/scene/world_nodes.h"

class MuzzleFlash : public engine::Node {
 public:
  static constexpr double FLASH_DURATION = 0.055;

  explicit MuzzleFlash(std::string node_name = "MuzzleFlash");

  // Starts (or restarts) one flash at full, its turn and size drawn from `looks`; the overdrive
  // look is warmer and larger.
  void trigger(engine::Rng& looks, bool overdrive = false);
  void on_frame(double frame_delta) override;

  engine::Handle<engine::MeshInstanceNode> flash_mesh;
  std::shared_ptr<engine::ShaderMaterial> flash_mat;
  engine::Handle<engine::OmniLightNode> flash_light;
  double flash_timer = 0.0;  // seconds of flash left; 0 when idle
};
