// UTF-8 decoding of any bytes walks to their end, one step of at least a byte at a time, and gives
// only Unicode scalar values.
#include <cstdint>
#include <string_view>

#include "engine/canvas/utf8.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t at = 0;
  while (at < text.size()) {
    const size_t before = at;
    const char32_t codepoint = engine::next_codepoint(text, at);
    fuzz::require(at > before && at <= text.size() && at - before <= 4, "each step moves one to four bytes");
    fuzz::require(codepoint <= 0x10FFFF && (codepoint < 0xD800 || codepoint > 0xDFFF), "a Unicode scalar value");
  }
  return 0;
}
