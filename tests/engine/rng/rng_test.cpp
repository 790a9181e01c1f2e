/*
 * Checks that two generators built from one seed stay in step across mixed real and integer draws,
 * and that shuffling only reorders a vector.
 */
#include "engine/rng/rng.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Rng, SameSeedSameSequenceAndValuesStayInRange) {
  engine::Rng first(42), second(42);
  for (int i = 0; i < 1000; ++i) {
    const double real = first.randf_range(-2.0, 3.0);
    // Exact equality is fair here: both sides run the same arithmetic on the same state.
    EXPECT_EQ(real, second.randf_range(-2.0, 3.0));
    EXPECT_GE(real, -2.0);
    EXPECT_LE(real, 3.0);
    const int64_t integer = first.randi_range(5, 1);  // reversed bounds are swapped
    EXPECT_EQ(integer, second.randi_range(5, 1));
    EXPECT_GE(integer, 1);
    EXPECT_LE(integer, 5);
  }
}

TEST(Rng, ShuffleKeepsTheElements) {
  engine::Rng rng(7);
  std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
  rng.shuffle(items);
  std::vector<int> sorted = items;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}
