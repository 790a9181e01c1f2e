// ui/top_lanes.h: the rows of the flight HUD's top centre, under the header band, and the room
// the cue card there takes. The banners fill the rows; the cue card (a control hint or its
// confirmation) rests below whatever the rows show; the overdrive gauge steps down below the card,
// and the radio card at the left below both where they reach into it.
#pragma once

#include <optional>

#include "engine/canvas/rect2.h"

class Flight;

namespace ui {

// The boss header's status line is centred on this height, 13 units tall.
inline constexpr float BOSS_STATUS_LINE_Y = 174.0f;
inline constexpr float BOSS_STATUS_LINE_BOTTOM = BOSS_STATUS_LINE_Y + 8.0f;
// The warning strips of the second row under a header: the beam and boss-zone warnings, a notice.
inline constexpr float WARNING_STRIP_TOP = 182.0f;
inline constexpr float WARNING_STRIP_HEIGHT = 26.0f;
// The resonance banner, in the first row or, under a header, in the second.
inline constexpr float RESONANCE_FIRST_ROW = 118.0f;
inline constexpr float RESONANCE_SECOND_ROW = 174.0f;
inline constexpr float RESONANCE_BANNER_HEIGHT = 48.0f;
// Between an element and the one stepped down below it.
inline constexpr float LANE_GAP = 6.0f;

// What the cue card on show covers at rest (in the tutorial with the step pips under it), or
// nothing while no card shows (ui/hint_card.cpp).
std::optional<engine::Rect2> top_cue_extent(const Flight& game);

// The overdrive gauge's box while overdrive runs (ui/overdrive_gauge.cpp).
std::optional<engine::Rect2> overdrive_gauge_extent(const Flight& game);

// The top edge for `box`: its own, or LANE_GAP below `taken` when the two would overlap.
float clear_of(const engine::Rect2& box, const std::optional<engine::Rect2>& taken);

}  // namespace ui
