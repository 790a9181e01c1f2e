// Procedural meshes of the scene's own effects, each built once and shared:
//   ring_mesh        a planet ring in its x-z plane, sized for a planet of radius 62
//   plume_cone       an engine plume's open tube along +z that narrows and swells
//   muzzle_star_mesh three crossed quads of the muzzle flash
#pragma once

#include <memory>

#include "engine/mesh/mesh.h"

constexpr float RING_MESH_PLANET_RADIUS = 62.0f;

std::shared_ptr<engine::Mesh> ring_mesh();

struct PlumeConeShape {
  float start_radius = 0.115f;
  float end_radius = 0.014f;
  float length = 0.62f;
  int segments = 16;
  int rings = 6;
};
std::shared_ptr<engine::Mesh> plume_cone(const PlumeConeShape& shape);
// The plume's radius at fraction f of its length: narrows with f^0.72, swells up to 14 %.
float plume_radius(const PlumeConeShape& shape, float f);

std::shared_ptr<engine::Mesh> muzzle_star_mesh();
