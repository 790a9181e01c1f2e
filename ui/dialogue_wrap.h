// ui/dialogue_wrap: line breaking of the game's Chinese texts. The stage-clear dialogue's wrap,
// where every character is a break opportunity (Chinese has no word spaces) except that closing
// punctuation never begins a line; the archive's plain wrap, which breaks anywhere; the two-line
// split of an upgrade card's description; and the typewriter's cut of texts by characters.
#pragma once

#include <array>
#include <functional>
#include <span>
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

// The archive reader's wrap: a newline ends a row (an empty one too); otherwise a row breaks before
// the character that would make it wider than max_width, whatever that character is. A character
// wider than max_width gets a row of its own; an empty value yields no rows.
std::vector<std::string> wrap_lines(std::string_view value, float max_width, const MeasureText& measure);

// A card description on two lines: after the first "；" that stands after the first character
// (the mark ends line 1), else at half the character count.
std::array<std::string, 2> split_description_lines(std::string_view value);

// Characters (not bytes) of a UTF-8 text.
int character_count(std::string_view value);
// The first `count` characters of value; all of it when it is shorter, nothing for count <= 0.
std::string first_characters(std::string_view value, int count);
// A typewriter's budget of characters spent on lines in order: each line shows what is left of
// the budget, so a line starts only once the one before it is complete. One entry per line.
std::vector<std::string> typed_lines(std::span<const std::string_view> lines, int budget);

}  // namespace ui
