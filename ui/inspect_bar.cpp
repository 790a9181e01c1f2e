// The inspect bar along the foot of the showcase's open space: the archive key, then the explode,
// preset and replay keys. The explode key names what a press does, the preset key the view shown.
#include <string>

#include "flight/flight.h"
#include "progression/story_data.h"
#include "scenes/hangar_showcase.h"
#include "ui/ceramic_ui.h"
#include "ui/hit_rect.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

enum class KeyLook { Idle, Hovered, Marked };

// One flat key: face, frame, the dot 15 units in and the label after it.
void inspect_key(Hud& hud, const engine::Rect2& key, std::string_view label, KeyLook look, engine::Color frame,
                 engine::Color dot) {
  engine::Canvas& canvas = hud.canvas;
  const bool lit = look != KeyLook::Idle;
  canvas.rect(key, lit ? ui::faded(ui::SLATE, 0.9f) : ui::faded(ui::HUD_BG, 0.8f));
  canvas.rect_outline(key, frame, 1.0f);
  if (look == KeyLook::Marked) canvas.rect({key.x, key.y, 3.0f, key.h}, ui::VERMILION);
  const float middle = key.y + key.h * 0.5f;
  canvas.disc({key.x + 15.0f, middle}, 3.0f, dot);
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, label, key.x + 26.0f, middle, 12.0f,
                          lit ? ui::ALABASTER : ui::ASH_GREY);
}

// An explode or preset key: marked beats hovered for frame and dot.
void toggle_key(Hud& hud, const engine::Rect2& key, std::string_view label, bool marked, bool hovered) {
  if (marked) return inspect_key(hud, key, label, KeyLook::Marked, ui::VERMILION, ui::VERMILION);
  if (hovered) return inspect_key(hud, key, label, KeyLook::Hovered, ui::faded(ui::PALE_GREY, 0.7f), ui::SEASHELL);
  inspect_key(hud, key, label, KeyLook::Idle, ui::HUD_BORDER_DIM, ui::LICHEN_GREY);
}

}  // namespace

void ui::_draw_right_viewport_inspect_bar(Hud& hud, const Flight& game, const HudFrame& frame) {
  const HangarShowcase* showcase = game.hangar_showcase.get();
  if (!showcase) return;
  CeramicUI::ensure_loaded();
  const auto hovered = [&](const engine::Rect2& rect) { return ui::contains(rect, frame.pointer); };

  const engine::Rect2 archive = hud.right_archive_rect();
  const std::string archive_label =
      ui::format_text("[L] 黑匣子 %02d/12", {StoryData::unlocked_log_count(game)});
  if (hovered(archive)) {
    inspect_key(hud, archive, archive_label, KeyLook::Hovered, ui::faded(ui::HONEY, 0.65f), ui::HONEY);
  } else {
    inspect_key(hud, archive, archive_label, KeyLook::Idle, ui::HUD_BORDER_DIM, ui::ORION_CYAN);
  }

  const engine::Rect2 explode = hud.right_inspect_rect(0);
  toggle_key(hud, explode,
             ui::format_text("[%s] %s", {game.input_glyph("explode"), showcase->exploded ? "收拢整机" : "拆解 19 组件"}),
             showcase->exploded, hovered(explode));
  const engine::Rect2 preset = hud.right_inspect_rect(1);
  const bool blueprint = showcase->camera_preset() == 1;
  toggle_key(hud, preset, ui::format_text("[%s] %s", {game.input_glyph("preset"), blueprint ? "俯视蓝图" : "3/4 鉴赏"}),
             blueprint, hovered(preset));
  const engine::Rect2 replay = hud.right_inspect_rect(2);
  toggle_key(hud, replay, "[R] 重播入场", false, hovered(replay));
}
