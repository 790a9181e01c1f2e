// Hud: the small widgets several flight screens share: the optical strip behind the top-centre
// banners, the segmented hull bar, the draft experience bar and the key cap. Each draws from its
// arguments alone; only the key cap's pulse reads the simulation clock.
#include <algorithm>
#include <cmath>

#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"
#include "ui/palette.h"

namespace {

// How much of cell i of `cells` a bar filled to `ratio` covers, 0..1.
float cell_fill(float ratio, int i, int cells) {
  return std::clamp((ratio - static_cast<float>(i) / static_cast<float>(cells)) * static_cast<float>(cells), 0.0f,
                    1.0f);
}

}  // namespace

void Hud::_draw_optical_strip(float center_x, float y, float w, float h, engine::Color accent, float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (alpha <= 0.01f) return;
  const float left = center_x - w * 0.5f;
  const float right = center_x + w * 0.5f;

  // Nine bands, densest in the middle; each overlaps the next so no seam shows.
  constexpr int BANDS = 9;
  const float band_width = w / BANDS;
  for (int i = 0; i < BANDS; ++i) {
    const float u = (static_cast<float>(i) + 0.5f) / BANDS;
    const float density = 0.56f * std::pow(std::sin(u * engine::PI_F), 0.72f);
    canvas.rect({left + band_width * static_cast<float>(i), y, band_width + 0.6f, h},
                ui::faded(ui::NAVY_BLACK, density * alpha));
  }

  const float inset = std::min(48.0f, 0.14f * w);
  const float x0 = left + inset;
  const float x1 = right - inset;
  const engine::Color hairline = ui::faded(ui::IVORY, 0.22f * alpha);
  const engine::Color bracket = ui::faded(accent, 0.42f * alpha);
  constexpr float TICK = 5.0f;
  for (const float edge_y : {y, y + h}) {
    canvas.line({x0, edge_y}, {x1, edge_y}, hairline, 1.0f);
    const float into_strip = edge_y == y ? TICK : -TICK;
    for (const float end_x : {x0, x1}) {
      const float towards_centre = end_x == x0 ? TICK : -TICK;
      canvas.line({end_x, edge_y}, {end_x + towards_centre, edge_y}, bracket, 1.4f);
      canvas.line({end_x, edge_y}, {end_x, edge_y + into_strip}, bracket, 1.4f);
    }
  }
}

void Hud::_draw_segmented_optical_bar(float x, float y, float w, float h, float ratio, engine::Color fill_col,
                                      std::span<const float> notches, float alpha) {
  constexpr int SEGMENTS = 28;
  constexpr float GAP = 2.0f;
  const float segment_width = (w - GAP * (SEGMENTS - 1)) / SEGMENTS;
  for (int i = 0; i < SEGMENTS; ++i) {
    const float cell_x = x + static_cast<float>(i) * (segment_width + GAP);
    canvas.rect({cell_x, y, segment_width, h}, ui::faded(ui::SLATE, 0.65f * alpha));
    const float fill = cell_fill(ratio, i, SEGMENTS);
    if (fill > 0.0f) canvas.rect({cell_x, y, segment_width * fill, h}, ui::faded(fill_col, 0.94f * alpha));
  }
  // Notches mark fractions of the whole width, not segment boundaries.
  for (const float notch : notches) {
    const float notch_x = x + w * notch;
    canvas.line({notch_x, y - 2.5f}, {notch_x, y + h + 2.5f}, ui::faded(ui::IVORY, 0.8f * alpha), 1.3f);
  }
}

void Hud::experience_bar(const engine::Rect2& rect, float ratio) {
  canvas.rect(rect, ui::faded(ui::NEAR_BLACK, 0.94f));
  canvas.rect_outline(rect, ui::HUD_BORDER, 1.0f);

  constexpr int SEGMENTS = 24;
  constexpr float GAP = 2.5f;
  const engine::Rect2 inner{rect.x + 4.0f, rect.y + 2.5f, rect.w - 8.0f, rect.h - 5.0f};
  const float segment_width = (inner.w - GAP * (SEGMENTS - 1)) / SEGMENTS;
  for (int i = 0; i < SEGMENTS; ++i) {
    const float cell_x = inner.x + static_cast<float>(i) * (segment_width + GAP);
    canvas.rect({cell_x, inner.y, segment_width, inner.h}, ui::SLATE);
    const float fill = cell_fill(ratio, i, SEGMENTS);
    if (fill <= 0.0f) continue;
    // The fill brightens towards white along the bar.
    const float brighten = static_cast<float>(i) / SEGMENTS * 0.3f;
    canvas.rect({cell_x, inner.y, segment_width * fill, inner.h}, ui::blend(ui::BONE, ui::PURE_WHITE, brighten));
  }
  // The head marker shows where a partly filled bar ends.
  if (ratio > 0.0f && ratio < 1.0f) {
    const float head_x = inner.x + inner.w * ratio;
    canvas.line({head_x, rect.y - 1.0f}, {head_x, rect.y + rect.h + 1.0f}, ui::VERMILION, 1.8f);
  }
}

float Hud::_draw_hud_keycap(glm::vec2 pos, std::string_view key_txt, bool active, float pulse) {
  constexpr float GLYPH_SIZE = 11.0f;
  constexpr float HEIGHT = 22.0f;
  const float width = std::max(24.0f, CeramicUI::font_bold.width(key_txt, GLYPH_SIZE) + 14.0f);
  const engine::Rect2 cap{pos.x, pos.y, width, HEIGHT};

  // `pulse` is the seconds still to pulse: full strength until the last one, fading through it.
  float pulse_level = 0.0f;
  if (active && pulse > 0.0f) {
    const float swing = 0.5f + 0.5f * static_cast<float>(std::sin(8.5 * game.clock));
    pulse_level = std::clamp(pulse, 0.0f, 1.0f) * (0.45f + 0.55f * swing);
  }

  const engine::Color fill = active ? ui::faded(ui::GUNMETAL, 0.94f) : ui::faded(ui::GRAPHITE, 0.72f);
  engine::Color border = active ? ui::SILVER : ui::IRON_GREY;
  if (pulse_level > 0.01f) {
    border = ui::blend(border, ui::VERMILION, pulse_level);
    canvas.rect_outline({cap.x - 2.0f, cap.y - 2.0f, cap.w + 4.0f, cap.h + 4.0f},
                        ui::faded(ui::VERMILION, 0.45f * pulse_level), 1.8f);
  }
  canvas.rect(cap, fill);
  canvas.rect_outline(cap, border, 1.2f);
  if (active) {
    canvas.line({cap.x + 2.0f, cap.y + 2.0f}, {cap.x + cap.w - 2.0f, cap.y + 2.0f}, ui::faded(ui::PURE_WHITE, 0.18f),
                1.0f);
  }
  const engine::Color glyph = active ? ui::KEY_INK : ui::PEWTER;
  CeramicUI::draw_centered(canvas, CeramicUI::font_bold, key_txt, {cap.x + cap.w * 0.5f, cap.y + cap.h * 0.5f + 0.5f},
                           GLYPH_SIZE, glyph);
  return width;
}
