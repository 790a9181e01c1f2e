// The flight trails: sampling, fading, the track limit and the ribbon they build; and the sources
// the game root hands them each step.
#include "world/flight_trails.h"

#include <gtest/gtest.h>

#include "tests/combat/combat_fixture.h"

namespace {

constexpr glm::vec3 ABOVE{0.0f, 30.0f, 0.0f};

TrailSourceRecord source(uint64_t id, glm::vec3 point) {
  return {.id = id, .point = point, .width = 0.1f, .color = {1.0f, 0.5f, 0.25f, 0.4f}};
}

size_t ribbon_vertices(const FlightTrails& trails) {
  return trails.ribbon->surface_count() == 0 ? 0 : trails.ribbon->surface(0).positions.size();
}

TEST(FlightTrails, SamplesAtItsIntervalAndDropsWhatIsOlderThanItsLifetime) {
  FlightTrails trails(48);
  // Steps of 0.02 s: a sample at the first step and then whenever 0.055 s have passed.
  for (int step = 0; step < 6; ++step) trails.tick({source(7, {float(step), 0.0f, 0.0f})}, ABOVE, 0.02);
  ASSERT_EQ(trails.tracks.size(), 1u);
  const TrailTrackRecord& track = trails.tracks.at(7);
  ASSERT_EQ(track.samples.size(), 2u);
  EXPECT_NEAR(track.samples[0].time, 0.02, 1e-9);
  EXPECT_NEAR(track.samples[1].time, 0.08, 1e-9);
  EXPECT_EQ(track.samples[1].point, glm::vec3(3.0f, 0.0f, 0.0f));
  EXPECT_EQ(ribbon_vertices(trails), 6u);

  // No longer passed: the trail stays until its newest sample is 0.5 s old, then it is gone.
  trails.tick({}, ABOVE, 0.44);
  EXPECT_EQ(trails.tracks.at(7).samples.size(), 1u);
  EXPECT_EQ(ribbon_vertices(trails), 0u);
  trails.tick({}, ABOVE, 0.1);
  EXPECT_TRUE(trails.tracks.empty());
  EXPECT_EQ(trails.ribbon->surface_count(), 0u);
}

TEST(FlightTrails, TheRibbonFacesTheCameraAndCarriesAgeAndColour) {
  FlightTrails trails(48);
  trails.tick({source(1, {0.0f, 0.0f, 0.0f})}, ABOVE, 0.1);
  trails.tick({source(1, {0.0f, 0.0f, -2.0f})}, ABOVE, 0.1);
  ASSERT_EQ(trails.ribbon->surface_count(), 1u);
  const engine::Surface& surface = trails.ribbon->surface(0);
  ASSERT_EQ(surface.positions.size(), 6u);
  // Seen from above, a pair along z spreads along x by the width.
  const glm::vec3 expected[6] = {{-0.1f, 0, 0}, {0.1f, 0, 0},  {0.1f, 0, -2},
                                 {-0.1f, 0, 0}, {0.1f, 0, -2}, {-0.1f, 0, -2}};
  const float u[6] = {0, 1, 1, 0, 1, 0};
  const float v[6] = {0.2f, 0.2f, 0, 0.2f, 0, 0};
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(glm::distance(surface.positions[i], expected[i]), 1e-5f);
    EXPECT_FLOAT_EQ(surface.uvs[i].x, u[i]);
    EXPECT_NEAR(surface.uvs[i].y, v[i], 1e-6f);
    EXPECT_EQ(surface.colors[i], glm::vec4(1.0f, 0.5f, 0.25f, 0.4f));
  }
}

TEST(FlightTrails, EdgeCasesOfSampling) {
  struct Case {
    const char* name;
    glm::vec3 second;  // where the source is at the second sample
    glm::vec3 camera;
    size_t samples, vertices;
  };
  const Case cases[] = {
      {"a step of 6 m still draws", {0.0f, 0.0f, -6.0f}, ABOVE, 2, 6},
      {"a jump beyond 6 m starts afresh", {0.0f, 0.0f, -6.5f}, ABOVE, 1, 0},
      {"seen along its length there is nothing to draw", {0.0f, 0.0f, -2.0f}, {0.0f, 0.0f, -10.0f}, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlightTrails trails(48);
    trails.tick({source(1, {})}, c.camera, 0.1);
    trails.tick({source(1, c.second)}, c.camera, 0.1);
    EXPECT_EQ(trails.tracks.at(1).samples.size(), c.samples);
    EXPECT_EQ(ribbon_vertices(trails), c.vertices);
  }
}

TEST(FlightTrails, ANewSourceWaitsForRoomWhileTheTracksAreFull) {
  FlightTrails trails(2);
  trails.tick({source(1, {}), source(2, {1, 0, 0}), source(3, {2, 0, 0})}, ABOVE, 0.1);
  EXPECT_EQ(trails.tracks.size(), 2u);
  EXPECT_FALSE(trails.tracks.count(3));
  // Source 1 is gone; its trail fades at the end of the step where its sample passes 0.5 s, and
  // source 3 gets the room in the step after.
  const std::vector<TrailSourceRecord> still_passed = {source(2, {1, 0, 0}), source(3, {2, 0, 0})};
  for (int step = 0; step < 6; ++step) trails.tick(still_passed, ABOVE, 0.1);
  EXPECT_FALSE(trails.tracks.count(1));
  EXPECT_FALSE(trails.tracks.count(3));
  trails.tick(still_passed, ABOVE, 0.1);
  EXPECT_TRUE(trails.tracks.count(3));

  trails.reset();
  EXPECT_TRUE(trails.tracks.empty());
  EXPECT_EQ(trails.elapsed, 0.0);
  EXPECT_EQ(trails.ribbon->surface_count(), 0u);
}

struct TrailSourcesTest : CombatTest {
  void SetUp() override {
    CombatTest::SetUp();
    game->flight_trails = std::make_shared<FlightTrails>(48);
  }
  const TrailTrackRecord* track_of(const NodeHandle& node) const {
    auto found = game->flight_trails->tracks.find(node->id());
    return found == game->flight_trails->tracks.end() ? nullptr : &found->second;
  }
};

TEST_F(TrailSourcesTest, SwoopingAndPincerHostilesAndHomingMissilesLeaveTrails) {
  struct Case {
    HostileKind kind;
    EnemyPath path;
    bool trails;
  };
  const Case cases[] = {
      {HostileKind::Razor, EnemyPath::SwoopLeft, true},  {HostileKind::Flanker, EnemyPath::SwoopRight, true},
      {HostileKind::Razor, EnemyPath::PincerLeft, true}, {HostileKind::Razor, EnemyPath::PincerRight, true},
      {HostileKind::Razor, EnemyPath::Weave, false},     {HostileKind::Razor, EnemyPath::SwarmLeft, false},
      {HostileKind::Boss, EnemyPath::SwoopLeft, false},
  };
  for (const Case& c : cases) place_enemy(c.kind, {0.0f, 0.0f, -20.0f}).path = c.path;
  game->launch_missile(1);
  game->_update_flight_trails(0.1);

  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const EnemyRecord& enemy = game->enemies[i];
    const TrailTrackRecord* track = track_of(enemy.node);
    ASSERT_EQ(track != nullptr, cases[i].trails);
    if (!track) continue;
    EXPECT_FLOAT_EQ(track->width, 0.09f);
    EXPECT_EQ(track->color, glm::vec4(0.95f, 0.62f, 0.34f, 0.22f));
    EXPECT_LT(glm::distance(track->samples[0].point, enemy.node->to_global({0.0f, 0.0f, 1.4f})), 1e-5f);
  }
  const BulletRecord& missile = game->bullets.back();
  const TrailTrackRecord* missile_track = track_of(missile.node);
  ASSERT_NE(missile_track, nullptr);
  EXPECT_FLOAT_EQ(missile_track->width, 0.11f);
  EXPECT_EQ(missile_track->color, glm::vec4(1.0f, 0.74f, 0.44f, 0.36f));
  EXPECT_LT(glm::distance(missile_track->samples[0].point, missile.node->to_global({0.0f, 0.0f, 0.85f})), 1e-5f);

  // Outside "play" nothing new is sampled, so the trails fade out.
  game->mode = GameMode::Pause;
  game->_update_flight_trails(0.6);
  EXPECT_TRUE(game->flight_trails->tracks.empty());
}

TEST_F(TrailSourcesTest, OnTouchDevicesDistantHostilesGrowFromTheirBaseScale) {
  struct Case {
    bool touch;
    float z, factor;
  };
  const Case cases[] = {{false, -85.0f, 1.0f}, {true, -20.0f, 1.0f}, {true, -55.0f, 1.14f}, {true, -120.0f, 1.28f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    game->enemies.clear();
    game->mobile_controls = c.touch;
    EnemyRecord& enemy = place_enemy(HostileKind::Razor, {0.0f, 0.0f, c.z});
    enemy.visual_position = {0.0f, 0.5f, 0.0f};
    // Twice over: the factor is applied to the base scale, never on top of the last one.
    game->_update_flight_trails(0.01);
    game->_update_flight_trails(0.01);
    const engine::Node& visual = *enemy.visual.get();
    EXPECT_LT(glm::distance(visual.scale, enemy.visual_scale * c.factor), 1e-5f);
    EXPECT_LT(glm::distance(visual.position, enemy.visual_position * c.factor), 1e-5f);
  }
}

}  // namespace
