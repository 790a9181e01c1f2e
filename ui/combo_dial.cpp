// The combo dial at the upper right: the kill chain count with its tier name and colour, the
// grace arc that runs back to twelve o'clock as the chain's time lapses, the burst ring of a combo
// milestone and, for the first fighter, the fire-rate bonus the chain gives its cannon.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

// Layers the dial from the game's combo count and timers, and draws nothing for a chain below two.
// The entry function picks a tier by count, turns the chain's timer into a 0..1 grace share and
// the burst's timer into a ring and a swell of the number, then passes the grace to the arc helper
// and sets the texts on top. Every part is placed from one centre tied to the screen's right edge,
// and nothing is kept between frames.
constexpr float DIAL_SIZE = 156.0f;
constexpr float ARC_RADIUS = 55.0f;
constexpr double BURST_SECONDS = 1.15;
// Angles start at three o'clock and, with y pointing down, grow clockwise, so a quarter turn back
// is the top.
constexpr float TWELVE_O_CLOCK = -engine::PI_F / 2.0f;

// A tier applies from its `from` count, inclusive, until the next tier's.
struct ComboTier {
  int from;
  std::string_view name;
  engine::Color colour;
};
// The thresholds are the combo milestones; the two highest tiers share one colour.
constexpr ComboTier COMBO_TIERS[] = {
    {0, "火力连携", ui::PEARL},      {10, "连击压制", ui::HARVEST_GOLD}, {20, "超频狂潮", ui::TANGERINE},
    {35, "轨道主宰", ui::VERMILION}, {50, "澜钺神话", ui::VERMILION},
};

const ComboTier& tier_of(int combo) {
  const ComboTier* found = &COMBO_TIERS[0];
  // The last match wins, so the table must stay in rising order: 34 stops at the 20 tier and 35
  // reaches the next. Counts below every threshold keep the first tier.
  for (const ComboTier& tier : COMBO_TIERS)
    if (combo >= tier.from) found = &tier;
  return *found;
}

engine::Color darkened(engine::Color colour, float by) {
  return {colour.r * (1.0f - by), colour.g * (1.0f - by), colour.b * (1.0f - by), colour.a};
}

// The arc's colour at t (0 at its twelve o'clock tail, 1 at its head).
engine::Color arc_colour(engine::Color tail, float t) {
  // Two blends that meet at SAFFRON, so there is no jump at 0.62; t = 0.31 is halfway through the
  // first.
  if (t <= 0.62f) return ui::blend(tail, ui::SAFFRON, t / 0.62f);
  return ui::blend(ui::SAFFRON, ui::CREAM, (t - 0.62f) / 0.38f);
}

void draw_grace_arc(engine::Canvas& canvas, glm::vec2 centre, float grace, engine::Color tail) {
  // The floor keeps a stub of about 5 degrees when the time has run out.
  const float sweep = engine::TAU_F * std::max(0.015f, grace);
  // A grace of 0.5 gives 24 pieces; below a third the minimum of 16 holds, so a short arc still
  // shows the whole gradient.
  const int pieces = std::max(16, int(std::lround(48.0f * grace)));
  for (int i = 0; i < pieces; ++i) {
    const float from = TWELVE_O_CLOCK + sweep * float(i) / float(pieces);
    const float to = TWELVE_O_CLOCK + sweep * float(i + 1) / float(pieces);
    const float t = (float(i) + 0.5f) / float(pieces);
    const engine::Color colour = arc_colour(tail, t);
    // Three strokes from wide and faint to narrow and bright build the glow, so their order
    // matters.
    canvas.arc(centre, ARC_RADIUS, from, to, 2, ui::faded(colour, 0.26f), 11.0f);
    canvas.arc(centre, ARC_RADIUS, from, to, 2, ui::faded(colour, 0.96f), 4.8f);
    canvas.arc(centre, ARC_RADIUS, from, to, 2, ui::faded(ui::CREAM, 0.62f + 0.34f * t), 1.8f);
  }
  const float head_angle = TWELVE_O_CLOCK + sweep;
  const glm::vec2 head = centre + ARC_RADIUS * glm::vec2(std::cos(head_angle), std::sin(head_angle));
  canvas.disc(head, 6.5f, ui::faded(ui::SAFFRON, 0.3f));
  canvas.disc(head, 3.6f, ui::faded(ui::CREAM, 0.85f));
  canvas.disc(head, 1.8f, ui::PURE_WHITE);
}

}  // namespace

void ui::_draw_combo_hud(Hud& hud, const Flight& game, const HudFrame& frame) {
  const int combo = game.combo;
  if (combo < 2) return;
  engine::Canvas& canvas = hud.canvas;
  const glm::vec2 centre{frame.screen_right - 102.0f, game.tutorial_mode ? 242.0f : 196.0f};
  const ComboTier& tier = tier_of(combo);

  if (const engine::Texture* face = CeramicUI::tex_hud_combo_dial) {
    canvas.texture_rect(*face, {centre.x - DIAL_SIZE * 0.5f, centre.y - DIAL_SIZE * 0.5f, DIAL_SIZE, DIAL_SIZE});
  }
  // The floor of 0.1 guards the division, and the clamp keeps the arc within one turn.
  const float grace = float(std::clamp(game.combo_timer / std::max(0.1, game.combo_duration()), 0.0, 1.0));
  const float burst = float(std::clamp(game.combo_burst_time / BURST_SECONDS, 0.0, 1.0));
  // The number swells and settles within the first sixth of the burst, about 0.19 of its 1.15, and
  // peaks halfway through that.
  const float pop = burst > 0.0f ? std::sin(std::clamp((1.0f - burst) * 6.0f, 0.0f, 1.0f) * engine::PI_F) : 0.0f;
  if (burst > 0.01f) {
    // The ring grows from radius 60 to 86 and starts to fade once burst drops below about 0.71.
    canvas.circle(centre, 60.0f + (1.0f - burst) * 26.0f,
                  ui::faded(ui::WARM_GLOW, 0.56f * std::clamp(1.4f * burst, 0.0f, 1.0f)), 2.0f);
  }
  draw_grace_arc(canvas, centre, grace, combo >= 15 ? ui::EMBER : darkened(tier.colour, 0.15f));

  const engine::Font& numbers = CeramicUI::font_num;
  ui::shadowed_centered_text(canvas, numbers, "C O M B O", centre + glm::vec2(0.0f, -28.0f), 10.0f, ui::PALE_GREY);
  const std::string count = ui::format_text("×%d", {combo});
  const float count_size = 42.0f + std::round(7.0f * pop);
  // Measured at the swollen size, 42 to 49, so the number stays centred while it pops.
  const float count_width = numbers.width(count, count_size);
  const glm::vec2 count_at{centre.x - count_width * 0.5f, centre.y + 18.0f};
  // A wide tinted pass goes under the light, dark-edged one to make a halo in the tier's colour.
  canvas.text(numbers, count, count_at, count_size, ui::faded(tier.colour, 0.45f),
              {.outline_width = 6.0f, .outline_color = ui::faded(tier.colour, 0.35f)});
  canvas.text(numbers, count, count_at, count_size, ui::FLOUR_WHITE,
              {.outline_width = 2.0f, .outline_color = ui::faded(ui::NEAR_BLACK, 0.9f)});
  ui::shadowed_centered_text(canvas, CeramicUI::font_semi, tier.name, centre + glm::vec2(0.0f, 38.0f), 11.0f,
                             tier.colour);

  if (game.selected_fighter == Fighter::Falcon && combo >= 3) {
    // Integer division gives 6% per full three kills: 10 kills show 18%. The cap of 36 is reached
    // at 18 kills, that of 48 at 24.
    const int cap = game.fighter_mastery_level(Fighter::Falcon) >= 2 ? 48 : 36;
    ui::shadowed_centered_text(canvas, numbers, ui::format_text("ROF +%d%%", {std::min(cap, combo / 3 * 6)}),
                               centre + glm::vec2(0.0f, DIAL_SIZE * 0.5f + 14.0f), 12.0f, ui::BUTTER);
  }
}
