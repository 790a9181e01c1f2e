// The debrief console: what each way a sortie can end shows (badge, headline, stamp or record,
// statistics, note, launch label), the looks that follow the live state, and its keys.
#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "hangar_hud_fixture.h"
#include "hud_recording.h"
#include "scenes/hangar_showcase.h"
#include "ui/palette.h"

namespace {

using hud_recording::drew_text;
using hud_recording::text_record;

// Starts each test from a loss at stage 2. lose_at() and win_at() write the outcome straight into
// the game without flying or finishing a sortie, so score, kills and chips keep their values
// unless a test sets them.
class DebriefConsole : public HangarHudTest {
 protected:
  DebriefConsole() { lose_at(2); }

  void lose_at(int stage) {
    game.stage = stage;
    game.mode = GameMode::Lost;
    game.last_sortie_rank = {.grade = "D", .label = "任务中断", .highlights = {}};
  }
  void win_at(int stage, const char* grade = "S") {
    game.stage = stage;
    game.mode = GameMode::Won;
    // The label is the same whatever the grade, so a test that changes the grade can still look
    // the label up by this text.
    game.last_sortie_rank = {.grade = grade, .label = "王牌歼灭", .highlights = {}};
  }
  // Draws a frame and returns the HUD's live canvas; reading hud.canvas afterwards gives that same
  // frame without drawing again.
  const engine::Canvas& drawn() {
    hud.draw();
    return hud.canvas;
  }
};

// One way a sortie can end and what the console must and must not draw for it.
struct OutcomeCase {
  const char* name;
  // Runs on top of run_figures() and the fixture's loss at stage 2. A field it leaves alone keeps
  // that value: the stage three win, for example, still has the fixture's D grade.
  void (*arrange)(Flight&);
  std::vector<std::string> drawn;
  std::vector<std::string> absent;
};

// Totals together with their values at the stage's start, so that a won stage shows differences:
// 48210 - 30000 = 18210 points, 140 - 100 = 40 kills and 95 seconds, read as 01:35. The whole run
// of 4503.9 seconds reads 75:03: the fraction is dropped and the minutes go on past 60.
void run_figures(Flight& game) {
  game.score = 48210;
  game.stage_start_score = 30000;
  game.kills = 140;
  game.stage_start_kills = 100;
  game.run_time = 75 * 60 + 3.9;
  game.stage_started_at = 75 * 60 + 3.9 - 95.0;
}

class DebriefOutcomes : public DebriefConsole, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(DebriefOutcomes, DrawTheirTexts) {
  run_figures(game);
  GetParam().arrange(game);
  const engine::Canvas& canvas = drawn();
  for (const std::string& value : GetParam().drawn) EXPECT_TRUE(drew_text(canvas, value)) << value;
  for (const std::string& value : GetParam().absent) EXPECT_FALSE(drew_text(canvas, value)) << value;
}

INSTANTIATE_TEST_SUITE_P(
    Sorties, DebriefOutcomes,
    ::testing::Values(
        OutcomeCase{"stage_won",
                    [](Flight& g) {
                      g.stage = 2;
                      g.mode = GameMode::Won;
                      g.last_sortie_rank = {.grade = "S", .label = "王牌歼灭", .highlights = {}};
                    },
                    {"战报  //  第 02 关完成", "第 2 关完成", "S", "评级", "王牌歼灭", "本关得分", "+18210", "本关击毁",
                     "40 架", "本关耗时", "01:35", "继承全部成长 · 维修 +20 装甲 · 进入下关额外选卡",
                     "进入第 3 关 · 天王星", "返回主机库 · 自由重选星区"},
                    {"累计得分", "信号中断"}},
        OutcomeCase{"stage_three_won_leads_to_neptune",
                    [](Flight& g) {
                      g.stage = 3;
                      g.mode = GameMode::Won;
                    },
                    {"进入第 4 关 · 海王星"},
                    {}},
        OutcomeCase{"campaign_cleared",
                    [](Flight& g) {
                      // Winning the last stage switches the statistics from the stage's
                      // differences to the run's totals, so the start values from run_figures() no
                      // longer count.
                      g.stage = 4;
                      g.mode = GameMode::Won;
                      g.last_sortie_rank = {.grade = "A", .label = "精锐突击", .highlights = {}};
                    },
                    {"航程通关  //  全星区肃清", "航程全部完成", "A", "精锐突击", "累计得分", "48210", "总计击毁",
                     "140 架", "航程耗时", "75:03", "四星区肃清 · 已解锁「∞ 无尽澜钺」，可携神装无缝深入！",
                     "携当前神装 · 深入无尽澜钺 ∞"},
                    {"本关得分"}},
        OutcomeCase{"lost_at_stage_one",
                    [](Flight& g) {
                      // The game still holds the fixture's D grade, but the rating label must stay
                      // out after a loss.
                      g.stage = 1;
                      g.mode = GameMode::Lost;
                    },
                    {"损毁报告  //  第 01 关", "信号中断", "第 01 关 · 木星前哨", "累计得分",
                     "本局轨道芯片已入库 · 可直接重试或按 [U] 进科研工坊改装", "重新出击 · 木星前哨"},
                    {"评级"}},
        OutcomeCase{"lost_at_stage_three",
                    [](Flight& g) {
                      g.stage = 3;
                      g.mode = GameMode::Lost;
                    },
                    {"重试第 3 关 · 天王星"},
                    {"重新出击 · 木星前哨"}},
        OutcomeCase{"endless_shows_the_current_cycle_above_the_best",
                    [](Flight& g) {
                      g.mode = GameMode::Lost;
                      g.endless_mode = true;
                      // The cycle just reached is above the stored best, so the record line shows
                      // the larger, 7 over 5. The next case has 3 under a best of 11 and shows 11.
                      g.endless_cycle = 7;
                      g.endless_best_cycle = 5;
                      g.endless_boss_kills = 9;
                      g.last_sortie_rank = {.grade = "S", .label = "王牌歼灭", .highlights = {}};
                    },
                    {"无尽澜钺  //  止步周期 07", "无尽周期 07 止步", "最高纪录 C07 · 9 母舰", "累计得分",
                     "无尽芯片已全额入库 · 按 [U] 进科研工坊永久改装后再战", "再次挑战 · 无尽澜钺 ∞"},
                    {"评级", "信号中断"}},
        OutcomeCase{"endless_keeps_a_higher_best",
                    [](Flight& g) {
                      g.mode = GameMode::Lost;
                      g.endless_mode = true;
                      g.endless_cycle = 3;
                      g.endless_best_cycle = 11;
                    },
                    {"最高纪录 C11 · 0 母舰"},
                    {}},
        OutcomeCase{"a_grade_without_its_texts_reads_a",
                    [](Flight& g) {
                      g.stage = 1;
                      g.mode = GameMode::Won;
                      // Both texts are empty, and each falls back on its A-grade default instead
                      // of leaving the stamp blank.
                      g.last_sortie_rank = {.grade = "", .label = "", .highlights = {}};
                    },
                    {"A", "精锐突击"},
                    {}}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

TEST_F(DebriefConsole, AStageWonWithLessThanAtItsStartShowsZeroes) {
  win_at(2);
  // The differences would be -300 points and -5 kills; both are held at zero, and the score keeps
  // its plus sign and its colour.
  game.score = 100;
  game.stage_start_score = 400;
  game.kills = 3;
  game.stage_start_kills = 8;
  const engine::Canvas& canvas = drawn();
  EXPECT_TRUE(drew_text(canvas, "+0"));
  EXPECT_TRUE(drew_text(canvas, "0 架"));
  EXPECT_EQ(text_record(canvas, "+0").color, ui::VERMILION);
}

TEST_F(DebriefConsole, TheGradeStampTakesItsGradesColour) {
  const struct {
    const char* grade;
    engine::Color tone;
  } cases[] = {{"S", ui::VERMILION}, {"A", ui::BURNT_AMBER}, {"B", ui::INK_SUB}, {"C", ui::INK_SUB}};
  for (const auto& c : cases) {
    win_at(1, c.grade);
    const engine::Canvas& canvas = drawn();
    // Asserted first, because the colour checks below need a record to read.
    ASSERT_TRUE(drew_text(canvas, c.grade)) << c.grade;
    EXPECT_EQ(text_record(canvas, c.grade).color, c.tone) << c.grade;
    EXPECT_EQ(text_record(canvas, "王牌歼灭").color, c.tone) << c.grade;
  }
}

TEST_F(DebriefConsole, TheRepairAnnouncedIsTheRepairTheNextStageGives) {
  for (const int contingency : {1, 2}) {
    // Set afresh in each round, because next_stage() at the end of the first one has moved the
    // game on.
    win_at(2);
    game.meta_protocols[4] = contingency;
    const std::string note = contingency >= 2 ? "继承全部成长 · 维修 +35 装甲 · 进入下关额外选卡"
                                              : "继承全部成长 · 维修 +20 装甲 · 进入下关额外选卡";
    EXPECT_TRUE(drew_text(drawn(), note)) << contingency;
    // Leaves room for the whole repair, so the health shows it in full: 50 + 20 = 70, or 50 + 35 =
    // 85 at contingency 2.
    game.max_health = 200.0;
    game.health = 50.0;
    game.next_stage();
    EXPECT_DOUBLE_EQ(game.health, contingency >= 2 ? 85.0 : 70.0) << contingency;
  }
}

TEST_F(DebriefConsole, AFighterSwitchMovesEveryFighterTextTogether) {
  game.select_fighter(Fighter::Vanguard, true);
  const engine::Canvas& canvas = drawn();
  const FighterDef& vanguard = FIGHTERS[1];
  EXPECT_TRUE(drew_text(canvas, "当前：" + std::string(vanguard.name)));
  EXPECT_TRUE(drew_text(canvas, std::string(vanguard.role_active)));
  EXPECT_TRUE(drew_text(canvas, std::string(FIGHTERS[0].role_idle)));
  // The fighter that was left must lose its active text, or two would look selected at once.
  EXPECT_FALSE(drew_text(canvas, std::string(FIGHTERS[0].role_active)));
  EXPECT_TRUE(drew_text(canvas, "专属 Lv.1 · " + std::string(vanguard.sig_title)));
  EXPECT_TRUE(drew_text(canvas, std::string(vanguard.sig_short)));
  EXPECT_TRUE(drew_text(canvas, "CORVALENT // " + std::string(vanguard.code) + "   ·   POST-SORTIE HANGAR BAY"));
}

TEST_F(DebriefConsole, ExplodeAndPresetPanelsFollowTheShowcase) {
  EXPECT_TRUE(drew_text(drawn(), "整机合拢"));
  EXPECT_TRUE(drew_text(hud.canvas, "3/4 鉴赏"));
  // The HUD takes these states from the showcase when it draws, so the next frame shows both
  // changes with no event in between.
  showcase.set_exploded(true, false);
  showcase.set_camera_preset(1);
  const engine::Canvas& canvas = drawn();
  ASSERT_TRUE(drew_text(canvas, "19 组件"));
  EXPECT_EQ(text_record(canvas, "19 组件").color, ui::VERMILION);
  EXPECT_EQ(text_record(canvas, "拆解").color, ui::VERMILION);
  EXPECT_TRUE(drew_text(canvas, "俯视蓝图"));
  EXPECT_TRUE(drew_text(canvas, "结构拆解  [X]"));
  EXPECT_TRUE(drew_text(canvas, "视角预设  [TAB]"));
}

TEST_F(DebriefConsole, TheWorkshopKeyAndStatusLineFollowTheChips) {
  game.orbital_chips = 3;
  // The status line adds up stacks, not different cards: 2 + 1 gives 03. Its score is padded to
  // seven digits.
  game.upgrade_stacks[0] = 2;
  game.upgrade_stacks[4] = 1;
  game.score = 1234;
  // Three chips must buy nothing, or the key would already have its affordable look. Should an
  // upgrade ever cost that little, the test stops here.
  ASSERT_FALSE(game.can_afford_any_meta_upgrade());
  const engine::Canvas& poor = drawn();
  EXPECT_TRUE(drew_text(poor, "[U] 科研工坊 · 3"));
  EXPECT_EQ(text_record(poor, "[U] 科研工坊 · 3").color, ui::INK);
  EXPECT_TRUE(drew_text(poor, "持有 3 轨道芯片"));
  EXPECT_TRUE(drew_text(poor, "总分 0001234  ·  已装 03 模块"));
  game.orbital_chips = 5000;
  const engine::Canvas& rich = drawn();
  ASSERT_TRUE(drew_text(rich, "[U] 科研工坊 · 可改装"));
  EXPECT_EQ(text_record(rich, "[U] 科研工坊 · 可改装").color, ui::VERMILION);
}

TEST_F(DebriefConsole, TheLaunchLabelReadsTheTransitionUntilAReplayCancelsIt) {
  win_at(2);
  game.launch_post_sortie();
  ASSERT_TRUE(showcase.launch_active());
  EXPECT_TRUE(drew_text(drawn(), "正在收拢并弹射..."));
  game.launch_post_sortie();  // a second press starts nothing new
  // The replay drops the launch with the stage still won. The next stage has not been entered, so
  // the label offers stage 3 again.
  key(game, SDLK_r);
  EXPECT_FALSE(showcase.launch_active());
  EXPECT_EQ(game.mode, GameMode::Won);
  EXPECT_TRUE(drew_text(drawn(), "进入第 3 关 · 天王星"));
  EXPECT_FALSE(drew_text(hud.canvas, "正在收拢并弹射..."));
}

TEST_F(DebriefConsole, ThePadShowsItsFooterAndTheFocusFrame) {
  EXPECT_TRUE(drew_text(drawn(), "拖动右侧 3D 区域 360° 环绕鉴赏  ·  [U] 科研工坊  ·  [X] 结构拆解"));
  // Reads the frame drawn by the line before: with the pad inactive, the launch key has no focus
  // frame.
  EXPECT_FALSE(hud_recording::framed(hud.canvas, hud.title_cta_rect()));
  game.gamepad_style = "xbox";
  game.set_gamepad_active(true);
  // The launch row's key lies at title_cta_rect(), so that is where the frame is looked for.
  game.hangar_focus_row = 2;  // launch
  const engine::Canvas& canvas = drawn();
  EXPECT_TRUE(drew_text(canvas, "左摇杆/十字键 选行与换机  ·  右摇杆 360° 环绕  ·  [A] 确认  ·  [X] 拆解"));
  EXPECT_TRUE(hud_recording::framed(canvas, hud.title_cta_rect()));
  EXPECT_TRUE(drew_text(canvas, "A  →"));
  EXPECT_TRUE(drew_text(canvas, "B"));
}

TEST_F(DebriefConsole, TouchControlsLeaveOutTheBottomKeysAndTheGlyphs) {
  game.mobile_controls = true;
  game.orbital_chips = 3;
  const engine::Canvas& canvas = drawn();
  for (const char* gone : {"[U] 科研工坊 · 3", "↻  重播返航入场", "持有 3 轨道芯片", "ENTER  →", "ESC"}) {
    EXPECT_FALSE(drew_text(canvas, gone)) << gone;
  }
  // With the bottom keys gone, the focus rows must end at the secondary key, or focus could move
  // to a key that is not drawn.
  EXPECT_EQ(game.hangar_rows().back(), "secondary");
  // The rectangle can still be asked for while the key is hidden. A press at its centre therefore
  // shows that the hit test, and not just the drawing, leaves the key out. The lambda builds the
  // event and is called on the spot.
  const engine::Rect2 workshop = hud.hangar_workshop_rect();
  EXPECT_FALSE(hud.handle_pointer([&] {
    engine::InputEvent press;
    press.type = engine::InputEvent::Type::MouseButton;
    press.mouse_button = engine::MouseButton::Left;
    press.pressed = true;
    press.position = workshop.position() + workshop.size() * 0.5f;
    return press;
  }()));
  EXPECT_FALSE(game.workshop_open);
}

// Nothing is drawn in this suite; a key is judged by the state it leaves the game in.
class DebriefKeys : public FlightTest {};

// The debrief's keys after a real sortie end: each one's effect on the game.
TEST_F(DebriefKeys, ActOnTheSortieJustFlown) {
  struct Case {
    const char* name;
    bool won;
    int32_t keycode;
    // Looks at the game after the key, and after a launch it may have begun, has run its course.
    bool (*acted)(const Flight&);
  };
  const Case cases[] = {
      {"Enter after a win goes on to the next stage's draft", true, SDLK_RETURN,
       [](const Flight& g) { return g.mode == GameMode::Upgrade && g.stage == 3; }},
      {"Enter after a loss retries the stage", false, SDLK_RETURN,
       [](const Flight& g) { return g.stage == 2 && (g.mode == GameMode::Play || g.mode == GameMode::Upgrade); }},
      {"the keypad's Enter launches nothing", false, SDLK_KP_ENTER,
       [](const Flight& g) { return g.mode == GameMode::Lost; }},
      {"Esc goes back to the sortie prep", false, SDLK_ESCAPE,
       [](const Flight& g) { return g.mode == GameMode::Ready && g.hangar_view_mode == HangarView::Prep; }},
      {"U opens the workshop over the debrief", true, SDLK_u,
       [](const Flight& g) { return g.workshop_open && g.mode == GameMode::Won; }},
      {"3 switches to the third fighter", false, SDLK_3,
       [](const Flight& g) { return g.selected_fighter == Fighter::Aegis && g.mode == GameMode::Lost; }},
  };
  for (const Case& c : cases) {
    Flight& g = boot();
    // Both are marked as done so that neither the prologue nor the tutorial comes before the
    // sortie.
    g.story_prologue_seen = true;
    g.tutorial_done = true;
    g.start_at_stage(2);
    // Sets the mode outright, so finish() ends a sortie in play whatever mode start_at_stage()
    // left behind.
    g.mode = GameMode::Play;
    g.finish(c.won);
    // A win can lead into the clear sequence first; choosing the hangar there brings up the
    // debrief that the next assertion expects.
    if (g.clear_active) g.choose_clear_hangar();
    ASSERT_EQ(g.mode, c.won ? GameMode::Won : GameMode::Lost) << c.name;
    key(g, c.keycode);
    // Enter reaches its stage only once the launch has played out, so the check has to wait for
    // it. The call is made for the other keys as well, where nothing was launched.
    run_launch_out(g);
    EXPECT_TRUE(c.acted(g)) << c.name;
  }
}

}  // namespace
