#include "combat/swept_hits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SweptHits, FlatDistanceToASegment) {
  struct Case {
    glm::vec3 from, to, point;
    float distance;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, -10}, {1, 0, -5}, 1.0f},   // beside the middle
      {{0, 0, 0}, {0, 0, -10}, {0, 0, 3}, 3.0f},    // behind the start
      {{0, 0, 0}, {0, 0, -10}, {0, 0, -14}, 4.0f},  // beyond the end
      {{0, 5, 0}, {0, -5, -10}, {2, 9, -5}, 2.0f},  // heights do not count
      {{2, 0, 2}, {2, 0, 2}, {5, 0, 6}, 5.0f},      // equal end points: the point itself
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(combat::segment_distance_flat(c.from, c.to, c.point), c.distance, 1e-5f);
    // The reach test agrees with the distance on both sides of it, the box reject included.
    EXPECT_TRUE(combat::segment_within_flat(c.from, c.to, c.point, c.distance + 0.01f));
    EXPECT_FALSE(combat::segment_within_flat(c.from, c.to, c.point, c.distance - 0.01f));
  }
}

TEST(SweptHits, EllipsoidCatchesASegmentThatPassesThroughBetweenItsEnds) {
  glm::mat4 identity(1.0f);
  glm::vec3 radii{1.0f, 1.0f, 1.0f};
  // Both ends far outside, the middle through the centre: a fast shot between two steps.
  EXPECT_TRUE(combat::segment_hits_ellipsoid(identity, {}, radii, {0, 0, 30}, {0, 0, -30}));
  EXPECT_FALSE(combat::segment_hits_ellipsoid(identity, {}, radii, {1.5f, 0, 30}, {1.5f, 0, -30}));
  // A stretched ellipsoid reaches further along its long axis.
  EXPECT_TRUE(combat::segment_hits_ellipsoid(identity, {}, {3, 1, 1}, {2.5f, 0, 5}, {2.5f, 0, -5}));
}

TEST(SweptHits, DirectionOfCoincidentPointsFallsBack) {
  glm::vec3 fallback{0, 0, 1};
  glm::vec3 d = combat::flat_direction({3, 0, 3}, {3, 2, 3}, fallback);
  EXPECT_EQ(d, fallback);
  glm::vec3 e = combat::flat_direction({0, 0, 0}, {3, 0, -4}, fallback);
  EXPECT_NEAR(e.x, 0.6f, 1e-6f);
  EXPECT_NEAR(e.z, -0.8f, 1e-6f);
  EXPECT_FALSE(std::isnan(e.x));
}

TEST(SweptHits, YawTurnsPlusZTowardPlusX) {
  glm::vec3 v = combat::yaw_rotate({0, 0, 1}, 1.5707963f);
  EXPECT_NEAR(v.x, 1.0f, 1e-5f);
  EXPECT_NEAR(v.z, 0.0f, 1e-5f);
}

}  // namespace
