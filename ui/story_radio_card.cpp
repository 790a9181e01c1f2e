// The in-flight radio card and the new-tape toast under it. The card slides in at the left under
// the header's clocks: the channel's scope (a talk waveform, or a pulsing ring for the pilot's
// own thoughts), the channel tag and badge, and the message's two lines typed out one after the
// other. The toast takes the card's place when no message is up and sits under it otherwise.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "flight/flight.h"
#include "progression/story_data.h"
#include "ui/ceramic_ui.h"
#include "ui/dialogue_wrap.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/story_channel.h"
#include "ui/top_lanes.h"

namespace {

using engine::Color;
using engine::Rect2;

// Measured from the frame's left screen edge; the card and the toast share it, so their left edges
// line up.
constexpr float LEFT_INSET = 36.0f;
constexpr float CARD_TOP = 192.0f;
constexpr glm::vec2 CARD_SIZE{482.0f, 68.0f};
constexpr float SCOPE_INSET = 12.0f;
constexpr float SCOPE_SIZE = 44.0f;
constexpr float TEXT_GAP = 11.0f;
// What remains of the card: 482 less 67 before the text column (12 + 44 + 11) and 12 at the right
// edge.
constexpr float TEXT_WIDTH = 403.0f;
// Characters per second of the radio clock.
constexpr float TYPING_RATE = 42.0f;
constexpr int TYPING_FIRST_CHARACTERS = 3;
constexpr glm::vec2 TOAST_SIZE{332.0f, 30.0f};
constexpr float TOAST_GAP = 8.0f;
constexpr double TOAST_FADE_SECONDS = 0.45;

// The canvas opacity for the duration of one card, restored afterwards.
class OpacityScope {
 public:
  // The new opacity multiplies the current one, so scopes nest: 0.5 inside 0.8 draws at 0.4.
  OpacityScope(engine::Canvas& canvas, float opacity) : canvas_(canvas), previous_(canvas.opacity()) {
    canvas.set_opacity(previous_ * opacity);
  }
  ~OpacityScope() { canvas_.set_opacity(previous_); }
  // A copy would restore the opacity a second time, at the wrong moment.
  OpacityScope(const OpacityScope&) = delete;
  OpacityScope& operator=(const OpacityScope&) = delete;

 private:
  engine::Canvas& canvas_;
  float previous_;
};

std::string_view channel_badge(std::string_view channel) {
  if (channel == "thought") return "内心独白";
  if (channel == "pilot") return "CABIN MIC";
  return "VHF LIVE";
}

// `t` is the message's age in seconds; every movement is computed from it, so the scope keeps no
// state between frames.
void draw_scope(engine::Canvas& canvas, const Rect2& box, std::string_view channel, Color accent, float t,
                float duration) {
  canvas.rect(box, ui::faded(ui::NAVY_BLACK, 0.95f));
  canvas.rect_outline(box, ui::faded(accent, 0.28f));
  const glm::vec2 middle{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
  if (channel == "thought") {
    // p swings between 0 and 1, taking the ring's radius from 8 to 13 and the disc's from 4.2 to
    // 5.6.
    const float p = 0.5f + 0.5f * std::sin(3.8f * t);
    canvas.circle(middle, 8.0f + 5.0f * p, ui::faded(accent, 0.5f), 1.2f);
    canvas.disc(middle, 4.2f + 1.4f * p, accent);
    return;
  }
  canvas.line({box.x + 4.0f, middle.y}, {box.x + box.w - 4.0f, middle.y}, ui::faded(accent, 0.18f));
  // The voice trails off over the message's last 0.6 s, never below 15 % of its swing.
  const float envelope = t < duration - 0.6f ? 1.0f : std::clamp((duration - t) / 0.6f, 0.15f, 1.0f);
  const float pulse = 0.55f + 0.45f * std::fabs(std::sin(7.8f * t) * std::cos(3.1f * t));
  constexpr float BAR_WIDTH = 2.5f;
  constexpr float BAR_STEP = 4.2f;
  // The nine bars end at 4 + 8 x 4.2 + 2.5 = 40.1, inside the 44-unit box. The index shifts the
  // phase, so neighbouring bars move differently.
  for (int i = 0; i < 9; ++i) {
    const float swing = std::fabs(std::sin(0.82f * float(i) + 15.5f * t) * std::sin(0.34f * float(i + 1)));
    const float amplitude = (0.2f + 0.75f * swing) * envelope * pulse;
    // The amplitude peaks at 0.95, a height of 28.5; the 3-unit minimum keeps quiet bars visible.
    const float height = std::clamp(30.0f * amplitude, 3.0f, 34.0f);
    canvas.rect({box.x + 4.0f + BAR_STEP * float(i), middle.y - height * 0.5f, BAR_WIDTH, height},
                ui::faded(accent, 0.92f));
  }
}

// A left-column element's place: below the cue card and the overdrive gauge of the top centre
// where they reach into it.
Rect2 clear_of_top_centre(const Flight& game, Rect2 box) {
  // The second call tests the box where the first one left it, so the two shifts add up.
  box.y = ui::clear_of(box, ui::top_cue_extent(game));
  box.y = ui::clear_of(box, ui::overdrive_gauge_extent(game));
  return box;
}

// Returns the card's bottom edge.
float draw_radio_card(Hud& hud, const Flight& game, float screen_left) {
  engine::Canvas& canvas = hud.canvas;
  const float t = float(game.story_radio_clock);
  // At least one second, so the 0.24 s fade-in and the 0.35 s fade-out cannot overlap.
  const float duration = std::max(1.0f, float(game.story_radio_duration));
  const float fade_in = std::clamp(t / 0.24f, 0.0f, 1.0f);
  const float fade_out = std::clamp((duration - t) / 0.35f, 0.0f, 1.0f);
  // Must stay a named local: its destructor restores the opacity when the function returns, after
  // everything on the card has been drawn.
  const OpacityScope opacity(canvas, std::min(fade_in, fade_out));

  // Eases out: 18 units to the left at the start, 2.25 after 0.12 s and none from 0.24 s on.
  const float slide = -18.0f * std::pow(1.0f - fade_in, 3.0f);
  Rect2 card = clear_of_top_centre(game, {screen_left + LEFT_INSET, CARD_TOP, CARD_SIZE.x, CARD_SIZE.y});
  // Added after the clearance test, which therefore sees the resting position, so the slide cannot
  // change the card's height on screen.
  card.x += slide;
  const std::string_view channel = game.story_radio_ch;
  const Color accent = ui::channel_accent(channel);
  canvas.rect(card, ui::faded(ui::NAVY_BLACK, 0.9f));
  canvas.rect_outline(card, ui::faded(ui::IVORY, 0.16f));
  canvas.rect({card.x, card.y, 3.5f, card.h}, accent);

  const Rect2 scope{card.x + SCOPE_INSET, card.y + SCOPE_INSET, SCOPE_SIZE, SCOPE_SIZE};
  draw_scope(canvas, scope, channel, accent, t, duration);

  const float column = scope.x + scope.w + TEXT_GAP;
  const float header = card.y + 15.0f;
  canvas.disc({column + 3.0f, header}, 3.0f, accent);
  const std::string_view tag = StoryData::channel(channel).tag;
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_num, tag.empty() ? "VAZAZ-9" : tag, column + 11.0f, header, 10.0f,
                          ui::faded(accent, 0.95f));
  CeramicUI::draw_right_vc(canvas, CeramicUI::font_num, channel_badge(channel), card.x + card.w - SCOPE_INSET, header,
                           9.0f, ui::MUTED);

  // Three characters show at once; the rate takes over after about 0.07 s and reaches 42
  // characters at one second.
  const int budget = int(std::max(float(TYPING_FIRST_CHARACTERS), TYPING_RATE * t));
  const std::array<std::string_view, 2> lines = {game.story_radio_line1, game.story_radio_line2};
  // One budget covers both lines. The result is indexed at 0 and 1 below, so it has to hold an
  // entry for each line, even an empty one.
  const std::vector<std::string> typed = ui::typed_lines(lines, budget);
  if (!typed[0].empty())
    hud.fitted_text_f(CeramicUI::font_semi, typed[0], {column, card.y + 39.0f}, TEXT_WIDTH, 13.0f, ui::PAPER_WHITE,
                      10.0f);
  if (!typed[1].empty())
    hud.fitted_text_f(CeramicUI::font_regular, typed[1], {column, card.y + 57.0f}, TEXT_WIDTH, 12.0f,
                      ui::faded(ui::BLUE_GREY, 0.96f), 9.0f);
  return card.y + card.h;
}

// `top` comes from the caller, which has already placed the strip clear of the card or of the top
// centre.
void draw_new_log_toast(Hud& hud, const Flight& game, float screen_left, float top) {
  engine::Canvas& canvas = hud.canvas;
  // Fully opaque while the clock is above 0.45 s, then in proportion to what is left: half at
  // 0.225 s.
  const OpacityScope opacity(canvas, float(std::clamp(game.new_log_toast_clock / TOAST_FADE_SECONDS, 0.0, 1.0)));
  const Rect2 strip{screen_left + LEFT_INSET, top, TOAST_SIZE.x, TOAST_SIZE.y};
  canvas.rect(strip, ui::faded(ui::NAVY_BLACK, 0.88f));
  canvas.rect_outline(strip, ui::TIER_GOLD);
  canvas.rect({strip.x, strip.y, 3.0f, strip.h}, ui::TIER_GOLD);
  constexpr float SIZE = 11.0f;
  // The baseline lies 0.35 of the text size below the middle, 3.85 units here, which centres the
  // text by eye.
  hud.fitted_text_f(CeramicUI::font_semi, "▣ 黑匣子已解密 · " + game.new_log_toast_title,
                    {strip.x + 12.0f, strip.y + strip.h * 0.5f + 0.35f * SIZE}, strip.w - 20.0f, SIZE, ui::PALE_GOLD,
                    9.0f);
}

}  // namespace

// The toast's own clearance holds only without a message. With one, the card's returned bottom
// edge replaces it: an unshifted card puts the toast at 192 + 68 + 8 = 268.
void ui::_draw_story_radio_hud(Hud& hud, const Flight& game, const HudFrame& frame) {
  float toast_top = clear_of_top_centre(game, {frame.screen_left + LEFT_INSET, CARD_TOP, TOAST_SIZE.x, TOAST_SIZE.y}).y;
  if (game.story_radio_active) toast_top = draw_radio_card(hud, game, frame.screen_left) + TOAST_GAP;
  if (game.new_log_toast_clock > 0.0 && !game.new_log_toast_title.empty())
    draw_new_log_toast(hud, game, frame.screen_left, toast_top);
}
