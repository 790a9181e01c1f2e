/*
 * Drives particle emitters through Scene::advance with chosen time steps and compares the
 * resulting counts, positions and velocities with values worked out by hand. An emitter is added
 * under the scene root, and the raw pointer that comes back is used for reading while the scene
 * owns the node. Births and motion happen as time passes, so those checks follow an advance. The
 * curve and ramp test needs no scene, and the last test compares two scenes built separately.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace {

using engine::ParticleEmitterNode;

TEST(Particles, OneShotBurstLeavesWithinTheFirstPartOfALifetimeThenFinishes) {
  engine::Scene scene;
  auto* sparks = scene.root().add_child(std::make_shared<ParticleEmitterNode>(
      "sparks", engine::ParticleSettings{.amount = 10, .lifetime = 0.3f, .one_shot = true, .burst_factor = 0.9f}));
  // A burst factor of 0.9 squeezes the births into (1 - 0.9) * 0.3 = 0.03 s, so at 0.031 s the
  // tenth particle is out and none has aged enough to die.
  scene.advance(0.031);  // just past a tenth of the lifetime
  EXPECT_EQ(sparks->live_count(), 10u);
  EXPECT_FALSE(sparks->emitting());
  EXPECT_FALSE(sparks->finished());
  // The clock now reads 0.331 s. A particle born as late as 0.03 s reaches the end of its life at
  // 0.33 s.
  scene.advance(0.3);
  EXPECT_EQ(sparks->live_count(), 0u);
  EXPECT_TRUE(sparks->finished());
  sparks->restart();
  scene.advance(0.031);
  EXPECT_EQ(sparks->live_count(), 10u);
}

TEST(Particles, ContinuousEmitterKeepsItsAmountAliveAndStopsWhenToldTo) {
  engine::Scene scene;
  auto* smoke = scene.root().add_child(
      std::make_shared<ParticleEmitterNode>("smoke", engine::ParticleSettings{.amount = 48, .lifetime = 0.52f}));
  for (int frame = 0; frame < 120; ++frame) scene.advance(1.0 / 60.0);
  // The birth rate is 48 / 0.52, about 92 a second or 1.5 a frame, so the count may sit a little
  // under 48 while deaths wait for their replacements.
  EXPECT_GE(smoke->live_count(), 46u);
  smoke->set_emitting(false);
  // 40 frames last 0.67 s, longer than the 0.52 s lifetime, so even the youngest particle has
  // expired.
  for (int frame = 0; frame < 40; ++frame) scene.advance(1.0 / 60.0);
  EXPECT_EQ(smoke->live_count(), 0u);
  EXPECT_FALSE(smoke->finished()) << "a continuous emitter never finishes";
  // Turning it back on does not release a backlog of births at once.
  smoke->set_emitting(true);
  scene.advance(1.0 / 60.0);
  // One frame is worth about 1.5 births. Catching up on the 0.67 s pause would ask for about 61.
  EXPECT_LE(smoke->live_count(), 3u);
}

TEST(Particles, MotionFollowsSpeedDampingGravityAndSpace) {
  const engine::ParticleSettings base{.amount = 1,
                                      .lifetime = 2.0f,
                                      .one_shot = true,
                                      .direction = {0, 0, -1},
                                      .spread_degrees = 0,
                                      .initial_speed_min = 4,
                                      .initial_speed_max = 4,
                                      .damping_min = 2,
                                      .damping_max = 2,
                                      .gravity = {0, 0, 0}};
  engine::Scene scene;
  auto* world = scene.root().add_child(std::make_shared<ParticleEmitterNode>("world", base));
  auto local_settings = base;
  local_settings.local_coords = true;
  auto* local = scene.root().add_child(std::make_shared<ParticleEmitterNode>("local", local_settings));
  // Set before the first advance, because a world-space particle takes the emitter's position at
  // birth and keeps it.
  world->position = local->position = {10, 0, 0};
  for (int frame = 0; frame < 60; ++frame) scene.advance(1.0 / 60.0);
  // v(t) = 4 - 2t, so after 1 s the particle has covered about 3 units and slowed to 2.
  const auto& w = world->particles()[0];
  EXPECT_NEAR(w.position.x, 10.0f, 1e-4f);
  EXPECT_NEAR(w.position.z, -3.0f, 0.1f);
  EXPECT_NEAR(glm::length(w.velocity), 2.0f, 0.05f);
  EXPECT_NEAR(local->particles()[0].position.x, 0.0f, 1e-4f) << "local particles live in the emitter's frame";
  // Moving the emitter leaves world-space particles where they are.
  world->position = {-50, 0, 0};
  scene.advance(1.0 / 60.0);
  EXPECT_NEAR(world->particles()[0].position.x, 10.0f, 1e-4f);
}

TEST(Particles, CurvesAndRampsShapeScaleAndColourOverLife) {
  engine::Curve curve{.points = {{0, 0.35f}, {0.28f, 0.96f}, {1, 1.24f}}};
  EXPECT_FLOAT_EQ(curve.sample(0), 0.35f);
  EXPECT_FLOAT_EQ(curve.sample(0.28f), 0.96f);
  // Past the last point the curve holds that point's value.
  EXPECT_FLOAT_EQ(curve.sample(2), 1.24f);
  EXPECT_GT(curve.sample(0.14f), 0.35f);
  EXPECT_FLOAT_EQ(engine::Curve{}.sample(0.5f), 1.0f);
  engine::ColorRamp ramp{.points = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}}};
  EXPECT_EQ(ramp.sample(0.5f), glm::vec4(1, 0.5f, 0.5f, 0.5f));
}

// A scene built the same way draws the same particles, however many nodes the process made before.
TEST(Particles, AScenesParticlesDoNotDependOnWhatWasBuiltBeforeIt) {
  const auto burst = [] {
    auto scene = std::make_unique<engine::Scene>();
    for (const char* name : {"sparks", "embers"}) {
      scene->root().add_child(std::make_shared<ParticleEmitterNode>(
          name, engine::ParticleSettings{
                    .amount = 6, .one_shot = true, .spread_degrees = 180.0f, .initial_speed_max = 5.0f}));
    }
    scene->advance(0.5);
    return scene;
  };
  const auto positions = [](engine::Scene& scene) {
    std::vector<glm::vec3> all;
    for (const auto& emitter : scene.root().children())
      for (const engine::Particle& particle : emitter->as<ParticleEmitterNode>()->particles())
        all.push_back(particle.position);
    return all;
  };
  const auto first = burst();
  // These nodes shift any process-wide node counter, so particle streams seeded from one would
  // differ between the two bursts.
  for (int i = 0; i < 37; ++i) engine::Node unrelated("unrelated");
  const auto second = burst();
  EXPECT_EQ(positions(*first), positions(*second));
  // With six particles per emitter, index 6 is the first particle of the second emitter.
  EXPECT_NE(positions(*first)[0], positions(*first)[6]) << "each emitter has a stream of its own";
}

}  // namespace
