// scenes/vfx/streak_material: a material of "shaders/cannon_bolt", the streak shared by player
// bolts and hostile lances: a white-hot core fading to the outer colour, scaled by hdr_boost.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/mesh/material.h"

std::shared_ptr<engine::ShaderMaterial> streak_material(glm::vec3 core_color, glm::vec3 outer_color, float hdr_boost);
