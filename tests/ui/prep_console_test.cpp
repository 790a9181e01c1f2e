// The sortie-prep console over a table of profile states, devices and selections: the texts it
// reads back, the save key's two faces, the stat bars' segments and the pad's focus frame.
#include <algorithm>
#include <string>
#include <vector>

#include "hangar_hud_fixture.h"
#include "hud_recording.h"
#include "progression/meta_tables.h"
#include "ui/palette.h"

namespace {

using hud_recording::drew_text;
using hud_recording::text_record;

// Gives the console tests their own suite name; `game` and `hud` come from the base fixture.
class PrepConsole : public HangarHudTest {};

// One row of the table: `arrange` changes the fresh game, the console is drawn once, then every
// text in `drawn` must be on the canvas and none in `absent`. `arrange` is a plain function
// pointer, so its lambdas can't capture anything. `name` becomes part of the test name, so it must
// be unique and use only letters, digits and underscores.
struct PrepCase {
  const char* name;
  void (*arrange)(Flight&);
  std::vector<std::string> drawn;
  std::vector<std::string> absent;
};

class PrepStates : public PrepConsole, public ::testing::WithParamInterface<PrepCase> {};

TEST_P(PrepStates, DrawTheirTexts) {
  GetParam().arrange(game);
  hud.draw();
  for (const std::string& value : GetParam().drawn) EXPECT_TRUE(drew_text(hud.canvas, value)) << value;
  for (const std::string& value : GetParam().absent) EXPECT_FALSE(drew_text(hud.canvas, value)) << value;
}

// Save and selection agree here, which makes the main key offer to continue. Cases that need them
// to differ call this first and then move only the selection.
void saved_at_two(Flight& game) {
  game.saved_stage = 2;
  game.selected_start_stage = 2;
}

void everything_cleared(Flight& game) {
  game.cleared_stages = {true, true, true, true};
  game.best_stage_ranks = {"S", "S", "S", "S"};
}

// Some rows only make sense side by side. On stage one, level 3 of protocol 5 gives 2 free picks
// and level 1 gives 1, and either turns the normal start label into an airdrop label. The touch
// row keeps the keyboard hint line at the bottom but must lose the ENTER face on the main key, and
// the pad row swaps both.
INSTANTIATE_TEST_SUITE_P(
    Profiles, PrepStates,
    ::testing::Values(
        PrepCase{"no_campaign_saved",
                 [](Flight&) {},
                 {"← 主页",
                  "战备 // 整备出击",
                  "ODC",
                  "CV-07  猎隼",
                  "专精 Lv.1  ·  标准涂装",
                  "01  CV-07",
                  "猎隼 · 就绪",
                  "02  CV-14",
                  "专属机制  //  连击超频引擎",
                  "LV.1",
                  "目标星区",
                  "已通 0/4 · S评 0/4 · 高星区赠抽",
                  "01 木星",
                  "起始区",
                  "02 土星",
                  "赠 2 抽",
                  "赠 3 抽",
                  "04 海王",
                  "赠 4 抽",
                  "∞ 无尽",
                  "通4关解锁",
                  "开始出击 · 木星前哨",
                  "ENTER  →",
                  "CORVALENT // CV-07   ·   SORTIE PREP BAY 01",
                  "拖动右侧深空 360° 环绕鉴赏  ·  [U] 科研工坊  ·  [ESC] 返回主页"},
                 {"新航程 · 覆盖现有存档", "N  →", "存档", "★"}},
        PrepCase{"saved_stage_selected", saved_at_two, {"继续第 2 关 · 土星", "新航程 · 覆盖现有存档", "N  →"}, {}},
        PrepCase{"another_stage_than_the_save",
                 [](Flight& g) {
                   // The save stays at 2 while the selection moves to 3, so the main key offers an
                   // airdrop with 3 picks and the secondary key continues the save instead of
                   // overwriting it.
                   saved_at_two(g);
                   g.selected_start_stage = 3;
                 },
                 {"空降第 3 关 · 赠 3 次选卡", "继续原存档 · 第 2 关 (土星)", "存档"},
                 {"新航程 · 覆盖现有存档"}},
        PrepCase{"new_campaign_armed",
                 [](Flight& g) {
                   // The flag is set directly, so this row checks the label alone; the presses
                   // that arm it are tested further down.
                   saved_at_two(g);
                   g.new_run_confirmation = true;
                 },
                 {"再次点击：覆盖存档从第 1 关开始"},
                 {"新航程 · 覆盖现有存档"}},
        PrepCase{"saved_stage_out_of_range",
                 [](Flight& g) {
                   // Only four stages have names. The label must print the number 7 as it is but
                   // fall back to the fourth stage's name.
                   g.saved_stage = 7;
                   g.selected_start_stage = 7;
                 },
                 {"继续第 7 关 · 海王星"},
                 {}},
        PrepCase{"airdrop_top_level_on_stage_one",
                 [](Flight& g) { g.meta_protocols[5] = 3; },
                 {"空降第 1 关 · 赠 2 次选卡", "起始区"},
                 {"开始出击 · 木星前哨"}},
        PrepCase{"airdrop_first_level_on_stage_one",
                 [](Flight& g) { g.meta_protocols[5] = 1; },
                 {"空降第 1 关 · 赠 1 次选卡"},
                 {}},
        PrepCase{
            "tutorial_selected", [](Flight& g) { g.selected_start_stage = 0; }, {"开始第 0 关 · 战前实弹教学"}, {}},
        PrepCase{"all_stages_s_and_endless_selected",
                 [](Flight& g) {
                   // A best cycle of 7 is padded to two digits and reads C07. With all four stages
                   // cleared at S, the lock text has to be gone as well.
                   everything_cleared(g);
                   g.endless_best_cycle = 7;
                   g.selected_start_stage = ENDLESS_STAGE_CODE;
                 },
                 {"★", "★ 已通关", "已通 4/4 · S评 4/4 · 无尽已解锁", "深入无尽澜钺 ∞ · 赠 8 抽", "最高 C07", "S"},
                 {"通4关解锁", "ODC"}},
        PrepCase{"endless_unlocked_never_played",
                 [](Flight& g) {
                   // Clearing the fourth stage alone opens endless, although the counter reads
                   // 1/4: the count of cleared stages is not what unlocks it.
                   g.cleared_stages = {false, false, false, true};
                 },
                 {"赠 8 抽", "已通 1/4 · S评 0/4 · 无尽已解锁"},
                 {"通4关解锁"}},
        PrepCase{"cleared_without_a_grade", [](Flight& g) { g.cleared_stages[0] = true; }, {"★ 已通关"}, {"起始区"}},
        PrepCase{"second_fighter_second_livery",
                 [](Flight& g) {
                   // Mastery and livery are stored per fighter and Vanguard is slot 1. Its values
                   // differ from those of its neighbours, so reading the wrong slot would show.
                   // The last expected text is the first fighter's idle line, as that fighter is
                   // no longer the selected one.
                   g.selected_fighter = Fighter::Vanguard;
                   g.fighter_mastery = {1, 2, 1};
                   g.equipped_liveries = {0, 1, 0};
                 },
                 {std::string(FIGHTERS[1].name), "专精 Lv.2  ·  轨道曜黑",
                  "Lv.2 · " + std::string(MetaWorkshop::MASTERY_SPECS[1].lv2), std::string(FIGHTERS[1].sig_line2),
                  "CORVALENT // CV-14   ·   SORTIE PREP BAY 02", std::string(FIGHTERS[0].role_idle)},
                 {}},
        PrepCase{"livery_out_of_range",
                 [](Flight& g) {
                   // An index beyond the liveries must still give a livery name in the header.
                   g.equipped_liveries = {9, 0, 0};
                 },
                 {"专精 Lv.1  ·  澜钺金印"},
                 {}},
        PrepCase{"xbox_pad",
                 [](Flight& g) { g.set_gamepad_active(true); },
                 {"[LB / RB] 切星区 · 已通 0/4 · S评 0/4", "A  →",
                  "左摇杆/十字键 选战机与星区  ·  [A] 确认  ·  [B] 返回主页"},
                 {"ENTER  →"}},
        PrepCase{"touch_device",
                 [](Flight& g) { g.mobile_controls = true; },
                 {"拖动右侧深空 360° 环绕鉴赏  ·  [U] 科研工坊  ·  [ESC] 返回主页"},
                 {"ENTER  →"}},
        PrepCase{"launching",
                 [](Flight& g) { g.hangar_showcase->begin_launch_transition([] {}); },
                 {"正在收拢并弹射..."},
                 {"开始出击 · 木星前哨"}}),
    [](const ::testing::TestParamInfo<PrepCase>& info) { return std::string(info.param.name); });

// Mastery 3 sits in slot 0, the fighter selected by default. The level 2 line must still be drawn
// next to the level 3 one.
TEST_F(PrepConsole, MasteryThreeTurnsTheLinesVermilion) {
  game.fighter_mastery = {3, 1, 1};
  hud.draw();
  const std::string top_line = "Lv.3 · " + std::string(MetaWorkshop::MASTERY_SPECS[0].lv3);
  for (const std::string& value : {std::string("专精 Lv.3  ·  标准涂装"), std::string("LV.3"), top_line}) {
    // Stops the test if the text is missing, because the colour check on the next line needs its
    // record.
    ASSERT_TRUE(drew_text(hud.canvas, value)) << value;
    EXPECT_EQ(text_record(hud.canvas, value).color, ui::VERMILION) << value;
  }
  EXPECT_TRUE(drew_text(hud.canvas, "Lv.2 · " + std::string(MetaWorkshop::MASTERY_SPECS[0].lv2)));
}

// Nothing on the canvas says which bar a rect belongs to, so the segments are found by position
// and sorted into three columns. `lit` holds the expected number of lit segments out of twelve for
// each bar.
TEST_F(PrepConsole, SpecBarsLightTheRoundedShareOfTwelveAndEndInVermilion) {
  struct Case {
    Fighter fighter;
    std::array<int, 3> lit;
  };
  for (const Case& c : {Case{Fighter::Falcon, {11, 11, 10}}, Case{Fighter::Vanguard, {9, 12, 12}},
                        Case{Fighter::Aegis, {12, 10, 10}}}) {
    game.selected_fighter = c.fighter;
    hud.draw();
    std::array<std::vector<engine::CanvasRecord>, 3> columns;
    const engine::Rect2 deck = hud.title_deck_rect();
    for (const auto& record : hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::Rect)) {
      // Bar segments are the rects 8 units high that lie 235 below the deck's top. The exact float
      // comparison works only while the console computes that position the same way.
      if (record.rect.h != 8.0f || record.rect.y != deck.y + 235.0f) continue;
      // Bars start 38 units inside the deck and repeat every 140. A segment 150 units past the
      // first start gives 150 / 140 = 1.07, so column 1. The `min` keeps a stray rect further
      // right inside the array.
      columns[std::min(size_t(2), size_t((record.rect.x - deck.x - 38.0f) / 140.0f))].push_back(record);
    }
    for (size_t column = 0; column < 3; ++column) {
      const auto& segments = columns[column];
      // Must stop the test on failure, since the lines below index into `segments` and use its
      // first and last entry. It also needs each draw to start from an empty canvas, or the second
      // fighter would find 24.
      ASSERT_EQ(segments.size(), size_t(12));
      const auto lit = std::count_if(segments.begin(), segments.end(),
                                     [](const auto& s) { return s.color == ui::CHARCOAL || s.color == ui::VERMILION; });
      EXPECT_EQ(lit, c.lit[column]) << int(c.fighter) << " column " << column;
      // Relies on segments being recorded from left to right. Falcon's first bar has 11 lit, so
      // entry 10 is the last lit one and must be vermilion.
      EXPECT_EQ(segments[size_t(c.lit[column] - 1)].color, ui::VERMILION);
      // From the left edge of the first segment to the right edge of the last, a bar is 132 units
      // wide, which leaves 8 before the next one starts.
      EXPECT_NEAR(segments.back().rect.x + segments.back().rect.w - segments.front().rect.x, 132.0f, 1e-3f);
    }
  }
}

TEST_F(PrepConsole, TheSavedDeckIsTallerAndOnlyThenHasTheSecondaryRow) {
  hud.draw();
  EXPECT_EQ(hud.title_deck_rect().h, 586.0f);
  // Asks the game for its rows on each call, so the same lambda serves before and after the save
  // appears. The row list and the deck height have to change together: 78 units more for one
  // secondary row.
  const auto secondary_rows = [&] {
    const auto rows = game.hangar_rows();
    return std::count(rows.begin(), rows.end(), "secondary");
  };
  EXPECT_EQ(secondary_rows(), 0);
  saved_at_two(game);
  hud.draw();
  EXPECT_EQ(hud.title_deck_rect().h, 664.0f);
  EXPECT_EQ(secondary_rows(), 1);
}

TEST_F(PrepConsole, AnArmedNewCampaignSurvivesAFighterSwitchButNotASectorPress) {
  saved_at_two(game);
  // Draws anew on each call, so it shows the current state. The check for the unarmed label
  // further down reads the canvas that this last draw left.
  const auto armed_label = [&] {
    hud.draw();
    return drew_text(hud.canvas, "再次点击：覆盖存档从第 1 关开始");
  };
  game.request_new_run();
  game.select_fighter(Fighter::Vanguard);
  EXPECT_TRUE(armed_label());
  // Pressing the sector that is already selected changes no selection, yet it must still disarm.
  game.select_start_stage(2);  // the sector key already selected
  EXPECT_FALSE(armed_label());
  EXPECT_TRUE(drew_text(hud.canvas, "新航程 · 覆盖现有存档"));

  // The first request arms and the second confirms, even with a fighter switch between them.
  game.request_new_run();
  game.select_fighter(Fighter::Falcon);
  game.request_new_run();
  // A new campaign always opens with the prologue, then starts from stage 1.
  EXPECT_TRUE(game.story_cutscene_active);
  EXPECT_EQ(game.story_cutscene_pending_action, "new");
}

TEST_F(PrepConsole, SealsTakeTheGradeColourAndTheSelectedShade) {
  everything_cleared(game);
  // Replaces the S grades but leaves all four stages cleared, so the last key is cleared with an
  // empty grade.
  game.best_stage_ranks = {"S", "A", "B", ""};
  // Stages count from 1 and keys from 0, so the selected key is index 0, the one with the S.
  game.selected_start_stage = 1;
  hud.draw();
  const auto seal_ink = [&](int index) {
    const engine::Rect2 key = hud.hangar_stage_rect(index);
    // The seal is an 18 unit square, 6 below the key's top and 4 short of its right edge, since 22
    // - 18 = 4. Only an outline with exactly this rect counts; if there is none, the zero colour
    // stands for no seal.
    const engine::Rect2 seal{key.x + key.w - 22.0f, key.y + 6.0f, 18.0f, 18.0f};
    for (const auto& record : hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::RectOutline)) {
      if (record.rect == seal) return record.color;
    }
    return engine::Color(0.0f);
  };
  EXPECT_EQ(seal_ink(0), ui::TOMATO);
  EXPECT_EQ(seal_ink(1), ui::BURNT_AMBER);
  EXPECT_EQ(seal_ink(2), ui::GRANITE);
  EXPECT_EQ(seal_ink(3), engine::Color(0.0f));  // cleared without a grade: no seal
}

// Runs through all four selections and checks all four keys each time, so every title is measured
// both on a selected and on an unselected key. All stages have an S, so each key must have a seal.
TEST_F(PrepConsole, ASealLeavesItsKeysTitleUncovered) {
  everything_cleared(game);
  const std::vector<std::string> titles = {"01 木星", "02 土星", "03 天王", "04 海王"};
  for (int selected = 1; selected <= 4; ++selected) {
    game.selected_start_stage = selected;
    hud.draw();
    const auto outlines = hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::RectOutline);
    for (int index = 0; index < 4; ++index) {
      const engine::Rect2 key = hud.hangar_stage_rect(index);
      const auto seal = std::find_if(outlines.begin(), outlines.end(), [&](const engine::CanvasRecord& record) {
        return record.rect.w == 18.0f && record.rect.x > key.x && record.rect.x + record.rect.w <= key.x + key.w;
      });
      // Guards the dereference of `seal` below; the text check after it does the same for
      // `text_record`.
      ASSERT_NE(seal, outlines.end()) << titles[size_t(index)];
      ASSERT_TRUE(drew_text(hud.canvas, titles[size_t(index)]));
      const engine::Rect2 title = text_record(hud.canvas, titles[size_t(index)]).rect;
      EXPECT_LT(title.x + title.w, seal->rect.x) << titles[size_t(index)] << " with stage " << selected << " selected";
    }
  }
}

TEST_F(PrepConsole, ThePadFramesTheFocusedRowAndTheKeyboardNothing) {
  // The secondary row exists only with a save, and the second case puts the focus on it.
  saved_at_two(game);
  struct Case {
    bool pad;
    int row;
    // A member function rather than a fixed rect, so the control's place is asked for after the
    // draw and matches the layout just drawn.
    engine::Rect2 (Hud::*control)() const;
  };
  for (const Case& c : {Case{true, 2, &Hud::title_cta_rect}, Case{true, 3, &Hud::title_new_run_rect},
                        Case{false, 2, &Hud::title_cta_rect}}) {
    game.set_gamepad_active(c.pad);
    game.hangar_focus_row = c.row;
    hud.draw();
    // The expected result is the pad flag itself: the last case has the same focus row as the
    // first and must show no frame.
    EXPECT_EQ(hud_recording::framed(hud.canvas, (hud.*c.control)()), c.pad) << c.row;
  }
  game.set_gamepad_active(true);
  // In the sector row the frame goes to the selected sector: stage 2 from the save, which is key
  // 1.
  game.hangar_focus_row = 1;
  hud.draw();
  EXPECT_TRUE(hud_recording::framed(hud.canvas, hud.hangar_stage_rect(1)));
}

}  // namespace
