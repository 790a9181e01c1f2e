// The stage-clear dialogue screen: a letterbox over the fly-out cinematic. The top bar holds the
// stage title, the dialogue count and the skip key; the deck at the bottom holds the channel's
// oscilloscope, the previous turn on one line, the current turn typed out, and either the
// advance hints with a progress line or, once the choice is up, the continue and hangar keys.
// The deck rises to make room for the keys. The screen comes up from black.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "audio/combat_mix.h"
#include "flight/flight.h"
#include "progression/story_data.h"
#include "ui/ceramic_ui.h"
#include "ui/dialogue_wrap.h"
#include "ui/hit_rect.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/story_channel.h"
#include "ui/text_format.h"

namespace {

using engine::Color;
using engine::Rect2;

// Draws one frame from the game's state and keeps nothing between frames. The entry point at the
// end builds a temporary painter; its constructor settles the stage, the turn shown, the deck's
// top and the accent colour, and its paint call then runs the parts from back to front. The parts
// read those settled values, so they agree with each other within a frame. The bars and corner
// texts follow the frame's screen edges, while the dialogue rows keep a fixed x and move
// vertically with the deck.
constexpr float TOP_BAR_END = 88.0f;
constexpr float DECK_TOP = 748.0f;
// 66 units higher than DECK_TOP. With a previous turn shown, the current turn's rows then have
// their middles at 744, 766 and 788, which keeps the third just above the separator that
// paint_choice draws at 798.
constexpr float DECK_TOP_WITH_CHOICE = 682.0f;
constexpr float TEXT_X = 304.0f;
constexpr float PILL_WIDTH = 78.0f;
// The pill covers 304 to 382, so the text starts 10 units after it, at 392, and may run to 1228.
constexpr float LINE_X = TEXT_X + 88.0f;
constexpr float LINE_WIDTH = 836.0f;
constexpr float ROW_STEP = 30.0f;
constexpr float WRAP_STEP = 22.0f;
constexpr float TURN_TEXT_SIZE = 15.0f;
constexpr int MAX_TURN_ROWS = 3;
constexpr float TYPING_RATE = 26.0f;
constexpr int TYPING_FIRST_CHARACTERS = 4;
// Read against the turn's clock, and only while the choice is up.
constexpr double CHOICE_TEXT_COMPLETE_AFTER = 2.0;
constexpr double FADE_IN_SECONDS = 0.65;

// Indexed by stage_ - 1, so the entries must stay in stage order.
constexpr std::array<std::string_view, STORY_STAGE_COUNT> PASSAGES = {"掠过木星", "穿越土星环", "飞越天王星",
                                                                      "穿越海王星风暴"};

// Stands in when a stage has no dialogue. It lives at namespace scope because turn_ is a reference
// and must not outlive what it points to.
const ClearDialogueDef BLANK_TURN{.speaker = "VAZAZ-9", .ch = FALLBACK_CHANNEL, .vo = "", .text = ""};

// Holds references to the caller's HUD, game and frame, so it must not be kept beyond the draw
// call that made it.
class ClearPainter {
 public:
  // Out-of-range input is clamped here so that the parts can index freely: a stage of 0 becomes 1,
  // and a step of -1 shows the first turn. An empty dialogue gives shown_ = 0 with BLANK_TURN, so
  // turns_ must not be indexed by shown_ without a check.
  ClearPainter(Hud& hud, const Flight& game, const HudFrame& frame)
      : hud_(hud),
        canvas_(hud.canvas),
        game_(game),
        frame_(frame),
        stage_(std::clamp(game.stage, 1, STORY_STAGE_COUNT)),
        turns_(StoryData::clear_dialogue(stage_)),
        shown_(turns_.empty() ? 0 : std::clamp(game.clear_dialogue_step, 0, int(turns_.size()) - 1)),
        turn_(turns_.empty() ? BLANK_TURN : turns_[size_t(shown_)]),
        choice_up_(game.clear_choice_ready),
        deck_top_(choice_up_ ? DECK_TOP_WITH_CHOICE : DECK_TOP),
        accent_(ui::channel_accent(turn_.ch)) {}

  void paint() {
    // The letterbox fills both bars with opaque black, so it has to come before everything that
    // sits on them.
    paint_letterbox();
    paint_top_bar();
    paint_oscilloscope();
    paint_turns();
    if (choice_up_) {
      paint_choice();
    } else {
      paint_advance_footer();
    }
    // Black cover at 1 when the clock is 0, 0.5 at 0.325 and gone from 0.65 on. It is drawn last
    // so that it also hides the texts and keys.
    const float fade = float(std::clamp(1.0 - game_.clear_clock / FADE_IN_SECONDS, 0.0, 1.0));
    if (fade > 0.0f)
      canvas_.rect({frame_.screen_left, 0.0f, frame_.screen_width, ui::DESIGN_SIZE.y}, ui::faded(ui::BLACK, fade));
  }

 private:
  bool hovered(const Rect2& rect) const { return ui::contains(rect, frame_.pointer); }
  int turn_count() const { return int(turns_.size()); }

  void paint_letterbox() {
    const float left = frame_.screen_left;
    const float right = frame_.screen_right;
    canvas_.rect({left, 0.0f, frame_.screen_width, TOP_BAR_END}, ui::BLACK);
    canvas_.rect({left, deck_top_, frame_.screen_width, ui::DESIGN_SIZE.y - deck_top_}, ui::BLACK);
    canvas_.line({left, TOP_BAR_END}, {right, TOP_BAR_END}, ui::faded(ui::IVORY, 0.16f));
    canvas_.line({left, deck_top_}, {right, deck_top_}, ui::faded(ui::IVORY, 0.16f));
  }

  void paint_top_bar() {
    // The number is the game's own stage, while the passage is looked up by the clamped one.
    const std::string title = ui::format_text("第 %d 关完成 // %s", {game_.stage, PASSAGES[size_t(stage_ - 1)]});
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_bold, title, frame_.screen_left + 54.0f, 44.0f, 18.0f, ui::IVORY);
    // Turns are counted from 1 here. An empty dialogue reads 01 / 01, as shown_ is 0 and the total
    // is held at 1 or more.
    const std::string progress =
        ui::format_text("对话 %02d / %02d  ·  下一航段：%s",
                        {shown_ + 1, std::max(1, turn_count()), StoryData::clear_next_meta(stage_).sector});
    // The wider margin leaves room for the skip key; once the choice is up that key is not drawn
    // and the text moves out to the 54 margin.
    const float progress_right = frame_.screen_right - (choice_up_ ? 54.0f : 238.0f);
    CeramicUI::draw_right_vc(canvas_, CeramicUI::font_semi, progress, progress_right, 44.0f, 13.0f, ui::MUSTARD);
    if (choice_up_) return;

    const Rect2 skip = hud_.clear_skip_rect(frame_.screen_right);
    const bool over = hovered(skip);
    canvas_.rect(skip, ui::faded(over ? ui::GUNMETAL : ui::GRAPHITE, over ? 0.92f : 0.78f));
    canvas_.rect_outline(skip, ui::faded(ui::IVORY, over ? 0.55f : 0.22f));
    CeramicUI::draw_centered(canvas_, CeramicUI::font_semi, "[TAB] 跳过对话",
                             {skip.x + skip.w * 0.5f, skip.y + skip.h * 0.5f}, 13.0f,
                             over ? ui::PURE_WHITE : ui::PALE_GREY);
  }

  void paint_oscilloscope() {
    // Tests the raw step, not shown_: a step below 0 still displays the first turn but counts as
    // silent. The mixer pointer may be null and is checked before the call.
    const bool speaking = game_.clear_dialogue_step >= 0 && game_.combat_mix && game_.combat_mix->is_story_vo_playing();
    const float t = float(game_.clear_clock);
    const Rect2 box{168.0f, deck_top_ + 18.0f, 112.0f, 64.0f};
    canvas_.rect(box, ui::faded(ui::NAVY_BLACK, 0.95f));
    canvas_.rect_outline(box, ui::faded(accent_, speaking ? 0.7f : 0.3f));
    const glm::vec2 middle{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
    // The thought channel has a pulsing dot in place of bars, the ring between radius 10 and 16.
    // It pulses whether or not a voice is playing; only the box's outline reacts to that.
    if (turn_.ch == "thought") {
      const float p = 0.5f + 0.5f * std::sin(3.8f * t);
      canvas_.circle(middle, 10.0f + 6.0f * p, ui::faded(accent_, 0.6f), 1.4f);
      canvas_.disc(middle, 5.0f + 1.8f * p, accent_);
      return;
    }
    canvas_.line({box.x + 8.0f, middle.y}, {box.x + box.w - 8.0f, middle.y}, ui::faded(accent_, 0.18f));
    constexpr float BAR_WIDTH = 4.0f;
    constexpr float BAR_STEP = 10.0f;
    // Nine bars span 8 x 10 + 4 = 84 units, so the first starts 42 left of the middle.
    const float first_x = middle.x - (8.0f * BAR_STEP + BAR_WIDTH) * 0.5f;
    for (int b = 0; b < 9; ++b) {
      // The first sine moves with time and is offset per bar; the second is fixed per bar and
      // gives the row its uneven outline. Speaking heights range from about 11.5 (48 x 0.24) to 46
      // (48 x 0.96); silent bars stay flat at about 7.7.
      const float swing = std::fabs(std::sin(0.85f * float(b) + 15.0f * t) * std::sin(0.37f * float(b + 1)));
      const float amplitude = speaking ? 0.24f + 0.72f * swing : 0.16f;
      const float height = std::clamp(48.0f * amplitude, 3.0f, 50.0f);
      canvas_.rect({first_x + BAR_STEP * float(b), middle.y - height * 0.5f, BAR_WIDTH, height},
                   ui::faded(accent_, speaking ? 1.0f : 0.45f));
    }
  }

  // A speaker pill centred on row_middle.
  void paint_pill(std::string_view speaker, float row_middle, Color tint, float alpha) {
    const Rect2 pill{TEXT_X, row_middle - 11.0f, PILL_WIDTH, 22.0f};
    canvas_.rect(pill, ui::faded(tint, 0.22f * alpha));
    canvas_.rect_outline(pill, ui::faded(tint, 0.7f * alpha));
    CeramicUI::draw_centered(canvas_, CeramicUI::font_semi, speaker, {pill.x + pill.w * 0.5f, row_middle}, 11.0f,
                             ui::faded(ui::blend(tint, ui::PURE_WHITE, 0.5f), alpha));
  }

  void paint_turns() {
    float row_middle = deck_top_ + 32.0f;
    // The first turn has no predecessor, so the current one takes the top row; otherwise it moves
    // down by ROW_STEP.
    if (shown_ > 0) {
      const ClearDialogueDef& previous = turns_[size_t(shown_ - 1)];
      paint_pill(previous.speaker, row_middle, ui::channel_accent(previous.ch), 0.6f);
      const float size = 12.0f;
      hud_.fitted_text_f(CeramicUI::font_regular, previous.text, {LINE_X, row_middle + 0.35f * size}, LINE_WIDTH, size,
                         ui::faded(ui::PALE_GREY, 0.5f), 10.0f);
      row_middle += ROW_STEP;
    }
    paint_pill(turn_.speaker, row_middle, accent_, 1.0f);

    const int length = ui::character_count(turn_.text);
    // At clock 0 four characters already show, and at 1.0 there are 26. The minimum keeps a new
    // turn from opening with an empty row.
    const int visible =
        std::max(TYPING_FIRST_CHARACTERS, int(std::floor(TYPING_RATE * game_.clear_dialogue_turn_clock)));
    // The second condition cuts typing short once the choice is up: a text of 70 characters would
    // need about 2.7 on the clock but is shown whole at 2.0.
    const bool complete =
        visible >= length || (choice_up_ && game_.clear_dialogue_turn_clock >= CHOICE_TEXT_COMPLETE_AFTER);
    const std::string shown = complete ? std::string(turn_.text) : ui::first_characters(turn_.text, visible);
    // Only the typed part is wrapped, again on each frame, so rows are added as the text grows.
    const std::vector<std::string> rows =
        hud_._wrap_dialogue_lines(CeramicUI::font_semi, shown, LINE_WIDTH, TURN_TEXT_SIZE);
    const bool plain_voice = turn_.ch == "pilot" || turn_.ch == "thought";
    const Color ink = plain_voice ? ui::PAPER_WHITE : ui::lightened_text(accent_);
    // Rows past the third are not drawn; they would run into the separator or the footer below.
    for (size_t i = 0; i < rows.size() && i < size_t(MAX_TURN_ROWS); ++i) {
      const float middle = row_middle + WRAP_STEP * float(i);
      canvas_.text(CeramicUI::font_semi, rows[i], {LINE_X, middle + 0.35f * TURN_TEXT_SIZE}, TURN_TEXT_SIZE, ink);
    }
  }

  void paint_advance_footer() {
    constexpr float FOOTER_MIDDLE = 876.0f;
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_regular,
                            "航程遥测同步中  ·  过场自动推进，也可随时点击或按 ENTER 切下一句",
                            frame_.screen_left + 54.0f, FOOTER_MIDDLE, 12.0f, ui::MUTED);
    CeramicUI::draw_right_vc(canvas_, CeramicUI::font_semi,
                             ui::format_text("[ 点击 / %s ] 下一句  →", {game_.input_glyph("confirm")}),
                             frame_.screen_right - 54.0f, FOOTER_MIDDLE, 12.0f, ui::PALE_GREY);
    const Rect2 track{frame_.screen_left + 48.0f, 893.0f, frame_.screen_width - 96.0f, 2.0f};
    canvas_.rect(track, ui::faded(ui::DUSK_SLATE, 0.45f));
    // Counts the shown turn as done: the second of eight fills 2 / 8, a quarter, and the last
    // fills the track. The minimum of 1 avoids dividing by zero.
    const float filled = float(shown_ + 1) / float(std::max(1, turn_count()));
    canvas_.rect({track.x, track.y, track.w * filled, track.h}, ui::MUSTARD);
  }

  void paint_choice() {
    const ClearNextMetaDef& next = StoryData::clear_next_meta(stage_);
    canvas_.line({TEXT_X, 798.0f}, {1146.0f, 798.0f}, ui::faded(ui::IVORY, 0.14f));

    const Rect2 go_on = hud_.clear_continue_rect();
    // Pointer and focus both light a key, so one key can be hovered while the other has focus. The
    // frame drawn further down follows focus alone and tells them apart.
    const bool go_on_lit = hovered(go_on) || game_.clear_choice_focus == 0;
    canvas_.nine_slice(CeramicUI::style_key_dark, go_on);
    const float go_on_middle = go_on.y + go_on.h * 0.5f;
    CeramicUI::draw_led(canvas_, {go_on.x + 22.0f, go_on_middle}, true, 16.0f);
    // From MAX_STAGE on, the label keeps its champagne colour whether or not the key is lit.
    const Color label = game_.stage >= MAX_STAGE ? ui::CHAMPAGNE : go_on_lit ? ui::PURE_WHITE : ui::PALE_GREY;
    // The 140 taken off the width is 40 for the LED on the left and 100 for the ENTER hint on the
    // right.
    hud_.fitted_text_f(CeramicUI::font_semi, next.continue_label, {go_on.x + 40.0f, go_on_middle + 0.35f * 14.0f},
                       go_on.w - 140.0f, 14.0f, label, 11.0f);
    CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, "ENTER  →", go_on.x + go_on.w - 18.0f, go_on_middle, 11.0f,
                             ui::SILVER);
    if (game_.clear_choice_focus == 0) paint_focus_frame(go_on, ui::MUSTARD);

    const Rect2 back = hud_.clear_hangar_rect();
    const bool back_lit = hovered(back) || game_.clear_choice_focus == 1;
    // Unlike the dark key, this one changes its box and its LED when lit, while its label stays
    // the same colour.
    canvas_.nine_slice(CeramicUI::white_key(back_lit), back);
    const float back_middle = back.y + back.h * 0.5f;
    CeramicUI::draw_led(canvas_, {back.x + 22.0f, back_middle}, back_lit, 16.0f);
    hud_.fitted_text_f(CeramicUI::font_semi, next.hangar_label, {back.x + 40.0f, back_middle + 0.35f * 14.0f},
                       back.w - 100.0f, 14.0f, ui::INK, 11.0f);
    CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, "ESC", back.x + back.w - 18.0f, back_middle, 11.0f,
                             ui::INK_MUTED);
    if (game_.clear_choice_focus == 1) paint_focus_frame(back, ui::VERMILION);

    CeramicUI::draw_centered(canvas_, CeramicUI::font_regular,
                             "航程已自动存档  ·  返回主舱可随时查看战报复盘、切换战机或在科研工坊升级",
                             {ui::DESIGN_SIZE.x * 0.5f, 876.0f}, 12.0f, ui::STEEL_GREY);
  }

  void paint_focus_frame(const Rect2& key, Color colour) {
    canvas_.rect_outline({key.x - 3.5f, key.y - 3.5f, key.w + 7.0f, key.h + 7.0f}, colour, 2.0f);
  }

  Hud& hud_;
  engine::Canvas& canvas_;
  const Flight& game_;
  const HudFrame& frame_;
  // Members are initialised in the order declared here, whatever the constructor's list says.
  // turns_ needs stage_, shown_ needs turns_, turn_ needs both, deck_top_ needs choice_up_ and
  // accent_ needs turn_, so keep this order.
  const int stage_;
  const std::span<const ClearDialogueDef> turns_;
  const int shown_;
  const ClearDialogueDef& turn_;
  const bool choice_up_;
  const float deck_top_;
  const Color accent_;
};

}  // namespace

void ui::_draw_clear_screen(Hud& hud, const Flight& game, const HudFrame& frame) {
  ClearPainter(hud, game, frame).paint();
}
