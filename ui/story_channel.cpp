/*
 * Looks the colour up in the story table on each call, holding no state, and lightens accents for
 * text while keeping their alpha.
 */
#include "ui/story_channel.h"

#include "progression/story_data.h"
#include "ui/palette.h"
#include "world/colour.h"

namespace ui {

engine::Color channel_accent(std::string_view channel_id) {
  const std::string_view hex = StoryData::channel(channel_id).color;
  return hex.empty() ? ORION_CYAN : hex_rgba(hex);
}

engine::Color lightened_text(engine::Color accent) {
  return {0.22f * accent.r + 0.78f, 0.22f * accent.g + 0.78f, 0.22f * accent.b + 0.78f, accent.a};
}

}  // namespace ui
