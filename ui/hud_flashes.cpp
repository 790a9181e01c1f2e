// The short flashes over the flight view: the pickup brackets beside the ship, the EMP veil and
// its rings, the graze line at the screen edge, the red edge glow of a hull hit and the arc that
// points to where hull damage came from. The EMP flash, the glow and the damage arc show in every
// mode, so they stay, frozen, under the pause deck and the draft.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

#include "audio/space_feedback.h"
#include "flight/flight.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/world_marks.h"

namespace {

constexpr glm::vec2 CANVAS_CENTRE{720.0f, 450.0f};
constexpr double GRAZE_MARK_SECONDS = 0.18;

float level(double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); }

}  // namespace

void ui::_draw_flashes(Hud& hud, const Flight& game, const HudFrame& frame) {
  const std::optional<glm::vec2> ship_point = ui::project_to_design(hud, game, game.ship_position());

  if (game.mode == GameMode::Play && game.pickup_flash > 0.0 && ship_point) {
    const engine::Color colour = ui::faded(game.pickup_color, level(game.pickup_flash));
    for (const float side : {-1.0f, 1.0f}) {
      const glm::vec2 top = *ship_point + glm::vec2(side * 50.0f, -19.0f);
      hud.canvas.line(top, top + glm::vec2(0.0f, 38.0f), colour, 2.0f);
      // The serif points back toward the ship.
      hud.canvas.line(top, top - glm::vec2(side * 8.0f, 0.0f), colour, 2.0f);
    }
  }

  if (game.flash > 0.0) {
    const float f = level(game.flash);
    hud.canvas.rect({frame.screen_left, 0.0f, frame.screen_width, ui::DESIGN_SIZE.y},
                    ui::faded(ui::FROST_BLUE, 0.055f * f));
    if (ship_point) {
      constexpr float RADII[] = {58.0f, 114.0f, 170.0f};
      constexpr float ALPHAS[] = {0.12f, 0.085f, 0.05f};
      for (int i = 0; i < 3; ++i) hud.canvas.disc(*ship_point, RADII[i], ui::faded(ui::FROST_BLUE, ALPHAS[i] * f));
    }
  }

  if (game.mode == GameMode::Play && game.space_feedback && game.space_feedback->graze_time > 0.0) {
    // At the screen edge on the side the round passed.
    const SpaceFeedback& feedback = *game.space_feedback;
    const float x = 720.0f + static_cast<float>(feedback.graze_side) * (690.0f + frame.extent);
    hud.canvas.line({x, 390.0f}, {x, 510.0f},
                    ui::faded(ui::PURE_WHITE, level(0.65 * feedback.graze_time / GRAZE_MARK_SECONDS)), 2.0f);
  }

  if (game.hit_flash > 0.0) ui::draw_damage_glow(hud, game, frame);
  // A hit with no known source has no direction to point at.
  const glm::vec2 toward_ship = game.damage_direction;
  if (game.hit_flash > 0.0 && glm::length(toward_ship) > 1e-4f) {
    // World z is drawn as screen y; the arc faces the side the damage came from.
    const float angle = std::atan2(-toward_ship.y, -toward_ship.x);
    hud.canvas.arc(CANVAS_CENTRE, 230.0f, angle - 0.25f, angle + 0.25f, 0,
                   ui::faded(ui::FLAME_ORANGE, level(game.hit_flash)), 4.0f);
  }
}
