/*
 * Turns hex colour text into float channels, two digits at a time. Text that is too short leaves
 * the missing channels at 0, so "ff" gives pure red.
 */
#include "world/colour.h"

namespace {
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

float channel(std::string_view hex, size_t at) {
  if (at + 2 > hex.size()) return 0.0f;
  // "d6" is 13 * 16 + 6 = 214, which gives about 0.84.
  return float(hex_digit(hex[at]) * 16 + hex_digit(hex[at + 1])) / 255.0f;
}
}  // namespace

glm::vec3 hex_rgb(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  return {channel(hex, 0), channel(hex, 2), channel(hex, 4)};
}

glm::vec4 hex_rgba(std::string_view hex, float alpha) { return glm::vec4(hex_rgb(hex), alpha); }
