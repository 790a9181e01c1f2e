/*
 * Puts the game and the settings console into a given state, draws the console into its recording
 * canvas and looks for texts and outlines there. Tests set fields directly instead of sending
 * input, so they check what a state looks like and not how it is reached. `drawn` makes a new
 * picture, and `framed` calls it too, so a state change shows only after one of them has run.
 * Checks that read `ui().canvas` directly look at the latest picture.
 */
#include <string>
#include <vector>

#include "hud_recording.h"
#include "settings_fixture.h"

namespace {

using hud_recording::drew_text;

class SettingsDraw : public SettingsConsoleTest {
 protected:
  // Updates before drawing so that fields set by the test are taken in. The result refers to the
  // console's own canvas, so a later call changes what an earlier reference shows.
  const engine::Canvas& drawn() {
    ui().update();
    ui().draw();
    return ui().canvas;
  }

  // The focus frame's outline, 4 units outside `control`, if one was drawn.
  bool framed(const engine::Rect2& control) {
    // A control at 464, 248 of size 736 x 228 gives a frame at 460, 244 of size 744 x 236. The
    // line width is compared too, which tells the frame from other outlines with the same rect.
    const engine::Rect2 frame{control.x - 4, control.y - 4, control.w + 8, control.h + 8};
    for (const auto& record : hud_recording::of_kind(drawn(), engine::CanvasRecordKind::RectOutline)) {
      if (record.rect == frame && record.width == 1.5f) return true;
    }
    return false;
  }
};

TEST_F(SettingsDraw, FocusFrameOnlyWhileAPadOrTheKeysNavigate) {
  const engine::Rect2 difficulty = SettingsMenu::control_rect(game(), "difficulty", 1);
  EXPECT_FALSE(framed(difficulty));
  EXPECT_FALSE(drew_text(ui().canvas, "方向键 / WASD 导航 · [TAB] 切分页 · [C] 实时属性 · [ESC] 关闭"));
  ui().settings_kb_nav = true;
  EXPECT_TRUE(framed(difficulty));
  EXPECT_TRUE(drew_text(ui().canvas, "方向键 / WASD 导航 · [TAB] 切分页 · [C] 实时属性 · [ESC] 关闭"));
  // Cleared so that the next frame can only be due to the pad.
  ui().settings_kb_nav = false;
  game().gamepad_active = true;
  ui().settings_zone = 0;
  EXPECT_TRUE(framed(SettingsMenu::tab_rect(0)));
  EXPECT_TRUE(drew_text(ui().canvas, "左侧分页：上下切页 · [→ / A] 进入右侧选项 · [LB / RB] 切页 · [B] 关闭"));
  ui().settings_zone = 1;
  ui().settings_tab = 3;
  EXPECT_TRUE(framed({464, 248, 736, 228}));  // one page: the whole statistics screen
}

// `arrange` gets the console as well as the game, because the action waiting for confirmation is
// kept in the console.
struct CampaignCase {
  const char* name;
  void (*arrange)(Flight&, TouchControls&);
  std::vector<std::string> drawn;
};

class CampaignLabels : public SettingsDraw, public ::testing::WithParamInterface<CampaignCase> {};

TEST_P(CampaignLabels, ReadForTheSituation) {
  GetParam().arrange(game(), ui());
  const engine::Canvas& canvas = drawn();
  for (const std::string& text : GetParam().drawn) EXPECT_TRUE(drew_text(canvas, text)) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Situations, CampaignLabels,
    ::testing::Values(CampaignCase{"hangar_without_save",
                                   [](Flight& g, TouchControls&) { g.selected_start_stage = 0; },
                                   {"从第 1 关重开", "开始第 0 关 · 教学", "暂无可清存档", "暂无战役存档", "待命就绪",
                                    "新航程将覆盖存档从第 1 关重开 · 音量与静音在 [03 音频] 页"}},
                      CampaignCase{"hangar_with_save_clear_armed",
                                   [](Flight& g, TouchControls& ui) {
                                     // Save and selection differ on purpose: the save label must
                                     // follow the 3 and the airdrop label the 5.
                                     g.saved_stage = 3;
                                     g.selected_start_stage = 5;
                                     ui.settings_confirm_action = "clear_save";
                                   },
                                   {"新航程 · 覆档", "空降第 5 关", "确认清除存档？", "存档：第 3 关",
                                    "⚠ 再次点击 / 按确认键将清空战役存档（已通关星区徽章保留）"}},
                      CampaignCase{"paused_run_new_run_armed",
                                   [](Flight& g, TouchControls& ui) {
                                     g.mode = GameMode::Pause;
                                     ui.settings_confirm_action = "new_run";
                                   },
                                   {"确认覆盖存档？", "重开当前关卡", "返回主机库", "待命就绪",
                                    "⚠ 再次点击 / 按确认键将覆盖现有存档并从第 1 关重新开始"}},
                      CampaignCase{"in_play",
                                   [](Flight& g, TouchControls&) {
                                     // Entry 1 is stage 2, whose key then shows the cleared mark.
                                     g.mode = GameMode::Play;
                                     g.cleared_stages[1] = true;
                                   },
                                   {"新航程 · 覆档", "战斗暂停", "★ 已通关",
                                    "点击星区将立即空降开启新航程 · 第 2/3/4 关赠 2/3/4 次选卡"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every tab draws its own content; the texts that only that tab shows.
TEST_F(SettingsDraw, EachTabDrawsItsContent) {
  // Each pair is drawn afresh with its tab; a tab with two texts to check is listed twice. The 80%
  // is the volume before anything is changed.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "难度协议"}, {1, "飞行与武器键位"}, {1, "全部引导待命"}, {2, "主音频增益"}, {2, "80%"}};
  for (const auto& [tab, text] : cases) {
    ui().settings_tab = tab;
    EXPECT_TRUE(drew_text(drawn(), text)) << tab << " " << text;
  }
  // On a touch device the same tab shows gyro aiming in place of the key bindings. The second
  // check reads the picture drawn for the first.
  game().mobile_controls = true;
  ui().settings_tab = 1;
  EXPECT_TRUE(drew_text(drawn(), "陀螺仪瞄准"));
  EXPECT_FALSE(drew_text(ui().canvas, "飞行与武器键位"));
}

}  // namespace
