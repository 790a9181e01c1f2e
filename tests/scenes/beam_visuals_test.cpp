// The beam visuals as the laser step places them: sizes, shared looks, and the contact flare's
// light and sparks following its visibility.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "scenes/vfx/electric_arc_ribbon.h"
#include "scenes/vfx/laser_impact.h"
#include "scenes/vfx/player_laser.h"

namespace {

// The placed node's box in world space: x across, z along.
glm::vec3 world_extent(const engine::MeshInstanceNode& node) {
  const engine::Aabb box = node.mesh->bounds();
  glm::vec3 low(1e9f), high(-1e9f);
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 local = box.position + box.size * glm::vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
    const glm::vec3 world = node.to_global(local);
    low = glm::min(low, world);
    high = glm::max(high, world);
  }
  return high - low;
}

// As the laser step lays a beam: at the midpoint, along −z, scaled (width, width, half the length).
void lay_along_z(engine::Node& node, float length, float width) {
  node.position = {0.0f, 0.0f, -length / 2.0f};
  node.scale = {width, width, length / 2.0f};
}

TEST(BeamVisuals, ALaserOf48MetresAtWidthPoint38IsPoint76WideWithACoreOfAThird) {
  engine::Scene scene;
  auto laser = std::make_shared<PlayerLaser>();
  scene.root().add_child(laser);
  lay_along_z(*laser, 48.0f, 0.38f);
  const glm::vec3 extent = world_extent(*laser);
  EXPECT_NEAR(extent.z, 48.0f, 1e-4f);
  EXPECT_NEAR(extent.x, 0.76f, 1e-5f);
  const engine::MeshInstanceNode& core = *laser->core_beam.get();
  EXPECT_EQ(core.name, "CoreBeam");
  EXPECT_NEAR(world_extent(core).x, 0.32f * 0.76f, 1e-5f);
  EXPECT_NEAR(world_extent(core).z, 48.0f, 1e-4f);
  EXPECT_FALSE(laser->visible);  // start-up makes it hidden
}

TEST(BeamVisuals, AnArcSegmentAtWidthPoint12IsPoint1728WideAndAllSegmentsShareTheirLook) {
  ElectricArcRibbon first, second;
  lay_along_z(first, 2.0f, 0.12f);
  EXPECT_NEAR(world_extent(first).x, 0.1728f, 1e-5f);
  EXPECT_EQ(first.mesh, second.mesh);
  EXPECT_EQ(first.material_override, second.material_override);
  // Four sections along each of the two strips, two triangles each.
  EXPECT_EQ(first.mesh->surface(0).element_count(), 2u * 4u * 6u);
}

TEST(BeamVisuals, TheFlaresLightAndSparksFollowItsVisibility) {
  engine::Scene scene;
  auto flare = std::make_shared<LaserImpact>(false, false);
  scene.root().add_child(flare);
  engine::ParticleEmitterNode& sparks = *flare->impact_sparks.get();
  EXPECT_EQ(sparks.settings.amount, 9);
  EXPECT_FALSE(sparks.settings.local_coords);  // emitted sparks stay where they were when the flare jumps

  flare->visible = true;
  scene.advance(0.05);
  EXPECT_TRUE(sparks.emitting());
  EXPECT_TRUE(flare->impact_light->visible);
  EXPECT_GT(sparks.live_count(), 0u);

  flare->visible = false;
  scene.advance(0.01);
  EXPECT_FALSE(sparks.emitting());
  EXPECT_FALSE(flare->impact_light->visible);
  EXPECT_FALSE(flare->is_visible_in_tree());
}

TEST(BeamVisuals, TouchDevicesGetFewerSparksAndAHeadlessDisplayNone) {
  EXPECT_EQ(LaserImpact(true, false).impact_sparks->settings.amount, 5);
  const LaserImpact headless(false, true);
  EXPECT_FALSE(headless.impact_sparks.alive());
  EXPECT_TRUE(headless.impact_light.alive());
}

}  // namespace
