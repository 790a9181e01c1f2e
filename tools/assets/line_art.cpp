/*
 * Builds unsigned distances to strokes from segment_distance, for stroke() to give a width.
 */
#include "tools/assets/line_art.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

float path_distance(glm::vec2 p, const Path& path, bool closed) {
  // A path of fewer than two points keeps this huge distance and so draws nothing.
  float best = 1e9f;
  for (size_t i = 0; i + 1 < path.size(); ++i) best = std::min(best, segment_distance(p, path[i], path[i + 1]));
  if (closed && path.size() > 2) best = std::min(best, segment_distance(p, path.back(), path.front()));
  return best;
}

float arc_distance(glm::vec2 p, glm::vec2 center, float radius, float a0, float a1) {
  constexpr float kTurn = 6.2831853f;
  const glm::vec2 q = p - center;
  // atan2 gives -π to π, so the angle is raised by whole turns to reach a0. With a0 3 and a1 4, -3
  // becomes 3.28 and is inside.
  float a = std::atan2(q.y, q.x);
  while (a < a0) a += kTurn;
  if (a <= a1) return std::abs(glm::length(q) - radius);
  // Outside the sweep the nearer end point counts.
  const glm::vec2 start = center + radius * glm::vec2(std::cos(a0), std::sin(a0));
  const glm::vec2 end = center + radius * glm::vec2(std::cos(a1), std::sin(a1));
  return std::min(glm::length(p - start), glm::length(p - end));
}

float arrowhead(glm::vec2 p, glm::vec2 tip, glm::vec2 direction, float size) {
  // direction must not be zero.
  const glm::vec2 back = -glm::normalize(direction) * size;
  const glm::vec2 side(-back.y * 0.6f, back.x * 0.6f);
  return path_distance(p, {tip + back + side, tip, tip + back - side}, false);
}

glm::vec2 rotated(glm::vec2 p, glm::vec2 center, float angle) {
  const glm::vec2 q = p - center;
  return center +
         glm::vec2(q.x * std::cos(angle) - q.y * std::sin(angle), q.x * std::sin(angle) + q.y * std::cos(angle));
}

}  // namespace assetgen
