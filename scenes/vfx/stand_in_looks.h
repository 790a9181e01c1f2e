// scenes/vfx/stand_in_looks: the shared orb mesh and glow materials of the effect stand-ins (bursts
// and sparks), built once. The orb is a unit-diameter sphere.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/mesh/material.h"
#include "engine/mesh/mesh.h"

std::shared_ptr<engine::Mesh> stand_in_orb_mesh();
// One unshaded emissive material per colour.
std::shared_ptr<engine::StandardMaterial> stand_in_glow(glm::vec3 color);
