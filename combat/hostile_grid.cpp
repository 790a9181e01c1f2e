#include "combat/hostile_grid.h"

#include <algorithm>
#include <cmath>

int HostileGrid::cell_x(float x) const {
  return std::clamp(int(std::floor((x - origin_.x) / CELL_SIZE)), 0, columns_ - 1);
}

int HostileGrid::cell_z(float z) const {
  return std::clamp(int(std::floor((z - origin_.y) / CELL_SIZE)), 0, rows_ - 1);
}

void HostileGrid::build(const std::vector<ReachCircle>& circles) {
  cell_items_.clear();
  if (circles.empty()) {
    columns_ = rows_ = 0;
    cell_start_.assign(1, 0);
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

  std::vector<uint32_t> counts(size_t(columns_ * rows_) + 1, 0);
  auto for_each_cell = [&](const ReachCircle& c, auto&& visit) {
    for (int row = cell_z(c.z - c.reach); row <= cell_z(c.z + c.reach); ++row)
      for (int column = cell_x(c.x - c.reach); column <= cell_x(c.x + c.reach); ++column)
        visit(size_t(row * columns_ + column));
  };
  for (const ReachCircle& c : circles) for_each_cell(c, [&](size_t cell) { ++counts[cell + 1]; });
  for (size_t i = 1; i < counts.size(); ++i) counts[i] += counts[i - 1];
  cell_start_ = counts;
  cell_items_.resize(cell_start_.back());
  for (uint32_t index = 0; index < circles.size(); ++index)
    for_each_cell(circles[index], [&](size_t cell) { cell_items_[counts[cell]++] = index; });
}

void HostileGrid::query(glm::vec3 from, glm::vec3 to, std::vector<uint32_t>& out) const {
  out.clear();
  if (columns_ == 0) return;
  float min_x = std::min(from.x, to.x), max_x = std::max(from.x, to.x);
  float min_z = std::min(from.z, to.z), max_z = std::max(from.z, to.z);
  if (max_x < origin_.x || max_z < origin_.y || min_x > far_corner_.x || min_z > far_corner_.y) return;
  int first_row = cell_z(min_z), last_row = cell_z(max_z);
  int first_column = cell_x(min_x), last_column = cell_x(max_x);
  for (int row = first_row; row <= last_row; ++row)
    for (int column = first_column; column <= last_column; ++column) {
      size_t cell = size_t(row * columns_ + column);
      out.insert(out.end(), cell_items_.begin() + cell_start_[cell], cell_items_.begin() + cell_start_[cell + 1]);
    }
  if (first_row != last_row || first_column != last_column) {
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
  }
}
