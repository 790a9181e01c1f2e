/*
 * Checks mesh geometry and materials through their public results: bounds, surfaces, normals,
 * colours, revisions and draw state. The primitive tests run tables of shapes through one loop, so
 * a new shape needs just a new row. The builder and mesh tests follow vertices from a MeshBuilder
 * into a Mesh, where committing or clearing surfaces changes the box. The material test covers
 * copying and how a shader's render_mode line turns into draw state.
 */
#include "engine/mesh/mesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/mesh/primitives.h"

namespace {

using engine::Aabb;
using engine::Mesh;

// Compares a box by its low corner and its extent, not by two corners. The tolerance of 1e-4
// absorbs rounding from sines and matrix products, and the axis in the message tells which of the
// six comparisons failed.
void expect_box(const Aabb& box, glm::vec3 low, glm::vec3 size) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(box.position[axis], low[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(box.size[axis], size[axis], 1e-4f) << "axis " << axis;
  }
}

struct PrimitiveCase {
  std::string name;
  // The mesh is made by a call inside the loop, so a failure while making it is reported under the
  // case's name.
  std::function<std::shared_ptr<Mesh>()> make;
  glm::vec3 low, size;
};

// Bounds are those of the vertices, so the spheres here have a vertex row on the equator.
TEST(Primitives, BoundsMatchTheirParameters) {
  // With four segments the disc and the cone have vertices right on the axes, so their boxes reach
  // the full radius. The torus between radii 1 and 2 has a tube of radius 0.5, hence a height of 1
  // and a width of 4.
  const PrimitiveCase cases[] = {
      {"quad",
       [] {
         return engine::make_quad({.size = {2, 3}});
       },
       {-1, -1.5f, 0},
       {2, 3, 0}},
      {"disc", [] { return engine::make_disc({.radius = 2, .segments = 4}); }, {-2, -2, 0}, {4, 4, 0}},
      {"plane",
       [] {
         // The plane lies flat, so the second number of its size runs along z: {4, 6} reaches from
         // -2 to 2 in x and from -3 to 3 in z.
         return engine::make_plane({.size = {4, 6}});
       },
       {-2, 0, -3},
       {4, 0, 6}},
      {"box",
       [] {
         return engine::make_box({.size = {1, 2, 3}});
       },
       {-0.5f, -1, -1.5f},
       {1, 2, 3}},
      {"cone",
       [] { return engine::make_cylinder({.top_radius = 0, .bottom_radius = 1, .height = 4, .radial_segments = 4}); },
       {-1, -2, -1},
       {2, 4, 2}},
      {"sphere",
       [] { return engine::make_sphere({.radius = 1, .height = 2, .radial_segments = 20, .rings = 11}); },
       {-1, -1, -1},
       {2, 2, 2}},
      {"ellipsoid",
       [] { return engine::make_sphere({.radius = 2, .height = 1, .radial_segments = 8, .rings = 3}); },
       {-2, -0.5f, -2},
       {4, 1, 4}},
      {"prism",
       [] {
         return engine::make_prism({.size = {1, 2, 3}});
       },
       {-0.5f, -1, -1.5f},
       {1, 2, 3}},
      {"torus", [] { return engine::make_torus({.inner_radius = 1, .outer_radius = 2}); }, {-2, -0.5f, -2}, {4, 1, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mesh = c.make();
    ASSERT_EQ(mesh->surface_count(), 1u);
    expect_box(mesh->bounds(), c.low, c.size);
  }
}

// Every primitive winds its triangles counter-clockwise seen from outside, so back-face culling
// keeps the outside; a flipped face shows up as a triangle whose winding disagrees with its normals.
TEST(Primitives, TrianglesFaceTheirNormals) {
  const std::pair<std::string, std::shared_ptr<Mesh>> meshes[] = {
      {"quad", engine::make_quad()},     {"disc", engine::make_disc()},   {"plane", engine::make_plane()},
      {"box", engine::make_box()},       {"cylinder", engine::make_cylinder({.radial_segments = 12})},
      {"sphere", engine::make_sphere()}, {"prism", engine::make_prism({.size = {1, 2, 3}})},
      {"torus", engine::make_torus()},
  };
  for (const auto& [name, mesh] : meshes) {
    SCOPED_TRACE(name);
    const auto& s = mesh->surface(0);
    ASSERT_EQ(s.normals.size(), s.positions.size());
    ASSERT_EQ(s.uvs.size(), s.positions.size());
    // Counted instead of checked one by one, so a badly wound shape gives a single failure with
    // the number of wrong triangles.
    int disagreeing = 0;
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
      const auto a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
      // The cross product points to the side from which a, b, c run counter-clockwise, and its
      // length is twice the triangle's area.
      const glm::vec3 face = glm::cross(s.positions[b] - s.positions[a], s.positions[c] - s.positions[a]);
      if (glm::length(face) < 1e-7f) continue;  // degenerate pole triangles
      // The three normals are summed so that smooth shapes are judged by their average direction.
      // A normal at right angles to the face gives 0 and counts as wrong too.
      if (glm::dot(face, s.normals[a] + s.normals[b] + s.normals[c]) <= 0.0f) ++disagreeing;
    }
    EXPECT_EQ(disagreeing, 0);
  }
}

TEST(MeshBuilder, GeneratesFlatNormalsAndKeepsAttributeListsAligned) {
  engine::MeshBuilder builder;
  builder.add_triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});                           // faces +z
  // Here cross((0, 0, -1), (0, 1, 0)) = (1, 0, 0), the normal expected for vertices 3 to 5.
  builder.set_color({1, 0, 0, 1}).add_triangle({0, 0, 0}, {0, 0, -1}, {0, 1, 0});  // faces +x
  builder.generate_normals();
  const auto mesh = builder.build();
  const auto& s = mesh->surface(0);
  ASSERT_EQ(s.positions.size(), 6u);
  EXPECT_EQ(s.normals[0], glm::vec3(0, 0, 1));
  EXPECT_EQ(s.normals[5], glm::vec3(1, 0, 0));
  // Colour given from the fourth vertex on: earlier vertices are white, not missing.
  ASSERT_EQ(s.colors.size(), 6u);
  EXPECT_EQ(s.colors[0], glm::vec4(1.0f));
  EXPECT_EQ(s.colors[3], glm::vec4(1, 0, 0, 1));
  // The second triangle reaches back to z = -1 and both stay within 0 to 1 in x and y, so the box
  // starts at (0, 0, -1) and measures 1 each way.
  expect_box(mesh->bounds(), {0, 0, -1}, {1, 1, 1});
}

TEST(Mesh, SurfacesLinesAndRebuildsMoveTheBoundsAndRevision) {
  Mesh mesh;
  engine::MeshBuilder lines(engine::Primitive::Lines);
  lines.add_line({-1, 0, 0}, {1, 0, 0}).commit(mesh);
  engine::MeshBuilder tris;
  tris.add_triangle({0, 0, 5}, {0, 1, 5}, {1, 0, 5}).generate_normals().commit(mesh);
  EXPECT_EQ(mesh.surface_count(), 2u);
  EXPECT_EQ(mesh.surface(0).primitive, engine::Primitive::Lines);
  // The box spans both surfaces: x from the line's -1 to 1, z from the line's 0 to the triangle's
  // 5.
  expect_box(mesh.bounds(), {-1, 0, 0}, {2, 1, 5});

  // A ribbon is cleared and rebuilt every step; the box follows and the revision moves on.
  const auto before = mesh.revision();
  mesh.clear_surfaces();
  expect_box(mesh.bounds(), {0, 0, 0}, {0, 0, 0});
  // The same builder is used again after its commit. The flat box expected below holds only if the
  // earlier triangle at z = 5 is no longer in it.
  tris.add_triangle({3, 3, 3}, {4, 3, 3}, {3, 4, 3}).commit(mesh);
  EXPECT_GT(mesh.revision(), before);
  expect_box(mesh.bounds(), {3, 3, 3}, {1, 1, 0});
}

TEST(Aabb, MergeIgnoresEmptyBoxesAndTransformEnclosesTheTurnedBox) {
  const Aabb unit{{0, 0, 0}, {1, 1, 1}};
  expect_box(Aabb{}.merged(unit), {0, 0, 0}, {1, 1, 1});
  expect_box(unit.merged(Aabb{}), {0, 0, 0}, {1, 1, 1});
  // In x the boxes cover 0 to 1 and 2 to 3, and the merged box also takes in the gap between them,
  // giving 3.
  expect_box(unit.merged({{2, -1, 0}, {1, 1, 1}}), {0, -1, 0}, {3, 2, 1});
  glm::mat4 quarter_turn(1.0f);  // 90 degrees about y: x -> -z, z -> x
  // glm matrices are indexed by column, so each assignment gives the image of one axis.
  quarter_turn[0] = {0, 0, -1, 0};
  quarter_turn[2] = {1, 0, 0, 0};
  // x from 0 to 2 becomes z from -2 to 0, and z from 0 to 1 becomes x from 0 to 1. The low corner
  // therefore has to be found anew, not just turned.
  expect_box(Aabb{{0, 0, 0}, {2, 1, 1}}.transformed(quarter_turn), {0, 0, -2}, {1, 1, 2});
}

TEST(Materials, CopiesAreIndependentAndKindsAreToldApart) {
  engine::StandardMaterial original;
  original.name = "hull";
  original.albedo_color = {1, 0, 0, 1};
  const auto copy = original.copy();
  copy->albedo_color = {0, 1, 0, 1};
  EXPECT_EQ(original.albedo_color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(copy->name, "hull");
  // A copy takes over the name but gets an id of its own, so an id tells two materials apart even
  // when their contents match.
  EXPECT_NE(copy->id(), original.id());
  EXPECT_FALSE(original.is_custom());

  const auto shader = engine::Shader::from_source(
      "trail", "render_mode unshaded, blend_add,cull_disabled, billboard_particles;\nuniform float t;\n");
  engine::ShaderMaterial custom(shader);
  EXPECT_TRUE(custom.is_custom());
  // The modes are listed with uneven spacing around the commas on purpose of the check: each must
  // be recognised with or without a blank before it.
  const auto state = custom.draw_state();
  EXPECT_TRUE(state.unshaded);
  EXPECT_TRUE(state.blended);
  EXPECT_EQ(state.blend, engine::BlendMode::Add);
  EXPECT_EQ(state.cull, engine::CullMode::Disabled);
  EXPECT_FALSE(state.depth_write);
  EXPECT_EQ(state.billboard, engine::BillboardMode::Particles);
  EXPECT_EQ(shader->body().find("render_mode"), std::string::npos);
  EXPECT_EQ(shader->body().rfind("\nuniform float t;", 0), 0u) << "line numbers must be kept";
  custom.set_param("t", 2.0f);
  EXPECT_EQ(std::get<float>(*custom.param("t")), 2.0f);
  // An unset parameter comes back as an empty optional, so a caller must test it before reading
  // the value.
  EXPECT_FALSE(custom.param("missing").has_value());
}

}  // namespace
