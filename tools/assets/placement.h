// tools/assets: transforms for placing shapes. Euler angles in radians, composed as the game does
// (roll about z first, then pitch about x, then yaw about y).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace assetgen {

inline glm::mat4 at(glm::vec3 position) { return glm::translate(glm::mat4(1.0f), position); }

inline glm::mat4 at(glm::vec3 position, glm::vec3 euler, glm::vec3 scale = glm::vec3(1.0f)) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
  m = glm::rotate(m, euler.y, {0, 1, 0});
  m = glm::rotate(m, euler.x, {1, 0, 0});
  m = glm::rotate(m, euler.z, {0, 0, 1});
  return glm::scale(m, scale);
}

// The same placement seen in a mirror across x = 0 (the other side of a symmetric craft).
inline glm::mat4 mirrored(const glm::mat4& place) { return glm::scale(glm::mat4(1.0f), {-1, 1, 1}) * place; }

}  // namespace assetgen
