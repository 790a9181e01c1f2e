/*
 * Checks easing and timer decay, whose results must not depend on how time is cut into frames or
 * run past their target.
 */
#include "engine/maths/maths.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

namespace {

TEST(MathsTest, EasingDoesNotDependOnTheStepSize) {
  double whole = engine::ease_toward(0.0, 10.0, 4.5, 0.2);
  double halves = engine::ease_toward(engine::ease_toward(0.0, 10.0, 4.5, 0.1), 10.0, 4.5, 0.1);
  EXPECT_NEAR(whole, halves, 1e-12);
  EXPECT_GT(whole, 0.0);
  EXPECT_LT(whole, 10.0);
}

TEST(MathsTest, EasingWorksOnVectorsAndStaysPutWithNoTime) {
  glm::vec3 moved = engine::ease_toward(glm::vec3(0.0f), glm::vec3(2.0f, -4.0f, 0.0f), 8.0, 0.05);
  // Starting from zero, dividing by the target 2 gives the fraction of the way covered, which must
  // equal ease_factor for the same rate and time.
  EXPECT_NEAR(moved.x / 2.0f, float(engine::ease_factor(8.0, 0.05)), 1e-6f);
  EXPECT_FLOAT_EQ(moved.y, -2.0f * moved.x);
  EXPECT_EQ(engine::ease_toward(3.0, 7.0, 8.0, 0.0), 3.0);
}

TEST(MathsTest, TimersDecayToZeroAndNoFurther) {
  EXPECT_DOUBLE_EQ(engine::decay_toward_zero(0.5, 0.2), 0.3);
  EXPECT_EQ(engine::decay_toward_zero(0.1, 0.2), 0.0);
  EXPECT_EQ(engine::decay_toward_zero(0.0, 0.2), 0.0);
}

}  // namespace
