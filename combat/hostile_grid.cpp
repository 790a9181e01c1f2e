#include "combat/hostile_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

// Truncation stands in for floor: the two differ only below zero, which the clamp takes to the
// first cell either way.
int HostileGrid::cell_x(float x) const { return std::clamp(int((x - origin_.x) / CELL_SIZE), 0, columns_ - 1); }

int HostileGrid::cell_z(float z) const { return std::clamp(int((z - origin_.y) / CELL_SIZE), 0, rows_ - 1); }

void HostileGrid::build(const std::vector<ReachCircle>& circles) {
  if (circles.empty()) {
    columns_ = rows_ = 0;
    words_ = 0;
    cell_bits_.clear();
    return;
  }
  glm::vec2 low{circles[0].x, circles[0].z}, high = low;
  for (const ReachCircle& c : circles) {
    low = glm::min(low, glm::vec2{c.x - c.reach, c.z - c.reach});
    high = glm::max(high, glm::vec2{c.x + c.reach, c.z + c.reach});
  }
  origin_ = low;
  far_corner_ = high;
  // Cell indices are clamped on both sides (entry and query) and grow with the coordinate, so two
  // boxes that overlap always share a cell, however wide the field.
  columns_ = std::clamp(int(std::ceil((high.x - low.x) / CELL_SIZE)) + 1, 1, MAX_CELLS_PER_AXIS);
  rows_ = std::clamp(int(std::ceil((high.y - low.y) / CELL_SIZE)) + 1, 1, MAX_CELLS_PER_AXIS);

  const size_t cells = size_t(columns_ * rows_);
  words_ = (circles.size() + 63) / 64;
  cell_bits_.assign(cells * words_, 0);
  for (size_t index = 0; index < circles.size(); ++index) {
    const ReachCircle& c = circles[index];
    uint64_t* word = cell_bits_.data() + index / 64 * cells;
    const uint64_t bit = uint64_t(1) << (index % 64);
    for (int row = cell_z(c.z - c.reach); row <= cell_z(c.z + c.reach); ++row)
      for (int column = cell_x(c.x - c.reach); column <= cell_x(c.x + c.reach); ++column)
        word[row * columns_ + column] |= bit;
  }
}

void HostileGrid::query(glm::vec3 from, glm::vec3 to, std::vector<uint32_t>& out) const {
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
