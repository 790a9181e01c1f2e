#include "combat/hostile_grid.h"

#include <cmath>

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
