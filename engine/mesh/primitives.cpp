/*
 * Builds indexed triangle meshes for simple shapes centred on the origin. Each make function fills
 * its own GridWriter: flat faces go through add_face, curved sides are written as rows of vertices
 * that grid joins into quads, and finish hands the one surface to a new Mesh. Vertices are
 * repeated where faces meet at an edge, so that each face keeps its own normals, and where a
 * texture wraps round.
 */
#include "engine/mesh/primitives.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float TAU = 6.28318530717958647692f;

// vertex appends to three lists together, which keeps them equally long, and returns the index
// that triangles refer to. finish moves the surface out, so a writer serves for one mesh.
struct GridWriter {
  Surface surface;

  uint32_t vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    surface.positions.push_back(position);
    surface.normals.push_back(normal);
    surface.uvs.push_back(uv);
    return uint32_t(surface.positions.size() - 1);
  }
  // Quad a-b-c-d counter-clockwise seen from the front.
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    surface.indices.insert(surface.indices.end(), {a, b, c, a, c, d});
  }
  // Joins a grid of (bands + 1) rows of (columns + 1) vertices from `start`, each row running
  // round the axis; a row's next row lies further along the surface.
  void grid(uint32_t start, int bands, int columns) {
    const uint32_t stride = uint32_t(columns + 1);
    for (int band = 0; band < bands; ++band)
      for (int i = 0; i < columns; ++i) {
        // With 4 columns the stride is 5, so band 1, column 2 gives a = start + 7 and the quad 7,
        // 12, 13, 8 counted from start.
        const uint32_t a = start + uint32_t(band) * stride + uint32_t(i);
        quad(a, a + stride, a + stride + 1, a + 1);
      }
  }
  std::shared_ptr<Mesh> finish() {
    auto mesh = std::make_shared<Mesh>();
    mesh->add_surface(std::move(surface));
    return mesh;
  }
};

// A flat face centred on `center`, spanned by `right` and `up` (half sizes), facing right x up.
void add_face(GridWriter& writer, glm::vec3 center, glm::vec3 right, glm::vec3 up) {
  // right and up must be non-zero and not parallel, or there is no direction to normalise. Their
  // order sets the facing: swapping them turns the face round.
  const glm::vec3 normal = glm::normalize(glm::cross(right, up));
  const uint32_t a = writer.vertex(center - right - up, normal, {0.0f, 1.0f});
  const uint32_t b = writer.vertex(center + right - up, normal, {1.0f, 1.0f});
  const uint32_t c = writer.vertex(center + right + up, normal, {1.0f, 0.0f});
  const uint32_t d = writer.vertex(center - right + up, normal, {0.0f, 0.0f});
  writer.quad(a, b, c, d);
}

}  // namespace

std::shared_ptr<Mesh> make_quad(const QuadShape& shape) {
  GridWriter writer;
  add_face(writer, {}, {shape.size.x * 0.5f, 0, 0}, {0, shape.size.y * 0.5f, 0});
  return writer.finish();
}

std::shared_ptr<Mesh> make_disc(const DiscShape& shape) {
  GridWriter writer;
  // Fewer than three segments would enclose no area.
  const int segments = std::max(3, shape.segments);
  const glm::vec3 normal(0.0f, 0.0f, 1.0f);
  const uint32_t center = writer.vertex({}, normal, {0.5f, 0.5f});
  for (int i = 0; i < segments; ++i) {
    const float angle = float(i) / float(segments) * TAU;
    const glm::vec2 out(std::cos(angle), std::sin(angle));
    // The y term is subtracted so that v is 0 at the top of the rim, as in add_face.
    writer.vertex(glm::vec3(out * shape.radius, 0.0f), normal, {0.5f + 0.5f * out.x, 0.5f - 0.5f * out.y});
  }
  // The remainder closes the fan: with 8 segments the last triangle joins rim vertex 7 back to rim
  // vertex 0.
  for (int i = 0; i < segments; ++i)
    writer.surface.indices.insert(writer.surface.indices.end(),
                                  {center, center + 1 + uint32_t(i), center + 1 + uint32_t((i + 1) % segments)});
  return writer.finish();
}

std::shared_ptr<Mesh> make_plane(const PlaneShape& shape) {
  GridWriter writer;
  // +x cross -z is +y, so the plane faces up and size.y runs along z.
  add_face(writer, {}, {shape.size.x * 0.5f, 0, 0}, {0, 0, -shape.size.y * 0.5f});
  return writer.finish();
}

std::shared_ptr<Mesh> make_box(const BoxShape& shape) {
  GridWriter writer;
  const glm::vec3 h = shape.size * 0.5f;
  // In each call right cross up points out of the box; for the second face, -x cross +y gives -z.
  add_face(writer, {0, 0, h.z}, {h.x, 0, 0}, {0, h.y, 0});
  add_face(writer, {0, 0, -h.z}, {-h.x, 0, 0}, {0, h.y, 0});
  add_face(writer, {h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0});
  add_face(writer, {-h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0});
  add_face(writer, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z});
  add_face(writer, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, h.z});
  return writer.finish();
}

std::shared_ptr<Mesh> make_cylinder(const CylinderShape& shape) {
  GridWriter writer;
  const int segments = std::max(3, shape.radial_segments);
  const int rings = std::max(0, shape.rings);
  const float half = shape.height * 0.5f;
  // The side normal leans by the radius change along the height (a cone's slope).
  const float slope = shape.height != 0.0f ? (shape.bottom_radius - shape.top_radius) / shape.height : 0.0f;
  // rings counts the loops between the two rims, so even 0 leaves a top and a bottom row.
  const int rows = rings + 2;
  const uint32_t side_start = uint32_t(writer.surface.positions.size());
  for (int row = 0; row < rows; ++row) {
    const float v = float(row) / float(rows - 1);
    const float y = half - shape.height * v;
    const float radius = shape.top_radius + (shape.bottom_radius - shape.top_radius) * v;
    // One vertex more than there are segments: the last lies where the first does but has u = 1,
    // so the final column does not squeeze the whole texture in backwards.
    for (int i = 0; i <= segments; ++i) {
      const float u = float(i) / float(segments);
      const float angle = u * TAU;
      const glm::vec3 out(std::sin(angle), 0.0f, std::cos(angle));
      // A cone with bottom radius 1, top radius 0 and height 2 has slope 0.5, so its normals tilt
      // upwards; equal radii give level ones.
      writer.vertex({out.x * radius, y, out.z * radius}, glm::normalize(glm::vec3(out.x, slope, out.z)), {u, v});
    }
  }
  // Rows run from the top down and angles from +z towards +x. Reversing either one would turn the
  // side inside out.
  writer.grid(side_start, rows - 1, segments);
  if (shape.caps) {
    for (int cap = 0; cap < 2; ++cap) {
      const float radius = cap == 0 ? shape.top_radius : shape.bottom_radius;
      // A cone's tip has no opening to close.
      if (radius <= 0.0f) continue;
      const float y = cap == 0 ? half : -half;
      const glm::vec3 normal(0.0f, cap == 0 ? 1.0f : -1.0f, 0.0f);
      const uint32_t center = writer.vertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
      for (int i = 0; i <= segments; ++i) {
        const float angle = float(i) / float(segments) * TAU;
        const glm::vec2 dir(std::sin(angle), std::cos(angle));
        writer.vertex({dir.x * radius, y, dir.y * radius}, normal, dir * 0.5f + 0.5f);
      }
      for (int i = 0; i < segments; ++i) {
        const uint32_t a = center + 1 + uint32_t(i), b = a + 1;
        // Seen from above, growing angles run counter-clockwise, so the top takes a before b. The
        // bottom is seen from below and needs them swapped.
        if (cap == 0)
          writer.surface.indices.insert(writer.surface.indices.end(), {center, a, b});
        else
          writer.surface.indices.insert(writer.surface.indices.end(), {center, b, a});
      }
    }
  }
  return writer.finish();
}

std::shared_ptr<Mesh> make_sphere(const SphereShape& shape) {
  GridWriter writer;
  const int segments = std::max(3, shape.radial_segments);
  const int rings = std::max(1, shape.rings);
  const float half = shape.height * 0.5f;
  // Rows 0 and rings + 1 are the poles, each a full row of vertices gathered at one point with
  // differing u; at least one ring lies between them.
  for (int row = 0; row <= rings + 1; ++row) {
    const float v = float(row) / float(rings + 1);
    const float polar = v * TAU * 0.5f;
    const float ring_radius = std::sin(polar) * shape.radius;
    const float y = std::cos(polar) * half;
    for (int i = 0; i <= segments; ++i) {
      const float u = float(i) / float(segments);
      const float angle = u * TAU;
      const glm::vec3 position(std::sin(angle) * ring_radius, y, std::cos(angle) * ring_radius);
      // The ellipsoid's normal: the position scaled by the inverse squared half axes.
      glm::vec3 normal = position / glm::vec3(shape.radius * shape.radius, half * half, shape.radius * shape.radius);
      // A zero radius or height makes the division 0 / 0. Comparing the resulting NaN is false, so
      // those vertices also take the plain up or down normal.
      normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : glm::vec3(0.0f, y >= 0 ? 1.0f : -1.0f, 0.0f);
      writer.vertex(position, normal, {u, v});
    }
  }
  writer.grid(0, rings + 1, segments);
  return writer.finish();
}

std::shared_ptr<Mesh> make_prism(const PrismShape& shape) {
  GridWriter writer;
  const glm::vec3 h = shape.size * 0.5f;
  // The triangular ends, counter-clockwise seen from outside.
  for (const float side : {1.0f, -1.0f}) {
    const glm::vec3 normal(0.0f, 0.0f, side);
    const uint32_t left = writer.vertex({-h.x, -h.y, side * h.z}, normal, {0.0f, 1.0f});
    const uint32_t right = writer.vertex({h.x, -h.y, side * h.z}, normal, {1.0f, 1.0f});
    const uint32_t apex = writer.vertex({0.0f, h.y, side * h.z}, normal, {0.5f, 0.0f});
    // From behind, x runs the other way, so left and right trade places to keep the winding.
    if (side > 0.0f)
      writer.surface.indices.insert(writer.surface.indices.end(), {left, right, apex});
    else
      writer.surface.indices.insert(writer.surface.indices.end(), {right, left, apex});
  }
  add_face(writer, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, h.z});
  // With size 2 on every axis, the centre is (0.5, 0, 0) and up is (-0.5, 1, 0), which spans from
  // the base corner (1, -1) to the apex (0, 1).
  add_face(writer, {h.x * 0.5f, 0, 0}, {0, 0, -h.z}, {-h.x * 0.5f, h.y, 0});
  add_face(writer, {-h.x * 0.5f, 0, 0}, {0, 0, h.z}, {h.x * 0.5f, h.y, 0});
  return writer.finish();
}

std::shared_ptr<Mesh> make_torus(const TorusShape& shape) {
  GridWriter writer;
  const int rings = std::max(3, shape.rings);
  const int sides = std::max(3, shape.ring_segments);
  // Radii are measured from the axis to the tube's edges: outer 1 and inner 0.5 give a tube of
  // 0.25 around a circle of 0.75.
  const float tube = (shape.outer_radius - shape.inner_radius) * 0.5f;
  const float center_radius = (shape.outer_radius + shape.inner_radius) * 0.5f;
  for (int ring = 0; ring <= rings; ++ring) {
    const float u = float(ring) / float(rings);
    const float angle = u * TAU;
    const glm::vec3 out(std::sin(angle), 0.0f, std::cos(angle));
    for (int side = 0; side <= sides; ++side) {
      const float v = float(side) / float(sides);
      const float around = v * TAU;
      // around = 0 points away from the axis and a quarter turn points up. Seen from outside,
      // grid's quads then go along the ring first and up the tube next, which is
      // counter-clockwise.
      const glm::vec3 normal = out * std::cos(around) + glm::vec3(0.0f, std::sin(around), 0.0f);
      writer.vertex(out * center_radius + normal * tube, normal, {u, v});
    }
  }
  writer.grid(0, rings, sides);
  return writer.finish();
}

}  // namespace engine
