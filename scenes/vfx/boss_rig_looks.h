// scenes/vfx/boss_rig_looks: the small builders the boss rigs and the arena telegraphs share: a
// mesh node placed under a parent, and the faceted washer of the core's gimbals.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/mesh/material.h"
#include "engine/mesh/mesh.h"
#include "engine/scene/visual_nodes.h"

namespace boss_looks {

// A new mesh node under `parent` at `position`; returns it.
engine::MeshInstanceNode* add_mesh(engine::Node& parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                                   std::shared_ptr<engine::Material> material, glm::vec3 position, bool shadows);
// A flat washer of `segments` straight facets around the local y axis, top face at +thickness/2.
std::shared_ptr<engine::Mesh> faceted_ring_mesh(float inner_radius, float outer_radius, float thickness,
                                                int segments = 16);

}  // namespace boss_looks
