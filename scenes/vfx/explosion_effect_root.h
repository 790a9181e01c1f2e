// The effect root "VfxRoot" that holds every explosion burst and impact spark.
// It carries the display rule for its effects: on a headless display they build
// no refraction, no GPU particle emitter and no cook-off cascade.
#pragma once

#include "engine/scene/node.h"

inline constexpr const char* HEADLESS_DISPLAY_META = "headless_display";

// True when an ancestor of `effect` (its effect root) is marked for a headless
// display.
bool effect_display_headless(const engine::Node& effect);
