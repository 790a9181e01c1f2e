// combat/hostile_grid: the broad phase of the projectile sweep. A uniform grid over the hostiles'
// reach circles answers which hostiles a short segment could touch, so hundreds of rounds are not
// each tested against every hostile. It only ever leaves out hostiles that no exact test would
// accept, and answers candidates in `enemies` order, so hits come out as a full test's would.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "combat/combat_records.h"

class HostileGrid {
 public:
  // Rebuilt once per projectile update from the reach circle of every hostile, in list order.
  void build(const std::vector<ReachCircle>& circles);
  // The indices of the circles whose reach box overlaps the segment's box, ascending. Defined
  // below: every round asks once a step, most of them from outside the grid.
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

// Truncation stands in for floor: the two differ only below zero, which the clamp takes to the
// first cell either way.
inline int HostileGrid::cell_x(float x) const { return std::clamp(int((x - origin_.x) / CELL_SIZE), 0, columns_ - 1); }

inline int HostileGrid::cell_z(float z) const { return std::clamp(int((z - origin_.y) / CELL_SIZE), 0, rows_ - 1); }

inline void HostileGrid::query(glm::vec3 from, glm::vec3 to, std::vector<uint32_t>& out) const {
  out.clear();
  if (columns_ == 0) return;
  float min_x = std::min(from.x, to.x), max_x = std::max(from.x, to.x);
  float min_z = std::min(from.z, to.z), max_z = std::max(from.z, to.z);
  if (max_x < origin_.x || max_z < origin_.y || min_x > far_corner_.x || min_z > far_corner_.y) return;
  int first_row = cell_z(min_z), last_row = cell_z(max_z);
  int first_column = cell_x(min_x), last_column = cell_x(max_x);
  const size_t cells = size_t(columns_ * rows_);
  for (size_t w = 0; w < words_; ++w) {
    const uint64_t* word = cell_bits_.data() + w * cells;
    uint64_t covered = 0;
    for (int row = first_row; row <= last_row; ++row)
      for (int column = first_column; column <= last_column; ++column) covered |= word[row * columns_ + column];
    for (; covered != 0; covered &= covered - 1) out.push_back(uint32_t(w * 64 + size_t(std::countr_zero(covered))));
  }
}
