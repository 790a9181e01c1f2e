// The arena telegraphs as the scene shows them: the calibration rails closing onto a beam's path,
// the shockwave ring's and the magnetic cross's settings, and hiding everything with the bound
// second beam.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene.h"
#include "scenes/vfx/boss_arena_vfx.h"
#include "world/colour.h"

namespace {

template <int N>
void expect_near(glm::vec<N, float> got, glm::vec<N, float> want) {
  for (int i = 0; i < N; ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "component " << i;
}
struct ArenaTelegraphs : ::testing::Test {
  // The scene is declared before the arena because the arena's initialiser takes the scene's root;
  // members are built in this order and destroyed in reverse, so the arena goes first.
  engine::Scene scene;
  BossArenaVfx arena{scene.root()};

  // How far each rail's ends lie to its side of the beam's path.
  std::pair<float, float> rail_offsets(size_t rail, glm::vec3 origin, glm::vec3 end) const {
    const engine::Node& node = *arena.primary_rails[rail].get();
    // Half a unit along the rail's own z, taken to world space, carries its yaw and its length
    // scale at once, so centre plus and minus this vector gives the two ends.
    const glm::vec3 half = node.to_global({0.0f, 0.0f, 0.5f}) - node.global_position();
    const glm::vec3 a = node.global_position() - half, b = node.global_position() + half;
    // Which end is which depends on the way the rail's z happens to point, so the ends are sorted
    // by their distance from the origin. Height is then left out: only x and z count.
    const glm::vec3 near = glm::distance(a, origin) < glm::distance(b, origin) ? a : b;
    const glm::vec3 far = near == a ? b : a;
    return {glm::distance(glm::vec2(near.x, near.z), glm::vec2(origin.x, origin.z)),
            glm::distance(glm::vec2(far.x, far.z), glm::vec2(end.x, end.z))};
  }
};

TEST_F(ArenaTelegraphs, TheRailsCloseOntoTheBeamPathAsTheChargeGrows) {
  const glm::vec3 origin{0.0f, 0.0f, -14.9f}, end{-16.5f, 0.0f, 16.0f};
  struct Case {
    double charge;
    float near, far, width;
    glm::vec4 colour;
  };
  // In both rows the near offset is 0.28 of the far one: 0.28 × 1.45 = 0.406 and 0.28 × 0.08 =
  // 0.0224. The rails therefore stay a narrow wedge, open towards the far end, while they close
  // in, thin out and brighten.
  const Case cases[] = {{0.0, 0.406f, 1.45f, 0.055f, {1.0f, 0.58f, 0.32f, 0.45f}},
                        {1.0, 0.0224f, 0.08f, 0.032f, {1.0f, 0.9f, 0.72f, 0.92f}}};
  for (const Case& c : cases) {
    arena.update_calibration_rails(true, origin, end, c.charge);
    for (size_t rail : {0u, 1u}) {
      const auto [near, far] = rail_offsets(rail, origin, end);
      EXPECT_NEAR(near, c.near, 1e-3f) << c.charge;
      EXPECT_NEAR(far, c.far, 1e-3f) << c.charge;
      EXPECT_NEAR(arena.primary_rails[rail]->scale.x, c.width, 1e-6f);
    }
    expect_near(arena.rail_material->albedo_color, c.colour);
  }
  // Hiding a pair leaves the shared colour as it was.
  arena.update_calibration_rails(false, origin, end, 0.0);
  EXPECT_FALSE(arena.primary_rails[0]->visible);
  expect_near(arena.rail_material->albedo_color, cases[1].colour);
  // A zero-length span still lays the rails out without NaN.
  arena.update_calibration_rails(true, origin, origin, 0.5);
  // With both ends equal the span has no direction, and a plain normalise would divide zero by
  // zero; position and yaw are where the NaN would surface.
  EXPECT_FALSE(std::isnan(arena.primary_rails[0]->position.x));
  EXPECT_FALSE(std::isnan(arena.primary_rails[0]->rotation.y));
}

TEST_F(ArenaTelegraphs, TheRingAndTheCrossTakeWhatTheAttackSays) {
  // Out-of-range inputs on purpose: the radius 0.1 comes out as 0.25 and the charge 1.4 as 1. The
  // second radius of -1 must reach the shader unchanged, not be raised like the first.
  arena.update_shockwave(true, {2.0f, 0.0f, -1.0f}, 0.1, 0.55, false, 1.4, true, -1.0);
  EXPECT_TRUE(arena.ring_plane->visible);
  EXPECT_EQ(arena.ring_plane->position, glm::vec3(2.0f, 0.08f, -1.0f));
  EXPECT_EQ(std::get<float>(*arena.ring_material->param("ring_radius")), 0.25f);
  EXPECT_EQ(std::get<float>(*arena.ring_material->param("secondary_radius")), -1.0f);
  EXPECT_EQ(std::get<float>(*arena.ring_material->param("charge_t")), 1.0f);
  EXPECT_EQ(std::get<float>(*arena.ring_material->param("inward_mode")), 1.0f);

  struct Case {
    double flash;
    bool active;
    double charge;
    glm::vec3 colour;
    float orb_energy, light_energy;
  };
  // The flash picks the colour and the active flag the brighter energies. The first and last rows
  // get the same 4.6 and 4.8 although their charge and flash both differ.
  const Case cases[] = {{1.0, true, 0.0, hex_rgb("ff5a1f"), 4.6f, 4.8f},
                        {0.0, false, 0.5, hex_rgb("46dcff"), 3.4f, 3.1f},
                        {0.0, true, 0.5, hex_rgb("46dcff"), 4.6f, 4.8f}};
  for (const Case& c : cases) {
    arena.update_mag_cross(true, {0.0f, 0.0f, -1.0f}, 0.4, c.active, c.charge, c.flash, 0.0);
    EXPECT_FLOAT_EQ(arena.cross_root->rotation.y, 0.4f);
    expect_near(arena.orb_material->emission, c.colour);
    expect_near(arena.cross_light->color, c.colour);
    EXPECT_FLOAT_EQ(arena.orb_material->emission_energy, c.orb_energy);
    EXPECT_FLOAT_EQ(arena.cross_light->energy, c.light_energy);
    EXPECT_EQ(std::get<float>(*arena.beam_material->param("reverse_flash")), float(c.flash));
  }
}

TEST_F(ArenaTelegraphs, HidingEverythingHidesTheBoundScissorBeamToo) {
  arena.hide_all();  // before a beam is bound: nothing to skip over
  auto beam = std::make_shared<engine::Node>("Beam2");
  scene.root().add_child(beam);
  // The arena did not create this beam; it learns of the node here, which is how hiding everything
  // can reach it.
  arena.bind_scissor_beam(beam, {}, {});
  arena.update_shockwave(true, {}, 3.0, 0.55, true, 1.0, false);
  // The last argument selects the second pair of rails, so the check below covers the pair the
  // other tests leave alone.
  arena.update_calibration_rails(true, {}, {0.0f, 0.0f, 10.0f}, 0.5, true);
  arena.hide_all();
  EXPECT_FALSE(beam->visible);
  EXPECT_FALSE(arena.ring_plane->visible);
  EXPECT_FALSE(arena.secondary_rails[1]->visible);
}

}  // namespace
