/*
 * Calls the star generators directly, without a Flight, and checks the instance data they return.
 * The dome takes just a count, while the near field draws from a generator the caller passes in.
 */
#include "world/star_layers.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/rng/rng.h"

namespace {

TEST(StarLayers, TheDomeIsTheSameOnEveryRunAndTheNearFieldIsNot) {
  const auto first = celestial_dome_stars(DOME_STARS);
  const auto second = celestial_dome_stars(DOME_STARS);
  // Stops before the loop indexes both lists.
  ASSERT_EQ(first.size(), 2400u);
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i].position, second[i].position);

  engine::Rng a(11), b(12);
  // Different seeds must already disagree on the first star.
  EXPECT_NE(near_field_stars(NEAR_STARS, a)[0].position, near_field_stars(NEAR_STARS, b)[0].position);
}

TEST(StarLayers, DomeStarsLieOnTheirShellWithTheirSizesAndTints) {
  for (const StarInstance& star : celestial_dome_stars(DOME_STARS_TOUCH)) {
    const float distance = glm::length(star.position);
    ASSERT_GE(distance, 2099.0f);
    ASSERT_LE(distance, 3101.0f);
    ASSERT_GE(star.radius, 1.15f);
    ASSERT_LE(star.radius, 3.65f);
    ASSERT_EQ(star.color.a, 1.0f);
  }
}

TEST(StarLayers, NearStarsCarryTheirDepthAndSize) {
  engine::Rng rng(5);
  for (const StarInstance& star : near_field_stars(NEAR_STARS_TOUCH, rng)) {
    // The depth is repeated in the custom data, so the two must match exactly. The range from -240
    // to 70 is 310 long, the distance at which the travel offset wraps.
    ASSERT_EQ(star.custom.x, star.position.z);
    ASSERT_GE(star.custom.y, 0.032f);
    ASSERT_LE(star.custom.y, 0.082f);
    ASSERT_GE(star.position.z, -240.0f);
    ASSERT_LE(star.position.z, 70.0f);
  }
}

}  // namespace
