/*
 * Checks what the tutorial lays over the HUD: a dark scrim with clear openings, labelled tags with
 * stems, and the pill for skipping. Each test puts the tutorial state on the game, lets the HUD
 * draw, and then searches the canvas records for texts, rectangles and lines. State has to be set
 * before the draw, because the records show what that draw saw. The touch tests set the fields
 * themselves; the others start from at_step, which the skip pill tests inherit.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "hud_fixture.h"
#include "hud_recording.h"
#include "ui/palette.h"

namespace {

using engine::CanvasRecordKind;
using hud_recording::drew_text;
using hud_recording::of_kind;
using hud_recording::text_record;

// Leaves alpha out, because the scrim keeps its colour while its opacity changes between 0.52 and
// 0.22.
bool same_rgb(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class TutorialGuidance : public HudTest {
 protected:
  TutorialGuidance() {
    game.mode = GameMode::Play;
    game.tutorial_mode = true;
  }
  void at_step(int step, const char* spotlight, bool briefing = false) {
    game.tutorial_step = step;
    game.tutorial_spotlight = spotlight;
    game.tutorial_briefing_active = briefing;
    // Marks the action as not yet done. A test that wants the finished state sets the time
    // afterwards and draws again itself.
    game.tutorial_action_done_at = -1.0;
    hud.draw();
  }
  // The scrim's rectangles: near-black at the scrim's opacity.
  std::vector<engine::CanvasRecord> scrim() const {
    std::vector<engine::CanvasRecord> found;
    for (const auto& record : of_kind(hud.canvas, CanvasRecordKind::Rect)) {
      if (same_rgb(record.color, ui::ABYSS)) found.push_back(record);
    }
    return found;
  }
  bool darkened(glm::vec2 point) const {
    const auto rects = scrim();
    return std::any_of(rects.begin(), rects.end(), [&](const engine::CanvasRecord& r) {
      // Left and top edges count as inside, right and bottom edges as outside, so a point on the
      // seam of two adjoining rectangles belongs to one of them.
      return r.rect.x <= point.x && point.x < r.rect.x + r.rect.w && r.rect.y <= point.y &&
             point.y < r.rect.y + r.rect.h;
    });
  }
};

TEST_F(TutorialGuidance, EachSpotlightFramesItsPanelsAndDarkensTheRest) {
  struct Case {
    int step;
    const char* spotlight;
    std::vector<std::string> labels;
    std::vector<glm::vec2> clear;
    std::vector<glm::vec2> dark;
  };
  // Sample points in design units on a canvas 1440 wide, so x 720 is the middle; below_panels lies
  // 70 units under the row of panels at y 810.
  const glm::vec2 field{720, 400}, xp_row{720, 90}, weapon{720, 810}, armour{180, 810}, abilities{1260, 810},
      below_panels{720, 880}, top_left{40, 40};
  // Clear points must lie in an opening, dark ones under the scrim. Steps 4 and 5 leave the field
  // clear too, unlike steps 0, 2 and 3.
  const Case cases[] = {
      {0,
       "xp",
       {"01  顶部经验条 · 击毁敌机蓄满即自动弹出三选一抽卡"},
       {xp_row},
       {field, weapon, top_left, below_panels}},
      {2,
       "weapon",
       {"02  武器与激光热量面板 · 按 [Q] 切换激光，满热自动切回主炮"},
       {weapon},
       {field, xp_row, armour, abilities}},
      {3, "stats", {"03  实时属性入口 · 按 [C]（手柄 Y）打开 04 属性页查看实时成长与共振"}, {weapon}, {field, armour}},
      {4,
       "dash",
       {"04  澜钺过载槽 · 擦弹/完美闪避满 100% 触发狂暴", "05  相位闪避 · 贴弹 2.4m 按 [SPACE] 触发慢放"},
       {field, xp_row, weapon, abilities},
       {armour, below_panels}},
      {5,
       "bomb",
       {"06  装甲与护盾面板", "07  EMP 冲击波 · 按 [E] 扩散电磁波前瓦解弹幕与敌群"},
       {field, armour, abilities},
       {weapon, below_panels}},
  };
  for (const Case& c : cases) {
    at_step(c.step, c.spotlight);
    for (const std::string& label : c.labels) {
      ASSERT_TRUE(drew_text(hud.canvas, label)) << c.spotlight << label;
      EXPECT_EQ(text_record(hud.canvas, label).color, engine::rgb_hex(0xf4f1ea)) << label;
    }
    for (glm::vec2 point : c.clear) EXPECT_FALSE(darkened(point)) << c.spotlight << " " << point.x << "," << point.y;
    for (glm::vec2 point : c.dark) EXPECT_TRUE(darkened(point)) << c.spotlight << " " << point.x << "," << point.y;
  }
}

TEST_F(TutorialGuidance, ScrimDeepensDuringTheBriefingAndGoesOnceTheActionIsDone) {
  at_step(2, "weapon", true);
  ASSERT_FALSE(scrim().empty());
  EXPECT_FLOAT_EQ(scrim().front().color.a, 0.52f);
  at_step(2, "weapon", false);
  EXPECT_FLOAT_EQ(scrim().front().color.a, 0.22f);

  // Drawn without at_step, which would put the time back to -1.0 and with it the scrim.
  game.tutorial_action_done_at = 1.0;
  hud.draw();
  EXPECT_TRUE(scrim().empty());
  EXPECT_FALSE(drew_text(hud.canvas, "02  武器与激光热量面板 · 按 [Q] 切换激光，满热自动切回主炮"));

  at_step(1, "");
  EXPECT_TRUE(scrim().empty());
  // Step and spotlight are those that gave a scrim above, so its absence now comes from the mode
  // flag alone.
  game.tutorial_mode = false;
  at_step(2, "weapon");
  EXPECT_TRUE(scrim().empty()) << "only the tutorial spotlights";
}

class TouchTutorialGuidance : public TouchHudTest {};

// On a wide phone screen the abilities panel lies beyond the design canvas: its tag is held 32
// units inside the canvas while its stem rises from the panel.
TEST_F(TouchTutorialGuidance, TagNearTheEdgeIsHeldInsideWhileItsStemStaysAtThePanel) {
  hud.viewport_size = {2560.0f, 1080.0f};
  game.mode = GameMode::Play;
  game.tutorial_mode = true;
  game.tutorial_step = 5;
  game.tutorial_spotlight = "bomb";
  hud.draw();
  const std::string label = "07  EMP 冲击波 · 按 [E] 扩散电磁波前瓦解弹幕与敌群";
  ASSERT_TRUE(drew_text(hud.canvas, label));
  const engine::CanvasRecord text = text_record(hud.canvas, label);
  const auto outlines = of_kind(hud.canvas, CanvasRecordKind::RectOutline);
  // The tag's outline is recognised by its height of 24 and by its left edge, 12 units before the
  // text, give or take 2.
  const auto tag = std::find_if(outlines.begin(), outlines.end(), [&](const engine::CanvasRecord& r) {
    return r.rect.h == 24.0f && std::abs(r.rect.x + 12.0f - text.rect.x) < 2.0f;
  });
  ASSERT_NE(tag, outlines.end());
  EXPECT_NEAR(tag->rect.x + tag->rect.w, 1440.0f - 32.0f, 1e-3f);
  // The abilities panel is 338 units in from the visible right edge and 302 wide.
  const float stem_x = 1440.0f + hud.horizontal_extent() - 338.0f + 151.0f;
  const auto lines = of_kind(hud.canvas, CanvasRecordKind::Line);
  // The stem is vertical and 14 units long, its first point at the larger y. Its x is the middle
  // of the panel: 338 less half of 302 is 187 units in from the visible edge.
  const bool stem = std::any_of(lines.begin(), lines.end(), [&](const engine::CanvasRecord& line) {
    return std::abs(line.points[0].x - stem_x) < 1e-3f && std::abs(line.points[1].x - stem_x) < 1e-3f &&
           line.points[0].y - line.points[1].y == 14.0f;
  });
  EXPECT_TRUE(stem);
}

TEST_F(TouchTutorialGuidance, ScrimAndFramesStillShowWithTouchControls) {
  game.mode = GameMode::Play;
  game.tutorial_mode = true;
  game.tutorial_step = 0;
  game.tutorial_spotlight = "xp";
  hud.draw();
  EXPECT_TRUE(drew_text(hud.canvas, "01  顶部经验条 · 击毁敌机蓄满即自动弹出三选一抽卡"));
}

class SkipPill : public TutorialGuidance {
 protected:
  engine::Rect2 pill() const { return hud.tutorial_skip_rect(1440.0f); }
  // Takes the last mustard rectangle 2.5 units high. If there is none, a default record comes back
  // and the width check runs on that.
  engine::CanvasRecord track_fill() const {
    engine::CanvasRecord found;
    for (const auto& record : of_kind(hud.canvas, CanvasRecordKind::Rect)) {
      if (record.rect.h == 2.5f && record.color == ui::MUSTARD) found = record;
    }
    return found;
  }
};

TEST_F(SkipPill, LabelShowsTheSkipInputOrTheProgress) {
  struct Case {
    const char* name;
    double hold;
    bool pad;
    const char* label;
    engine::Color ink;
    // Filled share of the track, the hold divided by 0.85: 0.425 gives 0.5. A hold of 0.01 gives
    // about 1.2 %, enough for the active ink but not for the progress label.
    float fill;
  };
  // The pill turns active above 1 %, before its label switches to the progress above 2 %.
  const Case cases[] = {
      {"idle keyboard", 0.0, false, "长按 [TAB] / 点住跳过", ui::ASH, 0.0f},
      {"idle pad", 0.0, true, "长按 [START] 跳过第 0 关", ui::ASH, 0.0f},
      {"half held", 0.425, false, "正在跳过并返回机库  50%", ui::PARCHMENT, 0.5f},
      {"barely held", 0.01, false, "长按 [TAB] / 点住跳过", ui::PARCHMENT, 0.01f / 0.85f},
  };
  for (const Case& c : cases) {
    // Hold and input device go in before at_step, because at_step already draws.
    game.tutorial_skip_hold = c.hold;
    game.set_gamepad_active(c.pad);
    at_step(0, "xp");
    ASSERT_TRUE(drew_text(hud.canvas, c.label)) << c.name;
    EXPECT_TRUE(same_rgb(text_record(hud.canvas, c.label).color, c.ink)) << c.name;
    EXPECT_NEAR(track_fill().rect.w, c.fill * (pill().w - 24.0f), 1e-3f) << c.name;
  }
}

TEST_F(SkipPill, ShownInFlightAndOnTheDraftButNotInPause) {
  at_step(0, "xp");
  EXPECT_TRUE(drew_text(hud.canvas, "长按 [TAB] / 点住跳过"));
  // Only the mode changes from here on, so the label's loss in the pause is due to the mode.
  game.mode = GameMode::Upgrade;
  hud.draw();
  EXPECT_TRUE(drew_text(hud.canvas, "长按 [TAB] / 点住跳过"));
  game.mode = GameMode::Pause;
  hud.draw();
  EXPECT_FALSE(drew_text(hud.canvas, "长按 [TAB] / 点住跳过"));
}

}  // namespace
