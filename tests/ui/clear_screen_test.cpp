/*
 * Puts the game's clear sequence at a chosen stage, turn and moment, draws that one frame and
 * checks what landed on the recording canvas. at_turn() fills in the state, draw() replaces the
 * canvas's records, and the lookup helpers search them for the deck's edge, the progress label and
 * the key frames. Nothing advances between draws, so a test that wants a later moment changes a
 * clock or the focus and draws again. Expected wording comes from StoryData, while positions on
 * the 1440 by 900 canvas are written as numbers.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "hud_fixture.h"
#include "hud_recording.h"
#include "progression/story_data.h"
#include "ui/ceramic_ui.h"
#include "ui/dialogue_wrap.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"

namespace {

using engine::CanvasRecord;
using engine::CanvasRecordKind;
using hud_recording::drew_text;
using hud_recording::text_record;

class ClearScreen : public HudTest {
 protected:
  // The sequence at a turn of a stage, `turn_clock` seconds into it, well past the fade.
  void at_turn(int stage, int step, double turn_clock, bool choice_up = false) {
    game.stage = stage;
    game.clear_active = true;
    // Far beyond the 0.65 seconds the fade lasts, so a test about the fade must set its own
    // clear_clock after calling at_turn().
    game.clear_clock = 30.0;
    game.clear_dialogue_step = step;
    game.clear_dialogue_turn_clock = turn_clock;
    game.clear_choice_ready = choice_up;
  }
  void draw() {
    // Without this, a text left from an earlier frame could satisfy a check on the later one.
    hud.canvas.clear();
    ui::_draw_clear_screen(hud, game, hud.frame_values());
  }
  std::string turn_text(int stage, int step) const {
    // step must be a real turn, 0 to 4: the cast to size_t would turn -1, the state before the
    // first turn, into a huge index.
    return std::string(StoryData::clear_dialogue(stage)[size_t(step)].text);
  }
  // The black band of the deck: the letterbox rectangle that reaches the canvas's bottom.
  float deck_top() const {
    for (const CanvasRecord& record : hud_recording::of_kind(hud.canvas, CanvasRecordKind::Rect)) {
      // y > 0 leaves out rectangles that start at the canvas's top, such as the full-height fade.
      // The bottom is compared exactly: a deck at 748 must be 152 high to reach 900.
      if (record.color == ui::BLACK && record.rect.y > 0.0f && record.rect.y + record.rect.h == 900.0f) {
        return record.rect.y;
      }
    }
    return -1.0f;
  }
  // The right end of the progress label at `turn` of `stage`, or -1 when it is not drawn.
  float progress_right(int stage, const char* turn) const {
    const std::string label =
        std::string("对话 ") + turn + " / 05  ·  下一航段：" + std::string(StoryData::clear_next_meta(stage).sector);
    if (!drew_text(hud.canvas, label)) return -1.0f;
    const CanvasRecord record = text_record(hud.canvas, label);
    return record.rect.x + record.rect.w;
  }
  bool drew_outline(const engine::Rect2& key, engine::Color colour) const {
    // The frame stands 3.5 units outside the key on each side, hence 7 more in width and height.
    const engine::Rect2 frame{key.x - 3.5f, key.y - 3.5f, key.w + 7.0f, key.h + 7.0f};
    for (const CanvasRecord& record : hud_recording::of_kind(hud.canvas, CanvasRecordKind::RectOutline)) {
      if (record.rect == frame && record.color == colour) return true;
    }
    return false;
  }
};

TEST_F(ClearScreen, TheFirstTurnTakesTheFirstLineAndCountsOneOfFive) {
  at_turn(1, 0, 0.0);
  draw();
  EXPECT_FLOAT_EQ(deck_top(), 748.0f);
  EXPECT_TRUE(drew_text(hud.canvas, "第 1 关完成 // 掠过木星"));
  // The label ends at 1202 while the skip hint is drawn; once the choice is up and the hint is
  // gone, it moves out to 1386.
  EXPECT_NEAR(progress_right(1, "01"), 1440.0f - 238.0f, 0.5f);
  EXPECT_TRUE(drew_text(hud.canvas, "[TAB] 跳过对话"));
  // No previous turn: one speaker pill, and the typed text starts with its first four characters.
  const std::vector<std::string> texts = hud_recording::texts(hud.canvas);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "PILOT"), 1);
  EXPECT_TRUE(drew_text(hud.canvas, ui::first_characters(turn_text(1, 0), 4)));
  EXPECT_FALSE(drew_text(hud.canvas, "ENTER  →"));
}

TEST_F(ClearScreen, ALaterTurnShowsThePreviousOneFadedAboveIt) {
  at_turn(1, 2, 0.5);
  draw();
  ASSERT_TRUE(drew_text(hud.canvas, turn_text(1, 1)));
  const CanvasRecord previous = text_record(hud.canvas, turn_text(1, 1));
  EXPECT_FLOAT_EQ(previous.color.a, 0.5f);
  // Half a second gives 13 characters; the four shown at the start of a turn are a minimum, not a
  // head start added on top.
  EXPECT_TRUE(drew_text(hud.canvas, ui::first_characters(turn_text(1, 2), 13)));  // 26 a second
  EXPECT_GT(progress_right(1, "03"), 0.0f);
}

TEST_F(ClearScreen, TheChoiceRaisesTheDeckAndCompletesTheLastTurnAfterTwoSeconds) {
  at_turn(2, 4, 0.5, true);
  draw();
  EXPECT_FLOAT_EQ(deck_top(), 682.0f);
  EXPECT_FALSE(drew_text(hud.canvas, "[TAB] 跳过对话"));
  EXPECT_NEAR(progress_right(2, "05"), 1440.0f - 54.0f, 0.5f);
  EXPECT_FALSE(drew_text(hud.canvas, turn_text(2, 4)));
  EXPECT_TRUE(drew_text(hud.canvas, std::string(StoryData::clear_next_meta(2).continue_label)));
  EXPECT_TRUE(drew_text(hud.canvas, std::string(StoryData::clear_next_meta(2).hangar_label)));
  EXPECT_TRUE(drew_outline(hud.clear_continue_rect(), ui::MUSTARD));

  // Only the turn clock moves on. The text is now looked up row by row, because it is wrapped at
  // 836 units and each row is a record of its own.
  game.clear_dialogue_turn_clock = 2.0;
  draw();
  const std::vector<std::string> rows =
      hud._wrap_dialogue_lines(CeramicUI::font_semi, turn_text(2, 4), 836.0f, 15.0f);
  for (const std::string& row : rows) EXPECT_TRUE(drew_text(hud.canvas, row)) << row;
}

TEST_F(ClearScreen, AfterASkipTheWholeTextShowsAndFocusMovesTheFrames) {
  at_turn(1, 4, 99.0, true);
  draw();
  for (const std::string& row : hud._wrap_dialogue_lines(CeramicUI::font_semi, turn_text(1, 4), 836.0f, 15.0f)) {
    EXPECT_TRUE(drew_text(hud.canvas, row)) << row;
  }
  const std::string go_on(StoryData::clear_next_meta(1).continue_label);
  EXPECT_NE(text_record(hud.canvas, go_on).color, ui::CHAMPAGNE);

  game.clear_choice_focus = 1;
  draw();
  EXPECT_FALSE(drew_outline(hud.clear_continue_rect(), ui::MUSTARD));
  EXPECT_TRUE(drew_outline(hud.clear_hangar_rect(), ui::VERMILION));
}

TEST_F(ClearScreen, AfterTheLastStageTheWayOnIsInWarmGold) {
  at_turn(4, 4, 99.0, true);
  draw();
  const std::string go_on(StoryData::clear_next_meta(4).continue_label);
  ASSERT_TRUE(drew_text(hud.canvas, go_on));
  EXPECT_EQ(text_record(hud.canvas, go_on).color, ui::CHAMPAGNE);
}

// A turn and the look of its speaker's channel. Ring and text colour are separate: the pilot's
// turn has near-white text but no ring.
struct ChannelCase {
  int stage;
  int step;
  bool ring;
  bool near_white;
};

class ClearChannels : public ClearScreen, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ClearChannels, ShowARingForInnerMonologueAndBarsOtherwise) {
  const ChannelCase& c = GetParam();
  at_turn(c.stage, c.step, 99.0, true);
  draw();
  EXPECT_EQ(hud_recording::of_kind(hud.canvas, CanvasRecordKind::Circle).size(), c.ring ? 1u : 0u);
  const std::string first_row =
      hud._wrap_dialogue_lines(CeramicUI::font_semi, turn_text(c.stage, c.step), 836.0f, 15.0f).front();
  ASSERT_TRUE(drew_text(hud.canvas, first_row));
  EXPECT_EQ(text_record(hud.canvas, first_row).color == ui::PAPER_WHITE, c.near_white);
}

INSTANTIATE_TEST_SUITE_P(Turns, ClearChannels,
                         ::testing::Values(ChannelCase{3, 0, true, true},     // thought
                                           ChannelCase{1, 0, false, true},    // pilot
                                           ChannelCase{3, 1, false, false},   // earth
                                           ChannelCase{1, 2, false, false}));  // orion

TEST_F(ClearScreen, ComesUpFromBlackOverTheFirstPartOfASecond) {
  at_turn(1, -1, 0.0);
  // Halfway through the fade the black is at half strength: 1 - 0.325 / 0.65 = 0.5. It has to be
  // the last record, or whatever came after it would not be darkened.
  game.clear_clock = 0.325;
  draw();
  const CanvasRecord last = hud.canvas.records().back();
  EXPECT_EQ(last.kind, CanvasRecordKind::Rect);
  EXPECT_FLOAT_EQ(last.rect.h, 900.0f);
  EXPECT_NEAR(last.color.a, 0.5f, 1e-5f);
  // Before the first turn: its speaker and four characters already show under the fade.
  EXPECT_TRUE(drew_text(hud.canvas, ui::first_characters(turn_text(1, 0), 4)));

  game.clear_clock = 0.65;
  draw();
  EXPECT_NE(hud.canvas.records().back().rect.h, 900.0f);
}

}  // namespace
