/*
 * Breaks and cuts UTF-8 text at character boundaries, keeping no state between calls. Both public
 * wraps run the same greedy loop in wrap() and differ in the WrapRule they pass. The description
 * split, the character count and the typewriter cut walk the text with the same character_end
 * step, so their counts and cuts agree even on malformed bytes.
 */
#include "ui/dialogue_wrap.h"

#include <algorithm>
#include <array>

namespace ui {
namespace {

// Byte length of the UTF-8 sequence that starts with lead; a stray continuation byte or an
// invalid lead counts as one byte so that malformed text still advances.
size_t utf8_sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// Where the character starting at `at` ends, never past the end of value.
size_t character_end(std::string_view value, size_t at) {
  // Needs at < value.size(), because value[at] is read first. A three-byte lead with one byte left
  // advances by min(3, 1) = 1.
  return at + std::min(utf8_sequence_length(static_cast<unsigned char>(value[at])), value.size() - at);
}

constexpr std::array<std::string_view, 10> NO_LINE_START = {
    "！", "。", "？", "」", "』", "，", "、", "；", "：", "…",
};

}  // namespace

bool is_no_line_start(std::string_view utf8_character) {
  for (std::string_view mark : NO_LINE_START) {
    if (utf8_character == mark) return true;
  }
  return false;
}

namespace {

// The two wraps differ only in these rules.
struct WrapRule {
  bool closing_marks_stay = false;  // a no-line-start character stays on the row before it
  bool newline_ends_row = false;    // "\n" emits the row, even an empty one
};

std::vector<std::string> wrap(std::string_view value, float max_width, const MeasureText& measure, WrapRule rule) {
  std::vector<std::string> rows;
  std::string current;
  size_t at = 0;
  while (at < value.size()) {
    const size_t end = character_end(value, at);
    const std::string_view character = value.substr(at, end - at);
    at = end;
    if (rule.newline_ends_row && character == "\n") {
      rows.push_back(std::move(current));
      // A moved-from string has an unspecified value, so it is cleared before the next row builds
      // on it.
      current.clear();
      continue;
    }
    std::string candidate = current;
    candidate.append(character);
    const bool may_break = !(rule.closing_marks_stay && is_no_line_start(character));
    // The first character of a row is taken unmeasured; otherwise an over-wide one would push an
    // empty row before itself. The whole candidate is measured, not a sum of character widths.
    if (!current.empty() && may_break && measure(candidate) > max_width) {
      rows.push_back(std::move(current));
      current.assign(character);
    } else {
      current = std::move(candidate);
    }
  }
  // With newline_ends_row, "a\n" yields one row, while "a\n\nb" yields "a", an empty row and "b".
  if (!current.empty()) rows.push_back(std::move(current));
  return rows;
}

}  // namespace

std::vector<std::string> wrap_dialogue_lines(std::string_view value, float max_width, const MeasureText& measure) {
  return wrap(value, max_width, measure, {.closing_marks_stay = true});
}

std::vector<std::string> wrap_lines(std::string_view value, float max_width, const MeasureText& measure) {
  return wrap(value, max_width, measure, {.newline_ends_row = true});
}

std::array<std::string, 2> split_description_lines(std::string_view value) {
  constexpr std::string_view BREAK = "；";
  const auto next = [value](size_t at) { return character_end(value, at); };
  const size_t after_first = value.empty() ? 0 : next(0);
  size_t cut = value.find(BREAK, after_first);
  if (after_first > 0 && cut != std::string_view::npos) {
    cut += BREAK.size();
  } else {
    int characters = 0;
    for (size_t at = 0; at < value.size(); at = next(at)) ++characters;
    cut = 0;
    for (int walked = 0; walked < characters / 2; ++walked) cut = next(cut);
  }
  return {std::string(value.substr(0, cut)), std::string(value.substr(cut))};
}

int character_count(std::string_view value) {
  int characters = 0;
  for (size_t at = 0; at < value.size(); ++characters) at = character_end(value, at);
  return characters;
}

std::string first_characters(std::string_view value, int count) {
  size_t at = 0;
  for (int taken = 0; taken < count && at < value.size(); ++taken) at = character_end(value, at);
  return std::string(value.substr(0, at));
}

std::vector<std::string> typed_lines(std::span<const std::string_view> lines, int budget) {
  std::vector<std::string> shown;
  shown.reserve(lines.size());
  for (std::string_view line : lines) {
    shown.push_back(first_characters(line, budget));
    // With a budget of 5, lines of 3 and 4 characters show 3 and 2, and later lines stay empty.
    budget = std::max(0, budget - character_count(line));
  }
  return shown;
}

}  // namespace ui
