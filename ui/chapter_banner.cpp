// The chapter banner in the middle of the screen at a stage start: an English line, a rule that
// grows from the centre, the chapter's Chinese title and its subtitle over a gold optical strip.
// It stays on the fixed canvas whatever the screen's extent.
#include <algorithm>
#include <cmath>

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"

void ui::_draw_chapter_banner(Hud& hud, const Flight& game, const HudFrame&) {
  const float t = float(game.chapter_banner_clock);
  const float duration = std::max(1.0f, float(game.chapter_banner_duration));
  if (t <= 0.0f || t >= duration) return;
  const float rise = std::clamp(t / 0.38f, 0.0f, 1.0f);
  const float fall = std::clamp((duration - t) / 0.58f, 0.0f, 1.0f);
  const float alpha = std::min(rise, fall);
  const float width_ease = 1.0f - std::pow(1.0f - rise, 3.0f);

  constexpr float CENTER_X = 720.0f;
  engine::Canvas& canvas = hud.canvas;
  hud._draw_optical_strip(CENTER_X, 298.0f, 620.0f, 108.0f, ui::MUSTARD, 0.78f * alpha);
  CeramicUI::draw_centered(canvas, CeramicUI::font_num, game.chapter_banner_en, {CENTER_X, 320.0f}, 12.0f,
                           ui::faded(ui::PALE_GOLD, alpha));
  const float half_width = 196.0f * width_ease;
  canvas.line({CENTER_X - half_width, 335.0f}, {CENTER_X + half_width, 335.0f}, ui::faded(ui::IVORY, 0.5f * alpha));
  constexpr float SHADOW_OFFSET = 1.2f;
  CeramicUI::draw_centered(canvas, CeramicUI::font_bold, game.chapter_banner_cn,
                           {CENTER_X + SHADOW_OFFSET, 357.0f + SHADOW_OFFSET}, 26.0f, ui::faded(ui::BLACK, 0.62f * alpha));
  CeramicUI::draw_centered(canvas, CeramicUI::font_bold, game.chapter_banner_cn, {CENTER_X, 357.0f}, 26.0f,
                           ui::faded(ui::PAPER_WHITE, alpha));
  CeramicUI::draw_centered(canvas, CeramicUI::font_regular, game.chapter_banner_sub, {CENTER_X, 386.0f}, 12.0f,
                           ui::faded(ui::BLUE_GREY, 0.9f * alpha));
}
