/*
 * Puts a game into a paused stage, draws the HUD onto the recording canvas and checks the pause
 * deck's texts, colours, key textures and focus frames. The fixture sets up the same pause before
 * every test, and a test or table row then changes the game on top of it. What is checked comes
 * from the records of hud.draw(), so a draw has to stand between the last change and the first
 * check. Two tables drive most of it: one pairs pause states with texts that must and must not
 * appear, the other pairs input device and focus index with the framed control.
 */
#include <string>
#include <vector>

#include "flight/catalogues.h"
#include "hud_fixture.h"
#include "hud_recording.h"
#include "ui/ceramic_ui.h"

namespace {

using hud_recording::drew_text;
using hud_recording::text_record;

// Both colours are compared exactly with the recorded text colour, so the armed label and the
// endless badge have to use these very values.
constexpr engine::Color CORAL = engine::rgb_hex(0xff9e80);
constexpr engine::Color GOLD = engine::rgb_hex(0xf6d884);

// Stage 2 of the campaign, paused with the pointer away from the deck.
void arrange_pause(Flight& game) {
  game.mode = GameMode::Pause;
  // The list is given its full size before single cards are set, because indexing does not grow a
  // vector.
  game.upgrade_stacks.assign(UPGRADE_COUNT, 0);
  // Stacks are added up, not distinct cards: 2 + 1 gives the 03 modules that the status line is
  // expected to show.
  game.upgrade_stacks[size_t(Card::PiercingRounds)] = 2;
  game.upgrade_stacks[size_t(Card::ChainConduction)] = 1;
  game.stage = 2;
  game.score = 48210;
  // The status line rounds to whole points, so 37.6 of 120 is expected as 38/120.
  game.health = 37.6;
  game.max_health = 120.0;
}

class PauseDeck : public HudTest {
 protected:
  PauseDeck() { arrange_pause(game); }

  bool framed(const engine::Rect2& control) const { return hud_recording::framed(hud.canvas, control); }

  // Counts over all five controls, three main keys and two utility keys, so a test can also notice
  // a second frame that should not be there.
  int frames_drawn() const {
    int count = 0;
    for (int i = 0; i < 3; ++i) count += framed(hud.pause_btn_rect(i));
    for (int i = 0; i < 2; ++i) count += framed(hud.pause_util_rect(i));
    return count;
  }
};

// One pause state and what the deck must and must not draw in it.
struct PauseCase {
  // The name becomes part of the test's name, so it must be unique in the table and use only
  // letters, digits and underscores.
  const char* name;
  void (*arrange)(Flight&);
  std::vector<std::string> drawn;
  // Lists above all the texts that another state shows in the same place, so a label drawn on top
  // of the old one instead of replacing it fails.
  std::vector<std::string> absent;
};

class PauseStates : public PauseDeck, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseStates, DrawTheirTexts) {
  // The row's change runs after the fixture's constructor and before the draw, so it needs to set
  // only what differs from the plain pause.
  GetParam().arrange(game);
  hud.draw();
  for (const std::string& value : GetParam().drawn) EXPECT_TRUE(drew_text(hud.canvas, value)) << value;
  for (const std::string& value : GetParam().absent) EXPECT_FALSE(drew_text(hud.canvas, value)) << value;
}

// Arming a key swaps both its label and its small tag, while the other key keeps its own. With
// restart armed, the tag ↺ 重开 gives way to 确认 and ← 主页 stays. The tutorial and endless rows change
// the wording of the restart key and the badge.
INSTANTIATE_TEST_SUITE_P(
    Pauses, PauseStates,
    ::testing::Values(PauseCase{"campaign_nothing_armed",
                                [](Flight&) {},
                                {"飞行已暂停", "得分 0048210  ·  装甲 38/120  ·  已装 03 模块", "继续飞行",
                                 "重新开始当前关卡", "↺ 重开", "返回独立主页", "← 主页",
                                 "选择下一步操作（上下键 / 手柄十字键导航 · ESC 立即恢复）"},
                                {"确认", "再次点击：确认重新开始本局", "再次点击：放弃本关并返回主页"}},
                      PauseCase{"restart_armed",
                                [](Flight& g) { g.pause_confirm_action = "restart"; },
                                {"再次点击：确认重新开始本局", "确认", "返回独立主页", "← 主页"},
                                {"重新开始当前关卡", "↺ 重开", "再次点击：放弃本关并返回主页"}},
                      PauseCase{"home_armed",
                                [](Flight& g) { g.pause_confirm_action = "home"; },
                                {"再次点击：放弃本关并返回主页", "确认", "重新开始当前关卡", "↺ 重开"},
                                {"返回独立主页", "← 主页", "再次点击：确认重新开始本局"}},
                      PauseCase{"tutorial",
                                [](Flight& g) { g.tutorial_mode = true; },
                                {"重新开始第 0 关教学", "CV-07  //  第 00 关 · 实弹教学"},
                                {"重新开始当前关卡"}},
                      PauseCase{"endless_cycle_three",
                                [](Flight& g) {
                                  g.endless_mode = true;
                                  g.endless_cycle = 3;
                                },
                                {"重新开始无尽澜钺", "CV-07  //  ∞ 无尽 · 周期 03"},
                                {"重新开始当前关卡"}}),
    [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

TEST_F(PauseDeck, BadgeNamesTheStageAndGoesGoldOnlyInTheEndlessMode) {
  hud.draw();
  // The title is asked from the game, so the test fixes the badge's form and the two-digit stage
  // number but not the stage's name.
  const std::string campaign = "CV-07  //  第 02 关 · " + game.stage_title();
  ASSERT_TRUE(drew_text(hud.canvas, campaign));
  EXPECT_NE(text_record(hud.canvas, campaign).color, GOLD);

  game.endless_mode = true;
  game.endless_cycle = 3;
  hud.draw();
  const std::string endless = "CV-07  //  ∞ 无尽 · 周期 03";
  ASSERT_TRUE(drew_text(hud.canvas, endless));
  EXPECT_EQ(text_record(hud.canvas, endless).color, GOLD);
}

TEST_F(PauseDeck, ArmedLabelIsCoralOnTheDarkKey) {
  game.pause_confirm_action = "restart";
  hud.draw();
  const std::string armed = "再次点击：确认重新开始本局";
  ASSERT_TRUE(drew_text(hud.canvas, armed));
  EXPECT_EQ(text_record(hud.canvas, armed).color, CORAL);
  // The restart key is dark and the untouched home key stays light.
  bool restart_dark = false;
  // Both flags start as false, so a key that is not drawn at all fails like one with the wrong
  // texture. If several boxes share a key's rectangle, the last one recorded decides.
  bool home_light = false;
  for (const auto& record : hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::NineSlice)) {
    if (record.rect == hud.pause_btn_rect(1)) restart_dark = record.texture == CeramicUI::style_key_dark.texture;
    if (record.rect == hud.pause_btn_rect(2)) home_light = record.texture == CeramicUI::style_key_white.texture;
  }
  EXPECT_TRUE(restart_dark);
  EXPECT_TRUE(home_light);
}

TEST_F(PauseDeck, UtilityKeysShowTheirActionPrompts) {
  hud.draw();
  // The glyphs are asked from the game and not written out, so the expected prompts follow the
  // active input device; only ESC is fixed text.
  EXPECT_TRUE(drew_text(hud.canvas, "[" + game.input_glyph("stats") + "]  实时属性详单"));
  EXPECT_TRUE(drew_text(hud.canvas, "[" + game.input_glyph("settings") + "]  系统设置"));
  EXPECT_TRUE(drew_text(hud.canvas, "ESC / " + game.input_glyph("confirm") + "  →"));
}

// Which item carries the focus frame, by input device and focus index.
struct FocusCase {
  bool gamepad;
  int focus;
  // Items 0 to 2 are the main keys and 3 and 4 the utility keys, in one run of numbers.
  int framed_item;  // -1: no frame
};

class PauseFocus : public PauseDeck, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(PauseFocus, FramesTheFocusedItem) {
  const FocusCase c = GetParam();
  game.set_gamepad_active(c.gamepad);
  game.pause_focus_idx = c.focus;
  hud.draw();
  // A negative item has no rectangle to look up, so the test ends here once no frame was found.
  if (c.framed_item < 0) {
    EXPECT_EQ(frames_drawn(), 0);
    return;
  }
  // The count and the check below belong together: exactly one frame, and on the right control.
  EXPECT_EQ(frames_drawn(), 1);
  // Utility keys are counted from 0 again, so item 4 becomes pause_util_rect(1).
  const engine::Rect2 control =
      c.framed_item <= 2 ? hud.pause_btn_rect(c.framed_item) : hud.pause_util_rect(c.framed_item - 3);
  EXPECT_TRUE(framed(control));
}

// Index 0 gets a frame only with the gamepad; with the keyboard frames appear from index 1 on. An
// index past the end is held at the last item, so 9 frames item 4.
INSTANTIATE_TEST_SUITE_P(Devices, PauseFocus,
                         ::testing::Values(FocusCase{false, 0, -1}, FocusCase{false, 1, 1}, FocusCase{false, 4, 4},
                                           FocusCase{true, 0, 0}, FocusCase{true, 3, 3}, FocusCase{true, 9, 4}));

TEST_F(PauseDeck, OutsideThePauseModeNothingOfTheDeckIsDrawn) {
  // Only the mode changes and the rest of the paused state stays, so the mode alone must keep the
  // deck's title away.
  game.mode = GameMode::Play;
  hud.draw();
  EXPECT_FALSE(drew_text(hud.canvas, "飞行已暂停"));
}

}  // namespace
