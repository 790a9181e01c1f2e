// ui/hangar_callouts.h: the labels of the exploded view's main parts, laid out in two lanes beside
// the fighter and tied to their parts by bent leader lines.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace ui {

struct CalloutLabel {
  std::string code, title, sub;
  glm::vec2 anchor{0.0f};  // design units
  float alpha = 0.0f;
  int side = -1;  // -1 left lane, +1 right lane
  float box_left = 0.0f;
  float box_top = 0.0f;
};

// Sorts the labels into their lanes and places their boxes: left lane first, each lane top to
// bottom, no two box tops of a lane closer than the pitch and all inside the box top range.
std::vector<CalloutLabel> layout_callout_labels(std::vector<CalloutLabel> labels);

}  // namespace ui
