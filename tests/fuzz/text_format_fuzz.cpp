// The screen-text formatter with any pattern and arguments taken from the input: the first byte
// picks the argument kinds, then come eight bytes per number and the pattern.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "tests/fuzz/fuzz_support.h"
#include "ui/text_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 + 3 * 8) return 0;
  const uint8_t kinds = data[0];
  std::vector<ui::FormatArg> args;
  for (int i = 0; i < 3; ++i) {
    const uint8_t* bytes = data + 1 + 8 * i;
    switch ((kinds >> (2 * i)) & 3) {
      case 0: {
        long long whole;
        std::memcpy(&whole, bytes, 8);
        args.emplace_back(whole);
        break;
      }
      case 1: {
        double real;
        std::memcpy(&real, bytes, 8);
        args.emplace_back(real);
        break;
      }
      default: args.emplace_back(std::string_view(reinterpret_cast<const char*>(bytes), 8));
    }
  }
  const std::string_view pattern(reinterpret_cast<const char*>(data) + 25, size - 25);
  const std::string shown = ui::format_text(pattern, {args[0], args[1], args[2]});
  // Widths have at most three digits: nothing grows past the pattern by more than its arguments can.
  fuzz::require(shown.size() <= pattern.size() * 1000 + 3 * 1024, "a bounded text");
  return 0;
}
