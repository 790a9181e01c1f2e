// Fitting a model instance to a size: the bounds rule shared by the game root's `model` and the
// ship rig, and the scale and offset that put the box's centre on the parent's origin.
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/mesh/aabb.h"
#include "engine/scene/node.h"

// The box of every mesh at or below `node` in the frame of its parent carried further by
// `parent_transform`; empty boxes are skipped.
engine::Aabb model_box(const engine::Node& node, const glm::mat4& parent_transform = glm::mat4(1.0f));
// Scales `instance` uniformly so the box's largest side (at least 0.01) becomes `size`, and moves
// it so the box's centre lands on its parent's origin. The rotation stays as imported.
void fit_model_instance(engine::Node& instance, const engine::Aabb& box, float size);
