// scenes/vfx/laser_impact: the flare where the laser or the electric arc meets its target: a
// camera-facing star, a cyan light and a spray of sparks that stay where they were emitted. The
// laser step shows, hides, moves and scales it; every frame the light and the spark emission
// follow its visibility. The flare quad and the materials are shared by every instance.
#pragma once

#include "engine/scene/particles.h"
#include "engine/scene/visual_nodes.h"
#include "engine/scene/world_nodes.h"

class LaserImpact : public engine::MeshInstanceNode {
 public:
  // A headless display gets no sparks; a touch device fewer.
  LaserImpact(bool touch_device, bool headless_display);
  void on_frame(double frame_delta) override;

  engine::Handle<engine::OmniLightNode> impact_light;
  engine::Handle<engine::ParticleEmitterNode> impact_sparks;  // absent on a headless display
};
