// Fitting a model instance to a size: the scale and offset that make the largest side of its box
// `size` and put the box's centre on the parent's origin. Shared by the game root's `model` and
// the ship rig; the box is engine::subtree_bounds of the instance.
#pragma once

#include "engine/mesh/aabb.h"
#include "engine/scene/node.h"

// The box's largest side counts as at least 0.01; the rotation stays as imported.
void fit_model_instance(engine::Node& instance, const engine::Aabb& box, float size);
