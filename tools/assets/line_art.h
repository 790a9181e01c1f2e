// tools/assets: distances to the strokes of line drawings (paths, arcs, arrowheads), for the
// icons and blueprints drawn in ink; the image's stroke() turns a distance into a line.
#pragma once

#include <vector>

#include "tools/assets/image.h"

namespace assetgen {

using Path = std::vector<glm::vec2>;

float path_distance(glm::vec2 p, const Path& path, bool closed);
// To the arc of a circle from angle a0 to a1 (radians, counter-clockwise in picture space).
float arc_distance(glm::vec2 p, glm::vec2 center, float radius, float a0, float a1);
// An arrowhead at tip pointing along direction.
float arrowhead(glm::vec2 p, glm::vec2 tip, glm::vec2 direction, float size);
// p turned about center by angle radians.
glm::vec2 rotated(glm::vec2 p, glm::vec2 center, float angle);

}  // namespace assetgen
