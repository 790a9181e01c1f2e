// tools/assets: material constructors shared by the model families.
#pragma once

#include "tools/assets/model.h"

namespace assetgen {

// 0xRRGGBB to linear-free RGBA (the game treats authored colours as given).
inline glm::vec4 rgb(unsigned hex, float alpha = 1.0f) {
  return {float((hex >> 16) & 0xff) / 255.0f, float((hex >> 8) & 0xff) / 255.0f, float(hex & 0xff) / 255.0f, alpha};
}

inline Material body(const char* name, unsigned hex, float metallic, float roughness) {
  return {.name = name, .color = rgb(hex), .metallic = metallic, .roughness = roughness};
}

inline Material lamp(const char* name, unsigned hex) {
  glm::vec4 c = rgb(hex);
  return {
      .name = name, .color = c, .metallic = 0.0f, .roughness = 0.4f, .emission = glm::vec3(c), .emission_energy = 2.0f};
}

inline Material glass(const char* name, unsigned hex, float alpha) {
  return {.name = name, .color = rgb(hex, alpha), .metallic = 0.6f, .roughness = 0.08f, .blend = true};
}

}  // namespace assetgen
