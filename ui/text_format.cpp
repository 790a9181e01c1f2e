#include "ui/text_format.h"

#include <cstdio>

namespace ui {
namespace {

struct Conversion {
  std::string conversion;  // "%05.1f" as parsed, rebuilt from checked parts only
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
  return Conversion{"%" + flags + width + precision, type, i + 1 - at};
}

std::string format_number(const std::string& conversion, char type, const FormatArg& arg) {
  char buffer[64];
  if (const auto* whole = std::get_if<long long>(&arg.value())) {
    if (type == 'd')
      std::snprintf(buffer, sizeof buffer, (conversion + "lld").c_str(), *whole);
    else
      std::snprintf(buffer, sizeof buffer, (conversion + "f").c_str(), static_cast<double>(*whole));
  } else {
    const double real = std::get<double>(arg.value());
    if (type == 'd')
      std::snprintf(buffer, sizeof buffer, (conversion + "lld").c_str(), static_cast<long long>(real));
    else
      std::snprintf(buffer, sizeof buffer, (conversion + "f").c_str(), real);
  }
  return buffer;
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
      out += format_number("%", std::holds_alternative<long long>(arg.value()) ? 'd' : 'f', arg);
    } else {
      out += format_number(conversion.conversion, conversion.type, arg);
    }
  }
  return out;
}

}  // namespace ui
