/*
 * Generates effect geometry as plain triangles: each quad is written out as two triangles, six
 * vertices, through add_vertex. Nothing is cached here, so every call builds a new mesh and a
 * caller that wants to share one has to keep it.
 */
#include "world/effect_meshes.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace {
constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
constexpr int RING_SEGMENTS = 128;
constexpr float RING_INNER = 76.0f;
constexpr float RING_OUTER = 112.0f;

void add_vertex(engine::MeshBuilder& builder, glm::vec3 position, glm::vec2 uv, glm::vec3 normal) {
  builder.set_uv(uv).set_normal(normal).add_vertex(position);
}
}  // namespace

std::shared_ptr<engine::Mesh> ring_mesh() {
  engine::MeshBuilder builder;
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const auto corner = [](float angle, float radius) {
    return glm::vec3(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
  };
  // u runs from 0 at the inner edge to 1 at the outer and v stays at 0.5, so a texture read with
  // these coordinates is a radial profile, the same at every angle.
  const glm::vec2 inner_uv(0.0f, 0.5f), outer_uv(1.0f, 0.5f);
  for (int i = 0; i < RING_SEGMENTS; ++i) {
    const float a = TAU * i / RING_SEGMENTS;
    const float b = TAU * (i + 1) / RING_SEGMENTS;
    add_vertex(builder, corner(a, RING_INNER), inner_uv, up);
    add_vertex(builder, corner(b, RING_INNER), inner_uv, up);
    add_vertex(builder, corner(b, RING_OUTER), outer_uv, up);
    add_vertex(builder, corner(a, RING_INNER), inner_uv, up);
    add_vertex(builder, corner(b, RING_OUTER), outer_uv, up);
    add_vertex(builder, corner(a, RING_OUTER), outer_uv, up);
  }
  return builder.build();
}

// The sine is 0 at both ends, so the tube starts at start_radius and closes to end_radius, give or
// take rounding. With the default shape, f = 0.5 gives (0.115 - 0.101 * 0.607) * 1.14, about
// 0.061. f must not be negative, as the fractional power would be NaN.
float plume_radius(const PlumeConeShape& shape, float f) {
  return (shape.start_radius + (shape.end_radius - shape.start_radius) * std::pow(f, 0.72f)) *
         (1.0f + 0.14f * std::sin(std::numbers::pi_v<float> * f));
}

std::shared_ptr<engine::Mesh> plume_cone(const PlumeConeShape& shape) {
  engine::MeshBuilder builder;
  const auto vertex = [&](int ring, int segment) {
    const float f = float(ring) / shape.rings;
    // The last column, segment == segments, lies on the first one again but has u = 1 instead of
    // 0, so the texture does not run backwards across the seam.
    const float angle = TAU * segment / shape.segments;
    const float radius = plume_radius(shape, f);
    const glm::vec3 position(radius * std::cos(angle), radius * std::sin(angle), f * shape.length);
    // The lean toward +z is a fixed 0.18 and does not follow the slope of the profile.
    const glm::vec3 normal = glm::normalize(glm::vec3(std::cos(angle), std::sin(angle), 0.18f));
    add_vertex(builder, position, glm::vec2(float(segment) / shape.segments, f), normal);
  };
  for (int ring = 0; ring < shape.rings; ++ring) {
    for (int segment = 0; segment < shape.segments; ++segment) {
      vertex(ring, segment);
      vertex(ring, segment + 1);
      vertex(ring + 1, segment + 1);
      vertex(ring, segment);
      vertex(ring + 1, segment + 1);
      vertex(ring + 1, segment);
    }
  }
  return builder.build();
}

std::shared_ptr<engine::Mesh> muzzle_star_mesh() {
  engine::MeshBuilder builder;
  const glm::vec2 uv[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
  // Corners go round the quad in order; the first three give the normal, so reversing them turns
  // it to the other side.
  const auto quad = [&](const glm::vec3(&corners)[4]) {
    const glm::vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    for (int index : {0, 1, 2, 0, 2, 3}) add_vertex(builder, corners[index], uv[index], normal);
  };
  // One square faces along z at the origin; the other two, one flat and one upright, cross on the
  // z axis and reach from 0.05 back to -0.95.
  quad({{-0.36f, -0.36f, 0.0f}, {0.36f, -0.36f, 0.0f}, {0.36f, 0.36f, 0.0f}, {-0.36f, 0.36f, 0.0f}});
  quad({{-0.24f, 0.0f, 0.05f}, {0.24f, 0.0f, 0.05f}, {0.24f, 0.0f, -0.95f}, {-0.24f, 0.0f, -0.95f}});
  quad({{0.0f, -0.24f, 0.05f}, {0.0f, 0.24f, 0.05f}, {0.0f, 0.24f, -0.95f}, {0.0f, -0.24f, -0.95f}});
  return builder.build();
}
