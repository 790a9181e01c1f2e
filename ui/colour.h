// ui/colour.h: small colour operations the HUD screens share.
#pragma once

#include <glm/common.hpp>

#include "engine/canvas/canvas.h"

namespace ui {

// The colour with its alpha multiplied by `alpha`.
constexpr engine::Color faded(engine::Color colour, float alpha) {
  return {colour.r, colour.g, colour.b, colour.a * alpha};
}

// Colours several HUD screens share; a screen's own accents stay in its file.
inline constexpr engine::Color IVORY = engine::rgb_hex(0xf2eee4);       // light text and fills on dark glass
inline constexpr engine::Color PALE_GOLD = engine::rgb_hex(0xffe6a0);   // highlights, resonance
inline constexpr engine::Color CORAL = engine::rgb_hex(0xff9e80);       // warnings, armed actions
inline constexpr engine::Color PALE_GREY = engine::rgb_hex(0xb8bec4);   // secondary light text
inline constexpr engine::Color DIM_GREY = engine::rgb_hex(0x5a6068);    // muted light text
inline constexpr engine::Color AEGIS_CYAN = engine::rgb_hex(0x70f0ff);  // the parry shield
inline constexpr engine::Color NEAR_BLACK = engine::rgb_hex(0x07090c);  // shadows under light marks

// From `from` towards `to` by t (0..1), alpha included.
inline engine::Color blend(engine::Color from, engine::Color to, float t) { return glm::mix(from, to, t); }

}  // namespace ui
