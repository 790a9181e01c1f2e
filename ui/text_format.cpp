#include "ui/text_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {
namespace {

struct Conversion {
  std::string conversion;  // "%05.1f" as parsed, rebuilt from checked parts only
  std::string padding;     // its flags and width alone ("%05")
  char type = 0;           // 'd', 'f', 's' or '%'; 0 when the text at the "%" is no conversion
  size_t length = 0;       // bytes of the pattern it covers
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Parses the conversion that starts at pattern[at] == '%'.
Conversion parse_conversion(std::string_view pattern, size_t at) {
  size_t i = at + 1;
  std::string flags;
  while (i < pattern.size() && (pattern[i] == '0' || pattern[i] == '-')) flags += pattern[i++];
  std::string width;
  while (i < pattern.size() && is_digit(pattern[i]) && width.size() < 3) width += pattern[i++];
  std::string precision;
  if (i < pattern.size() && pattern[i] == '.') {
    ++i;
    precision = ".";
    while (i < pattern.size() && is_digit(pattern[i]) && precision.size() < 3) precision += pattern[i++];
  }
  if (i >= pattern.size()) return {};
  char type = pattern[i];
  if (type == 'i') type = 'd';
  if (type != 'd' && type != 'f' && type != 's' && type != '%') return {};
  if (type == '%' && i != at + 1) return {};
  return Conversion{"%" + flags + width + precision, "%" + flags + width, type, i + 1 - at};
}

// printf of one checked conversion, however long the result.
template <typename Value>
std::string printed(const std::string& conversion, Value value) {
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, conversion.c_str(), value);
  if (length < 0) return {};
  if (size_t(length) < sizeof buffer) return std::string(buffer, size_t(length));
  std::string out(size_t(length), '\0');
  std::snprintf(out.data(), out.size() + 1, conversion.c_str(), value);
  return out;
}

std::string format_number(const Conversion& conversion, const FormatArg& arg) {
  if (const auto* whole = std::get_if<long long>(&arg.value())) {
    if (conversion.type == 'd') return printed(conversion.conversion + "lld", *whole);
    return printed(conversion.conversion + "f", static_cast<double>(*whole));
  }
  const double real = std::get<double>(arg.value());
  if (conversion.type != 'd') return printed(conversion.conversion + "f", real);
  // Only a real inside the range of long long may be cut to one; any other (or NaN) is shown
  // as its whole part in digits, or as "nan" / "inf".
  constexpr double WHOLE_LIMIT = 9223372036854775808.0;  // 2^63
  const double cut = std::trunc(real);
  if (cut >= -WHOLE_LIMIT && cut < WHOLE_LIMIT)
    return printed(conversion.conversion + "lld", static_cast<long long>(cut));
  return printed(conversion.padding + ".0f", cut);
}

}  // namespace

std::string format_text(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  const FormatArg* next_arg = args.begin();
  size_t at = 0;
  while (at < pattern.size()) {
    if (pattern[at] != '%') {
      out += pattern[at++];
      continue;
    }
    const Conversion conversion = parse_conversion(pattern, at);
    if (conversion.type == 0) {  // a bare "%": part of the text
      out += '%';
      ++at;
      continue;
    }
    const std::string_view written = pattern.substr(at, conversion.length);
    at += conversion.length;
    if (conversion.type == '%') {
      out += '%';
      continue;
    }
    if (next_arg == args.end()) {
      out += written;
      continue;
    }
    const FormatArg& arg = *next_arg++;
    if (const auto* text = std::get_if<std::string_view>(&arg.value())) {
      // A text given to a number conversion, or a number to "%s", stays readable either way.
      out += *text;
    } else if (conversion.type == 's') {
      const char shown_as = std::holds_alternative<long long>(arg.value()) ? 'd' : 'f';
      out += format_number(Conversion{"%", "%", shown_as, conversion.length}, arg);
    } else {
      out += format_number(conversion, arg);
    }
  }
  return out;
}

std::string minutes_seconds(double seconds) {
  const long long whole = static_cast<long long>(std::max(0.0, seconds));
  return format_text("%02d:%02d", {whole / 60, whole % 60});
}

}  // namespace ui
