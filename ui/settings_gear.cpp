// The settings gear at the top right, the last thing the draw pass draws.
#include <cmath>

#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hit_rect.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

// Draws the gear key in the top right corner, plus a tooltip naming its key when the pointer rests
// on it. One hover test against the rectangle the HUD supplies picks the plate, the ink and the
// centre colour, and later decides on the tooltip. It changes no game state.
void ui::_draw_settings_gear(Hud& hud, const Flight& game, const HudFrame& frame) {
  const engine::Rect2 key = hud.settings_button_rect();
  const bool hovered = ui::contains(key, frame.pointer);
  hud.canvas.nine_slice(hovered ? CeramicUI::style_key_dark : CeramicUI::style_key_white, key);

  const engine::Color glyph = hovered ? ui::KEY_INK : ui::INK;
  const glm::vec2 center = key.position() + key.size() * 0.5f - glm::vec2(0.0f, 1.0f);
  hud.canvas.circle(center, 11.0f, glyph, 2.0f);
  hud.canvas.circle(center, 4.2f, hovered ? ui::VERMILION : glyph, 1.6f);
  for (int tooth = 0; tooth < 8; ++tooth) {
    // Eight teeth stand 45 degrees apart: tooth 2 gives PI / 2. Each runs from the ring's radius
    // of 11 out to 15, so it joins the ring without a gap.
    const float angle = static_cast<float>(tooth) * engine::PI_F / 4.0f;
    const glm::vec2 direction{std::cos(angle), std::sin(angle)};
    hud.canvas.line(center + direction * 11.0f, center + direction * 15.0f, glyph, 2.6f);
  }

  if (!hovered || game.mobile_controls) return;
  const std::string label = ui::format_text("设置 [%s]", {game.input_glyph("settings")});
  constexpr float LABEL_SIZE = 12.0f;
  const float width = CeramicUI::font_semi.width(label, LABEL_SIZE) + 24.0f;
  // The tip's right edge stays 8 units past the key's, so a longer label grows to the left.
  const engine::Rect2 tip{key.x + key.w - width + 8.0f, key.y + key.h + 10.0f, width, 26.0f};
  hud.canvas.nine_slice(CeramicUI::style_key_white, tip);
  CeramicUI::draw_centered(hud.canvas, CeramicUI::font_semi, label, tip.position() + tip.size() * 0.5f, LABEL_SIZE,
                           ui::INK);
}
