/*
 * Turns a finger's offset into a move or aim vector: each function scales it by its full travel,
 * zeroes the dead zone, flips y and limits the length to 1.
 */
#include "ui/touch_vectors.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace ui {

glm::vec2 stick_vector(glm::vec2 offset) {
  const glm::vec2 travel = offset / STICK_TRAVEL;
  if (glm::length(travel) <= STICK_DEAD_ZONE) return glm::vec2(0.0f);
  const glm::vec2 forward(travel.x, -travel.y);
  // The dead zone is not subtracted: 40 units give 0.5, and leaving the zone starts at about 0.12.
  return glm::length(forward) > 1.0f ? glm::normalize(forward) : forward;
}

glm::vec2 aim_vector(glm::vec2 offset) {
  const glm::vec2 reach = offset / AIM_PAD_RADIUS;
  const float length = glm::length(reach);
  if (length <= AIM_DEAD_ZONE) return glm::vec2(0.0f);
  // Rescaled so strength grows from 0 at the dead zone's edge: 59 units give (0.59 - 0.18) / 0.82
  // = 0.5, then 0.5^1.35, about 0.39.
  const float strength = std::pow(std::clamp((length - AIM_DEAD_ZONE) / (1.0f - AIM_DEAD_ZONE), 0.0f, 1.0f), AIM_CURVE);
  return glm::vec2(reach.x, -reach.y) / length * strength;
}

}  // namespace ui
