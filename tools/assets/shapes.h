// tools/assets: recurring machine parts (nacelles, nozzles, fins, missiles, cores, washers) built
// on the mesh builder, shared by the fighters, hostiles and bosses.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "tools/assets/mesh_builder.h"

namespace assetgen {

// An engine pod along +z from z0 to z1, centred at (x, y), octagonal, with a dark intake face.
void nacelle(MeshBuilder& mb, int body, int intake, glm::vec3 front, float length, float radius);
// A bell nozzle from z0 to its exit at z1 with a glowing throat, centred at (x, y).
void nozzle(MeshBuilder& mb, int metal, int glow, glm::vec3 throat, float exit_z, float radius);
// A flat fin standing on base (its outline is (height, z) pairs), leaning outward by cant radians.
void fin(MeshBuilder& mb, int material, glm::vec3 base, const std::vector<glm::vec2>& outline, float thickness,
         float cant);
// A missile along −z with its tail at tail_z: body, pointed nose in nose_material, four tail fins.
void missile(MeshBuilder& mb, int body, int nose, int fins, glm::vec3 tail, float length, float radius);
// A flat washer about the z axis (inner and outer radius, thickness along z), placed by place.
void washer(MeshBuilder& mb, int material, float inner, float outer, float thickness, int segments,
            const glm::mat4& place);
// An ogive nose cone from its tip forward (−z) back to base_z, radius at the base.
void nose_cone(MeshBuilder& mb, int material, glm::vec3 tip, float base_z, float radius, int segments = 12);

// A square bar of the given width from one point to another.
void strut(MeshBuilder& mb, int material, glm::vec3 from, glm::vec3 to, float width, const glm::mat4& place);

// A mirrored pair on one mesh: build describes the +x shape into a scratch mesh.
template <typename Build>
void both_sides(MeshBuilder& mb, Build build) {
  MeshBuilder right;
  build(right);
  mb.append(right);
  mb.append(right, glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f}));
}

}  // namespace assetgen
