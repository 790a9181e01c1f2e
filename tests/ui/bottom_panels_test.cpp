/*
 * Draws the bottom HUD panels from a hand-set game state and checks the records left on the
 * canvas: texts with their colours, rows of gauge segments, key cap outlines and bars. Each test
 * changes a few fields of the fixture's game, calls the panel function once and then searches the
 * recording, so no pixels are compared. The table cases cover one text per state, while the single
 * tests cover counts, widths and thresholds. Positions and colours are matched exactly, so a
 * layout or palette change in the panels has to be repeated in the constants here.
 */
#include <algorithm>
#include <string>

#include "hud_fixture.h"
#include "hud_recording.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"

namespace {

using hud_recording::drew_text;
using hud_recording::text_record;
using hud_recording::texts;

constexpr engine::Color IVORY = engine::rgb_hex(0xf2eee4);
// The alpha belongs to the match: segments_at takes a segment for lit as soon as its colour
// differs from this one in anything.
constexpr engine::Color UNLIT = engine::rgb_hex(0x222a33, 0.8f);
constexpr engine::Color GOLD = ui::TIER_GOLD;

// Segments of a row drawn at this top edge: how many lit, and in which colour.
struct SegmentRow {
  int total = 0;
  int lit = 0;
  engine::Color lit_colour{0.0f};
};

// Finds a row purely by geometry, as the recording has no names for its rectangles. When nothing
// sits at this edge the result keeps its zeros, so a moved row shows up as a total of 0.
SegmentRow segments_at(const engine::Canvas& canvas, float top) {
  SegmentRow row;
  for (const auto& record : hud_recording::of_kind(canvas, engine::CanvasRecordKind::Rect)) {
    // The exact float comparison holds because the tops are whole numbers. The height limit keeps
    // out taller rectangles that start at the same edge.
    if (record.rect.y != top || record.rect.h > 10.0f) continue;
    ++row.total;
    if (record.color != UNLIT) {
      ++row.lit;
      // The last lit segment wins, so the colour a test sees speaks for the end of the lit part
      // and not for a mix along the row.
      row.lit_colour = record.color;
    }
  }
  return row;
}

// Both rows are measured from the same 772 line: this one lies at 840 and the gauge at 797.
constexpr float HULL_ROW_TOP = 772.0f + 68.0f;
constexpr float GAUGE_ROW_TOP = 772.0f + 25.0f;

class BottomPanels : public HudTest {
 protected:
  BottomPanels() {
    game.mode = GameMode::Play;
    // The table cases and tests write stacks by card index with no bounds check, so the vector
    // needs its full size before any of them runs.
    game.upgrade_stacks.assign(31, 0);
  }
  // Does not clear the canvas. A test that draws twice calls hud.canvas.clear() in between, or the
  // records of the first picture would be counted again.
  void draw() { ui::_draw_bottom_panels(hud, game, hud.frame_values()); }
};

// A state of the game and the text it must show, in this colour.
struct PanelTextCase {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // and underscores.
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*arrange)(Flight&);
  const char* text;
  engine::Color colour;
};

// GoogleTest builds a new fixture for every case, so each arrange function starts from the same
// Play state with no cards.
class PanelText : public BottomPanels, public ::testing::WithParamInterface<PanelTextCase> {};

TEST_P(PanelText, ShowsTheLineInItsColour) {
  GetParam().arrange(game);
  draw();
  // Stops here when the text is absent, before its record is looked up, and prints what was drawn
  // instead.
  ASSERT_TRUE(drew_text(hud.canvas, GetParam().text)) << ::testing::PrintToString(texts(hud.canvas));
  EXPECT_EQ(text_record(hud.canvas, GetParam().text).color, GetParam().colour);
}

// Each case checks one text, so a state with two interesting texts appears twice. Several values
// pin the number format: a break gauge of 42.7 reads 42%, so the fraction is dropped and not
// rounded up.
INSTANTIATE_TEST_SUITE_P(
    States, PanelText,
    ::testing::Values(
        PanelTextCase{"armour_of_fighter_0", [](Flight& g) { g.defense = 20.0; }, "护盾 20 · 减伤 17%",
                      engine::rgb_hex(0x889098)},
        PanelTextCase{"reactive_armour_of_fighter_1",
                      [](Flight& g) {
                        g.selected_fighter = Fighter::Vanguard;
                        g.defense = 20.0;
                      },
                      "护盾 20 · 减伤 17% · 反应装甲", engine::rgb_hex(0xf0b46e)},
        PanelTextCase{"temporary_shield_outranks_the_fighter",
                      [](Flight& g) {
                        g.selected_fighter = Fighter::Aegis;
                        // Ready at the same time as the temporary shield, so two lines compete and
                        // the temporary one has to win.
                        g.aegis_shield_ready = true;
                        // Exactly halfway between two one-decimal values; the text must read 3.2
                        // and not 3.3.
                        g.shield_time = 3.25;
                      },
                      "临时护盾 3.2s · 减伤75%", ui::VERMILION},
        PanelTextCase{"parry_shield_ready",
                      [](Flight& g) {
                        g.selected_fighter = Fighter::Aegis;
                        g.aegis_shield_ready = true;
                      },
                      "曜弧磁盾就绪 · 零伤偏转", engine::rgb_hex(0x70f0ff)},
        PanelTextCase{"parry_shield_charging",
                      [](Flight& g) {
                        g.selected_fighter = Fighter::Aegis;
                        g.aegis_shield_cd = 2.5;
                      },
                      "磁盾充能 2.5s · 擦弹加速", engine::rgb_hex(0x889098)},
        PanelTextCase{"hull_below_zero_shows_zero", [](Flight& g) { g.health = -12.0; }, "装甲 0 / 100",
                      engine::rgb_hex(0xeff1ec)},
        PanelTextCase{"overdrive_longer_than_the_gauge", [](Flight& g) { g.overdrive_time = 8.0; }, "8.0s", GOLD},
        PanelTextCase{"break_gauge_filling", [](Flight& g) { g.break_gauge = 42.7; }, "42%", engine::rgb_hex(0xbfeaf2)},
        PanelTextCase{"laser_overheated",
                      [](Flight& g) {
                        g.attack_type = AttackType::Laser;
                        g.heat = 64.4;
                        // Overheating replaces the heat line of the laser_warming case with the
                        // cooling one and turns it vermilion.
                        g.overheated = true;
                      },
                      "过热冷却 64% · 切回机炮", ui::VERMILION},
        PanelTextCase{"laser_warming",
                      [](Flight& g) {
                        g.attack_type = AttackType::Laser;
                        g.heat = 30.0;
                      },
                      "切回机炮 · 热量 30%（满热自动切）", engine::rgb_hex(0xb8bec4)},
        PanelTextCase{"arc_laser_by_its_card",
                      [](Flight& g) {
                        g.attack_type = AttackType::Laser;
                        g.upgrade_stacks[size_t(Card::ArcLaser)] = 1;
                      },
                      "电弧激光", engine::rgb_hex(0xeff1ec)},
        PanelTextCase{"cannon_cooling_after_the_laser",
                      [](Flight& g) {
                        g.heat = 12.0;
                        // The attack type is left as it was, so the overheated flag alone must put
                        // the cooling line in place of the prompt seen in cold_cannon.
                        g.overheated = true;
                      },
                      "激光冷却 12% · 已自动切回机炮", ui::VERMILION},
        PanelTextCase{"cold_cannon", [](Flight&) {}, "切换激光模式", engine::rgb_hex(0xb8bec4)},
        PanelTextCase{"modules_with_the_stats_key",
                      [](Flight& g) {
                        // Stacks are counted, not different cards: 2 + 1 gives 03, where two
                        // distinct cards would give 02.
                        g.upgrade_stacks[size_t(Card::FirepowerBoost)] = 2;
                        g.upgrade_stacks[size_t(Card::MissileRack)] = 1;
                      },
                      "[C] 属性 · 模块 03", IVORY},
        PanelTextCase{"refused_dash_value",
                      [](Flight& g) {
                        g.phase_dash_cd = 2.04;
                        // While this time runs, the remaining cooldown is drawn in vermilion.
                        g.phase_dash_reject_time = 0.3;
                      },
                      "冷却 2.0s", ui::VERMILION},
        PanelTextCase{"refused_dash_label",
                      [](Flight& g) {
                        g.phase_dash_cd = 2.0;
                        g.phase_dash_reject_time = 0.3;
                      },
                      "相位闪避", ui::VERMILION},
        PanelTextCase{"dash_ready", [](Flight&) {}, "就绪", engine::rgb_hex(0x58e4ff)},
        PanelTextCase{"no_emp_charges", [](Flight& g) { g.bombs = 0; }, "× 0", engine::rgb_hex(0x5a6068)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BottomPanels, HullBarTurnsVermilionBelowAThird) {
  // Of 100 hull and 20 segments, 34 covers 6.8 segments and lights 7.
  game.health = 34.0;
  draw();
  SegmentRow row = segments_at(hud.canvas, HULL_ROW_TOP);
  EXPECT_EQ(row.total, 20);
  EXPECT_EQ(row.lit, 7);
  EXPECT_EQ(row.lit_colour, ui::VERMILION);

  // 35 covers exactly 7 segments, the same count as before, yet the row is ivory. The colour
  // therefore follows the hull value and not the number of lit segments, and it changes between 34
  // and 35.
  game.health = 35.0;
  hud.canvas.clear();
  draw();
  row = segments_at(hud.canvas, HULL_ROW_TOP);
  EXPECT_EQ(row.lit, 7);
  EXPECT_EQ(row.lit_colour, IVORY);
}

TEST_F(BottomPanels, OverdriveGaugeStaysFullUntilUnderFiveSeconds) {
  // Above the gauge's five seconds the fill is capped at all 24 segments.
  game.overdrive_time = 8.0;
  draw();
  SegmentRow row = segments_at(hud.canvas, GAUGE_ROW_TOP);
  EXPECT_EQ(row.total, 24);
  EXPECT_EQ(row.lit, 24);
  EXPECT_EQ(row.lit_colour, GOLD);
  EXPECT_TRUE(drew_text(hud.canvas, "★ 澜钺过载爆发"));

  // Half of five seconds lights half the row: 2.5 / 5 * 24 = 12.
  game.overdrive_time = 2.5;
  hud.canvas.clear();
  draw();
  EXPECT_EQ(segments_at(hud.canvas, GAUGE_ROW_TOP).lit, 12);
}

// The key caps are the only outlines 22 units tall; their glyph colour tells active from idle.
TEST_F(BottomPanels, IdleCapsForAnOverheatedWeaponAndNoCharges) {
  game.attack_type = AttackType::Laser;
  game.overheated = true;
  game.bombs = 0;
  draw();
  const engine::Color idle_glyph = engine::rgb_hex(0x606870);
  // Q is idle through the overheating and E through the empty charges. SPACE has neither condition
  // and serves as the active cap to compare with.
  EXPECT_EQ(text_record(hud.canvas, "Q").color, idle_glyph);
  EXPECT_EQ(text_record(hud.canvas, "E").color, idle_glyph);
  EXPECT_EQ(text_record(hud.canvas, "SPACE").color, ui::KEY_INK);
}

TEST_F(BottomPanels, RefusedDashCapDoesNotPulse) {
  game.phase_dash_cd = 2.0;
  game.phase_dash_reject_time = 0.3;
  // Set to pulse on purpose, so that the missing halo comes from the refusal and not from a pulse
  // at rest.
  game.space_key_pulse = 1.0;
  draw();
  const auto outlines = hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::RectOutline);
  // A pulsing cap draws a vermilion halo outline around itself.
  EXPECT_TRUE(std::none_of(outlines.begin(), outlines.end(), [](const auto& o) {
    // The alpha test singles out the translucent halo; a solid vermilion outline is allowed.
    return o.color.r == ui::VERMILION.r && o.color.g == ui::VERMILION.g && o.color.a < 1.0f;
  }));
}

TEST_F(BottomPanels, DashBarFillsAsTheDashRecharges) {
  // A quarter of the cooldown is left, so three quarters of the bar are filled: 0.75 * 270 = 202.5
  // units.
  game.phase_dash_cd = PHASE_DASH_COOLDOWN * 0.25;
  draw();
  const auto rects = hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::Rect);
  const float bar_top = 772.0f + 38.0f;
  const auto fill = std::find_if(rects.begin(), rects.end(), [&](const auto& r) {
    // The edge alone may match other rectangles of the bar, so the fill is told apart by its
    // colour.
    return r.rect.y == bar_top && r.color == engine::rgb_hex(0x4a6a8a);
  });
  ASSERT_NE(fill, rects.end());
  EXPECT_NEAR(fill->rect.w, 0.75f * (302.0f - 32.0f), 0.01f);
}

TEST_F(BottomPanels, ResonanceCountsAndGoldModules) {
  // Two cards of one resonance pair make it active.
  const SynergyDef& pair = SYNERGIES.front();
  game.upgrade_stacks[size_t(pair.pair[0])] = 1;
  game.upgrade_stacks[size_t(pair.pair[1])] = 1;
  // Confirms that the game itself counts the pair as active, so a failure further down points at
  // the drawing.
  ASSERT_FALSE(game.active_synergy_list().empty());
  draw();
  // The two cards also count as modules, hence 02. An active resonance turns the line gold, where
  // the plain module line is ivory.
  const std::string modules = "共振 1 · [C] 属性 02";
  ASSERT_TRUE(drew_text(hud.canvas, modules)) << ::testing::PrintToString(texts(hud.canvas));
  EXPECT_EQ(text_record(hud.canvas, modules).color, GOLD);
}

class TouchBottomPanels : public TouchHudTest {
 protected:
  TouchBottomPanels() {
    game.mode = GameMode::Play;
    game.upgrade_stacks.assign(31, 0);
    // Four stacks of one card give the 04 in the module text.
    game.upgrade_stacks[size_t(Card::PiercingRounds)] = 4;
  }
};

TEST_F(TouchBottomPanels, NoAbilityPanelKeyCapsOrStatsPrompt) {
  game.attack_type = AttackType::Laser;
  game.heat = 40.0;
  ui::_draw_bottom_panels(hud, game, hud.frame_values());
  EXPECT_TRUE(drew_text(hud.canvas, "已装模块 04"));
  EXPECT_TRUE(drew_text(hud.canvas, "热量 40% · 满热切机炮"));
  EXPECT_FALSE(drew_text(hud.canvas, "相位闪避"));
  EXPECT_FALSE(drew_text(hud.canvas, "EMP 冲击波"));
  const auto all = texts(hud.canvas);
  // Key prompts are written in brackets, as in "[C]", so no text may contain an opening one.
  EXPECT_TRUE(
      std::none_of(all.begin(), all.end(), [](const std::string& t) { return t.find('[') != std::string::npos; }));
  // Two panels, each one filled frame.
  const auto rects = hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::Rect);
  EXPECT_EQ(std::count_if(rects.begin(), rects.end(), [](const auto& r) { return r.color == ui::HUD_BG; }), 2);
}

}  // namespace
