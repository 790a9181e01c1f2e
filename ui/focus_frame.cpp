// The keyboard and pad focus marker: one pulsing vermilion frame shared by the pause deck and the
// three hangar screens, and the mapping from the hangar's focused row to the control it frames.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "flight/flight.h"
#include "ui/corner_strokes.h"
#include "ui/hud.h"
#include "ui/palette.h"

namespace {

// The focused row as the root's focus code reads it, clamped into the current row list.
std::string_view focused_row(const Flight& game) {
  const std::vector<std::string_view> rows = game.hangar_rows();
  if (rows.empty()) return {};
  return rows[size_t(std::clamp(game.hangar_focus_row, 0, int(rows.size()) - 1))];
}

std::optional<engine::Rect2> hangar_focus_rect(const Hud& hud, const Flight& game, bool is_debrief) {
  const bool home = game.mode == GameMode::Ready && game.hangar_view_mode == HangarView::Home;
  if (!game.gamepad_active && !home) return std::nullopt;
  const std::string_view row = focused_row(game);
  const bool second_column = game.hangar_focus_col == 1;
  // Without a pad the sortie key is always lit as the primary key and needs no frame.
  if (row == "home_sortie") return game.gamepad_active ? std::optional(hud.home_item_rect(0)) : std::nullopt;
  if (row == "home_workshop") return hud.home_item_rect(1);
  if (row == "home_tutorial") return hud.home_item_rect(2);
  if (row == "home_settings") return hud.home_item_rect(3);
  if (row == "fighter") return hud.hangar_slot_rect(std::clamp(int(game.selected_fighter), 0, 2));
  if (row == "stage" && !is_debrief) return hud.hangar_stage_rect(std::clamp(game.selected_start_stage - 1, 0, 4));
  if (row == "inspect") return second_column ? hud.hangar_preset_rect() : hud.hangar_explode_rect();
  if (row == "launch") return hud.title_cta_rect();
  if (row == "secondary") return hud.title_new_run_rect();
  if (row == "bottom") return second_column ? hud.hangar_replay_rect() : hud.hangar_workshop_rect();
  return std::nullopt;
}

}  // namespace

void Hud::_draw_focus_frame(const engine::Rect2& control) {
  const float pulse = 0.8f + 0.2f * static_cast<float>(std::sin(7.5 * game.clock));
  constexpr float GROW = 3.5f;
  const engine::Rect2 frame{control.x - GROW, control.y - GROW, control.w + 2.0f * GROW, control.h + 2.0f * GROW};
  const engine::Color ink = ui::faded(ui::VERMILION, pulse);
  canvas.rect(frame, ui::faded(ui::VERMILION, 0.12f * pulse));
  canvas.rect_outline(frame, ink, 2.4f);
  constexpr float ARM = 9.0f;
  ui::draw_corner_strokes(canvas, frame, ARM, ink, 3.2f);
}

void Hud::_draw_hangar_focus_indicator(bool is_debrief) {
  if (const std::optional<engine::Rect2> control = hangar_focus_rect(*this, game, is_debrief)) {
    _draw_focus_frame(*control);
  }
}
