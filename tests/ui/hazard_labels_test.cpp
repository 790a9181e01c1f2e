// The marks over the play field: the mine rings, the boss danger-zone warning and its texts, the
// supply crate labels, and the red edge glow after a hull hit.
#include <algorithm>
#include <string>

#include "combat/enemy_tactics.h"
#include "hud_fixture.h"
#include "hud_recording.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"

namespace {

using engine::CanvasRecordKind;
using hud_recording::drew_text;
using hud_recording::of_kind;
using hud_recording::text_record;

// Draws the hazard marks alone, so that the tests can count arcs and texts without the rest of the
// HUD among them.
class HazardLabels : public HudTest {
 protected:
  HazardLabels() {
    // The scene and the beams are built before any test runs; the laser test writes through
    // game.boss_beam without checking it.
    game._build_space();
    game._build_boss_beams();
    game.mode = GameMode::Play;
  }
  void draw() {
    // draw_hazards adds to whatever the canvas holds. Clearing first keeps the texts of one case
    // from satisfying the next.
    hud.canvas.clear();
    ui::draw_hazards(hud, game, hud.frame_values());
  }
};

TEST_F(HazardLabels, MinesAreRingedInFourQuartersPaleUntilArmed) {
  // A fresh object takes the place of any earlier one, and the mines below are then added to it in
  // the order of the table.
  game.enemy_tactics = std::make_unique<EnemyTactics>(game);
  struct Case {
    glm::vec3 at;
    bool armed;
    engine::Color colour;
  };
  const Case cases[] = {{{-3.0f, 0.0f, -2.0f}, false, ui::faded(ui::MINE_SAND, 0.45f)},
                        {{3.0f, 0.0f, -2.0f}, true, ui::faded(ui::VERMILION, 0.85f)},
                        {{0.0f, 0.0f, -400.0f}, true, ui::faded(ui::VERMILION, 0.85f)}};  // far down the field
  for (const Case& c : cases) {
    MineRecord mine;
    mine.position = c.at;
    mine.armed = c.armed;
    game.enemy_tactics->mines.push_back(mine);
  }
  draw();
  const auto arcs = of_kind(hud.canvas, CanvasRecordKind::Arc);
  // Four arcs for each mine, stored mine by mine, which is what lets arc k of mine m be found at 4
  // * m + k.
  ASSERT_EQ(arcs.size(), 4u * std::size(cases));
  for (size_t m = 0; m < std::size(cases); ++m) {
    SCOPED_TRACE(m);
    for (size_t k = 0; k < 4; ++k) {
      const engine::CanvasRecord& arc = arcs[4 * m + k];
      EXPECT_EQ(arc.color, cases[m].colour);
      EXPECT_FLOAT_EQ(arc.width, 1.4f);
      // Gaps at the right, bottom, left and top.
      EXPECT_NEAR(arc.start_angle, float(k) * 1.5707964f + 0.34f, 1e-5f);
      // Each arc is a quarter turn shortened by 0.34 at both ends. The first runs from 0.34 to
      // about 1.23 and the second starts at about 1.91, which leaves a gap of 0.68 radians.
      EXPECT_NEAR(arc.end_angle, float(k + 1) * 1.5707964f - 0.34f, 1e-5f);
    }
  }
  // Index 0 is the first arc of the near unarmed mine and index 8 = 4 * 2 that of the distant one.
  // The projected radius shrinks with distance but is held at 14.
  EXPECT_GT(arcs[0].radius, 14.0f) << "1.45 m near the ship spans more than the floor";
  EXPECT_FLOAT_EQ(arcs[8].radius, 14.0f) << "a far mine keeps a readable ring";
}

TEST_F(HazardLabels, TheZoneWarningNamesThePatternAndItsState) {
  struct Case {
    int stage;
    bool live, inward;
    double reverse_flash;
    std::string text;
    engine::Color colour;
  };
  // The stage picks the pattern and the live flag picks between the running text in persimmon and
  // the warning in flax. In stage 2 the inward flag changes the wording as well. In stage 3 a
  // reverse flash above 0.2 puts the reversal text first; exactly 0.2 is not enough.
  const Case cases[] = {
      {2, true, true, 0.0, "引力坍缩中 · 保持外圈距离", ui::PERSIMMON},
      {2, false, true, 0.0, "引力坍缩预警 · 撤离中心外圈", ui::FLAX},
      {2, true, false, 0.0, "引力冲击波扩散中", ui::PERSIMMON},
      {2, false, false, 0.0, "引力波校准 · 退入银色锚点", ui::FLAX},
      {3, true, false, 0.5, "磁暴阵列 · 旋转反转预警", ui::PUMPKIN},
      {3, true, false, 0.2, "极光磁暴旋转中 · 弹道偏转", ui::PERSIMMON},  // only above 0.2
      {3, false, false, 0.0, "磁暴信标校准 · 离开交叉轴线", ui::FLAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    game.stage = c.stage;
    game.boss_zone_visible = true;
    game.boss_zone_active = c.live;
    game.boss_zone_inward = c.inward;
    game.boss_mag_reverse_flash = c.reverse_flash;
    draw();
    ASSERT_TRUE(drew_text(hud.canvas, c.text));
    EXPECT_EQ(text_record(hud.canvas, c.text).color, c.colour);
  }
}

TEST_F(HazardLabels, TheBossLaserWarningTakesThePlaceOfTheZoneWarning) {
  game.stage = 2;
  game.boss_zone_visible = true;
  // The zone stays visible, so the beam alone has to be what suppresses its text. The string
  // looked for below is the stage 2 warning of a zone that is neither live nor inward.
  game.boss_beam->visible = true;
  draw();
  EXPECT_FALSE(drew_text(hud.canvas, "引力波校准 · 退入银色锚点"));
  game.boss_beam->visible = false;
  game.boss_zone_visible = false;
  // With both the beam and the zone off no text may remain, which also shows that no warning is
  // left over from the draw before.
  draw();
  EXPECT_TRUE(hud_recording::texts(hud.canvas).empty());
}

TEST_F(HazardLabels, EveryCrateKindIsLabelledAboveTheCrate) {
  const std::string labels[] = {"维修", "脉冲", "火力", "护盾", "维修"};
  for (int kind = 0; kind < 5; ++kind) {
    SupplyCrateRecord crate;
    // Places the crates 3 units apart, from x = -6 to x = 6, all at the same depth.
    crate.position = {-6.0f + 3.0f * float(kind), 0.0f, -4.0f};
    crate.kind = kind == 4 ? 9 : kind;  // an unknown kind reads as repair
    game.supplies.push_back(crate);
  }
  draw();
  const auto texts = of_kind(hud.canvas, CanvasRecordKind::Text);
  // One text for each crate, in the order they were added, so the loop can match labels by index.
  ASSERT_EQ(texts.size(), 5u);
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, labels[i]);
    EXPECT_EQ(texts[i].color, ui::WARM_SAND);
  }
  // The crates stay in the list; the change of mode alone has to remove their labels.
  game.mode = GameMode::Pause;
  draw();
  EXPECT_TRUE(hud_recording::texts(hud.canvas).empty()) << "only in play";
}

class DamageGlow : public HudTest {
 protected:
  // Returns the polygons, which are the glow's edge bands. The canvas is cleared on entry and not
  // on exit, so a caller can still read the outline of the same drawing.
  std::vector<engine::CanvasRecord> bands() {
    hud.canvas.clear();
    ui::draw_damage_glow(hud, game, hud.frame_values());
    return of_kind(hud.canvas, CanvasRecordKind::Polygon);
  }
};

TEST_F(DamageGlow, AHullHitGlowsAtFullStrengthAndFadesWithTheFlash) {
  // Strength grows with the flash up to 0.6 and is capped there: 0.3 gives 0.34 * 0.3 / 0.6 =
  // 0.17, while 0.9 gives 0.34 again.
  struct Case {
    double hit_flash;
    float alpha;
  };
  for (Case c : {Case{0.6, 0.34f}, Case{0.3, 0.17f}, Case{0.9, 0.34f}, Case{0.0, 0.0f}}) {
    game.hit_flash = c.hit_flash;
    const auto drawn = bands();
    // At zero nothing may be drawn at all, not even bands with zero alpha.
    if (c.alpha == 0.0f) {
      EXPECT_TRUE(drawn.empty());
      continue;
    }
    ASSERT_EQ(drawn.size(), 4u) << c.hit_flash;
    for (const auto& band : drawn) EXPECT_NEAR(band.color.a, c.alpha, 1e-5f) << c.hit_flash;
    const auto outline = of_kind(hud.canvas, CanvasRecordKind::RectOutline);
    ASSERT_EQ(outline.size(), 1u);
    // The outline is inset by one unit on each side of the 1440 by 900 layout, hence 1438 by 898.
    EXPECT_EQ(outline[0].rect, (engine::Rect2{1.0f, 1.0f, 1438.0f, 898.0f}));
  }
}

TEST_F(TouchHudTest, TheDamageGlowRunsAlongTheRealScreenEdges) {
  hud.viewport_size = {2000.0f, 900.0f};
  const HudFrame frame = hud.frame_values();
  // The check below needs a screen wider than the layout. At 2000 by 900 the extra 560 is split
  // evenly, giving -280 and 1720. If the left edge were 0, the starting value of the search would
  // match it without any band reaching there.
  ASSERT_LT(frame.screen_left, 0.0f);
  game.hit_flash = 0.6;
  hud.canvas.clear();
  ui::draw_damage_glow(hud, game, frame);
  float left = 0.0f, right = 0.0f;
  for (const auto& band : of_kind(hud.canvas, CanvasRecordKind::Polygon))
    for (glm::vec2 p : band.points) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
    }
  EXPECT_FLOAT_EQ(left, frame.screen_left);
  EXPECT_FLOAT_EQ(right, frame.screen_right);
}

}  // namespace
