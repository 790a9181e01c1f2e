// ui/colour.h: small colour operations the HUD screens share.
#pragma once

#include <glm/common.hpp>

#include "engine/canvas/canvas.h"

namespace ui {

// The colour with its alpha multiplied by `alpha`.
constexpr engine::Color faded(engine::Color colour, float alpha) {
  return {colour.r, colour.g, colour.b, colour.a * alpha};
}

// From `from` towards `to` by t (0..1), alpha included.
inline engine::Color blend(engine::Color from, engine::Color to, float t) { return glm::mix(from, to, t); }

}  // namespace ui
