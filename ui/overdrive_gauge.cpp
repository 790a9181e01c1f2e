// The overdrive gauge at the top centre while overdrive runs: its seconds left, a blade that
// shortens once less than 5 s remain, and a glow along both screen edges; below 1.25 s all of it
// turns vermilion and pulses faster. It sits below whatever holds the two top lanes.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"
#include "ui/top_lanes.h"

namespace {

constexpr float GAUGE_WIDTH = 460.0f;
constexpr float GAUGE_HEIGHT = 56.0f;
constexpr float RAIL_INSET = 22.0f;
constexpr float GLOW_WIDTH = 84.0f;
constexpr double FULL_SECONDS = 5.0;
constexpr double URGENT_BELOW = 1.25;

// The gauge's top edge: lower when the boss or bounty bar holds the top lane, and lower still
// under a tall card or a strip in the second lane; never on the cue card, which may sit lower.
float gauge_top(const Flight& game) {
  const bool top_lane = game.bounty_active || game.boss_spawned;
  const bool tall = game.resonance_banner_time > 0.0 || game.active_hint_time > 0.0 || game.hint_done_time > 0.0;
  const bool strip = game._boss_beam_visible() || game.boss_zone_visible || game.notice_time > 0.0;
  float top = tall ? 178.0f : strip ? 150.0f : 118.0f;
  if (top_lane) top = tall ? 240.0f : strip ? 220.0f : 186.0f;
  return ui::clear_of({720.0f - GAUGE_WIDTH * 0.5f, top, GAUGE_WIDTH, GAUGE_HEIGHT}, ui::top_cue_extent(game));
}

// A band that is `alpha` strong on its `strong` side and fades to nothing across.
void edge_band(engine::Canvas& canvas, float left, float right, float top, float bottom, engine::Color colour,
               float alpha, bool strong_left) {
  const engine::Color strong = ui::faded(colour, alpha);
  const engine::Color none = ui::faded(colour, 0.0f);
  const std::array<glm::vec2, 4> corners = {glm::vec2{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  const std::array<engine::Color, 4> colours =
      strong_left ? std::array{strong, none, none, strong} : std::array{none, strong, strong, none};
  canvas.polygon(corners, colours);
}

// The filled length as a tapered blade in the accent, with its light core and lead line.
void draw_blade(engine::Canvas& canvas, float rail_left, float rail_right, float y, float length, engine::Color accent,
                float pulse, bool urgent) {
  const float end = rail_left + length;
  canvas.rect({rail_left, y - 7.5f, length, 15.0f}, ui::faded(accent, 0.14f + 0.06f * pulse));
  canvas.rect({rail_left, y - 4.4f, length, 8.8f}, ui::faded(accent, 0.34f + 0.08f * pulse));
  const float taper = std::min(16.0f, 0.25f * length);
  const auto tapered = [&](float half, float tip_beyond, engine::Color colour) {
    const std::array<glm::vec2, 5> points = {glm::vec2{rail_left, y - half},
                                             {end - taper, y - half},
                                             {end + tip_beyond, y},
                                             {end - taper, y + half},
                                             {rail_left, y + half}};
    canvas.polygon(points, std::array{colour});
  };
  tapered(2.8f, 4.0f, accent);
  tapered(1.15f, 3.0f, ui::CREAM);
  const float tip = end + 4.0f;
  if (tip + 22.0f <= rail_right) canvas.line({tip, y}, {tip + 22.0f, y}, ui::faded(accent, 0.7f), 1.0f);
  if (const engine::Texture* flare = CeramicUI::tex_hud_overdrive_flare) {
    canvas.texture_rect(*flare, {tip - 76.0f, y - 42.0f, 152.0f, 84.0f}, urgent ? ui::FLUSH : ui::CREAM);
  }
}

}  // namespace

std::optional<engine::Rect2> ui::overdrive_gauge_extent(const Flight& game) {
  if (game.overdrive_time <= 0.0) return std::nullopt;
  return engine::Rect2{720.0f - GAUGE_WIDTH * 0.5f, gauge_top(game), GAUGE_WIDTH, GAUGE_HEIGHT};
}

void ui::_draw_overdrive_hud(Hud& hud, const Flight& game, const HudFrame& frame) {
  const double seconds = game.overdrive_time;
  if (seconds <= 0.0) return;
  engine::Canvas& canvas = hud.canvas;
  const float fill = float(std::clamp(seconds / FULL_SECONDS, 0.0, 1.0));
  const bool urgent = seconds < URGENT_BELOW;
  const engine::Color accent = urgent ? ui::VERMILION : ui::SUNBURST;
  const float pulse = 0.5f + 0.5f * float(std::sin((urgent ? 14.0 : 5.5) * game.clock));

  // The edge glow fades out in the last 0.6 s.
  const float glow = (0.075f + 0.045f * pulse) * float(std::clamp(seconds / 0.6, 0.0, 1.0));
  edge_band(canvas, frame.screen_left, frame.screen_left + GLOW_WIDTH, 108.0f, 772.0f, accent, glow, true);
  edge_band(canvas, frame.screen_right - GLOW_WIDTH, frame.screen_right, 108.0f, 772.0f, accent, glow, false);

  const float top = gauge_top(game);
  const float left = 720.0f - GAUGE_WIDTH * 0.5f;
  if (const engine::Texture* scale = CeramicUI::tex_hud_overdrive_scale) {
    canvas.texture_rect(*scale, {left, top, GAUGE_WIDTH, GAUGE_HEIGHT});
  }
  const float rail_left = left + RAIL_INSET;
  const float rail_right = left + GAUGE_WIDTH - RAIL_INSET;

  const engine::Font& numbers = CeramicUI::font_num;
  constexpr std::string_view TITLE = "O V E R D R I V E";
  ui::shadowed_text(canvas, numbers, TITLE, {rail_left, top + 22.0f}, 13.0f, urgent ? ui::ROSE_CORAL : ui::MANGO);
  ui::shadowed_text(canvas, CeramicUI::font_semi, "//  火力强化 +30%",
                    {rail_left + numbers.width(TITLE, 13.0f) + 10.0f, top + 22.0f}, 11.0f, ui::CHALK);
  const std::string left_text = ui::format_text("%.1fs", {seconds});
  ui::shadowed_text(canvas, numbers, left_text, {rail_right - numbers.width(left_text, 22.0f), top + 24.0f}, 22.0f,
                    urgent ? ui::PEACH : ui::EGGSHELL);

  const float length = (rail_right - rail_left) * fill;
  if (length > 2.0f) draw_blade(canvas, rail_left, rail_right, top + 36.0f, length, accent, pulse, urgent);
}
