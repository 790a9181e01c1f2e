/*
 * Checks how windows of different shapes map onto the fixed 1440 by 900 design area. The scale is
 * the smaller of the two side ratios, the area is centred in the window, and the horizontal
 * overflow is the side margin expressed in design units. A table covers these figures and the
 * round trip between both mappings, and separate tests cover exact points and windows without
 * area.
 */
#include "ui/design_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// offset is in window units, overflow_x in design units. For 2400 by 1080 the scale is min(1.667,
// 1.2) = 1.2, the area is 1728 wide, the margin is (2400 - 1728) / 2 = 336 and the overflow 336 /
// 1.2 = 280.
struct CanvasCase {
  const char* name;
  glm::vec2 window;
  float scale;
  glm::vec2 offset;
  float overflow_x;
};

class DesignCanvasTable : public ::testing::TestWithParam<CanvasCase> {};

TEST_P(DesignCanvasTable, ScalesCentresAndOverflows) {
  const CanvasCase& c = GetParam();
  const ui::DesignCanvas canvas{c.window};
  EXPECT_FLOAT_EQ(canvas.scale(), c.scale);
  EXPECT_FLOAT_EQ(canvas.offset().x, c.offset.x);
  EXPECT_FLOAT_EQ(canvas.offset().y, c.offset.y);
  EXPECT_FLOAT_EQ(canvas.overflow_x(), c.overflow_x);
  // The two mappings are inverse to each other wherever the window has an area.
  const glm::vec2 design{333.0f, 777.0f};
  const glm::vec2 back = canvas.to_design(canvas.to_window(design));
  EXPECT_NEAR(back.x, design.x, 1e-3f);
  EXPECT_NEAR(back.y, design.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Windows, DesignCanvasTable,
                         ::testing::Values(CanvasCase{"design_size", {1440, 900}, 1.0f, {0, 0}, 0.0f},
                                           CanvasCase{"double_wide", {2880, 900}, 1.0f, {720, 0}, 720.0f},
                                           CanvasCase{"tall", {1440, 1800}, 1.0f, {0, 450}, 0.0f},
                                           CanvasCase{"small", {720, 450}, 0.5f, {0, 0}, 0.0f},
                                           CanvasCase{"touch_phone", {2400, 1080}, 1.2f, {336, 0}, 280.0f},
                                           CanvasCase{"ultrawide", {2560, 1080}, 1.2f, {416, 0}, 346.6666667f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesignCanvas, MapsWindowPointsToDesignUnits) {
  EXPECT_EQ((ui::DesignCanvas{{1440, 900}}.to_design({123, 456})), glm::vec2(123, 456));
  EXPECT_EQ((ui::DesignCanvas{{720, 450}}.to_design({360, 225})), glm::vec2(720, 450));
  EXPECT_EQ((ui::DesignCanvas{{2880, 900}}.to_design({720, 0})), glm::vec2(0, 0));
}

TEST(DesignCanvas, MinimisedWindowHasNoScaleAndNoDivisionByZero) {
  for (glm::vec2 window : {glm::vec2(0, 900), glm::vec2(1440, 0), glm::vec2(0, 0)}) {
    const ui::DesignCanvas canvas{window};
    EXPECT_FALSE(canvas.has_area());
    EXPECT_EQ(canvas.scale(), 0.0f);
    EXPECT_EQ(canvas.overflow_x(), 0.0f);
    // Only a finite result is required, so callers should not read a meaning into the point when
    // the window has no area.
    const glm::vec2 p = canvas.to_design({10, 20});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
}

}  // namespace
