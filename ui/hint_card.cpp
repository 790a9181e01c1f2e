// The top tactical cue, the card at the top centre that names the key of the action the game
// is teaching (a control hint, or the tutorial step's lesson), and the short confirmation card
// that takes its place once the action is done. The game root owns which card shows and its
// timers; this only draws them.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/top_lanes.h"

namespace {

// Places, animates and draws at most one cue card, and reports the room it takes. The drawing
// entry point and the extent query make the same tests in the same order (touch controls,
// confirmation card, hint card) and use the same layout functions, so the two must be changed
// together. Layout gives a card at rest; the draw functions then shift it upwards and fade it from
// the game's timers. No state is kept here.
constexpr float CENTER_X = 720.0f;
// Sets the number of pips and the upper limit for the step shown, so steps run from 0 to 6.
constexpr int TUTORIAL_STEP_COUNT = 7;
// Room kept right of the title in the tutorial for the skip label.
constexpr float SKIP_LABEL_RESERVE = 106.0f;
// The tutorial's row of step pips under the card.
constexpr float PIP_GAP_ABOVE = 4.0f, PIP_WIDTH = 22.0f, PIP_HEIGHT = 2.0f;

struct KeyLook {
  std::string label;
  engine::Color stripe;
};

// Known action names become the glyph of their current binding. An unlisted name is printed on the
// key as it stands, so a new action needs a branch here to show its binding.
KeyLook key_look(const Flight& game, const std::string& key) {
  if (key == "MOVE") return {"WASD / 鼠标", ui::MUSTARD};
  if (key == "ENTER") return {game.input_glyph("confirm"), ui::MUSTARD};
  if (key == "E") return {game.input_glyph("bomb"), ui::MUSTARD};
  if (key == "SPACE") return {game.input_glyph("dash"), ui::TEAL};
  if (key == "STATS") return {game.input_glyph("stats"), ui::TEAL};
  if (key == "Q") return {game.input_glyph("weapon"), ui::VERMILION};
  return {key, ui::VERMILION};
}

// The top edge of both cards: below the bounty or boss bar, below the spotlighted experience row,
// and below the boss's status line and any strip or banner the rows above show.
float lane_top(const Flight& game) {
  const bool header = game.bounty_active || game.boss_spawned;
  // From here each visible row can only push the top further down through max, so the order of the
  // checks below does not matter.
  float top = 124.0f;
  if (header) {
    top = 180.0f;
  } else if (game.tutorial_mode && game.tutorial_spotlight == "xp") {
    top = 168.0f;
  }
  if (game.boss_spawned) top = std::max(top, ui::BOSS_STATUS_LINE_BOTTOM + ui::LANE_GAP);
  if (game._boss_beam_visible() || game.boss_zone_visible) {
    top = std::max(top, ui::WARNING_STRIP_TOP + ui::WARNING_STRIP_HEIGHT + ui::LANE_GAP);
  }
  if (game.resonance_banner_time > 0.0) {
    // With a bounty or boss header showing, the banner is taken to be on its second row, and the
    // card has to clear that one.
    const float banner = header ? ui::RESONANCE_SECOND_ROW : ui::RESONANCE_FIRST_ROW;
    top = std::max(top, banner + ui::RESONANCE_BANNER_HEIGHT + ui::LANE_GAP);
  }
  return top;
}

bool done_card_shows(const Flight& game) { return game.hint_done_time > 0.0 && !game.hint_done_label.empty(); }
bool hint_card_shows(const Flight& game) { return game.active_hint_time > 0.0 && !game.active_hint_key.empty(); }

// Measured for the card's width and drawn from this one function, so the text and its box cannot
// drift apart.
std::string done_card_label(const Flight& game) { return "✓   " + game.hint_done_label; }

// Text up to 312 wide keeps the 380 minimum. Text 400 wide gives a card of 468 that starts at x
// 486.
engine::Rect2 done_card_at_rest(const Flight& game) {
  const float width = std::max(380.0f, CeramicUI::font_bold.width(done_card_label(game), 14.0f) + 68.0f);
  return {CENTER_X - width * 0.5f, lane_top(game), width, 38.0f};
}

struct HintCardLayout {
  KeyLook key;
  float key_width = 0.0f;
  engine::Rect2 card;  // at rest
};

// Sizes the card from its texts. In the tutorial, a key label 18 wide gives a key of 46; a title
// of 300 with its reserve makes 406, so the content is 46 + 18 + 406 = 470, the card 526 wide and
// its left edge at 457.
HintCardLayout hint_card_layout(const Flight& game) {
  KeyLook key = key_look(game, game.active_hint_key);
  const bool has_sub = !game.active_hint_sub.empty();
  const float key_width = std::max(46.0f, CeramicUI::font_bold.width(key.label, 13.0f) + 28.0f);
  const float title_width = CeramicUI::font_bold.width(game.active_hint_text, 15.0f);
  const float sub_width = has_sub ? CeramicUI::font_semi.width(game.active_hint_sub, 12.0f) : 0.0f;
  const float reserve = game.tutorial_mode ? SKIP_LABEL_RESERVE : 0.0f;
  // The reserve widens only the title, because the skip label sits at the card's top right; the
  // sub line runs below it.
  const float content = key_width + 18.0f + std::max(title_width + reserve, sub_width);
  const float width = std::max(472.0f, content + 56.0f);
  const float height = has_sub ? 62.0f : 46.0f;
  // The key may be moved out here because its label has already been measured.
  return {std::move(key), key_width, {CENTER_X - width * 0.5f, lane_top(game), width, height}};
}

// Opacity fades the fill and the stripe, but outline_alpha is used as given, so callers multiply
// their fade into it first.
void card_face(engine::Canvas& canvas, const engine::Rect2& card, engine::Color stripe, float opacity,
               float outline_alpha) {
  canvas.rect(card, ui::faded(ui::VOID_BLACK, 0.9f * opacity));
  canvas.rect_outline(card, ui::faded(ui::CLOUD, outline_alpha), 1.0f);
  canvas.rect({card.x, card.y, 3.5f, card.h}, ui::faded(stripe, opacity));
}

void draw_done_card(Hud& hud, const Flight& game) {
  // Stays 1 while the timer is at 0.45 or more, then falls with it. At 0.225 the card is half
  // faded and 4 units above its resting place.
  const float d = static_cast<float>(std::clamp(game.hint_done_time / 0.45, 0.0, 1.0));
  engine::Rect2 card = done_card_at_rest(game);
  card.y -= (1.0f - d) * 8.0f;
  card_face(hud.canvas, card, ui::JADE, d, 0.3f * d);
  CeramicUI::draw_centered(hud.canvas, CeramicUI::font_bold, done_card_label(game), {CENTER_X, card.y + card.h * 0.5f},
                           14.0f, ui::faded(ui::PALE_MINT, d));
}

void draw_step_pips(engine::Canvas& canvas, float top, int current_step, float opacity) {
  constexpr float PIP_GAP = 5.0f;
  // Seven pips and six gaps make 7 * 22 + 6 * 5 = 184, so the row runs from 628 to 812.
  const float row_width = TUTORIAL_STEP_COUNT * PIP_WIDTH + (TUTORIAL_STEP_COUNT - 1) * PIP_GAP;
  const float left = CENTER_X - row_width * 0.5f;
  for (int i = 0; i < TUTORIAL_STEP_COUNT; ++i) {
    const engine::Color colour = i < current_step ? ui::SEA_GREEN : i == current_step ? ui::SNOW : ui::IRON_GREY;
    canvas.rect({left + static_cast<float>(i) * (PIP_WIDTH + PIP_GAP), top, PIP_WIDTH, PIP_HEIGHT},
                ui::faded(colour, opacity));
  }
}

void draw_hint_card(Hud& hud, const Flight& game) {
  engine::Canvas& canvas = hud.canvas;
  const float fade_out = static_cast<float>(std::clamp(game.active_hint_time / 0.5, 0.0, 1.0));
  const float fade_in = static_cast<float>(std::clamp(game.active_hint_age / 0.26, 0.0, 1.0));
  // Cubic ease-out: the slide starts fast and settles gently. At age 0.13 fade_in is 0.5 and ease
  // 0.875, leaving the card 1.75 units above rest. Opacity is already full by then, as it reaches
  // 1 at an age of about 0.12.
  const float ease = 1.0f - std::pow(1.0f - fade_in, 3.0f);
  const float opacity = fade_out * std::clamp(2.2f * fade_in, 0.0f, 1.0f);

  const HintCardLayout layout = hint_card_layout(game);
  const KeyLook& key = layout.key;
  const float key_width = layout.key_width;
  const bool has_sub = !game.active_hint_sub.empty();
  engine::Rect2 card = layout.card;
  card.y -= (1.0f - ease) * 14.0f;

  card_face(canvas, card, key.stripe, opacity, 0.3f * opacity);
  constexpr float BRACKET = 6.0f;
  const engine::Color bracket = ui::faded(ui::CLOUD, 0.7f * opacity);
  const float right = card.x + card.w;
  const float bottom = card.y + card.h;
  canvas.line({right - BRACKET, card.y}, {right, card.y}, bracket, 1.4f);
  canvas.line({right, card.y}, {right, card.y + BRACKET}, bracket, 1.4f);
  canvas.line({right - BRACKET, bottom}, {right, bottom}, bracket, 1.4f);
  canvas.line({right, bottom - BRACKET}, {right, bottom}, bracket, 1.4f);

  const engine::Rect2 key_box{card.x + 22.0f, card.y + (card.h - 36.0f) * 0.5f, key_width, 36.0f};
  const glm::vec2 key_middle = key_box.position() + key_box.size() * 0.5f;
  // The key skin and the LED are drawn without an opacity, so they would stand out on a faint
  // card. Below 0.65 a flat box that can fade takes their place.
  if (opacity >= 0.65f) {
    canvas.nine_slice(CeramicUI::style_key_white, key_box);
    CeramicUI::draw_centered(canvas, CeramicUI::font_bold, key.label, key_middle, 13.0f, ui::INK);
    // The threshold below zero keeps the LED on for about 58 percent of each blink.
    const bool lit = std::sin(5.2 * game.clock) > -0.25;
    CeramicUI::draw_led(canvas, {key_box.x + key_box.w - 7.0f, key_box.y + 7.0f}, lit, 9.0f);
  } else {
    canvas.rect(key_box, ui::faded(ui::IVORY, opacity));
    CeramicUI::draw_centered(canvas, CeramicUI::font_bold, key.label, key_middle, 13.0f,
                             ui::faded(ui::NEAR_BLACK, opacity));
  }

  // Text starts key_width + 38 from the card's left edge, which leaves 36 free on the right when
  // the content sets the width.
  const float text_x = key_box.x + key_box.w + 16.0f;
  const float middle = card.y + card.h * 0.5f;
  if (has_sub) {
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_bold, game.active_hint_text, text_x, middle - 10.0f, 15.0f,
                            ui::faded(ui::SNOW, opacity));
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, game.active_hint_sub, text_x, middle + 12.0f, 12.0f,
                            ui::faded(ui::COOL_GREY, opacity));
  } else {
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_bold, game.active_hint_text, text_x, middle, 15.0f,
                            ui::faded(ui::SNOW, opacity));
  }

  if (!game.tutorial_mode) return;
  // The confirm of these two briefings starts a drill; everywhere else it skips the step.
  const bool starts_drill = game.tutorial_briefing_active && (game.tutorial_step == 0 || game.tutorial_step == 4);
  // Placed from the shifted card's edges, as the pips are, so both slide in with it.
  CeramicUI::draw_right_vc(canvas, CeramicUI::font_semi, starts_drill ? "[ENTER] 继续 ›" : "[ENTER] 跳过本步 ›",
                           right - 14.0f, card.y + 14.0f, 11.0f, ui::faded(ui::KHAKI, opacity));
  draw_step_pips(canvas, bottom + PIP_GAP_ABOVE, std::clamp(game.tutorial_step, 0, TUTORIAL_STEP_COUNT - 1), opacity);
}

}  // namespace

void ui::_draw_top_tactical_cue(Hud& hud, const Flight& game, const HudFrame&) {
  if (game.mobile_controls) return;
  if (done_card_shows(game)) return draw_done_card(hud, game);
  if (hint_card_shows(game)) draw_hint_card(hud, game);
}

// Gives the resting rectangle, so the result does not move during the slide, when the drawn card
// is up to 14 units higher. In the tutorial a hint card of 62 grows to 68 to take in the pips; the
// confirmation card has none and keeps its height. Empty when no card is drawn.
std::optional<engine::Rect2> ui::top_cue_extent(const Flight& game) {
  if (game.mobile_controls) return std::nullopt;
  if (done_card_shows(game)) return done_card_at_rest(game);
  if (!hint_card_shows(game)) return std::nullopt;
  engine::Rect2 card = hint_card_layout(game).card;
  if (game.tutorial_mode) card.h += PIP_GAP_ABOVE + PIP_HEIGHT;
  return card;
}
