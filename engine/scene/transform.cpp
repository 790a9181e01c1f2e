/*
 * Converts between Euler angles, rotation bases and 4x4 transforms, and builds a basis from a
 * viewing direction. compose_transform goes through basis_from_euler and decompose_transform
 * through euler_from_basis, so a change of rotation order must be made in both.
 */
#include "engine/scene/transform.h"

#include <cmath>

namespace engine {

glm::mat3 basis_from_euler(glm::vec3 euler) {
  const float cx = std::cos(euler.x), sx = std::sin(euler.x);
  const float cy = std::cos(euler.y), sy = std::sin(euler.y);
  const float cz = std::cos(euler.z), sz = std::sin(euler.z);
  // glm is column-major: m[column][row].
  glm::mat3 m;
  m[0] = {cy * cz + sy * sx * sz, cx * sz, -sy * cz + cy * sx * sz};
  m[1] = {-cy * sz + sy * sx * cz, cx * cz, sy * sz + cy * sx * cz};
  m[2] = {sy * cx, -sx, cy * cx};
  return m;
}

glm::vec3 euler_from_basis(const glm::mat3& m) {
  // Rounding can push the sine slightly past 1, where asin would give NaN.
  const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sx);
  if (std::abs(sx) < 0.9999f) return {x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
  // With pitch at a quarter turn the terms used above vanish, so roll is set to 0 and yaw is read
  // from the first column.
  return {x, std::atan2(-m[0][2], m[0][0]), 0.0f};
}

glm::mat4 compose_transform(glm::vec3 position, glm::vec3 euler, glm::vec3 scale) {
  const glm::mat3 basis = basis_from_euler(euler);
  glm::mat4 out(1.0f);
  out[0] = glm::vec4(basis[0] * scale.x, 0.0f);
  out[1] = glm::vec4(basis[1] * scale.y, 0.0f);
  out[2] = glm::vec4(basis[2] * scale.z, 0.0f);
  out[3] = glm::vec4(position, 1.0f);
  return out;
}

DecomposedTransform decompose_transform(const glm::mat4& transform) {
  DecomposedTransform out;
  out.position = glm::vec3(transform[3]);
  glm::mat3 basis(transform);
  for (int axis = 0; axis < 3; ++axis) {
    const float length = glm::length(basis[axis]);
    out.scale[axis] = length;
    basis[axis] = length > 0.0f ? basis[axis] / length : glm::vec3(0.0f);
  }
  // A mirrored basis keeps its handedness in the scale.
  if (glm::determinant(basis) < 0.0f) {
    // The mirror is always put on x: a scale of (1, -2, 1) comes back as (-1, 2, 1) with a half
    // turn about z.
    out.scale.x = -out.scale.x;
    basis[0] = -basis[0];
  }
  out.rotation = euler_from_basis(basis);
  return out;
}

glm::mat3 basis_looking_along(glm::vec3 forward, glm::vec3 up) {
  const float length = glm::length(forward);
  if (length <= 0.0f) return glm::mat3(1.0f);
  const glm::vec3 back = -forward / length;
  glm::vec3 right = glm::cross(up, back);
  // Looking straight along up leaves no sideways direction, so z stands in for up, and then a
  // fixed x.
  if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), back);
  if (glm::length(right) < 1e-6f) right = glm::vec3(1.0f, 0.0f, 0.0f);
  right = glm::normalize(right);
  return glm::mat3(right, glm::cross(back, right), back);
}

}  // namespace engine
