// tools/assets: triangle meshes for the stand-in models, built from a few shape families.
// Lofts (rings of points joined in order) make hulls, pods, nozzles and plates; icospheres make
// rocks. Every shape is placed through a transform, and a mirrored transform keeps the winding
// outward, so left and right halves come from one description.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace assetgen {

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

// The triangles of one material inside a mesh: one glTF primitive.
struct Surface {
  int material = 0;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

// One cross-section of a loft; every ring of a loft has the same number of points, listed
// counter-clockwise when seen from the end the loft runs towards.
using Ring = std::vector<glm::vec3>;

struct LoftOptions {
  bool smooth = false;    // shared normals around and along (pods, cores); else flat facets
  bool cap_start = true;  // close the first ring with a fan
  bool cap_end = true;    // close the last ring with a fan
};

class MeshBuilder {
 public:
  // Flat-shaded triangle, counter-clockwise seen from outside, after the transform.
  void triangle(int material, glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::mat4& place = glm::mat4(1));
  void quad(int material, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const glm::mat4& place = glm::mat4(1));
  void loft(int material, const std::vector<Ring>& rings, const LoftOptions& options = {},
            const glm::mat4& place = glm::mat4(1));
  // A box with its edges cut by chamfer (0 for a plain box).
  void box(int material, glm::vec3 center, glm::vec3 size, float chamfer = 0.0f, const glm::mat4& place = glm::mat4(1));
  // An ellipsoid of radii r, smooth.
  void ellipsoid(int material, glm::vec3 center, glm::vec3 radii, int segments = 16, int rings = 10,
                 const glm::mat4& place = glm::mat4(1));
  // Surface of revolution about +z: profile points are (radius, z), from start to end.
  void lathe(int material, const std::vector<glm::vec2>& profile, int segments, const LoftOptions& options = {},
             const glm::mat4& place = glm::mat4(1));
  // A flat plate: a convex outline in the x-z plane, thickness along y, edges bevelled by bevel.
  void plate(int material, const std::vector<glm::vec2>& outline, float thickness, float bevel,
             const glm::mat4& place = glm::mat4(1));
  // Flat triangles from corners taken three at a time (rocks).
  void triangles(int material, const std::vector<glm::vec3>& corners, const glm::mat4& place = glm::mat4(1));

  // Appends every surface of other, carried by place (a mirror keeps the faces outward).
  void append(const MeshBuilder& other, const glm::mat4& place = glm::mat4(1));

  const std::vector<Surface>& surfaces() const { return surfaces_; }
  bool empty() const { return surfaces_.empty(); }

 private:
  Surface& surface(int material);
  std::vector<Surface> surfaces_;
};

// Ring helpers: points at depth z.
// An ellipse of n points about the z axis.
Ring ellipse_ring(int n, float rx, float ry, float z);
// An octagonal hull section: half width w, height above centre top, below bottom, corners cut by
// chamfer (fraction 0 to 1 of the smaller half extent).
Ring hull_ring(float w, float top, float bottom, float chamfer, float z, float cy = 0.0f, float cx = 0.0f);

// A convex outline moved inwards by distance (along each corner's bisector).
std::vector<glm::vec2> inset_outline(const std::vector<glm::vec2>& outline, float distance);

}  // namespace assetgen
