/*
 * Decodes whole strings one code point at a time and checks that malformed bytes turn into
 * replacement characters, one for each bad byte, without swallowing valid characters after them.
 */
#include "engine/canvas/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<char32_t> decode(const std::string& text) {
  std::vector<char32_t> out;
  // next_codepoint moves i forward itself; it must advance even on bad bytes, or this loop would
  // never end.
  for (size_t i = 0; i < text.size();) out.push_back(next_codepoint(text, i));
  return out;
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  constexpr char32_t R = REPLACEMENT_CHARACTER;
  struct Case {
    std::string bytes;
    std::vector<char32_t> expected;
  };
  const std::vector<Case> cases = {
      {"A", {U'A'}},
      {"中", {U'中'}},
      {"↺7", {U'↺', U'7'}},
      {"\xf0\x9f\x9a\x80", {U'\U0001F680'}},
      {"\xff", {R}},
      {"\xe4\xb8", {R, R}},               // cut short
      {"\xc0\xaf", {R, R}},               // overlong '/'
      {"\xed\xa0\x80", {R, R, R}},        // surrogate
      {"\xe4\x41\x41", {R, U'A', U'A'}},  // continuation missing
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.expected) << c.bytes;
}

}  // namespace
}  // namespace engine
