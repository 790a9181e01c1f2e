/*
 * Draws single HUD gauges straight onto the canvas of a windowless HUD, then checks the canvas
 * records by kind, geometry and colour instead of pixels. Records accumulate from draw to draw, so
 * the canvas is cleared before a gauge whose records are to be read is drawn again, and copied
 * first when two drawings are compared. Key cap pulses also depend on game.clock, so the pulse
 * tests set it before drawing.
 */
#include <cmath>
#include <vector>

#include "hud_fixture.h"
#include "hud_recording.h"
#include "ui/ceramic_ui.h"
#include "ui/palette.h"

namespace {

using engine::CanvasRecordKind;
using hud_recording::of_kind;

// filled_widths recognises fills by this red and green, so no backing rectangle of the bar may
// share both values.
constexpr engine::Color FILL = engine::rgb_hex(0x00ff00);

TEST_F(HudTest, OpticalStripHidesWhenAlmostTransparentAndClampsAlpha) {
  hud._draw_optical_strip(720.0f, 114.0f, 640.0f, 46.0f, ui::VERMILION, 0.01f);
  EXPECT_TRUE(hud.canvas.records().empty());

  hud._draw_optical_strip(720.0f, 114.0f, 640.0f, 46.0f, ui::VERMILION, 1.0f);
  // The copy has to be taken before the clear, which empties the canvas both drawings use.
  engine::Canvas full = hud.canvas;
  hud.canvas.clear();
  hud._draw_optical_strip(720.0f, 114.0f, 640.0f, 46.0f, ui::VERMILION, 1.6f);
  EXPECT_TRUE(hud_recording::same_drawing(full, hud.canvas));

  // Nine bands across the width, densest in the middle.
  const auto bands = of_kind(full, CanvasRecordKind::Rect);
  ASSERT_EQ(bands.size(), 9u);
  // The first argument is the strip's centre, not its left edge: 720 - 640 / 2 = 400.
  EXPECT_FLOAT_EQ(bands.front().rect.x, 400.0f);
  EXPECT_NEAR(bands[4].color.a, 0.56f, 1e-4f);
  EXPECT_NEAR(bands[0].color.a, 0.16f, 0.01f);
}

// Width of the fill rectangles of a segmented bar, in drawing order.
std::vector<float> filled_widths(const engine::Canvas& canvas) {
  std::vector<float> widths;
  for (const auto& record : of_kind(canvas, CanvasRecordKind::Rect)) {
    if (record.color.r == FILL.r && record.color.g == FILL.g) widths.push_back(record.rect.w);
  }
  return widths;
}

TEST_F(HudTest, SegmentedBarFillsOneCellAtATime) {
  // 28 cells with 27 gaps of 2 units: (530 - 54) / 28 = 17 units a cell.
  const float cell = (530.0f - 2.0f * 27.0f) / 28.0f;
  struct Case {
    float ratio;
    int full;
    float partial;  // fraction of the next cell; 0: none
  };
  // 0.51 x 28 = 14.28, hence 14 full cells and 0.28 of the next (4.76 units). Ratios outside 0 to
  // 1 are clamped, to no cell or to all 28.
  for (const Case c : {Case{0.5f, 14, 0.0f}, Case{0.51f, 14, 0.28f}, Case{-0.2f, 0, 0.0f}, Case{1.4f, 28, 0.0f}}) {
    hud.canvas.clear();
    hud._draw_segmented_optical_bar(455.0f, 150.0f, 530.0f, 6.0f, c.ratio, FILL);
    const std::vector<float> widths = filled_widths(hud.canvas);
    // Must be an ASSERT: the lines below index widths and would read past its end if cells were
    // missing.
    ASSERT_EQ(widths.size(), static_cast<size_t>(c.full + (c.partial > 0.0f ? 1 : 0))) << c.ratio;
    for (int i = 0; i < c.full; ++i) EXPECT_FLOAT_EQ(widths[i], cell) << c.ratio;
    if (c.partial > 0.0f) {
      EXPECT_NEAR(widths.back(), cell * c.partial, 0.01f) << c.ratio;
    }
    // Every cell keeps its empty backing.
    EXPECT_EQ(of_kind(hud.canvas, CanvasRecordKind::Rect).size() - widths.size(), 28u);
  }
}

TEST_F(HudTest, SegmentedBarNotchesSitOnTheFullWidth) {
  const std::vector<float> notches = {0.3f, 0.65f};
  // The ratio lies between the notches, so both a passed and an unreached notch must be drawn.
  hud._draw_segmented_optical_bar(455.0f, 150.0f, 530.0f, 6.0f, 0.64f, FILL, notches);
  const auto ticks = of_kind(hud.canvas, CanvasRecordKind::Line);
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_FLOAT_EQ(ticks[1].points[0].x, 455.0f + 530.0f * 0.65f);
  // Ticks stand out 2.5 units above the bar's top (150) and below its bottom (156).
  EXPECT_FLOAT_EQ(ticks[1].points[0].y, 147.5f);
  EXPECT_FLOAT_EQ(ticks[1].points[1].y, 158.5f);
}

TEST_F(HudTest, ExperienceBarHeadMarkerOnlyWhilePartlyFilled) {
  const engine::Rect2 bar{420.0f, 95.0f, 600.0f, 10.0f};
  for (const float ratio : {0.0f, 1.0f}) {
    hud.canvas.clear();
    hud.experience_bar(bar, ratio);
    EXPECT_TRUE(of_kind(hud.canvas, CanvasRecordKind::Line).empty()) << ratio;
  }
  hud.canvas.clear();
  hud.experience_bar(bar, 0.5f);
  const auto markers = of_kind(hud.canvas, CanvasRecordKind::Line);
  ASSERT_EQ(markers.size(), 1u);
  // The fill is inset 4 units at each end, leaving 592 of 600; half of it puts the marker at x =
  // 720.
  EXPECT_FLOAT_EQ(markers[0].points[0].x, 424.0f + 592.0f * 0.5f);
  EXPECT_FLOAT_EQ(markers[0].points[0].y, 94.0f);
  EXPECT_FLOAT_EQ(markers[0].points[1].y, 106.0f);
  EXPECT_EQ(markers[0].color, ui::VERMILION);
}

TEST_F(HudTest, KeyCapWidthFollowsItsGlyphOnly) {
  CeramicUI::ensure_loaded();
  EXPECT_FLOAT_EQ(hud._draw_hud_keycap({0, 0}, "", true), 24.0f);
  EXPECT_FLOAT_EQ(hud._draw_hud_keycap({0, 0}, "Q", true), 24.0f);
  const std::string long_glyph = "SPACE";
  const float expected = CeramicUI::font_bold.width(long_glyph, 11.0f) + 14.0f;
  // Without this the 24-unit minimum could hide the glyph's width.
  ASSERT_GT(expected, 24.0f);
  game.clock = 0.3;
  for (const bool active : {true, false}) {
    for (const float pulse : {0.0f, 0.6f, 999.0f}) {
      EXPECT_FLOAT_EQ(hud._draw_hud_keycap({10, 20}, long_glyph, active, pulse), expected);
    }
  }
}

TEST_F(HudTest, IdleKeyCapNeverPulses) {
  game.clock = 0.7;
  hud._draw_hud_keycap({10, 20}, "E", false, 0.0f);
  engine::Canvas still = hud.canvas;
  hud.canvas.clear();
  hud._draw_hud_keycap({10, 20}, "E", false, 999.0f);
  EXPECT_TRUE(hud_recording::same_drawing(still, hud.canvas));
}

TEST_F(HudTest, ActiveKeyCapPulsesByItsSecondsLeft) {
  // The outer vermilion outline carries 0.45 x the pulse level.
  const auto pulse_outline_alpha = [&](float pulse) {
    hud.canvas.clear();
    hud._draw_hud_keycap({10, 20}, "Q", true, pulse);
    const auto outlines = of_kind(hud.canvas, CanvasRecordKind::RectOutline);
    // Fewer than two outlines means that no pulse outline was drawn, which counts as alpha 0.
    if (outlines.size() < 2) return 0.0f;
    EXPECT_EQ(outlines[0].rect, (engine::Rect2{8.0f, 18.0f, 28.0f, 26.0f}));
    return outlines[0].color.a;
  };
  game.clock = std::asin(1.0) / 8.5;  // the swing at its top: level = pulse strength
  EXPECT_EQ(pulse_outline_alpha(0.0f), 0.0f);
  EXPECT_NEAR(pulse_outline_alpha(1.0f), 0.45f, 1e-4f);
  EXPECT_NEAR(pulse_outline_alpha(0.5f), 0.225f, 1e-4f);
  // Strength is capped at 1, so four seconds left look like one.
  EXPECT_NEAR(pulse_outline_alpha(4.0f), 0.45f, 1e-4f);
  game.clock = -std::asin(1.0) / 8.5;  // the swing at its bottom: 45 % of the strength
  EXPECT_NEAR(pulse_outline_alpha(1.0f), 0.45f * 0.45f, 1e-4f);
}

}  // namespace
