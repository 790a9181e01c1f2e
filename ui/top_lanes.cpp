// Stepping an element of the top centre down below what already takes its place.
#include "ui/top_lanes.h"

float ui::clear_of(const engine::Rect2& box, const std::optional<engine::Rect2>& taken) {
  if (!taken) return box.y;
  const float below = taken->y + taken->h + LANE_GAP;
  const bool apart = box.x + box.w + LANE_GAP <= taken->x || taken->x + taken->w + LANE_GAP <= box.x ||
                     box.y + box.h + LANE_GAP <= taken->y || below <= box.y;
  return apart ? box.y : below;
}
