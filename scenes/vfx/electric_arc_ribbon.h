// scenes/vfx/electric_arc_ribbon.h: one straight segment of an electric arc.
#pragma once

#include "engine/scene/node.h"

// Not built yet: the segment is a plain node that only carries its placement and visibility.
class ElectricArcRibbon : public engine::Node {
 public:
  ElectricArcRibbon() : engine::Node("ElectricArcRibbon") { visible = false; }
};
