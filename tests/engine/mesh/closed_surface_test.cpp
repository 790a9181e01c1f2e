#include "engine/mesh/closed_surface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/mesh/primitives.h"

namespace {

using engine::Surface;

Surface first_surface(const std::shared_ptr<engine::Mesh>& mesh) { return mesh->surface(0); }

// The box with its index list changed by `edit`.
Surface edited_box(const std::function<void(std::vector<uint32_t>&)>& edit) {
  Surface box = first_surface(engine::make_box());
  edit(box.indices);
  return box;
}

struct ClosedCase {
  std::string name;
  Surface surface;
  bool closed;
};

// A depth-only pass culls back faces of what this calls closed: a false "closed" drops shadow
// where some back face was the nearest, so every way a surface can fail to enclose is here.
TEST(ClosedSurface, OnlyConsistentlyWoundSurfacesWithEveryEdgePairedAreClosed) {
  Surface lines = first_surface(engine::make_box());
  lines.primitive = engine::Primitive::Lines;
  Surface unindexed;  // a tetrahedron, corners given in order
  const glm::vec3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0), d(0, 0, 1);
  unindexed.positions = {a, c, b, a, b, d, a, d, c, b, c, d};
  Surface degenerate_added = unindexed;
  degenerate_added.positions.insert(degenerate_added.positions.end(), {a, a, b});

  const ClosedCase cases[] = {
      {"box", first_surface(engine::make_box()), true},
      {"sphere, seam and poles welded", first_surface(engine::make_sphere()), true},
      {"small sphere",
       first_surface(engine::make_sphere({.radius = 0.01f, .height = 0.02f, .radial_segments = 12, .rings = 6})), true},
      {"capped cylinder", first_surface(engine::make_cylinder()), true},
      {"torus", first_surface(engine::make_torus()), true},
      {"tetrahedron without indices", unindexed, true},
      {"a degenerate triangle changes nothing", degenerate_added, true},
      {"open cylinder", first_surface(engine::make_cylinder({.caps = false})), false},
      {"quad", first_surface(engine::make_quad()), false},
      {"disc", first_surface(engine::make_disc()), false},
      {"box missing a triangle", edited_box([](std::vector<uint32_t>& indices) { indices.resize(indices.size() - 3); }),
       false},
      {"box with a triangle wound the other way",
       edited_box([](std::vector<uint32_t>& indices) { std::swap(indices[0], indices[1]); }), false},
      {"box with a triangle twice", edited_box([](std::vector<uint32_t>& indices) {
         indices.insert(indices.end(), indices.begin(), indices.begin() + 3);
       }),
       false},
      {"index past the vertices", edited_box([](std::vector<uint32_t>& indices) { indices[0] = 10000; }), false},
      {"lines", lines, false},
      {"empty", Surface{}, false},
  };
  for (const ClosedCase& test : cases) EXPECT_EQ(engine::is_closed_surface(test.surface), test.closed) << test.name;
}

}  // namespace
