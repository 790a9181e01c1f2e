// The combo dial, the overdrive gauge and the perfect-dodge overlay, the pulse arcs and the graze
// line, read back from the recording canvas.
#include <memory>
#include <string>

#include "audio/space_feedback.h"
#include "engine/maths/maths.h"
#include "hud_fixture.h"
#include "hud_recording.h"
#include "ui/ceramic_ui.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/world_marks.h"

namespace {

using engine::CanvasRecordKind;
using hud_recording::drew_text;
using hud_recording::of_kind;
using hud_recording::text_record;

// The painters are called one at a time and not through hud.draw(), so a test sees the records of
// a single part of the overlay.
class MomentumHud : public HudTest {
 protected:
  MomentumHud() {
    CeramicUI::ensure_loaded();
    game.mode = GameMode::Play;
  }
  template <class Painter>
  void paint(Painter painter) {
    // Clearing first leaves only this painter's records, which the tests for an empty canvas and
    // the exact counts depend on. The frame values are taken anew on each call, after the test has
    // changed the game.
    hud.canvas.clear();
    painter(hud, game, hud.frame_values());
  }
};

TEST_F(MomentumHud, TheComboDialShowsFromTwoWithItsTierNameAndColour) {
  game.combo = 1;
  paint(ui::_draw_combo_hud);
  EXPECT_TRUE(hud.canvas.records().empty());
  struct Tier {
    int combo;
    const char* name;
    engine::Color colour;
  };
  // Each tier is tried at both ends of its range, so a threshold that is off by one fails: 9 and
  // 10, 19 and 20, 34 and 35, 49 and 50. The last two tiers share ui::VERMILION, so there only the
  // name tells them apart.
  const Tier tiers[] = {
      {2, "火力连携", ui::PEARL},         {9, "火力连携", ui::PEARL},      {10, "连击压制", ui::HARVEST_GOLD},
      {19, "连击压制", ui::HARVEST_GOLD}, {20, "超频狂潮", ui::TANGERINE}, {34, "超频狂潮", ui::TANGERINE},
      {35, "轨道主宰", ui::VERMILION},    {49, "轨道主宰", ui::VERMILION}, {50, "澜钺神话", ui::VERMILION}};
  for (const Tier& tier : tiers) {
    game.combo = tier.combo;
    game.combo_timer = game.combo_duration();
    paint(ui::_draw_combo_hud);
    // The presence check stops the test on a missing name, because the next line takes the colour
    // from that very record.
    ASSERT_TRUE(drew_text(hud.canvas, tier.name)) << tier.combo;
    EXPECT_EQ(text_record(hud.canvas, tier.name).color, tier.colour) << tier.combo;
    EXPECT_TRUE(drew_text(hud.canvas, "×" + std::to_string(tier.combo)));
  }
}

TEST_F(MomentumHud, TheGraceArcKeepsASliverAndSixteenPiecesAsItRunsOut) {
  game.combo = 5;
  // With no time left the arc would have zero length; the checks below show that a short piece is
  // still drawn.
  game.combo_timer = 0.0;
  paint(ui::_draw_combo_hud);
  const auto arcs = of_kind(hud.canvas, CanvasRecordKind::Arc);
  // The arc is cut into 16 pieces with three arcs recorded for each, 48 in all, and the number
  // does not shrink with the time left.
  ASSERT_EQ(arcs.size(), 16u * 3u);
  // The span runs from the start of the first record to the end of the last, so it relies on the
  // pieces being recorded in order. It is 1.5% of a full turn, about 0.094 radians or 5.4 degrees.
  EXPECT_NEAR(arcs.back().end_angle - arcs.front().start_angle, 0.015f * 2.0f * engine::PI_F, 1e-4);
}

TEST_F(MomentumHud, TheDialSitsLowerInTheTutorial) {
  game.combo = 4;
  paint(ui::_draw_combo_hud);
  const float normal = text_record(hud.canvas, "×4").rect.y;
  game.tutorial_mode = true;
  paint(ui::_draw_combo_hud);
  // Only the shift is checked, not the place itself: y grows downwards, so a positive 46 means
  // lower on the screen.
  EXPECT_NEAR(text_record(hud.canvas, "×4").rect.y - normal, 46.0f, 1e-3);
}

TEST_F(MomentumHud, TheFirstFighterShowsTheFireRateItsComboGives) {
  struct Case {
    Fighter fighter;
    int mastery;
    int combo;
    const char* line;
  };
  // The rate line starts at a combo of 3, one later than the dial itself. The two Falcon rows at
  // 30 differ only in mastery, which lifts the rate from 36% to 48%, and the Vanguard row shows
  // that a high combo alone does not bring the line up.
  const Case cases[] = {{Fighter::Falcon, 1, 3, "ROF +6%"},
                        {Fighter::Falcon, 1, 30, "ROF +36%"},
                        {Fighter::Falcon, 2, 30, "ROF +48%"},
                        {Fighter::Vanguard, 1, 30, nullptr},
                        {Fighter::Falcon, 1, 2, nullptr}};
  for (const Case& c : cases) {
    game.selected_fighter = c.fighter;
    game.fighter_mastery[0] = c.mastery;
    game.combo = c.combo;
    paint(ui::_draw_combo_hud);
    bool any_rate_line = false;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The cases without a line thus reject any percentage, not just one value.
    for (const std::string& text : hud_recording::texts(hud.canvas)) any_rate_line |= text.rfind("ROF", 0) == 0;
    if (c.line) {
      EXPECT_TRUE(drew_text(hud.canvas, c.line)) << c.combo;
    } else {
      EXPECT_FALSE(any_rate_line) << c.combo;
    }
  }
}

TEST_F(MomentumHud, TheOverdriveGaugeReadsItsSecondsAndMovesBelowTheTopLanes) {
  paint(ui::_draw_overdrive_hud);
  EXPECT_TRUE(hud.canvas.records().empty());
  game.overdrive_time = 8.0;
  paint(ui::_draw_overdrive_hud);
  ASSERT_TRUE(drew_text(hud.canvas, "8.0s"));
  EXPECT_EQ(text_record(hud.canvas, "8.0s").color, ui::EGGSHELL);
  // This is the label's height with no boss, banner or notice, the base that the lanes below are
  // measured from.
  const float free_top = text_record(hud.canvas, "O V E R D R I V E").rect.y;

  struct Lanes {
    const char* name;
    bool boss;
    bool banner;
    bool notice;
    float top;
  };
  for (const Lanes& lanes :
       {Lanes{"boss and banner", true, true, false, 240.0f}, Lanes{"boss and notice", true, false, true, 220.0f},
        Lanes{"boss alone", true, false, false, 186.0f}, Lanes{"banner alone", false, true, false, 178.0f},
        Lanes{"notice alone", false, false, true, 150.0f}}) {
    // All three lanes are written on every pass, since the same game is reused and a lane left
    // over from the previous row would push the gauge too far.
    game.boss_spawned = lanes.boss;
    game.resonance_banner_time = lanes.banner ? 1.0 : 0.0;
    game.notice_time = lanes.notice ? 1.0 : 0.0;
    paint(ui::_draw_overdrive_hud);
    // The tops in the table count from 118, the gauge's top when the lanes are free. Subtracting
    // it turns each into a shift of the label: a boss alone gives 186 - 118 = 68 units down, a
    // boss with a banner 122.
    EXPECT_NEAR(text_record(hud.canvas, "O V E R D R I V E").rect.y - free_top, lanes.top - 118.0f, 1e-3) << lanes.name;
  }
}

TEST_F(MomentumHud, TheLastSecondOfOverdriveTurnsVermilion) {
  // Exactly 1.0 already counts as the last second, so the boundary belongs to the warning colours.
  game.overdrive_time = 1.0;
  paint(ui::_draw_overdrive_hud);
  EXPECT_EQ(text_record(hud.canvas, "1.0s").color, ui::PEACH);
  EXPECT_EQ(text_record(hud.canvas, "O V E R D R I V E").color, ui::ROSE_CORAL);
}

TEST_F(MomentumHud, TheDodgeCalloutNamesWhatItClearedAndOutlivesTheVignette) {
  paint(ui::_draw_perfect_dodge_hud);
  EXPECT_TRUE(hud.canvas.records().empty());
  game.perfect_slowmo_time = PERFECT_SLOWMO_DURATION;
  game.perfect_dodge_callout_time = 1.45;
  game.perfect_dodge_cleared_count = 3;
  paint(ui::_draw_perfect_dodge_hud);
  EXPECT_TRUE(drew_text(hud.canvas, "P E R F E C T   D O D G E   //   完美闪避"));
  EXPECT_TRUE(drew_text(hud.canvas, "子弹时间 0.26×  ·  清弹 ×3  ·  过载 +26%  ·  冷却 -1.4s"));
  const size_t with_vignette = of_kind(hud.canvas, CanvasRecordKind::Polygon).size();
  // The vignette is the only source of polygons in this painter, four of them, so the empty list
  // further down means that it is gone.
  EXPECT_EQ(with_vignette, 4u);

  // The slow motion has ended while the callout has 0.4 seconds left: the two run on separate
  // timers. With nothing cleared the line drops its bullet count and keeps the other parts.
  game.perfect_slowmo_time = 0.0;
  game.perfect_dodge_callout_time = 0.4;
  game.perfect_dodge_cleared_count = 0;
  paint(ui::_draw_perfect_dodge_hud);
  EXPECT_TRUE(of_kind(hud.canvas, CanvasRecordKind::Polygon).empty()) << "the slow motion is over";
  EXPECT_TRUE(drew_text(hud.canvas, "子弹时间 0.26×  ·  过载 +26%  ·  冷却 -1.4s"));
}

TEST_F(MomentumHud, EachPulseArcIsAZigzagAndTheGrazeLineMarksItsSide) {
  game._build_space();
  const glm::vec3 ship = game.ship_position();
  game.pulse_arcs.push_back({.from = ship, .to = ship + glm::vec3(6.0f, 0.0f, -6.0f), .life = 0.07});
  paint(ui::_draw_ship_rings);
  const auto lines = of_kind(hud.canvas, CanvasRecordKind::Polyline);
  // One pulse arc is recorded as two polylines. The first has four points, so three straight
  // pieces make the zigzag.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points.size(), 4u);
  // A life of 0.07 gives half strength: 0.85 * 0.5 = 0.425 alpha.
  EXPECT_NEAR(lines[0].color.a, 0.85f * 0.5f, 1e-4) << "fading with its life";

  game.space_feedback = std::make_unique<SpaceFeedback>();
  game.space_feedback->graze_time = 0.18;
  // A negative side stands for the left, where the line is expected below.
  game.space_feedback->graze_side = -1.0;
  paint(ui::_draw_flashes);
  const HudFrame frame = hud.frame_values();
  bool marked = false;
  // The line starts 690 units left of the centre at 720, so at x = 30, and moves further out by
  // the frame's extent. Nothing changes between painting and reading the frame values, so both use
  // the same extent.
  for (const auto& line : of_kind(hud.canvas, CanvasRecordKind::Line))
    marked |= line.points[0].x == 720.0f - 690.0f - frame.extent && line.points[0].y == 390.0f;
  EXPECT_TRUE(marked);
}

}  // namespace
