// ui/dialogue_wrap: line breaking of the game's Chinese texts. The stage-clear dialogue's wrap,
// where every character is a break opportunity (Chinese has no word spaces) except that closing
// punctuation never begins a line, and the two-line split of an upgrade card's description.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Width of a text at the caller's font and size, in the caller's units.
using MeasureText = std::function<float(std::string_view)>;

// True for the ten characters that may not begin a line: ！。？」』，、；：…
bool is_no_line_start(std::string_view utf8_character);

// Splits value (UTF-8) into lines no wider than max_width where possible. A character that may
// not begin a line stays on the line before it even when that line then overflows; a single
// character wider than max_width forms a line of its own. An empty value yields no lines.
std::vector<std::string> wrap_dialogue_lines(std::string_view value, float max_width, const MeasureText& measure);

// A card description on two lines: after the first "；" that stands after the first character
// (the mark ends line 1), else at half the character count.
std::array<std::string, 2> split_description_lines(std::string_view value);

}  // namespace ui
