// scenes/vfx/explosion_burst: the self-timed visual of one destruction. It counts its own age on
// frame time (through pause, hit-stop and slow motion), stays in the group "explosion_burst_vfx"
// while it lives and frees itself when its duration is up. The destruction effect reads `age` and
// `heavy` for its budgets. Its look is built by the effect's own code.
#pragma once

#include "engine/scene/visual_nodes.h"

class ExplosionBurst : public engine::Node {
 public:
  static constexpr const char* GROUP = "explosion_burst_vfx";

  ExplosionBurst();
  // Before the burst enters the scene.
  void configure(bool is_heavy, bool is_mobile, bool cascade, bool is_compact);
  void on_frame(double frame_delta) override;

  double age = 0.0;        // s since it entered the scene
  double duration = 1.25;  // s
  double base_scale = 1.0;
  bool heavy = false;
  bool compact = false;
  bool mobile_mode = false;
  bool cascade_enabled = false;

 private:
  engine::MeshInstanceNode* flash_ = nullptr;  // child, built on the first frame
};
