/*
 * Checks the screen on which the player picks one of three upgrade cards. A shared level-up draft
 * is the starting point; each test or table case changes a few game fields, draws the HUD, and
 * looks in the canvas records for texts, inks, fonts and card shells. Pointer positions are given
 * in design units and turned into window positions before they reach the HUD. One test also runs
 * the game's own rolling and choosing, so that the header is checked against real picks as well as
 * arranged fields.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "flight/catalogues.h"
#include "hud_fixture.h"
#include "hud_recording.h"
#include "ui/ceramic_ui.h"
#include "ui/palette.h"

namespace {

using hud_recording::drew_text;
using hud_recording::text_record;

// Cards start 394 units apart, so the third one is at 146 + 2 * 394 = 934. Raised, a card has its
// top at 174 instead of the resting 192 and is 548 high instead of 532.
const engine::Rect2 RAISED_CARD_0{146, 174, 360, 548};
const engine::Rect2 RAISED_CARD_2{934, 174, 360, 548};

// A level-up draft in the middle of an electric run, the pointer away from every control.
void arrange_level_up(Flight& game) {
  game.mode = GameMode::Upgrade;
  // Gives every card a stack of zero first; the resonance cases below write single entries by card
  // index and need the full size.
  game.upgrade_stacks.assign(UPGRADE_COUNT, 0);
  // With a route set, the header and card names are those of a normal level-up; cases that want a
  // run's first draft clear it.
  game.evolution_route = "electric";
  game.upgrade_options = {Card::ChainConduction, Card::PiercingRounds, Card::FirepowerBoost};
  game.rerolls = 1;
  game.stage = 2;
}

class UpgradeDraftScreen : public HudTest {
 protected:
  UpgradeDraftScreen() { arrange_level_up(game); }

  // Asks the game for the key's name instead of spelling it out. A test that switches to the
  // gamepad does so before asking.
  std::string glyph(std::string_view action) const { return game.input_glyph(action); }

  // Whether the card shell of a raised card was drawn at this rectangle.
  bool drew_shell_at(const engine::Rect2& body) const {
    // The rectangle must match exactly, so a resting card at the same x does not count as raised.
    const auto shells = hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::NineSlice);
    return std::any_of(shells.begin(), shells.end(), [&](const auto& record) { return record.rect == body; });
  }

  void point_at_design(glm::vec2 design_point) { point_at(hud.design_canvas().to_window(design_point)); }
};

// One draft state and what the screen must and must not draw in it.
struct DraftCase {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // and underscores.
  const char* name;
  // Runs after the fixture has arranged the level-up draft, so a case sets only what differs.
  // Being a plain function pointer, it takes lambdas without captures.
  void (*arrange)(Flight&);
  std::vector<std::string> drawn;
  std::vector<std::string> absent;
};

class DraftStates : public UpgradeDraftScreen, public ::testing::WithParamInterface<DraftCase> {};

TEST_P(DraftStates, DrawTheirTexts) {
  GetParam().arrange(game);
  hud.draw();
  for (const std::string& value : GetParam().drawn) EXPECT_TRUE(drew_text(hud.canvas, value)) << value;
  for (const std::string& value : GetParam().absent) EXPECT_FALSE(drew_text(hud.canvas, value)) << value;
}

INSTANTIATE_TEST_SUITE_P(
    Drafts, DraftStates,
    ::testing::Values(
        DraftCase{"level_up",
                  [](Flight&) {},
                  {"模块舱  //  选择硬件逻辑卡带", "连锁导电", "穿甲弹头", "火力增幅", "SSR", "SR", "N", "01", "02",
                   "03", "MOD-01 · 电弧 [主路线]", "MOD-02 · 机炮", "MOD-03 · 机体", "[1]  安装模块", "[2]  安装模块",
                   "[3]  安装模块", "[R]  更换候选卡带", "CV-07", "武装模组舱"},
                  {"本局更换已用尽", "进化舱  //  选择核心武装体系"}},
        DraftCase{
            "first_draft_of_a_run",
            [](Flight& g) {
              // Without a route the cards carry evolution titles, and neither reroll text appears
              // although a reroll is left.
              g.evolution_route.clear();
              g.upgrade_options = {Card::ArcLaser, Card::MissileRack, Card::FanCannons};
            },
            {"进化舱  //  选择核心武装体系", "电弧进化", "导弹进化", "机炮进化", "MOD-01 · 电弧", "MOD-02 · 导弹",
             "MOD-03 · 机炮"},
            {"电弧激光", "导弹挂架", "扇形副炮", "MOD-01 · 电弧 [主路线]", "[R]  更换候选卡带", "本局更换已用尽"}},
        DraftCase{"evolution_titles_only_before_a_route",
                  [](Flight& g) {
                    // The same three cards with the electric route kept: the plain names return,
                    // and the main-route mark goes to the electric card but not to the missile
                    // one.
                    g.upgrade_options = {Card::ArcLaser, Card::MissileRack, Card::FanCannons};
                  },
                  {"电弧激光", "导弹挂架", "扇形副炮", "MOD-01 · 电弧 [主路线]", "MOD-02 · 导弹"},
                  {"电弧进化", "MOD-02 · 导弹 [主路线]"}},
        DraftCase{"rerolls_used_up", [](Flight& g) { g.rerolls = 0; }, {"本局更换已用尽"}, {"[R]  更换候选卡带"}},
        DraftCase{"opening_draft_counter",
                  [](Flight& g) {
                    g.stage = 3;
                    g.starting_draft_total = 3;
                    // Two of three drafts are still pending, this one included, so the counter
                    // reads 3 - 2 + 1 = 2.
                    g.upgrades_pending = 2;
                  },
                  {"空降第 3 关整备  //  起始模块配置 (2 / 3)"},
                  {"模块舱  //  选择硬件逻辑卡带"}},
        DraftCase{"opening_counter_clamped",
                  [](Flight& g) {
                    g.stage = 3;
                    g.starting_draft_total = 3;
                    // More pending than the total would give 3 - 7 + 1 = -3; the counter stops at
                    // 1.
                    g.upgrades_pending = 7;
                  },
                  {"空降第 3 关整备  //  起始模块配置 (1 / 3)"},
                  {}},
        DraftCase{"bounty_outranks_the_counter",
                  [](Flight& g) {
                    g.evolution_route.clear();
                    g.upgrade_options = {Card::ArcLaser, Card::MissileRack, Card::FanCannons};
                    // The bounty takes over the header only. The cards still show evolution
                    // titles, because the route is empty.
                    g.bounty_draft_active = true;
                    g.starting_draft_total = 8;
                    g.upgrades_pending = 8;
                  },
                  {"★ 黄金补给舱  //  高阶模块三选一 (SR / SSR / UR)", "电弧进化"},
                  {"空降第 0 关整备  //  起始模块配置 (1 / 8)"}},
        DraftCase{"tutorial_outranks_all",
                  [](Flight& g) {
                    // Both flags are on, so the tutorial header has to win over the bounty one.
                    g.tutorial_mode = true;
                    g.bounty_draft_active = true;
                  },
                  {"00 实弹教学 // 顶徽 N→UR 代表稀有度 · 带 ★ 触发双卡共振"},
                  {"★ 黄金补给舱  //  高阶模块三选一 (SR / SSR / UR)"}},
        DraftCase{"partner_installed",
                  [](Flight& g) {
                    g.upgrade_options = {Card::FissionRounds, Card::PiercingRounds, Card::FirepowerBoost};
                    // The partner of the offered FissionRounds already has a stack, so taking the
                    // card completes the pair at once.
                    g.upgrade_stacks[size_t(Card::SmartRicochet)] = 1;
                  },
                  {"★ 立即触发共振 // 弹幕风暴"},
                  {"共振 · +智能跳弹 → 弹幕风暴"}},
        DraftCase{"partner_missing",
                  [](Flight& g) {
                    // No partner is installed, so the card names the one it needs.
                    g.upgrade_options = {Card::FissionRounds, Card::RapidCannon, Card::FirepowerBoost};
                  },
                  {"共振 · +智能跳弹 → 弹幕风暴"},
                  {"★ 立即触发共振 // 弹幕风暴"}},
        DraftCase{"pair_active",
                  [](Flight& g) {
                    g.upgrade_options = {Card::FissionRounds, Card::RapidCannon, Card::FirepowerBoost};
                    // Both halves are installed, so neither resonance line is drawn, even with
                    // FissionRounds on offer again.
                    g.upgrade_stacks[size_t(Card::FissionRounds)] = 1;
                    g.upgrade_stacks[size_t(Card::SmartRicochet)] = 1;
                  },
                  {},
                  {"共振 · +智能跳弹 → 弹幕风暴", "★ 立即触发共振 // 弹幕风暴"}},
        DraftCase{"emp_hint_without_charges",
                  [](Flight& g) {
                    g.upgrade_options = {Card::EmergencySupply, Card::ArcLaser, Card::FirepowerBoost};
                    // EmergencySupply brings the EMP hint while no charge is held; the laser hint
                    // comes with ArcLaser.
                    g.bombs = 0;
                  },
                  {"EMP 冲击波", "E", "切换激光", "Q"},
                  {}},
        DraftCase{"no_emp_hint_with_a_charge",
                  [](Flight& g) {
                    g.upgrade_options = {Card::EmergencySupply, Card::RapidCannon, Card::FirepowerBoost};
                    // The supply card is still offered, but one charge in hand removes its hint.
                    // The laser hint goes because RapidCannon stands in for ArcLaser.
                    g.bombs = 1;
                  },
                  {},
                  {"EMP 冲击波", "切换激光"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeDraftScreen, UsedUpRerollKeyStaysMutedUnderThePointer) {
  game.rerolls = 0;
  // On the reroll key, where the pointer stays for both draws; only the number of rerolls changes
  // the ink.
  point_at_design({720, 790});
  hud.draw();
  ASSERT_TRUE(drew_text(hud.canvas, "本局更换已用尽"));
  EXPECT_EQ(text_record(hud.canvas, "本局更换已用尽").color, ui::INK_MUTED);

  game.rerolls = 1;
  hud.draw();
  const std::string available = "[" + glyph("reroll") + "]  更换候选卡带";
  ASSERT_TRUE(drew_text(hud.canvas, available));
  EXPECT_EQ(text_record(hud.canvas, available).color, ui::KEY_INK);  // lit: the dark key
}

TEST_F(UpgradeDraftScreen, PointerAndGamepadFocusRaiseTwoCards) {
  game.set_gamepad_active(true);
  game.upgrade_focus_index = 2;
  // Inside the left card, while the gamepad focus is on index 2, the right card.
  point_at_design({300, 400});
  hud.draw();
  EXPECT_TRUE(drew_shell_at(RAISED_CARD_0));
  EXPECT_TRUE(drew_shell_at(RAISED_CARD_2));
  const std::string confirm = "[" + glyph("confirm") + "]  安装模块";
  EXPECT_TRUE(drew_text(hud.canvas, confirm));
  ASSERT_TRUE(drew_text(hud.canvas, "左右切换焦点"));
  // The focused card is the right one; the hovered left card asks to move the focus.
  EXPECT_GT(text_record(hud.canvas, confirm).rect.x, 934.0f);
  // The left card ends at 146 + 360 = 506, so the hint to move the focus starts within it.
  EXPECT_LT(text_record(hud.canvas, "左右切换焦点").rect.x, 506.0f);
}

TEST_F(UpgradeDraftScreen, RestingCardsStayDown) {
  hud.draw();
  EXPECT_FALSE(drew_shell_at(RAISED_CARD_0));
  EXPECT_TRUE(drew_shell_at({146, 192, 360, 532}));
  // The hit rectangle's bottom edge is outside.
  point_at_design({300, 174 + 554});
  hud.draw();
  EXPECT_FALSE(drew_shell_at(RAISED_CARD_0));
}

TEST_F(UpgradeDraftScreen, TopRarityLightSweepStandsStillWithTheClock) {
  game.upgrade_options = {Card::ClosedCircuit, Card::LinkedCannon, Card::FirepowerBoost};
  game.clock = 12.0;
  hud.draw();
  // A copy, because the next draw records into hud.canvas again.
  engine::Canvas first = hud.canvas;
  hud.draw();
  EXPECT_TRUE(hud_recording::same_drawing(first, hud.canvas));
  // The clock is the one thing changed, so the difference in the drawing comes from it.
  game.clock = 12.5;
  hud.draw();
  EXPECT_FALSE(hud_recording::same_drawing(first, hud.canvas));
}

// Each card's preview line: semi-bold when it has several clauses, else bold, in its family's ink
// (gold, dark and light shells here), vermilion on a raised light card.
TEST_F(UpgradeDraftScreen, PreviewLinesTakeTheirFontAndInk) {
  struct Line {
    std::string text;
    const engine::Font& font;
    engine::Color resting, raised;
  };
  // In the order of the cards in arrange_level_up, because the index also picks the card to point
  // at.
  const std::vector<Line> lines{
      {"传导1→2架 · 伤害70%→80%", CeramicUI::font_semi, ui::UMBER, ui::VERMILION},
      {"穿透敌机 0 → 1 架", CeramicUI::font_bold, ui::CANARY, ui::CANARY},
      {"伤害倍率 1.00 → 1.02", CeramicUI::font_bold, ui::INK, ui::VERMILION},
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    for (const bool raised : {false, true}) {
      // Raised x positions are 300, 694 and 1088, one inside each card. The resting point at y 860
      // is below all three cards.
      point_at_design(raised ? glm::vec2{300.0f + 394.0f * float(i), 400.0f} : glm::vec2{720.0f, 860.0f});
      hud.draw();
      const Line& line = lines[i];
      ASSERT_TRUE(drew_text(hud.canvas, line.text)) << line.text;
      const engine::CanvasRecord record = text_record(hud.canvas, line.text);
      EXPECT_EQ(record.font, line.font.name()) << line.text;
      EXPECT_EQ(record.color, raised ? line.raised : line.resting) << line.text << (raised ? " raised" : "");
    }
  }
}

// The screen over the real draft flow: three opening drafts at stage 3, picked one by one.
TEST_F(UpgradeDraftScreen, OpeningCounterAndRerollKeyFollowThePicks) {
  game.evolution_route.clear();
  game.stage = 3;
  game.starting_draft_total = 3;
  game.upgrades_pending = 3;
  // Opens the first draft. Each choose_upgrade below has to open the next one until none is
  // pending.
  game.roll_upgrades();
  for (int pick = 1; pick <= 3; ++pick) {
    ASSERT_EQ(game.mode, GameMode::Upgrade);
    hud.draw();
    const std::string counter = "空降第 3 关整备  //  起始模块配置 (" + std::to_string(pick) + " / 3)";
    EXPECT_TRUE(drew_text(hud.canvas, counter)) << pick;
    // The run's route is set by the first pick, so only the later drafts offer a reroll.
    EXPECT_EQ(drew_text(hud.canvas, "[" + glyph("reroll") + "]  更换候选卡带"), pick > 1) << pick;
    // Pending goes from 3 to 2 to 1 before the draws, which gives counters 1, 2 and 3; the last
    // pick leaves the draft.
    game.choose_upgrade(1);
  }
  EXPECT_NE(game.mode, GameMode::Upgrade);
}

class TouchDraftScreen : public TouchHudTest {
 protected:
  TouchDraftScreen() { arrange_level_up(game); }
};

TEST_F(TouchDraftScreen, PlainKeysAndNoKeyHints) {
  // ArcLaser and a supply card without charges are what bring the key hints on the keyboard
  // screen, so their absence here is due to touch.
  game.upgrade_options = {Card::ArcLaser, Card::EmergencySupply, Card::FirepowerBoost};
  game.bombs = 0;
  hud.draw();
  EXPECT_TRUE(drew_text(hud.canvas, "安装模块"));
  EXPECT_TRUE(drew_text(hud.canvas, "更换候选卡带"));
  EXPECT_FALSE(drew_text(hud.canvas, "切换激光"));
  EXPECT_FALSE(drew_text(hud.canvas, "EMP 冲击波"));
  EXPECT_FALSE(drew_text(hud.canvas, "[1]  安装模块"));
}

}  // namespace
