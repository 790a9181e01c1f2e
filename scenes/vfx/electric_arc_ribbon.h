// scenes/vfx/electric_arc_ribbon: one straight segment of an electric arc, a crossed ribbon
// (±0.72 across, z −1 to +1 in four sections) drawn by "shaders/electric_arc". The arc step takes
// segments from its pool and places, shows and hides them. One mesh and one material serve every
// segment, so all of them look alike.
#pragma once

#include "engine/scene/visual_nodes.h"

class ElectricArcRibbon : public engine::MeshInstanceNode {
 public:
  ElectricArcRibbon();
};
