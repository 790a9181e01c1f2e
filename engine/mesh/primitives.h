// engine/mesh: procedural primitives, each one indexed triangle surface with smooth normals and UVs.
// Parameters and their defaults follow the usual engine conventions, so (radius 1, height 2) is a
// unit sphere and a quad faces +z.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/mesh/mesh.h"

namespace engine {

struct QuadShape {
  glm::vec2 size{1.0f, 1.0f};  // in the x-y plane, facing +z
};
struct DiscShape {
  float radius = 0.5f;  // in the x-y plane, facing +z
  int segments = 32;
};
struct PlaneShape {
  glm::vec2 size{2.0f, 2.0f};  // in the x-z plane, facing +y
};
struct BoxShape {
  glm::vec3 size{1.0f, 1.0f, 1.0f};
};
struct CylinderShape {
  float top_radius = 0.5f;
  float bottom_radius = 0.5f;
  float height = 2.0f;  // along y, centred on the origin
  int radial_segments = 64;
  int rings = 4;
  bool caps = true;
};
struct SphereShape {
  float radius = 0.5f;
  float height = 1.0f;  // along y; a height other than 2 radius makes an ellipsoid
  int radial_segments = 64;
  int rings = 32;
};
struct PrismShape {
  glm::vec3 size{1.0f, 1.0f, 1.0f};  // a triangle in x-y with its apex up at x 0, extruded along z
};
struct TorusShape {
  float inner_radius = 0.5f;  // around the y axis, in the x-z plane
  float outer_radius = 1.0f;
  int rings = 64;
  int ring_segments = 32;
};

std::shared_ptr<Mesh> make_quad(const QuadShape& shape = {});
std::shared_ptr<Mesh> make_disc(const DiscShape& shape = {});
std::shared_ptr<Mesh> make_plane(const PlaneShape& shape = {});
std::shared_ptr<Mesh> make_box(const BoxShape& shape = {});
std::shared_ptr<Mesh> make_cylinder(const CylinderShape& shape = {});
std::shared_ptr<Mesh> make_sphere(const SphereShape& shape = {});
std::shared_ptr<Mesh> make_prism(const PrismShape& shape = {});
std::shared_ptr<Mesh> make_torus(const TorusShape& shape = {});

}  // namespace engine
