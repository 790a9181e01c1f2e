// The marks turning around the player's ship in flight: the parry shield of the third
// fighter, the fortress barrier, the brackets of a perfect dodge or an overdrive burst, and the
// electric arcs of the fight.
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <optional>

#include "flight/flight.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/world_marks.h"

namespace {

constexpr double PERFECT_DODGE_RING_SECONDS = 0.52;
constexpr double BREAK_BURST_RING_SECONDS = 0.4;
constexpr double SLOWMO_VISIBLE_ABOVE = 0.02;
constexpr double PULSE_ARC_FADE_SECONDS = 0.14;

}  // namespace

void ui::_draw_ship_rings(Hud& hud, const Flight& game, const HudFrame&) {
  const std::optional<glm::vec2> ship_point = ui::project_to_design(hud, game, game.ship_position());
  if (!ship_point) return;
  const float clock = static_cast<float>(game.clock);

  if (game.selected_fighter == Fighter::Aegis && game.aegis_shield_ready) {
    ui::draw_segmented_ring(hud.canvas, *ship_point, 44.0f, 6, 0.45f * clock, 0.28f, ui::faded(ui::AEGIS_CYAN, 0.85f),
                            2.0f);
  }
  if (game.fortress_shield_ready) {
    ui::draw_segmented_ring(hud.canvas, *ship_point, 52.0f, 4, -0.35f * clock, 0.34f, ui::faded(ui::MINT, 0.8f), 2.0f);
  }

  const double slowmo = game.perfect_slowmo_strength();
  if (game.perfect_dodge_ring_time > 0.0 || game.break_burst_ring_time > 0.0 || slowmo > SLOWMO_VISIBLE_ABOVE) {
    const double glow = std::clamp(std::max({game.perfect_dodge_ring_time / PERFECT_DODGE_RING_SECONDS,
                                             game.break_burst_ring_time / BREAK_BURST_RING_SECONDS, 0.82 * slowmo}),
                                   0.0, 1.0);
    const float g = static_cast<float>(glow);
    // The brackets close in on the ship as the moment peaks.
    ui::draw_corner_brackets(hud.canvas, *ship_point, glm::mix(56.0f, 39.0f, g), 10.0f,
                             ui::faded(ui::MARIGOLD, 0.9f * g), 2.0f);
    if (slowmo > SLOWMO_VISIBLE_ABOVE) {
      ui::draw_segmented_ring(hud.canvas, *ship_point, 48.0f, 4, 1.6f * clock, 0.5f,
                              ui::faded(ui::PALE_GOLD, 0.58f * static_cast<float>(slowmo)), 1.6f);
    }
  }

  // The electric arcs flicker: the zigzag flips forty times a second of simulation.
  const float flip = int(std::floor(40.0 * game.clock)) % 2 == 0 ? 1.0f : -1.0f;
  for (const PulseArcRecord& arc : game.pulse_arcs) {
    const std::optional<glm::vec2> from = ui::project_to_design(hud, game, arc.from);
    const std::optional<glm::vec2> to = ui::project_to_design(hud, game, arc.to);
    if (!from || !to) continue;
    const glm::vec2 span = *to - *from;
    const float length = glm::length(span);
    if (length <= 0.0f) continue;
    const glm::vec2 offset = glm::vec2(-span.y, span.x) / length * std::min(14.0f, 0.16f * length) * flip;
    const std::array<glm::vec2, 4> zigzag = {*from, *from + span / 3.0f + offset, *from + span * (2.0f / 3.0f) - offset,
                                             *to};
    const float a = static_cast<float>(std::clamp(arc.life / PULSE_ARC_FADE_SECONDS, 0.0, 1.0));
    hud.canvas.polyline(zigzag, ui::faded(ui::ELECTRIC_CYAN, 0.85f * a), 4.0f);
    hud.canvas.polyline(zigzag, ui::faded(ui::PURE_WHITE, 0.95f * a), 1.4f);
  }
}
