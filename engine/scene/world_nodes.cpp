/*
 * Answers light and camera queries from the node's global transform at the time of the call,
 * keeping no cached matrices. unproject_position combines the view and projection matrices.
 */
#include "engine/scene/world_nodes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::vec3 DirectionalLightNode::direction() const { return glm::normalize(-glm::vec3(global_transform()[2])); }

glm::mat4 CameraNode::view_matrix() const {
  glm::mat4 world = global_transform();
  // The camera's own scale never distorts the view.
  for (int axis = 0; axis < 3; ++axis) world[axis] = glm::vec4(glm::normalize(glm::vec3(world[axis])), 0.0f);
  return glm::inverse(world);
}

glm::mat4 CameraNode::projection_matrix(float aspect) const {
  return glm::perspective(glm::radians(fov_degrees), aspect > 0.0f ? aspect : 1.0f, near_plane, far_plane);
}

glm::vec3 CameraNode::forward() const { return glm::normalize(-glm::vec3(global_transform()[2])); }

glm::vec2 CameraNode::unproject_position(glm::vec3 world_point, glm::vec2 viewport_size) const {
  const float aspect = viewport_size.y > 0.0f ? viewport_size.x / viewport_size.y : 1.0f;
  const glm::vec4 clip = projection_matrix(aspect) * view_matrix() * glm::vec4(world_point, 1.0f);
  // A point on the camera plane has no projection; answer the centre rather than infinity.
  if (clip.w == 0.0f) return viewport_size * 0.5f;
  // A point behind the camera has a negative w and still yields a pixel, so pair this with
  // is_position_behind.
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // In an 800 x 600 viewport, ndc (0.5, 0.5) becomes pixel (600, 150).
  return {(ndc.x * 0.5f + 0.5f) * viewport_size.x, (0.5f - ndc.y * 0.5f) * viewport_size.y};
}

bool CameraNode::is_position_behind(glm::vec3 world_point) const {
  // Measures depth along the view axis: with near_plane 0.05, a point 0.03 ahead already counts as
  // behind.
  return glm::dot(forward(), world_point - global_position()) < near_plane;
}

}  // namespace engine
