#include "engine/mesh/closed_surface.h"

#include <algorithm>
#include <glm/gtc/type_precision.hpp>
#include <unordered_map>

namespace engine {
namespace {

// Positions a hundred-thousandth of the surface's size apart are one point: a seam or a pole
// built from sines lands a rounding error away from where it closes. Two points that round to
// different cells only make the surface look open, which costs speed, never a wrong picture.
constexpr float WELD_SHARE = 1e-5f;

using PositionKey = glm::i64vec3;

struct PositionHash {
  size_t operator()(const PositionKey& key) const {
    return size_t(key.x * 73856093) ^ size_t(key.y * 19349663) ^ size_t(key.z * 83492791);
  }
};

}  // namespace

bool is_closed_surface(const Surface& surface) {
  if (surface.primitive != Primitive::Triangles) return false;
  const size_t elements = surface.element_count();
  if (elements < 3 || elements % 3 != 0) return false;

  // Corners that share a position are one vertex of the volume, whatever their normals or UVs.
  const Aabb box = Aabb::around_points(surface.positions.data(), surface.positions.size());
  const float cell = std::max(box.longest_side(), 1e-30f) * WELD_SHARE;
  std::unordered_map<PositionKey, uint32_t, PositionHash> welded_ids;
  std::vector<uint32_t> welded(surface.positions.size());
  for (size_t i = 0; i < surface.positions.size(); ++i) {
    const PositionKey key(glm::round((surface.positions[i] - box.position) / cell));
    welded[i] = welded_ids.try_emplace(key, uint32_t(welded_ids.size())).first->second;
  }

  std::vector<uint64_t> edges;  // directed, from << 32 | to
  edges.reserve(elements);
  for (size_t corner = 0; corner < elements; corner += 3) {
    uint32_t ids[3];
    for (int k = 0; k < 3; ++k) {
      const size_t index = surface.indices.empty() ? corner + size_t(k) : surface.indices[corner + size_t(k)];
      if (index >= welded.size()) return false;
      ids[k] = welded[index];
    }
    if (ids[0] == ids[1] || ids[1] == ids[2] || ids[2] == ids[0]) continue;
    for (int k = 0; k < 3; ++k) edges.push_back(uint64_t(ids[k]) << 32 | ids[(k + 1) % 3]);
  }
  if (edges.empty()) return false;
  std::sort(edges.begin(), edges.end());
  for (size_t i = 0; i < edges.size(); ++i) {
    if (i + 1 < edges.size() && edges[i + 1] == edges[i]) return false;  // an edge walked twice one way
    const uint64_t reverse = (edges[i] << 32) | (edges[i] >> 32);
    if (!std::binary_search(edges.begin(), edges.end(), reverse)) return false;
  }
  return true;
}

}  // namespace engine
