// The supply crate's model: a casing with a flat face to the camera, two rails and the kind's icon
// in its accent colour.
#include <gtest/gtest.h>

#include <vector>

#include "engine/mesh/material.h"
#include "engine/scene/visual_nodes.h"
#include "world/colour.h"
#include "world/flight_art.h"

namespace {

// The part must be a mesh node with a material override. The cast is to a reference, so a material
// of another type throws instead of giving null.
const engine::StandardMaterial& material_of(const engine::Node& part) {
  return dynamic_cast<const engine::StandardMaterial&>(*part.as<engine::MeshInstanceNode>()->material_override);
}

// Looks at direct children and keeps their order, which the tests index by. The pointers are
// borrowed from the crate and last no longer than it does.
std::vector<const engine::Node*> parts_named(const engine::Node& crate, const std::string& name) {
  std::vector<const engine::Node*> parts;
  for (const auto& child : crate.children())
    if (child->name == name) parts.push_back(child.get());
  return parts;
}

TEST(SupplyCrateArt, EachKindShowsItsIconInItsAccent) {
  struct Case {
    int kind;
    const char* accent;
    std::vector<glm::vec2> stroke_centres;
    float tilt;
  };
  // Stroke centres are listed in the order the icon's parts are added. Kind 0 has two strokes on
  // the same centre, so the count check is what proves both exist.
  const Case cases[] = {
      {0, "65ddb0", {{0.0f, 0.0f}, {0.0f, 0.0f}}, 0.0f},
      {1, "dfbd76", {{-0.2f, 0.0f}, {0.0f, 0.08f}, {0.2f, 0.0f}}, 0.0f},
      {2, "86b9f5", {{-0.1f, 0.16f}, {0.1f, -0.16f}}, -0.65f},
      {3, "ffe56b", {{-0.24f, -0.05f}, {0.0f, -0.18f}, {0.24f, -0.05f}}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto crate = FlightArt::pickup(c.kind);
    // The fallback of -1 matches no kind, so a crate without the metadata fails here.
    EXPECT_EQ(crate->meta<int64_t>("kind", -1), c.kind);

    const auto icons = parts_named(*crate, "Icon");
    // Must hold before the loop, which uses the icon index on the stroke centres.
    ASSERT_EQ(icons.size(), c.stroke_centres.size());
    for (size_t i = 0; i < icons.size(); ++i) {
      // The icon sits at z 0.4, slightly nearer the camera than the rails at 0.36.
      EXPECT_EQ(icons[i]->position, glm::vec3(c.stroke_centres[i], 0.4f));
      EXPECT_FLOAT_EQ(icons[i]->rotation.z, c.tilt);
      const engine::StandardMaterial& trim = material_of(*icons[i]);
      EXPECT_EQ(trim.albedo_color, hex_rgba(c.accent));
      EXPECT_TRUE(trim.emission_enabled);
      EXPECT_EQ(trim.emission, hex_rgb(c.accent));
      EXPECT_FLOAT_EQ(trim.emission_energy, 2.6f);
    }
    const auto rails = parts_named(*crate, "Rail");
    ASSERT_EQ(rails.size(), 2u);
    EXPECT_EQ(rails[0]->position, glm::vec3(-0.58f, 0.0f, 0.36f));
    EXPECT_EQ(rails[1]->position, glm::vec3(0.58f, 0.0f, 0.36f));
    // Compares addresses: rails and icon share one material object, so changing the trim of one
    // changes the other.
    EXPECT_EQ(&material_of(*rails[0]), &material_of(*icons[0]));
  }
}

TEST(SupplyCrateArt, TheCasingShowsAFlatHexagonToTheCameraInItsOwnShell) {
  const auto crate = FlightArt::pickup(0);
  const auto casing = parts_named(*crate, "Casing");
  ASSERT_EQ(casing.size(), 1u);
  const auto& mesh = *casing[0]->as<engine::MeshInstanceNode>()->mesh;
  // Turned about x, the casing's 0.65 height runs along z: the hexagonal faces look to ±z.
  const engine::Aabb box = mesh.bounds().transformed(casing[0]->local_transform());
  EXPECT_NEAR(box.size.z, 0.65f, 1e-4f);
  // A corner radius of 0.78 gives 1.56; measured flat to flat the same hexagon would be about
  // 1.35.
  EXPECT_NEAR(box.size.y, 1.56f, 1e-4f);  // corner to corner across the hexagon
  const engine::StandardMaterial& shell = material_of(*casing[0]);
  EXPECT_EQ(shell.albedo_color, hex_rgba("344047"));
  EXPECT_FLOAT_EQ(shell.metallic, 0.55f);
  EXPECT_FLOAT_EQ(shell.roughness, 0.4f);

  // Every crate has materials of its own.
  const auto other = FlightArt::pickup(0);
  // Both crates are still alive here, so differing addresses really mean separate materials.
  EXPECT_NE(&material_of(*parts_named(*other, "Casing")[0]), &shell);
}

}  // namespace
