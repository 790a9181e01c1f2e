// The settings console's control primitives: keys, sector keys, switch plates, faders, key-map
// rows and the focus frame. Every look is decided by the arguments; none reads the game.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/texture.h"
#include "ui/ceramic_ui.h"
#include "ui/corner_strokes.h"
#include "ui/settings_menu.h"
#include "ui/settings_screens.h"
#include "ui/text_format.h"

namespace {

using engine::Rect2;

// Paints the console's controls on the view's canvas from the rectangles, texts and flags passed
// in, keeping nothing between calls. Most shapes are laid out relative to their rectangle, while
// the fader has fixed horizontal positions and takes only its height. The focus frame is the one
// animated piece, driven by the view's clock. Textures are tested before use, so a control without
// one still draws its other parts.
glm::vec2 center_of(const Rect2& rect) { return rect.position() + rect.size() * 0.5f; }

// The lit LED a dark key carries in its top-right corner.
void corner_led(engine::Canvas& canvas, const Rect2& rect, float size = 12.0f) {
  CeramicUI::draw_led(canvas, {rect.x + rect.w - 14.0f, rect.y + 13.0f}, true, size);
}

}  // namespace

void ui::label_f(const SettingsView& view, const engine::Font& font, std::string_view text, glm::vec2 position,
                 float size, engine::Color colour) {
  view.canvas.text(font, text, position, size, colour);
}

void ui::sculpted_key(const SettingsView& view, const Rect2& rect, std::string_view text, bool selected, bool hovered,
                      bool disabled, bool danger_confirm) {
  engine::Canvas& canvas = view.canvas;
  const glm::vec2 middle = center_of(rect);
  // The order of the tests sets which state wins: armed or selected first, then disabled, then
  // hover. A key both selected and armed shows the red, slightly smaller text, and a selected key
  // ignores the disabled flag.
  if (danger_confirm || selected) {
    canvas.nine_slice(CeramicUI::style_key_dark, rect);
    corner_led(canvas, rect);
    const engine::Color ink = danger_confirm ? ui::ALARM_RED : ui::BONE_WHITE;
    CeramicUI::draw_centered(canvas, CeramicUI::font_bold, text, middle, danger_confirm ? 15.0f : 16.0f, ink);
    return;
  }
  if (disabled) {
    canvas.nine_slice(CeramicUI::style_key_white, rect);
    CeramicUI::draw_centered(canvas, CeramicUI::font_semi, text, middle, 15.0f, ui::GRAVEL_GREY);
    return;
  }
  canvas.nine_slice(CeramicUI::white_key(hovered), rect);
  CeramicUI::draw_centered(canvas, CeramicUI::font_bold, text, middle, 15.0f, ui::INK);
}

void ui::sculpted_stage_key(const SettingsView& view, const Rect2& rect, int idx, std::string_view title,
                            std::string_view sub, bool selected, bool cleared, bool hovered) {
  engine::Canvas& canvas = view.canvas;
  // The zero is a literal character, not padding: index 0 gives 01, and the two-digit look holds
  // up to index 8.
  const std::string first = ui::format_text("0%d %s", {idx + 1, title});
  const std::string_view second = cleared ? std::string_view("★ 已通关") : sub;
  const float x = rect.x + 16.0f;
  if (selected) {
    canvas.nine_slice(CeramicUI::style_key_dark, rect);
    corner_led(canvas, rect);
  } else {
    canvas.nine_slice(CeramicUI::white_key(hovered), rect);
    // A cleared sector keeps a smaller LED when it isn't selected; a selected one has the
    // full-sized LED whether cleared or not.
    if (cleared) corner_led(canvas, rect, 9.0f);
  }
  // The second line has four inks: muted by default, vermilion when cleared, pale grey when
  // selected, and salmon when both, as the last two sit on the dark key.
  engine::Color second_ink = ui::INK_MUTED;
  if (selected) second_ink = cleared ? ui::ROSE_SALMON : ui::PALE_GREY;
  if (!selected && cleared) second_ink = ui::VERMILION;
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_bold, first, x, rect.y + 22.0f, 16.0f,
                          selected ? ui::BONE_WHITE : ui::INK);
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, second, x, rect.y + rect.h - 19.0f, 12.0f, second_ink);
}

void ui::sculpted_toggle_box(const SettingsView& view, const Rect2& rect, std::string_view title, bool active) {
  engine::Canvas& canvas = view.canvas;
  // The title sits 14 units above the rectangle, so the caller has to leave room there.
  CeramicUI::draw_centered(canvas, CeramicUI::font_semi, title, {rect.x + rect.w * 0.5f, rect.y - 14.0f}, 13.0f,
                           ui::INK);
  CeramicUI::draw_engraved_bezel(canvas, rect);
  const float middle = rect.y + rect.h * 0.5f;
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_bold, "关闭", rect.x + 18.0f, middle, 13.0f,
                          active ? ui::INK_MUTED : ui::INK);
  const engine::Texture* knob = active ? CeramicUI::tex_toggle_on : CeramicUI::tex_toggle_off;
  // The switch starts 44 units left of the middle to leave space for the LED: in a plate 200 wide
  // at x 0 it spans 56 to 120 and the LED is centred at 136.
  const Rect2 switch_rect{rect.x + rect.w * 0.5f - 44.0f, middle - 16.0f, 64.0f, 32.0f};
  if (knob) canvas.texture_rect(*knob, switch_rect);
  CeramicUI::draw_led(canvas, {switch_rect.x + switch_rect.w + 16.0f, middle}, active, 14.0f);
  CeramicUI::draw_right_vc(canvas, CeramicUI::font_bold, "开启", rect.x + rect.w - 18.0f, middle, 13.0f,
                           active ? ui::INK : ui::INK_MUTED);
}

void ui::sculpted_fader(const SettingsView& view, float y, std::string_view title, double fraction,
                        std::string_view amount, std::span<const std::string_view> tick_labels) {
  engine::Canvas& canvas = view.canvas;
  constexpr float TRAVEL_X = SettingsMenu::FADER_TRAVEL_X;
  constexpr float TRAVEL_W = SettingsMenu::FADER_TRAVEL_W;
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_bold, title, 464.0f, y, 15.0f, ui::INK);
  // The groove runs from 652 to 1116, 10 units beyond the travel of 662 to 1106 at each end.
  canvas.nine_slice(CeramicUI::style_groove, {652.0f, y - 7.0f, 464.0f, 14.0f});
  // Twenty-one ticks mark steps of a twentieth, and every fifth is longer and labelled, which
  // gives five labels.
  for (int i = 0; i <= 20; ++i) {
    const float x = TRAVEL_X + TRAVEL_W * static_cast<float>(i) / 20.0f;
    const bool major = i % 5 == 0;
    canvas.line({x, y + 14.0f}, {x, y + (major ? 24.0f : 19.0f)}, major ? ui::INK : ui::faded(ui::INK_MUTED, 0.6f),
                major ? 1.4f : 1.0f);
    if (!major) continue;
    const size_t label = size_t(i / 5);
    // Labels are matched one by one, and a tick without one falls back to its percentage: tick 15
    // looks for label 3, else shows 75.
    const std::string text = label < tick_labels.size() ? std::string(tick_labels[label]) : std::to_string(i * 5);
    CeramicUI::draw_centered(canvas, CeramicUI::font_num, text, {x, y + 33.0f}, 10.0f, ui::INK_MUTED);
  }
  // The pointer code turns a position into a fraction with the same travel constants, so the cap
  // sits under the pointer. A fraction of 0.5 puts its centre at 662 + 222 = 884; the clamp keeps
  // it on the groove.
  const float cap_x = TRAVEL_X + TRAVEL_W * static_cast<float>(std::clamp(fraction, 0.0, 1.0));
  if (CeramicUI::tex_fader_cap)
    canvas.texture_rect(*CeramicUI::tex_fader_cap, {cap_x - 15.0f, y - 21.0f, 30.0f, 42.0f});
  CeramicUI::draw_right_vc(canvas, CeramicUI::font_num, amount, 1196.0f, y, 16.0f, ui::INK);
}

void ui::draw_keymap_row(const SettingsView& view, const Rect2& rect, std::string_view key_label, std::string_view desc,
                         bool accent_dark) {
  engine::Canvas& canvas = view.canvas;
  CeramicUI::draw_engraved_bezel(canvas, rect);
  constexpr float LABEL_SIZE = 12.0f;
  // The cap fits its label with 28 units to spare, within limits: a label 20 wide gets the minimum
  // of 62, one 50 wide gets 78, and one over 106 gets no more than 134. The description starts
  // after the cap, so it shifts with this width.
  const float cap_w = std::clamp(CeramicUI::font_bold.width(key_label, LABEL_SIZE) + 28.0f, 62.0f, 134.0f);
  const Rect2 cap{rect.x + 8.0f, rect.y + 7.0f, cap_w, rect.h - 14.0f};
  if (accent_dark) {
    canvas.nine_slice(CeramicUI::style_key_dark, cap);
    CeramicUI::draw_led(canvas, {cap.x + cap.w - 8.0f, cap.y + 7.0f}, true, 8.0f);
  } else {
    canvas.nine_slice(CeramicUI::style_key_white, cap);
    canvas.line({cap.x + 6.0f, cap.y + 2.0f}, {cap.x + cap.w - 6.0f, cap.y + 2.0f}, ui::PURE_WHITE, 1.2f);
  }
  CeramicUI::draw_centered(canvas, CeramicUI::font_bold, key_label, center_of(cap), LABEL_SIZE,
                           accent_dark ? ui::KEY_INK : ui::INK);
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, desc, cap.x + cap.w + 14.0f, rect.y + rect.h * 0.5f, 13.0f,
                          ui::INK);
}

void ui::draw_focus_frame(const SettingsView& view, const Rect2& rect, float pad) {
  engine::Canvas& canvas = view.canvas;
  // The pulse swings between 0.68 and 1.0 about every 785 ms. The clock is multiplied as a double
  // because a float would lose single milliseconds at large values and make the motion jerky.
  const float pulse = 0.84f + 0.16f * static_cast<float>(std::sin(0.008 * static_cast<double>(view.wall_ms)));
  const Rect2 frame{rect.x - pad, rect.y - pad, rect.w + 2.0f * pad, rect.h + 2.0f * pad};
  canvas.rect(frame, ui::faded(ui::VERMILION, 0.08f * pulse));
  canvas.rect_outline(frame, ui::faded(ui::VERMILION, 0.45f * pulse), 1.5f);
  // Small controls get shorter corner strokes: a frame 25 high gives 8, and from about 44 the
  // limit of 14 applies. Two arms cover at most 64 percent of a side, so they never meet.
  const float arm = std::min(14.0f, 0.32f * std::min(frame.w, frame.h));
  const engine::Color ink = ui::faded(ui::VERMILION, pulse);
  ui::draw_corner_strokes(canvas, frame, arm, ink, 2.8f);
}
