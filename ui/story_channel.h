// ui/story_channel: the accent colour of a story channel, shared by the radio card and the
// stage-clear dialogue. The story content stores channel colours as hexadecimal RGB text.
#pragma once

#include <string_view>

#include "engine/canvas/canvas.h"

namespace ui {

// The channel's colour; a channel missing from the table reads as "orion", and a colour that
// is empty gives the orion cyan.
engine::Color channel_accent(std::string_view channel_id);

// The accent lightened toward white for text on the dark decks: each component k becomes
// 0.22 k + 0.78.
engine::Color lightened_text(engine::Color accent);

}  // namespace ui
