// The broad phase never leaves out a hostile that a full test would consider, and answers in
// list order.
#include "combat/hostile_grid.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/rng/rng.h"

namespace {

bool boxes_overlap(const ReachCircle& c, glm::vec3 from, glm::vec3 to) {
  return std::min(from.x, to.x) <= c.x + c.reach && std::max(from.x, to.x) >= c.x - c.reach &&
         std::min(from.z, to.z) <= c.z + c.reach && std::max(from.z, to.z) >= c.z - c.reach;
}

TEST(HostileGrid, AnswersEveryOverlappingCircleInListOrder) {
  engine::Rng rng(99);
  struct Field {
    double spread;
    int hostiles;
  };
  // A normal field, one far wider than the grid's cells, and one of more hostiles than a cell
  // word holds bits.
  for (auto [spread, hostiles] : {Field{20.0, 60}, Field{400.0, 60}, Field{20.0, 150}}) {
    std::vector<ReachCircle> circles;
    for (int i = 0; i < hostiles; ++i)
      circles.push_back({float(rng.randf_range(-spread, spread)), float(rng.randf_range(-spread, spread)),
                         float(rng.randf_range(0.5, 8.0))});
    HostileGrid grid;
    grid.build(circles);
    std::vector<uint32_t> found;
    for (int s = 0; s < 2000; ++s) {
      glm::vec3 from{float(rng.randf_range(-spread * 1.2, spread * 1.2)), 0.0f,
                     float(rng.randf_range(-spread * 1.2, spread * 1.2))};
      glm::vec3 to = from + glm::vec3{float(rng.randf_range(-3.0, 3.0)), 0.0f, float(rng.randf_range(-12.0, 12.0))};
      grid.query(from, to, found);
      std::vector<uint32_t> expected;
      for (uint32_t i = 0; i < circles.size(); ++i)
        if (boxes_overlap(circles[i], from, to)) expected.push_back(i);
      for (uint32_t i : expected)
        ASSERT_TRUE(std::binary_search(found.begin(), found.end(), i)) << spread << " " << hostiles;
      ASSERT_TRUE(std::is_sorted(found.begin(), found.end()));
      ASSERT_EQ(std::adjacent_find(found.begin(), found.end()), found.end());
    }
  }
}

TEST(HostileGrid, AnEmptyFieldAnswersNothing) {
  HostileGrid grid;
  grid.build({});
  std::vector<uint32_t> found{7};
  grid.query({0, 0, 0}, {0, 0, -10}, found);
  EXPECT_TRUE(found.empty());
}

}  // namespace
