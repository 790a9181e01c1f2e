/*
 * Decodes one UTF-8 sequence per call, using the lead byte for the length and checking the rest
 * before i moves past it.
 */
#include "engine/canvas/utf8.h"

namespace engine {

namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

char32_t next_codepoint(std::string_view text, size_t& i) {
  // The caller must ensure i < text.size().
  const auto lead = static_cast<unsigned char>(text[i]);
  size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xe0) == 0xc0) {
    length = 2, value = lead & 0x1f, smallest = 0x80;
  } else if ((lead & 0xf0) == 0xe0) {
    length = 3, value = lead & 0x0f, smallest = 0x800;
  } else if ((lead & 0xf8) == 0xf0) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    ++i;
    return REPLACEMENT_CHARACTER;
  }
  if (i + length > text.size()) {
    ++i;
    return REPLACEMENT_CHARACTER;
  }
  // E2 82 AC starts at 2, becomes 0x82, then 0x20AC. A bad byte skips just the lead, so C3 41
  // yields U+FFFD and then 'A'.
  for (size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[i + k]);
    if (!is_continuation(byte)) {
      ++i;
      return REPLACEMENT_CHARACTER;
    }
    value = (value << 6) | (byte & 0x3f);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if (value < smallest || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) {
    ++i;
    return REPLACEMENT_CHARACTER;
  }
  i += length;
  return value;
}

}  // namespace engine
