// The pause deck. A veil over the frozen flight HUD and a ceramic deck in the middle of the
// canvas: location badge, title, run status, the three action keys (restart and home arm on a
// first press outside the tutorial) and the two utility keys, with a frame on the focused item.
// The keys are drawn on the shared pause rects, which the pointer handler also reads.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hit_rect.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

// What one of the two confirmable keys reads in each of its states.
struct ConfirmKeyTexts {
  // Compared by exact text with the state in Flight, so a spelling change has to be made on both
  // sides. The views own nothing, which works here because the strings given to them are literals.
  std::string_view action;  // the value of pause_confirm_action that arms it
  std::string_view armed_label;
  std::string_view tag;
};

// Paints one frame of the deck and is then thrown away. It holds references to the HUD, the game
// and the frame, so it must not outlive the call that made it. Game state is read through a const
// reference: hover and armed looks are worked out here, while the presses that cause them are
// handled elsewhere.
class PausePainter {
 public:
  PausePainter(Hud& hud, const Flight& game, const HudFrame& frame)
      : hud_(hud), game_(game), frame_(frame), deck_(hud.title_deck_rect()) {}

  // Back to front: the veil first, then the deck, the keys and last the focus frame, which would
  // be covered if it were painted before the key it surrounds.
  void paint() {
    // Runs from the screen's own left edge over its full width, so the areas beside the design
    // canvas are dimmed too.
    hud_.canvas.rect({frame_.screen_left, 0.0f, frame_.screen_width, ui::DESIGN_SIZE.y},
                     ui::faded(ui::NIGHT_BLUE, 0.56f));
    CeramicUI::draw_screwed_deck(hud_.canvas, deck_, 18.0f, 12.0f);
    paint_badge();
    paint_headings();
    paint_resume_key();
    paint_confirm_key(hud_.pause_btn_rect(1), {"restart", "再次点击：确认重新开始本局", "↺ 重开"}, restart_label());
    paint_confirm_key(hud_.pause_btn_rect(2), {"home", "再次点击：放弃本关并返回主页", "← 主页"}, "返回独立主页");
    CeramicUI::molded_seam_h(hud_.canvas, deck_.x + 30.0f, deck_.x + deck_.w - 30.0f, deck_.y + 434.0f);
    paint_utility_key(hud_.pause_util_rect(0), ui::format_text("[%s]  实时属性详单", {game_.input_glyph("stats")}));
    paint_utility_key(hud_.pause_util_rect(1), ui::format_text("[%s]  系统设置", {game_.input_glyph("settings")}));
    paint_focus();
  }

 private:
  // Takes the same rectangle the key is drawn on, so the highlight cannot drift from the key.
  bool hovered(const engine::Rect2& rect) const { return ui::contains(rect, frame_.pointer); }

  // Tutorial is tested before endless, and restart_label uses the same order, so the badge and the
  // restart key name the same mode. Stage 3 reads "第 03 关" followed by its title.
  std::string location() const {
    if (game_.tutorial_mode) return "第 00 关 · 实弹教学";
    if (game_.endless_mode) return ui::format_text("∞ 无尽 · 周期 %02d", {game_.endless_cycle});
    return ui::format_text("第 %02d 关 · %s", {game_.stage, game_.stage_title()});
  }

  void paint_badge() {
    engine::Canvas& canvas = hud_.canvas;
    const engine::Rect2 badge{deck_.x + 34.0f, deck_.y + 30.0f, 318.0f, 32.0f};
    const float middle = badge.y + badge.h * 0.5f;
    canvas.nine_slice(CeramicUI::style_oled_badge, badge);
    CeramicUI::draw_led(canvas, {badge.x + 16.0f, middle}, true, 14.0f);
    const std::string label = ui::format_text("%s  //  %s", {game_.current_fighter().code, location()});
    const float text_x = badge.x + 30.0f;
    // The baseline sits 0.36 of the 13-unit text size below the middle, about 4.7 units, to centre
    // the line by eye. The width left for the text is 318 - 30 - 10 = 278 units.
    hud_.fitted_text_f(CeramicUI::font_semi, label, {text_x, middle + 0.36f * 13.0f},
                       badge.x + badge.w - 10.0f - text_x, 13.0f, game_.endless_mode ? ui::HONEY : ui::MIST, 10.0f);
    // The grille is decoration and is left out when its texture is absent.
    if (CeramicUI::tex_grille) {
      canvas.texture_rect(*CeramicUI::tex_grille, {deck_.x + deck_.w - 34.0f - 96.0f, badge.y, 96.0f, badge.h});
    }
  }

  void paint_headings() {
    const float left = deck_.x + 38.0f;
    const float width = deck_.w - 76.0f;
    hud_.fitted_text_f(CeramicUI::font_bold, "飞行已暂停", {left, deck_.y + 112.0f}, width, 34.0f, ui::INK, 24.0f);
    const int installed = game_.installed_modules();
    const std::string status =
        ui::format_text("得分 %07d  ·  装甲 %d/%d  ·  已装 %02d 模块",
                        {game_.score, std::lround(game_.health), static_cast<int>(game_.max_health), installed});
    hud_.fitted_text_f(CeramicUI::font_semi, status, {left, deck_.y + 142.0f}, width, 14.0f, ui::INK_MUTED);
    CeramicUI::molded_seam_h(hud_.canvas, deck_.x + 30.0f, deck_.x + deck_.w - 30.0f, deck_.y + 160.0f);
    hud_.fitted_text_f(CeramicUI::font_regular, "选择下一步操作（上下键 / 手柄十字键导航 · ESC 立即恢复）",
                       {left, deck_.y + 190.0f}, width, 13.0f, ui::INK_SUB);
  }

  void paint_resume_key() {
    engine::Canvas& canvas = hud_.canvas;
    const engine::Rect2 key = hud_.pause_btn_rect(0);
    const float middle = key.y + key.h * 0.5f;
    // The tray reaches 8 units past the key on each side and has to be drawn first to show as a
    // rim around it.
    canvas.nine_slice(CeramicUI::style_tray, {key.x - 8.0f, key.y - 8.0f, key.w + 16.0f, key.h + 16.0f});
    canvas.nine_slice(CeramicUI::style_key_dark, key);
    CeramicUI::draw_led(canvas, {key.x + 24.0f, middle}, true, 18.0f);
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_bold, "继续飞行", key.x + 46.0f, middle, 19.0f,
                            hovered(key) ? ui::PURE_WHITE : ui::KEY_INK);
    CeramicUI::draw_right_vc(canvas, CeramicUI::font_semi,
                             ui::format_text("ESC / %s  →", {game_.input_glyph("confirm")}), key.x + key.w - 20.0f,
                             middle, 13.0f, ui::KEY_INK);
  }

  // Returns views of literals, so the label stays valid after the call.
  std::string_view restart_label() const {
    if (game_.tutorial_mode) return "重新开始第 0 关教学";
    if (game_.endless_mode) return "重新开始无尽澜钺";
    return "重新开始当前关卡";
  }

  void paint_confirm_key(const engine::Rect2& key, const ConfirmKeyTexts& texts, std::string_view idle_label) {
    engine::Canvas& canvas = hud_.canvas;
    // A single string holds the armed action, so restart and home can never both show as armed.
    const bool armed = game_.pause_confirm_action == texts.action;
    // An armed key stays dark after the pointer leaves it, so the pending confirmation remains
    // visible.
    const bool dark = armed || hovered(key);
    const float middle = key.y + key.h * 0.5f;
    canvas.nine_slice(dark ? CeramicUI::style_key_dark : CeramicUI::style_key_white, key);
    CeramicUI::draw_led(canvas, {key.x + 22.0f, middle}, dark, 16.0f);
    engine::Color label_ink = dark ? ui::KEY_INK : ui::INK;
    // Overrides the hover ink: armed wins over hovered. The label and the tag at the right change
    // with it, from the idle label to the warning and from the tag to "确认".
    if (armed) label_ink = ui::CORAL;
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, armed ? texts.armed_label : idle_label, key.x + 42.0f, middle,
                            15.0f, label_ink);
    CeramicUI::draw_right_vc(canvas, CeramicUI::font_semi, armed ? "确认" : texts.tag, key.x + key.w - 20.0f, middle,
                             13.0f, dark ? ui::CHAMPAGNE : ui::INK_MUTED);
  }

  // These keys have no armed state, so hover alone decides the look.
  void paint_utility_key(const engine::Rect2& key, const std::string& label) {
    const bool lit = hovered(key);
    hud_.canvas.nine_slice(lit ? CeramicUI::style_key_dark : CeramicUI::style_key_white, key);
    CeramicUI::draw_centered(hud_.canvas, CeramicUI::font_semi, label, key.position() + key.size() * 0.5f, 13.0f,
                             lit ? ui::KEY_INK : ui::DIM_GREY);
  }

  // With keyboard and pointer alone the resume key at focus 0 needs no frame: it is the default.
  void paint_focus() {
    // Focus 0 to 2 are the action keys, 3 and 4 the utility keys: focus 4 frames utility rect 1.
    // The clamp keeps a stray index from asking for a rectangle beyond these five.
    const int focus = std::clamp(game_.pause_focus_idx, 0, 4);
    if (!game_.gamepad_active && focus == 0) return;
    hud_._draw_focus_frame(focus <= 2 ? hud_.pause_btn_rect(focus) : hud_.pause_util_rect(focus - 3));
  }

  Hud& hud_;
  const Flight& game_;
  const HudFrame& frame_;
  const engine::Rect2 deck_;
};

}  // namespace

void ui::_draw_pause_deck(Hud& hud, const Flight& game, const HudFrame& frame) {
  // Must come before painting, which uses the shared CeramicUI styles, fonts and textures.
  CeramicUI::ensure_loaded();
  PausePainter(hud, game, frame).paint();
}
