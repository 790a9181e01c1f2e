// engine/canvas: nine-slice boxes. An image is cut by four texture margins into corners that keep
// their size, edges that stretch one way and a centre that stretches both ways.
#pragma once

#include <array>
#include <glm/vec2.hpp>

#include "engine/canvas/rect2.h"

namespace engine {

class Texture;

struct Margins {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

struct NineSlice {
  // Not owned: whoever made the box keeps the texture alive while it is drawn.
  const Texture* texture = nullptr;
  Margins texture_margins;  // image pixels not stretched; drawn one canvas unit per image pixel
  Margins expand_margins;   // how far the drawn box reaches beyond the target, canvas units
};

struct NineSlicePatch {
  Rect2 target;  // canvas units
  Rect2 source;  // image pixels
};

// The nine patches of a box drawn over target, row by row from the top left. Borders shrink in
// proportion when the expanded target is smaller than the margins; patches with no area come out
// empty (w or h of 0).
std::array<NineSlicePatch, 9> nine_slice_patches(const Margins& texture_margins, const Margins& expand_margins,
                                                 glm::vec2 image_size, const Rect2& target);

}  // namespace engine
