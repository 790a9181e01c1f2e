// FlightArt: builders of the planets' looks and of the supply crates. Each returns a new material
// or node; the planet surface and atmosphere shaders are loaded once and shared by every material
// made from them.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/mesh/material.h"
#include "engine/scene/visual_nodes.h"

namespace FlightArt {

// "surface_map" set to the texture at the path.
std::shared_ptr<engine::ShaderMaterial> planet_material(const std::string& texture_path = "assets/saturn.jpg");
// A shell on its own 64 x 32 sphere, scaled 1.045 around its parent planet.
std::shared_ptr<engine::MeshInstanceNode> planet_atmosphere(glm::vec3 halo_color, float intensity);
// A ring for a planet of the given radius; the caller scales it by radius / 62.
std::shared_ptr<engine::MeshInstanceNode> planet_ring(float planet_radius);
// A supply crate of kind 0 repair, 1 EMP charge, 2 overdrive or 3 shield, carrying `kind`; not
// yet in the scene. Its materials are its own.
std::shared_ptr<engine::Node> pickup(int kind);

}  // namespace FlightArt
