// engine/canvas: UTF-8 decoding for text layout.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

// Decodes the character at text[i] and moves i past it. Malformed bytes decode to U+FFFD one
// byte at a time, so any input is walked to its end.
char32_t next_codepoint(std::string_view text, size_t& i);

}  // namespace engine
