// The research workshop panel as the recording canvas shows it: each card state of the three
// tabs, the research bar, the respec key and the tab counts, read back from the draw list.
#include <string>
#include <vector>

#include "progression/meta_tables.h"
#include "tests/progression/workshop_fixture.h"
#include "tests/ui/hud_recording.h"
#include "ui/ceramic_ui.h"
#include "ui/palette.h"

namespace {

using hud_recording::drew_text;
using W = MetaWorkshop;

// The look of one key: which nine-slice box was laid on it last.
enum class Look { Dark, White, WhiteHover, Well, None };

// Walks the nine-slice records in draw order and lets later ones overwrite earlier ones, so the
// box on top decides. The rectangle must match exactly; a texture outside the four known styles
// changes nothing, and with no match the result is None.
Look look_of(const engine::Canvas& canvas, const engine::Rect2& rect) {
  Look look = Look::None;
  for (const auto& record : hud_recording::of_kind(canvas, engine::CanvasRecordKind::NineSlice)) {
    if (!(record.rect == rect)) continue;
    if (record.texture == CeramicUI::style_key_dark.texture)
      look = Look::Dark;
    else if (record.texture == CeramicUI::style_key_white_hover.texture)
      look = Look::WhiteHover;
    else if (record.texture == CeramicUI::style_key_white.texture)
      look = Look::White;
    else if (record.texture == CeramicUI::style_well.texture)
      look = Look::Well;
  }
  return look;
}

// The focus outline lies 3 units outside the key on each side, so a key at x 100 with width 80 has
// an outline at x 97 with width 86. The comparison is exact, so a different margin in the panel
// reads as no outline.
bool outlined(const engine::Canvas& canvas, const engine::Rect2& rect) {
  const engine::Rect2 outline{rect.x - 3, rect.y - 3, rect.w + 6, rect.h + 6};
  for (const auto& record : hud_recording::of_kind(canvas, engine::CanvasRecordKind::RectOutline)) {
    if (record.rect == outline) return true;
  }
  return false;
}

struct CardCase {
  // The name becomes part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  int tab;
  void (*arrange)(Flight&);
  engine::Rect2 key;
  Look look;
  // Texts that must be among those drawn; others on the canvas are not checked.
  std::vector<std::string> drawn;
};

// GoogleTest builds a new fixture for each row, so a state arranged for one card does not carry
// over to the next.
class WorkshopCards : public WorkshopTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(WorkshopCards, ShowTheirState) {
  // look_of tells the styles apart by their textures. With the styles not loaded these would be
  // null, and the comparison would mean nothing.
  ASSERT_NE(CeramicUI::style_key_dark.texture, nullptr);
  const CardCase& c = GetParam();
  // Rows that say nothing about chips run with an empty balance. This must come before arrange,
  // which may set its own amount.
  game().orbital_chips = 0;
  ui().workshop_tab = c.tab;
  c.arrange(game());
  const engine::Canvas& canvas = drawn();
  EXPECT_EQ(look_of(canvas, c.key), c.look);
  for (const std::string& text : c.drawn) EXPECT_TRUE(drew_text(canvas, text)) << text;
}

// The missing amount is price minus balance: 60 - 59 = 1, 320 - 100 = 220, 180 - 100 = 80 and 260
// - 200 = 60. A dark key marks a purchase within reach or the livery in use, a white one a
// purchase out of reach or an owned livery not in use, and a well a maxed item.
INSTANTIATE_TEST_SUITE_P(
    States, WorkshopCards,
    ::testing::Values(
        CardCase{"protocol_too_dear",
                 0,
                 [](Flight& g) { g.orbital_chips = 59; },
                 W::protocol_buy_rect(0),
                 Look::White,
                 {"还差 1 ODC", "60 ODC", "LV.0/3", "当前：未改装（初始）", "下级：每关重抽 +1 次"}},
        CardCase{"protocol_affordable",
                 0,
                 [](Flight& g) { g.orbital_chips = 60; },
                 W::protocol_buy_rect(0),
                 Look::Dark,
                 {"改装至 Lv.1", "60 ODC  →"}},
        CardCase{"protocol_owned_partly",
                 0,
                 [](Flight& g) {
                   // Two levels are owned, so the card shows the effect of level 2 as current,
                   // that of level 3 as next, and the price of level 3.
                   g.meta_protocols[4] = 2;
                   g.orbital_chips = 100;
                 },
                 W::protocol_buy_rect(4),
                 Look::White,
                 {"LV.2/3", "当前：过关维修 +15 装甲", "下级：每关 1 次 3s 应急免死", "还差 220 ODC", "320 ODC"}},
        CardCase{"protocol_maxed",
                 0,
                 [](Flight& g) { g.meta_protocols[5] = 3; },
                 W::protocol_buy_rect(5),
                 Look::Well,
                 {"MAX", "✓  MAX  ·  顶级航电已装配", "★ 已达最高科研规格", "当前：第 1 关开局赠 2 抽"}},
        CardCase{"mastery_too_dear",
                 1,
                 [](Flight& g) { g.orbital_chips = 100; },
                 W::MASTERY_BUY_RECT,
                 Look::White,
                 {"升级至 Lv.2 · 还差 80 轨道数据芯片", "180 ODC", "✓ 已装配", "420 ODC", "MASTERY LV.1 / 3"}},
        CardCase{"mastery_affordable",
                 1,
                 [](Flight& g) { g.orbital_chips = 180; },
                 W::MASTERY_BUY_RECT,
                 Look::Dark,
                 {"升级 CV-07 猎隼 至专精 Lv.2", "180 ODC  →"}},
        CardCase{"mastery_maxed",
                 1,
                 [](Flight& g) { g.fighter_mastery[0] = 3; },
                 W::MASTERY_BUY_RECT,
                 Look::Well,
                 {"★  CV-07 猎隼 专属机制已达终极质变 Lv.3", "MASTERY LV.3 / 3"}},
        CardCase{"livery_locked_and_too_dear",
                 2,
                 [](Flight& g) { g.orbital_chips = 200; },
                 W::livery_btn_rect(1),
                 Look::White,
                 {"差 60 ODC", "解锁后可在右侧 3D 机库即时换装预览", "当前：标准航天涂装"}},
        CardCase{"livery_affordable",
                 2,
                 [](Flight& g) { g.orbital_chips = 600; },
                 W::livery_btn_rect(2),
                 Look::Dark,
                 {"解锁 · 600", "全 4 星区 S 评免费解锁，或消耗 600 ODC 立即解锁"}},
        CardCase{"livery_owned",
                 2,
                 [](Flight& g) { g.unlocked_liveries = {"0_1"}; },
                 W::livery_btn_rect(1),
                 Look::White,
                 {"装备涂装", "实时生效于 3D 机库、19 部件拆解与全关卡战斗"}},
        CardCase{"livery_equipped",
                 2,
                 [](Flight& g) {
                   // Ownership and equipment are separate fields; with the first alone the key
                   // would offer to equip, as in the row above.
                   g.unlocked_liveries = {"0_1"};
                   g.equipped_liveries[0] = 1;
                 },
                 W::livery_btn_rect(1),
                 Look::Dark,
                 {"涂装已装备", "当前：轨道曜黑"}}),
    [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

// The outline needs keyboard navigation, a focused card and something left to buy on it. The steps
// build on each other: keyboard mode stays on from the second check to the end.
TEST_F(WorkshopTest, FocusOutlineFollowsNavigationAndNeverMarksAMaxedProtocol) {
  ui().workshop_focus = 3;
  EXPECT_FALSE(outlined(drawn(), W::protocol_buy_rect(3)));  // pointer mode
  ui().workshop_kb_nav = true;
  EXPECT_TRUE(outlined(drawn(), W::protocol_buy_rect(3)));
  // Reads the canvas the line above has just drawn, without drawing again.
  EXPECT_EQ(look_of(ui().canvas, W::protocol_buy_rect(3)), Look::WhiteHover);  // too dear, so lit by the focus
  // Card 3 keeps the focus and keyboard mode stays on, so the outline can vanish only because the
  // protocol is maxed.
  game().meta_protocols[3] = 3;
  EXPECT_FALSE(outlined(drawn(), W::protocol_buy_rect(3)));

  ui().workshop_tab = 2;
  ui().workshop_focus = 1;
  EXPECT_TRUE(outlined(drawn(), W::livery_btn_rect(1)));
  ui().workshop_tab = 1;  // the mastery tab draws no outline
  EXPECT_FALSE(outlined(drawn(), W::MASTERY_BUY_RECT));
}

TEST_F(WorkshopTest, ResearchBarFillsByPositionAndCountsInvestedChips) {
  // 20 levels made of protocols and mastery: 18 vermilion segments, then gold, then empty.
  game().meta_protocols = {3, 3, 3, 3, 3, 3};
  // Mastery counts from level 1, so these add 0 + 1 + 1 = 2 levels to the 18 of the protocols.
  game().fighter_mastery = {1, 2, 2};
  ASSERT_EQ(W::_total_rd_levels(game()), 20);
  const engine::Canvas& canvas = drawn();
  std::vector<engine::Color> bar;
  for (const auto& record : hud_recording::of_kind(canvas, engine::CanvasRecordKind::Rect)) {
    // The segments are recognised by their row and height alone. If the bar moves in the panel,
    // these two numbers must follow.
    if (record.rect.y == 116.0f && record.rect.h == 12.0f) bar.push_back(record.color);
  }
  // 6 protocols with 3 levels and 3 fighters with 2 paid levels make 18 + 6 = 24. Asserted first,
  // because the indexing below relies on it.
  ASSERT_EQ(bar.size(), 24u);
  // Index 17 is the last protocol segment, 18 and 19 are the two mastery levels, and 20 is the
  // first empty one.
  EXPECT_EQ(bar[17], engine::rgb_hex(0xd63f22));
  EXPECT_EQ(bar[18], engine::rgb_hex(0xd4a448));
  EXPECT_EQ(bar[19], engine::rgb_hex(0xd4a448));
  EXPECT_EQ(bar[20], engine::rgb_hex(0xd0cbc0));
  // The chip total is taken from the game, so this line checks that the panel shows it, not that
  // the sum is right.
  EXPECT_TRUE(drew_text(canvas, "20 / 24 级  ·  已投入 " + std::to_string(game().meta_total_spent_chips()) + " ODC"));
}

TEST_F(WorkshopTest, RespecKeyIsAWellWithNothingInvestedAndArmsOnce) {
  // drawn() returns a reference to the panel's own canvas, not a copy. The checks on fresh must
  // therefore come before the next call, which draws into the same canvas.
  const engine::Canvas& fresh = drawn();
  EXPECT_EQ(look_of(fresh, W::RESPEC_RECT), Look::Well);
  EXPECT_TRUE(drew_text(fresh, "00 / 24 级  ·  已投入 0 ODC"));
  game().meta_protocols[0] = 1;
  EXPECT_EQ(look_of(drawn(), W::RESPEC_RECT), Look::White);
  // Sets the flag directly instead of pressing the key, so only the armed look is tested here; the
  // presses have their own test.
  ui().workshop_respec_confirm = true;
  const engine::Canvas& armed = drawn();
  EXPECT_EQ(look_of(armed, W::RESPEC_RECT), Look::Dark);
  EXPECT_TRUE(drew_text(armed, "确认全额洗点?"));
}

// The protocols add up to 1 + 2 + 3 = 6 of 18, the mastery label shows the first fighter's level
// 2, and one livery of three counts as owned before anything is unlocked.
TEST_F(WorkshopTest, TabCountsAndFooterFollowTheProfile) {
  game().meta_protocols = {1, 2, 0, 0, 0, 3};
  game().fighter_mastery = {2, 1, 1};
  const engine::Canvas& canvas = drawn();
  for (const char* text : {"6/18", "LV.2", "1/3", "星区 S 评 0 / 4"}) EXPECT_TRUE(drew_text(canvas, text)) << text;
  // Only the ranks change. The livery count rises to 2 although nothing was added to
  // unlocked_liveries, so it follows the ranks as well as the stored unlocks.
  game().best_stage_ranks = {"S", "S", "S", "S"};
  const engine::Canvas& ace = drawn();
  EXPECT_TRUE(drew_text(ace, "2/3"));  // the gold livery comes with four S ranks
  ASSERT_TRUE(drew_text(ace, "星区 S 评 4 / 4  ·  ★ 全星区王牌已认证"));
  EXPECT_EQ(hud_recording::text_record(ace, "星区 S 评 4 / 4  ·  ★ 全星区王牌已认证").color, engine::rgb_hex(0xd63f22));
}

// At mastery level 1 the path has one level of each kind: 1 is reached, 2 is next and 3 is later.
TEST_F(WorkshopTest, MasteryPathMarksReachedNextAndLaterLevels) {
  ui().workshop_tab = 1;
  game().orbital_chips = 0;
  const engine::Canvas& canvas = drawn();
  ASSERT_TRUE(drew_text(canvas, "180 ODC"));
  ASSERT_TRUE(drew_text(canvas, "420 ODC"));
  // Level 2 is next: its cost is gold; level 3 is later: grey.
  std::vector<engine::CanvasRecord> costs;
  for (const auto& record : hud_recording::of_kind(canvas, engine::CanvasRecordKind::Text)) {
    if (record.text == "180 ODC" || record.text == "420 ODC") costs.push_back(record);
  }
  // A price may be drawn in more than one place and colour, so it is enough that one copy has the
  // expected colour.
  bool next_gold = false, later_grey = false;
  for (const auto& record : costs) {
    if (record.text == "180 ODC" && record.color == ui::HONEY) next_gold = true;
    if (record.text == "420 ODC" && record.color == ui::STEEL_GREY) later_grey = true;
  }
  EXPECT_TRUE(next_gold);
  EXPECT_TRUE(later_grey);
  // A metric locked below Lv.3 lights no segment and reads in grey.
  ASSERT_TRUE(drew_text(canvas, "Lv.3 解锁"));
  EXPECT_EQ(hud_recording::text_record(canvas, "Lv.3 解锁").color, engine::rgb_hex(0x6c7684));
}

// The workshop's own state colours, exactly as the panel's design names them: none of them is the
// near colour another screen uses.
struct ColourCase {
  const char* name;
  int tab;
  void (*arrange)(Flight&);
  std::string text;  // the text drawn in this colour; empty: the rectangle below
  // Used only when text is empty; rows that name a text leave it as {}.
  engine::Rect2 rect;
  uint32_t rgb;
};

// GoogleTest finds this overload through the argument's namespace and prints the row by its name.
// Without it the struct would be shown as raw bytes.
void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

class WorkshopColours : public WorkshopTest, public ::testing::WithParamInterface<ColourCase> {};

// A row matches by text or by rectangle, and every match must have the colour. A text drawn on
// several cards, such as "LV.0/3", is therefore checked on all of them.
TEST_P(WorkshopColours, AreTheDesignsOwn) {
  const ColourCase& c = GetParam();
  game().orbital_chips = 0;
  ui().workshop_tab = c.tab;
  c.arrange(game());
  const engine::Canvas& canvas = drawn();
  std::vector<engine::Color> found;
  for (const auto& record : canvas.records()) {
    const bool match = c.text.empty() ? record.kind == engine::CanvasRecordKind::Rect && record.rect == c.rect
                                      : record.kind == engine::CanvasRecordKind::Text && record.text == c.text;
    if (match) found.push_back(record.color);
  }
  // Without this the loop below would pass on an empty list, and a renamed text or moved rectangle
  // would go unnoticed.
  ASSERT_FALSE(found.empty()) << (c.text.empty() ? "no such rectangle" : c.text);
  for (const engine::Color colour : found) EXPECT_EQ(colour, engine::rgb_hex(c.rgb));
}

// For rows that want the booted profile as it is, apart from the chips set to 0.
void untouched(Flight&) {}
// One level of three gives both colours on a single card: segment 0 is lit and segment 1 is not.
void second_protocol_fitted(Flight& g) { g.meta_protocols[1] = 1; }
void last_protocol_maxed(Flight& g) { g.meta_protocols[5] = 3; }
void falcon_mastered(Flight& g) { g.fighter_mastery[0] = 3; }

// A protocol card's three level segments, by card and segment.
engine::Rect2 level_segment(int card, int segment) {
  // Repeats the card's layout, and the result is compared exactly, so a change to the panel's
  // offsets or gaps must be made here too.
  const engine::Rect2 c = W::protocol_card_rect(card);
  // The row runs from 88 inside the left edge to 14 before the right one, with two gaps of 6
  // between three segments. A card 300 wide leaves 198, so a segment is (198 - 12) / 3 = 62 wide
  // and they start at 0, 68 and 136.
  const float text_x = c.x + 88, text_right = c.x + c.w - 14;
  const float w = (text_right - text_x - 12.0f) / 3.0f;
  return {text_x + (w + 6.0f) * float(segment), c.y + 44, w, 7};
}

// The first of the level bars under a fighter pill.
engine::Rect2 pill_bar(int pill) {
  // The offsets are the panel's own, measured from the pill's corner, and must match exactly as
  // well.
  const engine::Rect2 p = W::fighter_pill_rect(pill);
  return {p.x + 28, p.y + 36, 28, 5};
}

// Rows with an empty text are looked up by their rectangle, the others by their exact wording, so
// rewording a label in the panel means changing its row here.
INSTANTIATE_TEST_SUITE_P(
    Workshop, WorkshopColours,
    ::testing::Values(ColourCase{"lit_level", 0, second_protocol_fitted, "LV.1/3", {}, 0xd63f22},
                      ColourCase{"lit_segment", 0, second_protocol_fitted, "", level_segment(1, 0), 0xd63f22},
                      ColourCase{"unlit_segment", 0, second_protocol_fitted, "", level_segment(1, 1), 0xd0cbc0},
                      ColourCase{"not_bought", 0, untouched, "LV.0/3", {}, 0x6c747e},
                      ColourCase{"code_not_fitted", 0, untouched, "P-01", {}, 0x7e8a96},
                      ColourCase{"empty_respec", 0, untouched, "↺ 免费洗点", {}, 0x969ca4},
                      ColourCase{"footer_tally", 0, untouched, "星区 S 评 0 / 4", {}, 0x3e454e},
                      ColourCase{"maxed_tag", 0, last_protocol_maxed, "MAX", {}, 0x287254},
                      ColourCase{"maxed_spec", 0, last_protocol_maxed, "★ 已达最高科研规格", {}, 0x287254},
                      ColourCase{"maxed_well", 0, last_protocol_maxed, "✓  MAX  ·  顶级航电已装配", {}, 0x207452},
                      ColourCase{
                          "mastered_well", 1, falcon_mastered, "★  CV-07 猎隼 专属机制已达终极质变 Lv.3", {}, 0x207452},
                      ColourCase{"mastered_bars", 1, falcon_mastered, "", pill_bar(0), 0xf0c45c},
                      ColourCase{"level_three_second_line", 1, falcon_mastered, "完美闪避延长超频 +1.0s", {}, 0xecd290},
                      ColourCase{"reached_level_mark", 1, untouched, "✓ 已装配", {}, 0x46d294}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
