// Hud: the design canvas and the text primitives every HUD screen shares.
#include <algorithm>

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/dialogue_wrap.h"
#include "ui/hud.h"
#include "ui/palette.h"

Hud::Hud(Flight& game) : game(game) {
  // Set before ensure_loaded() so the flag is already in place when the fonts load.
  CeramicUI::web_platform = game.web_mode;
  CeramicUI::ensure_loaded();
  // Both fonts start as the base font; draw() replaces them with the regular and number fonts on
  // each pass that has something to show.
  font = CeramicUI::font_base;
  num_font = CeramicUI::font_base;
}

// Zero without touch controls, so the frame then ends at the design edges. handle_pointer() adds
// the same value to find the right screen edge for its hit tests, so the two must stay in step.
float Hud::horizontal_extent() const {
  if (!game.mobile_controls) return 0.0f;
  return design_canvas().overflow_x();
}

// draw() takes one frame per pass and hands it to each layer, and gives up when the scale is not
// positive. An extent of 100 puts screen_left at -100 and makes screen_width 200 wider than the
// design.
HudFrame Hud::frame_values() const {
  const ui::DesignCanvas canvas_maths = design_canvas();
  HudFrame frame;
  frame.scale = canvas_maths.scale();
  frame.offset = canvas_maths.offset();
  frame.extent = horizontal_extent();
  frame.screen_left = -frame.extent;
  frame.screen_right = ui::DESIGN_SIZE.x + frame.extent;
  frame.screen_width = frame.screen_right - frame.screen_left;
  frame.pointer = canvas_maths.to_design(game.input().mouse_position());
  return frame;
}

void Hud::text(std::string_view value, glm::vec2 pos, float size) { text(value, pos, size, ui::WHITE); }

void Hud::text(std::string_view value, glm::vec2 pos, float size, engine::Color colour) {
  canvas.text(font, value, pos, size, colour);
}

void Hud::right_text(std::string_view value, float right_x, float baseline_y, float size) {
  right_text(value, right_x, baseline_y, size, ui::WHITE);
}

void Hud::right_text(std::string_view value, float right_x, float baseline_y, float size, engine::Color colour) {
  // Measure with the font and size that are drawn, or the right edge drifts: a width of 120 ending
  // at 500 starts at 380.
  canvas.text(font, value, {right_x - font.width(value, size), baseline_y}, size, colour);
}

void Hud::centered_text(std::string_view value, glm::vec2 center, float size) {
  centered_text(value, center, size, ui::WHITE);
}

void Hud::centered_text(std::string_view value, glm::vec2 center, float size, engine::Color colour) {
  const float width = font.width(value, size);
  // Text is placed by its baseline, so it drops 0.35 of the size below the centre: 7 units at size
  // 20.
  canvas.text(font, value, {center.x - width * 0.5f, center.y + 0.35f * size}, size, colour);
}

void Hud::fitted_text_f(const engine::Font& with_font, std::string_view value, glm::vec2 pos, float max_width,
                        float size, engine::Color colour, float min_size) {
  const float fitted = CeramicUI::fitted_size(with_font, value, max_width, size, min_size);
  // The clip still holds the text to max_width where the fitted size leaves it wider.
  canvas.text(with_font, value, pos, fitted, colour, {.clip_width = max_width});
}

void Hud::fitted_right_text_f(const engine::Font& with_font, std::string_view value, float right_x, float baseline_y,
                              float max_width, float size, engine::Color colour, float min_size) {
  const float fitted = CeramicUI::fitted_size(with_font, value, max_width, size, min_size);
  // Capping the width pins the left edge: with right_x 500, max_width 100 and a measured 130, text
  // starts at 400, not 370, and is clipped on the right.
  const float width = std::min(max_width, with_font.width(value, fitted));
  canvas.text(with_font, value, {right_x - width, baseline_y}, fitted, colour, {.clip_width = max_width});
}

std::vector<std::string> Hud::_wrap_dialogue_lines(const engine::Font& with_font, std::string_view value,
                                                   float max_width, float size) const {
  return ui::wrap_dialogue_lines(value, max_width, [&](std::string_view line) { return with_font.width(line, size); });
}

void Hud::panel(const engine::Rect2& r) {
  canvas.rect(r, ui::HUD_BG);
  canvas.rect_outline(r, ui::HUD_BORDER, 1.0f);
  constexpr float TICK_LENGTH = 6.0f;
  // Left and top corners copy r.x and r.y unchanged, so the exact float comparisons below are
  // reliable. The bottom right corner gets -1 twice, and its ticks run left and up.
  const glm::vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
  for (const glm::vec2 corner : corners) {
    // Inward along the top or bottom edge, then along the left or right edge.
    const float inward_x = corner.x == r.x ? 1.0f : -1.0f;
    const float inward_y = corner.y == r.y ? 1.0f : -1.0f;
    canvas.line(corner, corner + glm::vec2(inward_x * TICK_LENGTH, 0.0f), ui::LINEN, 1.4f);
    canvas.line(corner, corner + glm::vec2(0.0f, inward_y * TICK_LENGTH), ui::LINEN, 1.4f);
  }
}

void ui::shadowed_text(engine::Canvas& canvas, const engine::Font& font, std::string_view value, glm::vec2 pos,
                       float size, engine::Color colour) {
  // The shadow fades with the text: a colour alpha of 0.5 gives it 0.4.
  canvas.text(font, value, pos, size, colour,
              {.shadow_offset = {0.0f, 1.5f}, .shadow_color = ui::faded(ui::NEAR_BLACK, 0.8f * colour.a)});
}

// Centres horizontally only; pos.y is the baseline, unlike the centre that Hud::centered_text()
// takes.
void ui::shadowed_centered_text(engine::Canvas& canvas, const engine::Font& font, std::string_view value, glm::vec2 pos,
                                float size, engine::Color colour) {
  shadowed_text(canvas, font, value, {pos.x - font.width(value, size) * 0.5f, pos.y}, size, colour);
}
