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

std::vector<std::string> wrap_dialogue_lines(std::string_view value, float max_width, const MeasureText& measure) {
  std::vector<std::string> lines;
  std::string current;
  size_t at = 0;
  while (at < value.size()) {
    const size_t length = std::min(utf8_sequence_length(static_cast<unsigned char>(value[at])), value.size() - at);
    const std::string_view character = value.substr(at, length);
    at += length;
    std::string candidate = current;
    candidate.append(character);
    if (!current.empty() && !is_no_line_start(character) && measure(candidate) > max_width) {
      lines.push_back(std::move(current));
      current.assign(character);
    } else {
      current = std::move(candidate);
    }
  }
  if (!current.empty()) lines.push_back(std::move(current));
  return lines;
}

std::array<std::string, 2> split_description_lines(std::string_view value) {
  constexpr std::string_view BREAK = "；";
  const auto next = [value](size_t at) {
    return at + std::min(utf8_sequence_length(static_cast<unsigned char>(value[at])), value.size() - at);
  };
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

}  // namespace ui
