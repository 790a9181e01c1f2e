// ui/text_format: fills the game's printf-style screen texts ("%d", "%02d", "%.1f", "%s", "%%")
// without handing them to printf. A "%" that starts no known conversion is shown as written (the
// boss-hit line "装甲命中 · 32%伤害" is a finished text), a conversion with no argument left is
// shown as written, and an argument is only ever data: a pad's name never acts as a format.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace ui {

class FormatArg {
 public:
  template <std::integral T>
  requires(!std::same_as<T, bool>) FormatArg(T value) : value_(static_cast<long long>(value)) {}
  template <std::floating_point T>
  FormatArg(T value) : value_(static_cast<double>(value)) {}
  FormatArg(std::string_view value) : value_(value) {}
  FormatArg(const char* value) : value_(std::string_view(value)) {}
  FormatArg(const std::string& value) : value_(std::string_view(value)) {}

  const std::variant<long long, double, std::string_view>& value() const { return value_; }

 private:
  std::variant<long long, double, std::string_view> value_;
};

// "%d" cuts a fraction toward zero, "%.0f" rounds; flags "0" and "-", a width and a precision
// are understood. The arguments are used in order.
std::string format_text(std::string_view pattern, std::initializer_list<FormatArg> args);

// Whole seconds as "MM:SS", nothing below zero; the minutes run on past an hour ("61:05").
std::string minutes_seconds(double seconds);

}  // namespace ui
