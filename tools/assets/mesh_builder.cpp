/*
 * Builds triangle meshes grouped by material. Boxes, lathes, ellipsoids and plates all reduce to a
 * list of rings that loft skins; flat faces and caps go through triangle, while smooth lofts write
 * shared vertices directly. Points are made in local space and moved by place, and a mirroring
 * place has its winding reversed so that faces still point outwards. Rings in one loft must have
 * equal point counts and run counter-clockwise as seen from the end the loft advances towards.
 */
#include "tools/assets/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;

// A negative determinant means the matrix turns counter-clockwise triangles clockwise.
bool mirrors(const glm::mat4& place) { return glm::determinant(glm::mat3(place)) < 0.0f; }

glm::vec3 apply(const glm::mat4& place, glm::vec3 p) { return glm::vec3(place * glm::vec4(p, 1.0f)); }

// The cross product's length is twice the area. Slivers are dropped because normalizing a
// near-zero normal gives meaningless values.
bool degenerate(glm::vec3 a, glm::vec3 b, glm::vec3 c) { return glm::length(glm::cross(b - a, c - a)) < 1e-9f; }

// Texture coordinates for flat faces: projected on the plane the face looks along most.
glm::vec2 box_uv(glm::vec3 p, glm::vec3 n) {
  // The factor 0.25 repeats the texture every 4 units. On a tie x wins over y, and y over z.
  glm::vec3 a = glm::abs(n);
  if (a.x >= a.y && a.x >= a.z) return {p.z * 0.25f, p.y * 0.25f};
  if (a.y >= a.z) return {p.x * 0.25f, p.z * 0.25f};
  return {p.x * 0.25f, p.y * 0.25f};
}

glm::vec3 centroid(const Ring& ring) {
  glm::vec3 sum(0.0f);
  for (glm::vec3 p : ring) sum += p;
  return sum / float(std::max<size_t>(1, ring.size()));
}

}  // namespace

// Keeps one surface per material. The reference is good only until another material is first used,
// since that may move the vector.
Surface& MeshBuilder::surface(int material) {
  for (Surface& s : surfaces_) {
    if (s.material == material) return s;
  }
  surfaces_.push_back(Surface{.material = material, .vertices = {}, .indices = {}});
  return surfaces_.back();
}

void MeshBuilder::triangle(int material, glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::mat4& place) {
  // Swapping two corners undoes the reversal a mirror causes, so the normal computed below faces
  // outwards.
  if (mirrors(place)) std::swap(b, c);
  a = apply(place, a);
  b = apply(place, b);
  c = apply(place, c);
  if (degenerate(a, b, c)) return;
  glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  Surface& s = surface(material);
  for (glm::vec3 p : {a, b, c}) {
    // Each triangle gets its own three vertices, so neighbours share no normals and edges stay
    // hard.
    s.indices.push_back(uint32_t(s.vertices.size()));
    s.vertices.push_back(Vertex{.position = p, .normal = n, .uv = box_uv(p, n)});
  }
}

// Corners go round the outline in order. If two neighbours coincide, the triangle that collapses
// is dropped and the other kept.
void MeshBuilder::quad(int material, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const glm::mat4& place) {
  triangle(material, a, b, c, place);
  triangle(material, a, c, d, place);
}

void MeshBuilder::triangles(int material, const std::vector<glm::vec3>& corners, const glm::mat4& place) {
  for (size_t i = 0; i + 2 < corners.size(); i += 3)
    triangle(material, corners[i], corners[i + 1], corners[i + 2], place);
}

// other must be a different builder, as its surfaces are read while this one's grow.
void MeshBuilder::append(const MeshBuilder& other, const glm::mat4& place) {
  const bool flip = mirrors(place);
  // The inverse transpose keeps normals perpendicular under uneven scaling; place must be
  // invertible.
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(place)));
  for (const Surface& from : other.surfaces_) {
    Surface& to = surface(from.material);
    const uint32_t base = uint32_t(to.vertices.size());
    for (const Vertex& v : from.vertices) {
      to.vertices.push_back(
          Vertex{.position = apply(place, v.position), .normal = glm::normalize(normal_matrix * v.normal), .uv = v.uv});
    }
    for (size_t i = 0; i + 2 < from.indices.size(); i += 3) {
      uint32_t a = base + from.indices[i], b = base + from.indices[i + 1], c = base + from.indices[i + 2];
      // Under a mirror the triangle 0, 1, 2 is stored as 0, 2, 1.
      to.indices.insert(to.indices.end(), {a, flip ? c : b, flip ? b : c});
    }
  }
}

void MeshBuilder::loft(int material, const std::vector<Ring>& rings, const LoftOptions& options,
                       const glm::mat4& place) {
  if (rings.size() < 2 || rings[0].size() < 2) return;
  // Only the first ring is measured, and the others are indexed by its count.
  const size_t n = rings[0].size();
  if (options.cap_start) {
    glm::vec3 c = centroid(rings.front());
    // The start cap is wound opposite to the end cap because it faces backwards. Both are fans
    // from the centroid, which suits outlines that are fully visible from there.
    for (size_t j = 0; j < n; ++j) triangle(material, c, rings.front()[(j + 1) % n], rings.front()[j], place);
  }
  if (options.cap_end) {
    glm::vec3 c = centroid(rings.back());
    for (size_t j = 0; j < n; ++j) triangle(material, c, rings.back()[j], rings.back()[(j + 1) % n], place);
  }
  if (!options.smooth) {
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
      for (size_t j = 0; j < n; ++j) {
        size_t k = (j + 1) % n;
        quad(material, rings[i][j], rings[i][k], rings[i + 1][k], rings[i + 1][j], place);
      }
    }
    return;
  }
  // Smooth: one vertex per ring point, normals summed from the faces around it (area weighted),
  // the seam column duplicated only for its texture coordinate.
  const bool flip = mirrors(place);
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(place)));
  // Normals are summed in local space, before place is applied, so mirroring affects the index
  // order below but not these sums.
  std::vector<glm::vec3> normals(rings.size() * n, glm::vec3(0.0f));
  auto at = [&](size_t i, size_t j) { return rings[i][j % n]; };
  for (size_t i = 0; i + 1 < rings.size(); ++i) {
    for (size_t j = 0; j < n; ++j) {
      size_t k = (j + 1) % n;
      glm::vec3 face = glm::cross(at(i, k) - at(i, j), at(i + 1, k) - at(i, j)) +
                       glm::cross(at(i + 1, k) - at(i, j), at(i + 1, j) - at(i, j));
      for (size_t idx : {i * n + j, i * n + k, (i + 1) * n + k, (i + 1) * n + j}) normals[idx] += face;
    }
  }
  Surface& s = surface(material);
  const uint32_t base = uint32_t(s.vertices.size());
  // A ring of 12 points gets 13 columns: the last repeats the first position and normal with u at
  // 1 instead of 0.
  const size_t columns = n + 1;
  for (size_t i = 0; i < rings.size(); ++i) {
    for (size_t j = 0; j < columns; ++j) {
      glm::vec3 normal = normals[i * n + j % n];
      // A point whose faces cancel or have no area gets an upward normal instead of a division by
      // zero.
      normal = glm::length(normal) > 1e-12f ? glm::normalize(normal_matrix * normal) : glm::vec3(0, 1, 0);
      s.vertices.push_back(Vertex{.position = apply(place, at(i, j)),
                                  .normal = normal,
                                  .uv = {float(j) / float(n), float(i) / float(rings.size() - 1)}});
    }
  }
  for (size_t i = 0; i + 1 < rings.size(); ++i) {
    for (size_t j = 0; j < n; ++j) {
      uint32_t a = base + uint32_t(i * columns + j), b = a + 1;
      uint32_t d = base + uint32_t((i + 1) * columns + j), c = d + 1;
      for (auto [p, q, r] : {std::array<uint32_t, 3>{a, b, c}, std::array<uint32_t, 3>{a, c, d}}) {
        // Where a ring has shrunk to a point, one triangle of each quad has no area and is
        // skipped.
        if (degenerate(s.vertices[p].position, s.vertices[q].position, s.vertices[r].position)) continue;
        s.indices.insert(s.indices.end(), {p, flip ? r : q, flip ? q : r});
      }
    }
  }
}

void MeshBuilder::box(int material, glm::vec3 center, glm::vec3 size, float chamfer, const glm::mat4& place) {
  glm::vec3 h = size * 0.5f;
  // Limiting the chamfer to 90% of the smallest half-size keeps the end rings from collapsing.
  float c = std::min({chamfer, h.x * 0.9f, h.y * 0.9f, h.z * 0.9f});
  // hull_ring wants a fraction, not a length. For a size of 1.6 by 0.14 by 2.4 and a chamfer of
  // 0.05, the ratio is 0.05 / 0.07, about 0.714, which cuts 0.05 off the full-size corners.
  float ratio = c / std::max(1e-6f, std::min(h.x, h.y));
  std::vector<Ring> rings;
  if (c > 0.0f) {
    rings.push_back(hull_ring(h.x - c, h.y - c, h.y - c, ratio, center.z - h.z, center.y, center.x));
    rings.push_back(hull_ring(h.x, h.y, h.y, ratio, center.z - h.z + c, center.y, center.x));
    rings.push_back(hull_ring(h.x, h.y, h.y, ratio, center.z + h.z - c, center.y, center.x));
    rings.push_back(hull_ring(h.x - c, h.y - c, h.y - c, ratio, center.z + h.z, center.y, center.x));
  } else {
    rings.push_back(hull_ring(h.x, h.y, h.y, 0.0f, center.z - h.z, center.y, center.x));
    rings.push_back(hull_ring(h.x, h.y, h.y, 0.0f, center.z + h.z, center.y, center.x));
  }
  loft(material, rings, {}, place);
}

void MeshBuilder::lathe(int material, const std::vector<glm::vec2>& profile, int segments, const LoftOptions& options,
                        const glm::mat4& place) {
  std::vector<Ring> rings;
  // Profile pairs are radius and z, and z should rise along the list for faces to point outwards.
  for (glm::vec2 p : profile) rings.push_back(ellipse_ring(segments, p.x, p.x, p.y));
  loft(material, rings, options, place);
}

void MeshBuilder::ellipsoid(int material, glm::vec3 center, glm::vec3 radii, int segments, int rings,
                            const glm::mat4& place) {
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    // t runs from 0 to π, so z rises from -1 to 1 and the radius closes at both ends, which is why
    // no caps are asked for.
    float t = kPi * float(i) / float(rings);
    profile.push_back({std::sin(t), -std::cos(t)});
  }
  // The unit sphere is scaled, then moved to its centre, then placed.
  glm::mat4 fit = place * glm::translate(glm::mat4(1), center) * glm::scale(glm::mat4(1), radii);
  lathe(material, profile, segments, {.smooth = true, .cap_start = false, .cap_end = false}, fit);
}

void MeshBuilder::plate(int material, const std::vector<glm::vec2>& outline, float thickness, float bevel,
                        const glm::mat4& place) {
  std::vector<glm::vec2> shape = outline;
  // The loft wants the outline counter-clockwise seen from +y.
  float area = 0.0f;
  for (size_t i = 0; i < shape.size(); ++i) {
    glm::vec2 a = shape[i], b = shape[(i + 1) % shape.size()];
    area += a.x * b.y - b.x * a.y;
  }
  // The sum is twice the signed area with z as the second axis. Positive means clockwise from
  // above, so either drawing order is accepted.
  if (area > 0.0f) std::reverse(shape.begin(), shape.end());
  auto ring_at = [](const std::vector<glm::vec2>& points, float y) {
    Ring ring;
    for (glm::vec2 p : points) ring.push_back({p.x, y, p.y});
    return ring;
  };
  float h = thickness * 0.5f;
  // Capping the bevel at 80% of the half-thickness keeps the two full-size rings apart.
  float b = std::min(bevel, h * 0.8f);
  std::vector<Ring> rings;
  if (b > 0.0f) {
    // The inset has as many points as the outline, so all four rings match.
    std::vector<glm::vec2> inner = inset_outline(shape, b);
    rings = {ring_at(inner, -h), ring_at(shape, -h + b), ring_at(shape, h - b), ring_at(inner, h)};
  } else {
    rings = {ring_at(shape, -h), ring_at(shape, h)};
  }
  loft(material, rings, {}, place);
}

Ring ellipse_ring(int n, float rx, float ry, float z) {
  Ring ring;
  for (int j = 0; j < n; ++j) {
    // Starts on +x and does not repeat the first point, because loft closes the ring itself.
    float a = 2.0f * kPi * float(j) / float(n);
    ring.push_back({rx * std::cos(a), ry * std::sin(a), z});
  }
  return ring;
}

Ring hull_ring(float w, float top, float bottom, float chamfer, float z, float cy, float cx) {
  // Gives four points without a chamfer and eight with one, so the two kinds cannot share a loft.
  if (chamfer <= 0.0f) {
    return {{cx + w, cy + top, z}, {cx - w, cy + top, z}, {cx - w, cy - bottom, z}, {cx + w, cy - bottom, z}};
  }
  // The chamfer is a fraction of the shorter side: w 1.0, top 0.3, bottom 0.36 and chamfer 0.35
  // cut 0.105 above and 0.126 below.
  float ct = chamfer * std::min(w, top);
  float cb = chamfer * std::min(w, bottom);
  return {{cx + w, cy + top - ct, z},    {cx + w - ct, cy + top, z},    {cx - w + ct, cy + top, z},
          {cx - w, cy + top - ct, z},    {cx - w, cy - bottom + cb, z}, {cx - w + cb, cy - bottom, z},
          {cx + w - cb, cy - bottom, z}, {cx + w, cy - bottom + cb, z}};
}

std::vector<glm::vec2> inset_outline(const std::vector<glm::vec2>& outline, float distance) {
  const size_t n = outline.size();
  float area = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    glm::vec2 a = outline[i], b = outline[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  // The sign of the area picks the inward normal for either winding.
  const float side = area > 0.0f ? 1.0f : -1.0f;
  auto inward = [&](glm::vec2 a, glm::vec2 b) {
    // Neighbouring points must differ, or this edge has no direction.
    glm::vec2 e = glm::normalize(b - a);
    return side * glm::vec2(-e.y, e.x);
  };
  std::vector<glm::vec2> out;
  for (size_t i = 0; i < n; ++i) {
    glm::vec2 prev = outline[(i + n - 1) % n], here = outline[i], next = outline[(i + 1) % n];
    glm::vec2 n1 = inward(prev, here), n2 = inward(here, next);
    // Dividing by 1 + dot moves both edges in by the full distance: a right angle shifts by (d,
    // d), and a straight run by d. The floor of 0.2 limits how far a very sharp corner can shoot.
    float denom = std::max(0.2f, 1.0f + glm::dot(n1, n2));
    out.push_back(here + (n1 + n2) * (distance / denom));
  }
  return out;
}

}  // namespace assetgen
