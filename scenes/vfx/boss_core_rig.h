// scenes/vfx/boss_core_rig: the reactor hardware at the heart of every boss. The bay is an
// armoured octagonal collar with four diagonal doors over a black well and a glowing seam cross;
// the core unit is a plasma sphere inside two spinning gimbal rings with a light, rising out of
// the bay while the core is exposed. Stateless: shared meshes and materials are built once; the
// bay's `open_t` and the nodes' transforms are all the state there is. The boss step decides the
// exposure and shows or hides the core unit's root; this rig only animates.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "scenes/vfx/boss_rig_records.h"

class BossCoreRig {
 public:
  // Both build under `boss_node` at `core_pos` (boss frame); the core unit starts hidden.
  static CoreBayRecord build_core_bay(engine::Node& boss_node, glm::vec3 core_pos);
  static CoreUnitRecord build_core_unit(engine::Node& boss_node, glm::vec3 core_pos);
  // One simulation step. `exposure_left` is the seconds of exposure still to run; `frame_ms` (frame
  // time) makes the core light flicker.
  static void update_core(CoreBayRecord& bay, CoreUnitRecord& core, bool exposed, double exposure_left, double delta,
                          uint64_t frame_ms);
};
