// The perfect-dodge overlay: the dark vignette with its time-scale ticks while the slow motion
// lasts, and the callout that names the dodge's rewards and outlives the slow motion by half a
// second, with the slow motion's bar shrinking toward its centre.
#include <algorithm>
#include <array>
#include <string>

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

// Two values from Flight drive the overlay: the slow-motion strength sets the vignette and its
// ticks, and the callout's remaining time sets the text's fade and entrance. The entry function
// tests them separately, so either part can show without the other. Inside the callout the bar
// follows a third value, the slow motion's remaining time. Nothing is stored between frames; the
// animation follows from these timers alone.
constexpr float SIDE_BAND = 124.0f;
constexpr float TOP_BAND = 92.0f;
constexpr float BAR_LENGTH = 210.0f;
// The callout time at which the entrance begins. It has to match the value the timer starts from:
// a longer start would hold the entrance at zero until the timer fell below 1.45.
constexpr double CALLOUT_SECONDS = 1.45;

// Dark at the edge `from`, fading to nothing at `to`.
void vignette_band(engine::Canvas& canvas, glm::vec2 from_a, glm::vec2 from_b, glm::vec2 to_b, glm::vec2 to_a,
                   float alpha) {
  const engine::Color dark = ui::faded(ui::NIGHT_BLUE, alpha);
  const engine::Color none = ui::faded(ui::NIGHT_BLUE, 0.0f);
  // The points go round the outline, so to_b comes before to_a; swapping them would cross the
  // shape over itself. The colours pair with the points by position. The clear end keeps the same
  // blue at zero alpha, so the fade does not shift in hue.
  canvas.polygon(std::array{from_a, from_b, to_b, to_a}, std::array{dark, dark, none, none});
}

void draw_vignette(engine::Canvas& canvas, const HudFrame& frame, float strength) {
  const float left = frame.screen_left, right = frame.screen_right;
  // At full strength the outer edge has alpha 0.4, at half strength 0.2. The side and top or
  // bottom bands overlap in the corners, which therefore come out darker.
  const float alpha = 0.4f * strength;
  vignette_band(canvas, {left, 0.0f}, {left, 900.0f}, {left + SIDE_BAND, 900.0f}, {left + SIDE_BAND, 0.0f}, alpha);
  vignette_band(canvas, {right, 0.0f}, {right, 900.0f}, {right - SIDE_BAND, 900.0f}, {right - SIDE_BAND, 0.0f}, alpha);
  vignette_band(canvas, {left, 0.0f}, {right, 0.0f}, {right, TOP_BAND}, {left, TOP_BAND}, alpha);
  vignette_band(canvas, {left, 900.0f}, {right, 900.0f}, {right, 900.0f - TOP_BAND}, {left, 900.0f - TOP_BAND}, alpha);
  const engine::Color tick = ui::faded(ui::WARM_GLOW, 0.55f * strength);
  const engine::Color small = ui::faded(ui::WARM_GLOW, 0.55f * 0.65f * strength);
  // The sign makes both sets of ticks point inward: the long one runs from 18 to 44 units in from
  // its own screen edge. The short ones sit 16 units above and below it.
  for (const float side : {1.0f, -1.0f}) {
    const float edge = side > 0.0f ? left + 18.0f : right - 18.0f;
    canvas.line({edge, 450.0f}, {edge + side * 26.0f, 450.0f}, tick, 2.0f);
    for (const float dy : {-16.0f, 16.0f})
      canvas.line({edge, 450.0f + dy}, {edge + side * 8.0f, 450.0f + dy}, small, 1.5f);
  }
}

// Any one of these moves the callout from 184 down to 232, clear of what is showing at the top.
bool top_is_busy(const Flight& game) {
  return game.bounty_active || game.boss_spawned || game.overdrive_time > 0.0 || game.active_hint_time > 0.0 ||
         game.hint_done_time > 0.0 || game.resonance_banner_time > 0.0;
}

void draw_callout(engine::Canvas& canvas, const Flight& game, double callout) {
  // Full until the last 0.35 seconds, then a linear fade: with 0.175 seconds left, alpha is 0.5.
  const float alpha = float(std::clamp(callout / 0.35, 0.0, 1.0));
  // The timer counts down, so the time since the start is 1.45 minus what is left. Entrance goes
  // from 0 to 1 in the first 0.14 seconds, done when 1.31 remain.
  const float entrance = float(std::clamp((CALLOUT_SECONDS - callout) / 0.14, 0.0, 1.0));
  // Starts 10 units low and rises into place, from 194 to 184 when the top is free.
  const float y = (top_is_busy(game) ? 232.0f : 184.0f) + (1.0f - entrance) * 10.0f;

  // The wings slide outward with the entrance: their inner ends go from about 171 to 200 units
  // either side of the centre.
  const float inner = 204.0f * (0.86f + 0.14f * entrance) - 4.0f;
  const engine::Color wing = ui::faded(ui::WARM_GLOW, 0.8f * alpha);
  canvas.line({720.0f - inner - 22.0f, y - 6.0f}, {720.0f - inner, y - 6.0f}, wing, 1.5f);
  canvas.line({720.0f + inner, y - 6.0f}, {720.0f + inner + 22.0f, y - 6.0f}, wing, 1.5f);
  ui::shadowed_centered_text(canvas, CeramicUI::font_num, "P E R F E C T   D O D G E   //   完美闪避", {720.0f, y},
                             17.0f, ui::faded(ui::EGGSHELL, alpha));

  const int cleared = game.perfect_dodge_cleared_count;
  // With no bullets cleared the clause is dropped instead of showing a zero. The formatted text
  // needs %% for one percent sign; the plain string is not formatted and has a single one.
  const std::string sub = cleared > 0
                              ? ui::format_text("子弹时间 0.26×  ·  清弹 ×%d  ·  过载 +26%%  ·  冷却 -1.4s", {cleared})
                              : std::string("子弹时间 0.26×  ·  过载 +26%  ·  冷却 -1.4s");
  ui::shadowed_centered_text(canvas, CeramicUI::font_semi, sub, {720.0f, y + 22.0f}, 13.0f,
                             ui::faded(ui::PUTTY, alpha));

  const float left = float(std::clamp(game.perfect_slowmo_time / PERFECT_SLOWMO_DURATION, 0.0, 1.0));
  // The callout lasts longer than the slow motion, so the text goes on without a bar once the time
  // is used up.
  if (left <= 0.01f) return;
  const float bar_y = y + 36.0f;
  canvas.line({720.0f - BAR_LENGTH * 0.5f, bar_y}, {720.0f + BAR_LENGTH * 0.5f, bar_y},
              ui::faded(ui::PUTTY, 0.18f * alpha), 2.0f);
  // Half the remaining length, measured from the centre: with half the time left the bar reaches
  // 52.5 units to each side.
  const float half = BAR_LENGTH * left * 0.5f;
  // Three passes over the same line, wide and faint to thin and bright, build the glow. The thin
  // core has to come last.
  canvas.line({720.0f - half, bar_y}, {720.0f + half, bar_y}, ui::faded(ui::MARIGOLD, 0.22f * alpha), 7.0f);
  canvas.line({720.0f - half, bar_y}, {720.0f + half, bar_y}, ui::faded(ui::MARIGOLD, 0.85f * alpha), 3.0f);
  canvas.line({720.0f - half, bar_y}, {720.0f + half, bar_y}, ui::faded(ui::CREAM, alpha), 1.2f);
  for (const float end : {720.0f - half, 720.0f + half}) {
    canvas.disc({end, bar_y}, 3.0f, ui::faded(ui::PALE_GOLD, alpha));
    canvas.line({end, bar_y - 7.0f}, {end, bar_y + 7.0f}, ui::faded(ui::PALE_GOLD, 0.8f * alpha), 1.0f);
  }
}

}  // namespace

void ui::_draw_perfect_dodge_hud(Hud& hud, const Flight& game, const HudFrame& frame) {
  const float strength = float(game.perfect_slowmo_strength());
  const double callout = game.perfect_dodge_callout_time;
  if (strength <= 0.01f && callout <= 0.01) return;
  // The vignette goes first so that the callout lies on top of it.
  if (strength > 0.01f) draw_vignette(hud.canvas, frame, strength);
  if (callout > 0.01) draw_callout(hud.canvas, game, callout);
}
