// engine/canvas: an axis-aligned rectangle in canvas units.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

struct Rect2 {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  glm::vec2 position() const { return {x, y}; }
  glm::vec2 size() const { return {w, h}; }
  glm::vec2 end() const { return {x + w, y + h}; }
  bool operator==(const Rect2&) const = default;
};

}  // namespace engine
