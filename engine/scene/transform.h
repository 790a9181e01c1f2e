// engine/scene: rotation and transform maths shared by nodes, cameras and the renderer.
// Euler angles are radians composed as R = R_y * R_x * R_z (roll about z first, then pitch about
// x, then yaw about y, all in the parent's axes). Yaw 0 faces -z; +pi/2 faces -x.
#pragma once

#include <glm/glm.hpp>

namespace engine {

glm::mat3 basis_from_euler(glm::vec3 euler);
// The angles of a pure rotation; at pitch +-pi/2 the roll is folded into the yaw.
glm::vec3 euler_from_basis(const glm::mat3& rotation);
// Translation * rotation * scale.
glm::mat4 compose_transform(glm::vec3 position, glm::vec3 euler, glm::vec3 scale);

struct DecomposedTransform {
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  glm::vec3 scale{1.0f};
};
// Splits an affine transform without shear into position, Euler rotation and per-axis scale.
DecomposedTransform decompose_transform(const glm::mat4& transform);

// A rotation whose -z axis points along `forward` with +y as close to `up` as possible.
glm::mat3 basis_looking_along(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f});

}  // namespace engine
