/*
 * Checks the drawing helpers that the HUD's screens are built from: window-to-design conversion,
 * aligned and fitted text, dialogue wrapping and the panel frame. The tests call a helper directly
 * and read back its records, mostly without a full draw pass. Expected text positions are worked
 * out from the font's own measurements, so they hold whatever the glyph widths are. Records keep
 * the order of the calls, which lets the tests pick them by index.
 */
#include <algorithm>
#include <glm/geometric.hpp>

#include "hud_fixture.h"
#include "ui/ceramic_ui.h"
#include "ui/palette.h"

namespace {

// Returns copies in drawing order, so the result stays usable after the canvas is cleared.
std::vector<engine::CanvasRecord> texts(const engine::Canvas& canvas) {
  std::vector<engine::CanvasRecord> found;
  for (const auto& record : canvas.records()) {
    if (record.kind == engine::CanvasRecordKind::Text) found.push_back(record);
  }
  return found;
}

TEST_F(HudTest, ExtentStaysZeroWithoutTouchControls) {
  for (glm::vec2 window : {glm::vec2(1440, 900), glm::vec2(2880, 900), glm::vec2(2560, 1080)}) {
    hud.viewport_size = window;
    EXPECT_EQ(hud.horizontal_extent(), 0.0f);
    const HudFrame frame = hud.frame_values();
    EXPECT_EQ(frame.screen_left, 0.0f);
    EXPECT_EQ(frame.screen_right, 1440.0f);
  }
}

TEST_F(TouchHudTest, ExtentReachesTheWindowEdgesWithTouchControls) {
  hud.viewport_size = {2880, 900};
  // At 2880 by 900 the height limits the scale to 1. The 1440-unit design leaves 1440 units over,
  // or 720 on each side, hence the edges at -720 and 2160.
  EXPECT_FLOAT_EQ(hud.horizontal_extent(), 720.0f);
  const HudFrame frame = hud.frame_values();
  EXPECT_FLOAT_EQ(frame.screen_left, -720.0f);
  EXPECT_FLOAT_EQ(frame.screen_right, 2160.0f);
  EXPECT_FLOAT_EQ(frame.screen_width, 2880.0f);
  hud.viewport_size = {1440, 1800};  // the canvas never grows vertically
  EXPECT_EQ(hud.horizontal_extent(), 0.0f);
}

TEST_F(HudTest, PointerIsConvertedToDesignUnits) {
  // Half the design size in both directions, so the scale is 0.5 and a pointer at 360, 225 doubles
  // to 720, 450.
  hud.viewport_size = {720, 450};
  point_at({360, 225});
  EXPECT_EQ(hud.frame_values().pointer, glm::vec2(720, 450));
  EXPECT_EQ(hud.screen_to_design({360, 225}), glm::vec2(720, 450));
}

TEST_F(HudTest, AlignedTextPrimitives) {
  const engine::Font& font = hud.font;
  const float width = font.width("航线确认", 20);
  // A zero width would make the left, right and centred starting points fall together and the
  // checks below prove nothing.
  ASSERT_GT(width, 0.0f);

  hud.text("航线确认", {100, 50}, 20);
  hud.right_text("航线确认", 400, 60, 20);
  hud.centered_text("航线确认", {720, 450}, 20, ui::INK);
  const auto drawn = texts(hud.canvas);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].points[0], glm::vec2(100, 50));
  EXPECT_EQ(drawn[0].color, ui::WHITE);
  EXPECT_FLOAT_EQ(drawn[1].points[0].x, 400 - width);
  EXPECT_FLOAT_EQ(drawn[1].points[0].y, 60);
  EXPECT_FLOAT_EQ(drawn[2].points[0].x, 720 - width / 2);
  // Centring in height is done by dropping the baseline 0.35 of the size: 450 + 7 = 457 for size
  // 20.
  EXPECT_FLOAT_EQ(drawn[2].points[0].y, 450 + 0.35f * 20);
  EXPECT_EQ(drawn[2].color, ui::INK);
}

TEST_F(HudTest, FittedTextShrinksThenClips) {
  const engine::Font& font = CeramicUI::font_bold;
  const std::string value = "环带守卫 · 克洛诺斯";
  const float natural = font.width(value, 24);

  struct Case {
    float max_width;
    float min_size;
  };
  // In turn: a width that fits at 24, one that needs shrinking, and two so narrow that the text
  // stops at its minimum size and has to be clipped.
  for (const Case c : {Case{natural + 1, 11}, Case{natural * 0.8f, 11}, Case{10, 11}, Case{10, 16}}) {
    // Keeps the count at two records for each case.
    hud.canvas.clear();
    hud.fitted_text_f(font, value, {30, 40}, c.max_width, 24, ui::INK, c.min_size);
    hud.fitted_right_text_f(font, value, 500, 40, c.max_width, 24, ui::INK, c.min_size);
    const auto drawn = texts(hud.canvas);
    ASSERT_EQ(drawn.size(), 2u);
    const float size = drawn[0].size;
    EXPECT_EQ(drawn[1].size, size);
    EXPECT_LE(size, 24.0f);
    EXPECT_GE(size, c.min_size);
    // The size reached is the largest that fits, or the minimum when none does.
    if (size > c.min_size) {
      EXPECT_LE(font.width(value, size), c.max_width);
    }
    // One unit larger must already be too wide, so the text may not shrink further than it needs
    // to.
    if (size < 24.0f) {
      EXPECT_GT(font.width(value, size + 1), c.max_width);
    }
    EXPECT_EQ(drawn[0].clip_width, c.max_width);
    EXPECT_EQ(drawn[1].clip_width, c.max_width);
    // Right alignment uses the visible width, not the full text width. With a limit of 10 the text
    // starts at 490, so its beginning stays in view and its end is cut.
    const float fitted_width = std::min(c.max_width, font.width(value, size));
    EXPECT_FLOAT_EQ(drawn[1].points[0].x, 500 - fitted_width);
  }
}

TEST_F(HudTest, TextThatFitsNowhereStartsAtTheClipEdge) {
  hud.fitted_right_text_f(CeramicUI::font_bold, "海王星风暴眼", 300, 40, 20, 30, ui::INK);
  const auto drawn = texts(hud.canvas);
  ASSERT_EQ(drawn.size(), 1u);
  // No minimum is passed here, so 11 is the default. The start is then 300 - 20 = 280.
  EXPECT_EQ(drawn[0].size, 11.0f);
  EXPECT_FLOAT_EQ(drawn[0].points[0].x, 280.0f);

  hud.canvas.clear();
  hud.fitted_text_f(CeramicUI::font_bold, "海王星风暴眼", {0, 40}, 20, 13.5f, ui::INK);
  EXPECT_EQ(texts(hud.canvas).at(0).size, 11.0f);  // a fractional size stops at the minimum
}

TEST_F(HudTest, DialogueWrapMeasuresInTheGivenFont) {
  const engine::Font& font = CeramicUI::font_regular;
  const float one = font.width("木", 20);
  // Room for four and a half characters gives lines of four. The second line holds five because
  // the closing full stop stays with its sentence instead of opening the next line.
  const auto lines = hud._wrap_dialogue_lines(font, "木星前哨已经肃清。继续", one * 4.5f, 20);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "木星前哨");
  EXPECT_EQ(lines[1], "已经肃清。");
  EXPECT_EQ(lines[2], "继续");
}

TEST_F(HudTest, PanelFrameWithEightCornerTicks) {
  const engine::Rect2 r{100, 200, 300, 80};
  hud.panel(r);
  const auto& records = hud.canvas.records();
  // One fill, one outline and eight ticks, in that order; the loop below relies on the ticks
  // starting at index 2.
  ASSERT_EQ(records.size(), 10u);
  EXPECT_EQ(records[0].kind, engine::CanvasRecordKind::Rect);
  EXPECT_EQ(records[0].color, ui::HUD_BG);
  EXPECT_EQ(records[1].kind, engine::CanvasRecordKind::RectOutline);
  EXPECT_EQ(records[1].color, ui::HUD_BORDER);
  for (size_t i = 2; i < records.size(); ++i) {
    const auto& tick = records[i];
    ASSERT_EQ(tick.kind, engine::CanvasRecordKind::Line);
    EXPECT_FLOAT_EQ(tick.width, 1.4f);
    const glm::vec2 from = tick.points[0], to = tick.points[1];
    // Each tick has to start exactly on a corner, and its first point is the corner end.
    EXPECT_TRUE((from.x == r.x || from.x == r.x + r.w) && (from.y == r.y || from.y == r.y + r.h));
    EXPECT_FLOAT_EQ(glm::length(to - from), 6.0f);
    // Every tick points into the rectangle.
    EXPECT_TRUE(to.x >= r.x && to.x <= r.x + r.w && to.y >= r.y && to.y <= r.y + r.h);
  }
}

}  // namespace
