// combat/hostile_grid: the broad phase of the projectile sweep. A uniform grid over the hostiles'
// reach circles answers which hostiles a short segment could touch, so hundreds of rounds are not
// each tested against every hostile. It only ever leaves out hostiles that no exact test would
// accept, and answers candidates in `enemies` order, so hits come out as a full test's would.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "combat/combat_records.h"

class HostileGrid {
 public:
  // Rebuilt once per projectile update from the reach circle of every hostile, in list order.
  void build(const std::vector<ReachCircle>& circles);
  // The indices of the circles whose reach box overlaps the segment's box, ascending.
  void query(glm::vec3 from, glm::vec3 to, std::vector<uint32_t>& out) const;

 private:
  static constexpr float CELL_SIZE = 4.0f;
  static constexpr int MAX_CELLS_PER_AXIS = 64;

  int cell_x(float x) const;
  int cell_z(float z) const;

  glm::vec2 origin_{0.0f};      // lowest corner of every reach box
  glm::vec2 far_corner_{0.0f};  // highest corner
  int columns_ = 0;
  int rows_ = 0;
  // One bit per circle in each cell, in words of 64 circles: word w of every cell, then word w + 1.
  // A query ORs the cells it covers, so its answer comes out ascending and once each, unsorted.
  size_t words_ = 0;
  std::vector<uint64_t> cell_bits_;
};
