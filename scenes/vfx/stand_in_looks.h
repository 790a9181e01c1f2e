// scenes/vfx/stand_in_looks: the shared meshes and glow materials of the projectile stand-ins,
// built once. A streak is a unit box along z; an orb a unit-diameter sphere.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/mesh/material.h"
#include "engine/mesh/mesh.h"

std::shared_ptr<engine::Mesh> stand_in_streak_mesh();
std::shared_ptr<engine::Mesh> stand_in_orb_mesh();
// One unshaded emissive material per colour.
std::shared_ptr<engine::StandardMaterial> stand_in_glow(glm::vec3 color);
