// The settings console's frame: the scrim over the HUD, the deck with its header badge and close
// key, the tab column, the open tab's content and, while a pad or the keyboard navigates, the
// focus frame and the navigation line.
#include <algorithm>
#include <string>

#include "engine/app/wall_clock.h"
#include "engine/render/texture.h"
#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/settings_menu.h"
#include "ui/settings_screens.h"
#include "ui/touch_controls.h"

namespace {

using engine::Rect2;
// Paints the whole console once per draw, back to front, so each layer covers the one before it.
// SettingsMenu::draw is the entry: it brings the focus into range, gathers canvas, focus, pointer,
// extent and time in a SettingsView and passes that to _draw_settings_console, which calls the
// painters in a fixed order. The painters read the game and the view without changing either. The
// tab index in the focus picks both the dark key in the column and the page that paint_content
// draws.
constexpr Rect2 FRAME = SettingsMenu::FRAME;

struct TabName {
  std::string_view number;
  std::string_view name;
};
// Indexed by the tab number counted from 0, so entry 2 shows "03". The order must follow the tab
// constants that paint_content switches on.
constexpr std::array<TabName, SettingsMenu::TAB_COUNT> TAB_NAMES = {
    {{"01", "飞行"}, {"02", "操控"}, {"03", "音频"}, {"04", "属性"}}};

void paint_deck(const SettingsView& view) {
  engine::Canvas& canvas = view.canvas;
  // The scrim starts one extent left of the design area and is two extents wider, so it covers
  // both side margins: with an extent of 100 it runs from -100 to DESIGN_SIZE.x + 100.
  canvas.rect({-view.extent, 0.0f, ui::DESIGN_SIZE.x + 2.0f * view.extent, ui::DESIGN_SIZE.y},
              ui::faded(ui::CONSOLE_SCRIM, 0.84f));
  canvas.nine_slice(CeramicUI::style_deck, FRAME);
  for (const float dx : {18.0f, FRAME.w - 18.0f}) {
    for (const float dy : {18.0f, FRAME.h - 18.0f}) CeramicUI::draw_screw(canvas, {FRAME.x + dx, FRAME.y + dy}, 14.0f);
  }
}

void paint_header(const Flight& game, const SettingsView& view) {
  engine::Canvas& canvas = view.canvas;
  ui::label_f(view, CeramicUI::font_bold, "飞行控制台  //  系统配置", {248.0f, 206.0f}, 24.0f);
  const Rect2 badge{870.0f, 176.0f, 280.0f, 34.0f};
  canvas.nine_slice(CeramicUI::style_oled_badge, badge);
  const std::string code = std::string(game.current_fighter().code) + " // ";
  // Any mode other than Play reads as standing by, not just the hangar.
  const std::string_view status = game.mode == GameMode::Play ? "战斗暂停" : "待命就绪";
  constexpr float SIZE = 14.0f;
  const float code_w = CeramicUI::font_semi.width(code, SIZE);
  // Code and status are centred as one line, so both are measured in the font and size they are
  // drawn in. With widths of 90 and 70 the badge's 280 leaves 120, so the code starts 60 in, at
  // 930, and the status follows at 1020.
  const float left = badge.x + (badge.w - code_w - CeramicUI::font_semi.width(status, SIZE)) * 0.5f;
  const float middle = badge.y + badge.h * 0.5f;
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, code, left, middle, SIZE, ui::MIST);
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, status, left + code_w, middle, SIZE, ui::OLED_VERMILION);
}

void paint_close_key(const SettingsView& view) {
  engine::Canvas& canvas = view.canvas;
  const Rect2 key = SettingsMenu::CLOSE_RECT;
  const bool hovered = view.hovered(key);
  canvas.nine_slice(hovered ? CeramicUI::style_key_dark : CeramicUI::style_key_white, key);
  const glm::vec2 middle = key.position() + key.size() * 0.5f;
  const engine::Color ink = hovered ? ui::KEY_INK : ui::INK;
  constexpr float ARM = 7.0f;
  canvas.line(middle + glm::vec2(-ARM, -ARM), middle + glm::vec2(ARM, ARM), ink, 2.4f);
  canvas.line(middle + glm::vec2(-ARM, ARM), middle + glm::vec2(ARM, -ARM), ink, 2.4f);
}

void paint_tabs(const SettingsView& view) {
  engine::Canvas& canvas = view.canvas;
  const Rect2 first = SettingsMenu::tab_rect(0);
  const Rect2 last = SettingsMenu::tab_rect(SettingsMenu::TAB_COUNT - 1);
  // The well reaches 14 units past the first and last key on every side. With the keys at y 258
  // and 591, its height is 591 + 102 - 258 + 28 = 463.
  canvas.nine_slice(CeramicUI::style_well,
                    {first.x - 14.0f, first.y - 14.0f, first.w + 28.0f, last.y + last.h - first.y + 28.0f});
  for (int i = 0; i < SettingsMenu::TAB_COUNT; ++i) {
    const Rect2 key = SettingsMenu::tab_rect(i);
    const bool open = view.focus.settings_tab == i;
    if (open) {
      canvas.nine_slice(CeramicUI::style_key_dark, key);
      CeramicUI::draw_led(canvas, {key.x + key.w - 16.0f, key.y + 16.0f}, true, 14.0f);
    } else {
      canvas.nine_slice(CeramicUI::white_key(view.hovered(key)), key);
    }
    const float middle_x = key.x + key.w * 0.5f;
    const TabName& tab = TAB_NAMES[size_t(i)];
    CeramicUI::draw_centered(canvas, CeramicUI::font_num, tab.number, {middle_x, key.y + 36.0f}, 22.0f,
                             open ? ui::BONE_WHITE : ui::INK);
    CeramicUI::draw_centered(canvas, CeramicUI::font_bold, tab.name, {middle_x, key.y + 68.0f}, 16.0f,
                             open ? ui::BONE_WHITE : ui::INK_SUB);
  }
}

void paint_decorations(const SettingsView& view) {
  engine::Canvas& canvas = view.canvas;
  // The grille texture may be null; the seams are drawn all the same.
  if (CeramicUI::tex_grille)
    canvas.texture_rect(*CeramicUI::tex_grille, {FRAME.x + 36.0f, FRAME.y + FRAME.h - 40.0f, 110.0f, 22.0f});
  CeramicUI::molded_seam_h(canvas, FRAME.x + 28.0f, FRAME.x + FRAME.w - 28.0f, 232.0f);
  CeramicUI::molded_seam_v(canvas, 436.0f, 246.0f, FRAME.y + FRAME.h - 30.0f);
}

void paint_content(const Flight& game, const SettingsView& view) {
  switch (view.focus.settings_tab) {
    case SettingsMenu::FLIGHT_TAB: return ui::_draw_settings_flight_tab(game, view);
    case SettingsMenu::CONTROLS_TAB: return ui::_draw_settings_controls_tab(game, view);
    case SettingsMenu::AUDIO_TAB: return ui::_draw_settings_audio_tab(game, view);
    // Any other index opens the statistics, the same fallback that right_rows_for_tab takes, so
    // page and focus rows agree.
    default: return ui::_draw_stats_tab(game, view);
  }
}

}  // namespace

void ui::_draw_settings_console(const Flight& game, const SettingsView& view) {
  paint_deck(view);
  paint_header(game, view);
  paint_close_key(view);
  paint_tabs(view);
  paint_decorations(view);
  paint_content(game, view);
  // Without a pad or keyboard navigation the frame and the line stay hidden, and hovering alone
  // marks a key.
  if (!game.gamepad_active && !view.focus.settings_kb_nav) return;
  // focused_rect clamps the focus it is given, so it gets a copy and the live focus stays
  // untouched by this pass.
  SettingsConsoleFocus focus = view.focus;
  const Rect2 focused = SettingsMenu::focused_rect(game, focus);
  // An id that control_rect does not know yields a rectangle of zero width, for which no frame is
  // drawn.
  if (focused.w > 0.0f) ui::draw_focus_frame(view, focused);
  ui::_draw_settings_nav_line(game, view);
}

void SettingsMenu::draw(TouchControls& ui) {
  CeramicUI::ensure_loaded();
  // Drawing brings the focus and the page into range, as every later press expects.
  clamp_focus(ui.game, ui);
  // The page count must be at least 1, since std::clamp needs an upper bound that is not below the
  // lower. With two pages, a stale page 3 becomes 1.
  ui.settings_stats_page = std::clamp(ui.settings_stats_page, 0, _stats_page_count(ui.game) - 1);
  const SettingsView view{.canvas = ui.canvas,
                          .focus = ui,
                          .pointer = ui.pointer_position(),
                          .extent = ui.horizontal_extent(),
                          .wall_ms = engine::wall_clock_msec()};
  ui::_draw_settings_console(ui.game, view);
}
