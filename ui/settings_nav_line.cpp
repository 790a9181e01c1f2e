// The console's navigation line at the foot of the deck: what the pad's buttons or the keys do
// where the focus is. Drawn only while a pad or the keyboard navigates.
#include <string>

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/settings_menu.h"
#include "ui/settings_screens.h"
#include "ui/text_format.h"

namespace {

// Composes the hint line for the current focus and centres it near the bottom of the console
// frame. With a pad active, the text depends first on the zone, then on the statistics tab, then
// on whether the focused row is a fader; otherwise one fixed keyboard line is used. The glyphs
// come from the game at each call, and the stored focus is only read.
std::string pad_line(const Flight& game, const SettingsView& view) {
  const auto glyph = [&](std::string_view action) { return game.input_glyph(action); };
  const SettingsConsoleFocus& focus = view.focus;
  if (focus.settings_zone == 0) {
    return ui::format_text("左侧分页：上下切页 · [→ / %s] 进入右侧选项 · [%s] 切页 · [%s] 关闭",
                           {glyph("confirm"), glyph("stage_pair"), glyph("cancel")});
  }
  if (focus.settings_tab == SettingsMenu::STATS_TAB) {
    const char* pattern = SettingsMenu::_stats_page_count(game) > 1
                              ? "左右翻阅模块页 · [←] 退回左分页 · [%s] 切分页 · [%s / %s] 关闭"
                              : "[←] 退回左分页 · [%s] 切分页 · [%s / %s] 返回战斗";
    return ui::format_text(pattern, {glyph("stage_pair"), glyph("stats"), glyph("cancel")});
  }
  // The view's focus is read-only here and clamp_focus writes to its argument, so a copy is
  // clamped. This must come before the lookup below, which uses the row as an unchecked index.
  SettingsConsoleFocus clamped = focus;
  SettingsMenu::clamp_focus(game, clamped);
  const SettingsRowRecord row =
      SettingsMenu::right_rows_for_tab(clamped.settings_tab, game.mobile_controls)[size_t(clamped.settings_row)];
  if (row.slider) {
    return ui::format_text("上下换行 · 左右微调滑块 · [%s] 切左侧分页 · [%s] 关闭",
                           {glyph("stage_pair"), glyph("cancel")});
  }
  return ui::format_text("上下换行 · 左右选项 · [%s] 确认/开关 · [←] 退回左分页 · [%s] 切分页 · [%s] 关闭",
                         {glyph("confirm"), glyph("stage_pair"), glyph("cancel")});
}

}  // namespace

void ui::_draw_settings_nav_line(const Flight& game, const SettingsView& view) {
  const std::string line = game.gamepad_active
                               ? pad_line(game, view)
                               : std::string("方向键 / WASD 导航 · [TAB] 切分页 · [C] 实时属性 · [ESC] 关闭");
  const engine::Rect2 frame = SettingsMenu::FRAME;
  // The centre is 120 units right of the frame's middle: 200 + 520 + 120 = 840, at height 140 +
  // 620 - 26 = 734.
  CeramicUI::draw_centered(view.canvas, CeramicUI::font_semi, line,
                           {frame.x + frame.w * 0.5f + 120.0f, frame.y + frame.h - 26.0f}, 12.0f, ui::INK_MUTED);
}
