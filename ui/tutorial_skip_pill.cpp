// The tutorial's hold-to-skip pill at the top right. It shows which input skips and, while
// one is held, how far the hold has got; the game root counts the hold.
#include <algorithm>
#include <cmath>
#include <string>

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hit_rect.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

void ui::_draw_tutorial_skip_pill(Hud& hud, const Flight& game, const HudFrame& frame) {
  const engine::Rect2 pill = hud.tutorial_skip_rect(frame.screen_right);
  // The 0.01 floor keeps the division finite if the hold constant is zero, and the clamp lets the
  // ratio serve as both a percentage and a share of the track width.
  const float ratio =
      static_cast<float>(std::clamp(game.tutorial_skip_hold / std::max(0.01, TUTORIAL_SKIP_HOLD_SEC), 0.0, 1.0));
  // Hovering lights the pill without a hold, so the active colours can show while the ratio is
  // still 0.
  const bool active = ratio > 0.01f || ui::contains(pill, frame.pointer);

  hud.canvas.rect(pill, ui::faded(ui::VOID_BLACK, 0.9f));
  hud.canvas.rect_outline(pill, ui::faded(ui::PUTTY, active ? 0.44f : 0.28f), 1.0f);
  hud.canvas.rect({pill.x, pill.y, 3.0f, pill.h}, active ? ui::MUSTARD : ui::VERMILION);

  std::string label;
  // The percentage replaces the key hint once the hold passes 2%, later than the track fill at
  // 0.5% and the active look at 1%, so the first number shown is 2 or more.
  if (ratio > 0.02f) {
    label = ui::format_text("正在跳过并返回机库  %d%%", {static_cast<int>(std::lround(ratio * 100.0f))});
  } else if (game.gamepad_active) {
    label = "长按 [START] 跳过第 0 关";
  } else {
    label = "长按 [TAB] / 点住跳过";
  }
  const engine::Font& label_font = active ? CeramicUI::font_bold : CeramicUI::font_semi;
  CeramicUI::draw_centered(hud.canvas, label_font, label, {pill.x + pill.w * 0.5f, pill.y + 14.0f}, 11.0f,
                           active ? ui::PARCHMENT : ui::ASH);

  constexpr float TRACK_INSET = 12.0f;
  // The track ends 6 units above the pill's bottom edge: 6 of margin plus its own 2.5 of height.
  const engine::Rect2 track{pill.x + TRACK_INSET, pill.y + pill.h - 6.0f - 2.5f, pill.w - 2.0f * TRACK_INSET, 2.5f};
  hud.canvas.rect(track, ui::faded(ui::STEEL_GREY, 0.28f));
  if (ratio > 0.005f) hud.canvas.rect({track.x, track.y, track.w * ratio, track.h}, ui::MUSTARD);
}
