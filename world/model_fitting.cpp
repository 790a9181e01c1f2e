/*
 * Scales the instance evenly, then shifts it by its scaled box centre, negated.
 */
#include "world/model_fitting.h"

#include <algorithm>

void fit_model_instance(engine::Node& instance, const engine::Aabb& box, float size) {
  const float factor = size / std::max(0.01f, box.longest_side());
  instance.scale = glm::vec3(factor);
  instance.position = -box.center() * factor;
}
