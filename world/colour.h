// Colours as the game writes them: hexadecimal RGB text ("d63e22") to 0..1 channels.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>

// "rrggbb" (an optional leading '#') to RGB in 0..1; characters that are not hex digits read as 0.
glm::vec3 hex_rgb(std::string_view hex);
glm::vec4 hex_rgba(std::string_view hex, float alpha = 1.0f);
