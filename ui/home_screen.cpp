// The hangar home screen: the title block, the chip pill, the command deck with its four menu
// keys, the black-box archive card with the ship computer's hangar line, and the footer. It keeps
// to the left third of the canvas; the rest is open space over the showcase. Every control is
// drawn on the shared hit rectangles, which the pointer handler and the focus frame also read.
#include <algorithm>
#include <string>
#include <string_view>

#include "flight/flight.h"
#include "progression/story_data.h"
#include "ui/ceramic_ui.h"
#include "ui/hit_rect.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

// Paints the home screen afresh on each call from the game's fields, changing none of them here. A
// short-lived painter takes the HUD, the game and the frame values by reference and runs its parts
// in a fixed order: backgrounds before what lies on them, the focus frame last. Hover is worked
// out on the spot by testing the frame's pointer against the same rectangle that is being drawn.
// The skin kit has to be loaded before the painter runs, since its parts use the kit's shared
// fonts, styles and textures.
constexpr float FOOTER_BASELINE = 872.0f;
constexpr float FOOTER_INSET = 36.0f;

// One menu key below the first: its texts and whether its LED is lit when not hovered.
struct MenuKey {
  // Title and sub label are views and are given literals. The tag owns its string because the
  // workshop key formats one on the spot, which a view would leave dangling.
  std::string_view title;
  std::string_view sub_label;
  std::string right_tag;
  engine::Color tag_colour;
  bool led_lit;
};

class HomePainter {
 public:
  HomePainter(Hud& hud, const Flight& game, const HudFrame& frame)
      : hud_(hud), game_(game), frame_(frame), deck_(hud.title_deck_rect()) {}

  // The deck goes down before the keys that lie on it, and the focus frame comes last so that
  // nothing here covers it. Indices 0 to 3 select the key rectangles: 0 is the larger sortie key,
  // the others share paint_menu_key.
  void paint() {
    paint_title_block();
    paint_chip_pill();
    paint_deck();
    paint_sortie_key();
    paint_menu_key(1, workshop_key());
    // The LED stays lit as a reminder until the tutorial is done.
    paint_menu_key(2, {"03  实弹教学", "第 0 关全仪表导览 · 随时长按跳过", "F2", ui::INK_MUTED, !game_.tutorial_done});
    paint_menu_key(3, {"04  系统设置", "难度 · 音频增益 · 键位与存档管理", "F1", ui::INK_MUTED, false});
    paint_archive_card();
    paint_footer();
    hud_._draw_hangar_focus_indicator(false);
  }

 private:
  bool hovered(const engine::Rect2& rect) const { return ui::contains(rect, frame_.pointer); }
  // Switches both the title and the sub label of the sortie key, so the two always agree. Choosing
  // any start stage other than 0 ends it even with the tutorial still undone.
  bool first_flight() const { return !game_.tutorial_done && game_.selected_start_stage == 0; }

  void paint_title_block() {
    engine::Canvas& canvas = hud_.canvas;
    const float left = deck_.x;
    canvas.disc({left + 4.0f, 70.0f}, 3.5f, ui::VERMILION);
    canvas.text(CeramicUI::font_num, "ORBITAL INTERCEPTOR COMMAND  //  2001", {left + 14.0f, 74.5f}, 11.0f,
                ui::PALE_GREY);
    canvas.text(CeramicUI::font_bold, "R O V A V E D U R", {left, 122.0f}, 38.0f, ui::PURE_WHITE);
    const std::string fighter_line = ui::format_text("澜钺突击  ·  %s", {game_.current_fighter().name});
    // The width ends 10 units before the chip pill, so a long fighter name shrinks from 15 towards
    // 11 and is then clipped instead of running under the pill.
    hud_.fitted_text_f(CeramicUI::font_semi, fighter_line, {left, 166.0f}, hud_.home_odc_pill_rect().x - left - 10.0f,
                       15.0f, ui::CLOUD, 11.0f);
    canvas.line({left, 194.5f}, {deck_.x + deck_.w, 194.5f}, ui::faded(ui::WHITE, 0.16f), 1.0f);
  }

  void paint_chip_pill() {
    const engine::Rect2 pill = hud_.home_odc_pill_rect();
    const float middle = pill.y + pill.h * 0.5f;
    hud_.canvas.nine_slice(CeramicUI::style_oled_badge, pill);
    const bool ace = game_.all_stages_s_rank();
    CeramicUI::draw_left_vc(hud_.canvas, CeramicUI::font_semi, ace ? "★ ACE" : "ODC", pill.x + 14.0f, middle, 12.0f,
                            ace ? ui::VERMILION : ui::STEEL_GREY);
    CeramicUI::draw_right_vc(hud_.canvas, CeramicUI::font_num, ui::format_text("%d 芯片", {game_.orbital_chips}),
                             pill.x + pill.w - 14.0f, middle, 14.0f, ui::HONEY);
  }

  void paint_deck() {
    engine::Canvas& canvas = hud_.canvas;
    CeramicUI::draw_screwed_deck(canvas, deck_, 16.0f, 12.0f);
    const engine::Rect2 badge{deck_.x + 28.0f, deck_.y + 22.0f, 214.0f, 30.0f};
    CeramicUI::draw_lit_badge(canvas, badge, "主控台  //  COMMAND DECK", ui::MIST);
    // The grille texture is optional; without it the deck is drawn plain. Its right edge is 28
    // inside the deck, mirroring the badge's left inset.
    if (CeramicUI::tex_grille) {
      canvas.texture_rect(*CeramicUI::tex_grille, {deck_.x + deck_.w - 28.0f - 84.0f, badge.y, 84.0f, badge.h});
    }
    CeramicUI::molded_seam_h(canvas, deck_.x + 24.0f, deck_.x + deck_.w - 24.0f, deck_.y + 66.0f);
  }

  // The first case that applies wins: a first flight, then a saved run to resume, then overall
  // progress.
  std::string sortie_sub_label() const {
    if (first_flight()) return "首次航程推荐 · 第 0 关全仪表演练";
    if (game_.saved_stage > 0) {
      // The clamp serves only the name lookup and keeps its index from falling below 0: stage 1
      // reads entry 0. The number in the text is the saved value itself.
      const int stage = std::clamp(game_.saved_stage, 1, MAX_STAGE);
      return ui::format_text("可续第 %d 关 · %s  ·  换机与选区",
                             {game_.saved_stage, STAGE_SHORT_NAMES[size_t(stage - 1)]});
    }
    return ui::format_text("已通 %d/4 星区%s · 换机与选区",
                           {game_.cleared_stage_count(), game_.endless_unlocked() ? " · ∞ 无尽已解锁" : ""});
  }

  void paint_sortie_key() {
    engine::Canvas& canvas = hud_.canvas;
    const engine::Rect2 key = hud_.home_item_rect(0);
    // The tray reaches 8 units past the key on every side and goes first, so it shows as a rim
    // around it.
    canvas.nine_slice(CeramicUI::style_tray, {key.x - 8.0f, key.y - 8.0f, key.w + 16.0f, key.h + 16.0f});
    canvas.nine_slice(CeramicUI::style_key_dark, key);
    CeramicUI::draw_led(canvas, {key.x + 22.0f, key.y + key.h * 0.5f}, true, 17.0f);
    const float text_x = key.x + 42.0f;
    canvas.text(CeramicUI::font_bold, first_flight() ? "01  战前实弹教学" : "01  战备出击", {text_x, key.y + 28.0f},
                18.0f, hovered(key) ? ui::PURE_WHITE : ui::KEY_INK);
    hud_.fitted_text_f(CeramicUI::font_regular, sortie_sub_label(), {text_x, key.y + 48.0f}, 232.0f, 11.0f,
                       ui::SILVER_GREY, 9.0f);
    CeramicUI::draw_right_vc(canvas, CeramicUI::font_semi, "ENTER →", key.x + key.w - 16.0f, key.y + 22.0f, 12.0f,
                             ui::CHAMPAGNE);
  }

  // An affordable upgrade lights the LED and replaces the chip count with a call to act; otherwise
  // the tag shows the balance.
  MenuKey workshop_key() const {
    if (game_.can_afford_any_meta_upgrade())
      return {"02  科研工坊", "航电协议 · 机型专精 · 3D 王牌涂装", "★ 可改装", ui::VERMILION, true};
    return {"02  科研工坊", "航电协议 · 机型专精 · 3D 王牌涂装", ui::format_text("[U] %d", {game_.orbital_chips}),
            ui::OCHRE, false};
  }

  // Hover swaps the white key for the dark one, so every text colour has to change with it. The
  // index selects the rectangle and also the hover colour of the tag, where the workshop key,
  // index 1, has its own.
  void paint_menu_key(int index, const MenuKey& menu_key) {
    engine::Canvas& canvas = hud_.canvas;
    const engine::Rect2 key = hud_.home_item_rect(index);
    const bool lit = hovered(key);
    canvas.nine_slice(lit ? CeramicUI::style_key_dark : CeramicUI::style_key_white, key);
    // Hover lights the LED whatever the key's own state.
    CeramicUI::draw_led(canvas, {key.x + 22.0f, key.y + key.h * 0.5f}, lit || menu_key.led_lit, 15.0f);
    const float text_x = key.x + 42.0f;
    canvas.text(CeramicUI::font_semi, menu_key.title, {text_x, key.y + 25.0f}, 15.0f, lit ? ui::KEY_INK : ui::INK);
    hud_.fitted_text_f(CeramicUI::font_regular, menu_key.sub_label, {text_x, key.y + 43.0f}, 232.0f, 11.0f,
                       lit ? ui::SILVER_GREY : ui::INK_MUTED, 9.0f);
    engine::Color tag = menu_key.tag_colour;
    if (lit) tag = index == 1 ? ui::CHAMPAGNE : ui::SILVER_GREY;
    CeramicUI::draw_right_vc(canvas, CeramicUI::font_semi, menu_key.right_tag, key.x + key.w - 16.0f,
                             key.y + key.h * 0.5f, 12.0f, tag);
  }

  void paint_archive_card() {
    engine::Canvas& canvas = hud_.canvas;
    const engine::Rect2 card = hud_.home_archive_rect();
    const bool lit = hovered(card);
    // Fetched once, so that the text and the accent come from the same line. Its channel colours
    // the outline, stripe and dot.
    const TelemetryLineRecord line = StoryData::hangar_telemetry_line(game_);
    const engine::Color accent = ui::colour_from_hex(StoryData::channel(line.ch).color, ui::BRIGHT_CYAN);
    canvas.rect(card, ui::faded(ui::HUD_BG, lit ? 0.96f : 0.82f));
    canvas.rect_outline(card, ui::faded(accent, lit ? 0.65f : 0.3f), 1.0f);
    canvas.rect({card.x, card.y, 3.5f, card.h}, accent);
    const float inner_left = card.x + 16.0f;
    canvas.disc({inner_left + 3.0f, card.y + 22.0f}, 3.0f, accent);
    // Pads to two digits, so 3 reads as 03 / 12. The total is part of the text and does not follow
    // the story data.
    const std::string title = ui::format_text("黑匣子磁带档案  ·  %02d / 12", {StoryData::unlocked_log_count(game_)});
    canvas.text(CeramicUI::font_semi, title, {inner_left + 12.0f, card.y + 27.0f}, 13.0f, ui::IVORY);
    hud_.right_text("[L] 查阅 / 序幕 ›", card.x + card.w - 14.0f, card.y + 27.0f, 11.0f,
                    lit ? ui::HONEY : ui::PALE_GREY);
    canvas.line({inner_left, card.y + 39.5f}, {card.x + card.w - 14.0f, card.y + 39.5f}, ui::faded(ui::WHITE, 0.12f),
                1.0f);
    // Starting 16 in and 28 narrower than the card, the line stops 12 short of its right edge; a
    // longer one shrinks to 9 and is then clipped.
    hud_.fitted_text_f(CeramicUI::font_regular, line.text, {inner_left, card.y + 60.0f}, card.w - 28.0f, 11.0f,
                       ui::PALE_GREY, 9.0f);
  }

  // Anchored to the visible screen edges, not to the deck. With an extent of 100 the left text
  // starts at -64 and the right one ends at 1504.
  void paint_footer() {
    hud_.text(ui::format_text("CORVALENT // %s   ·   ORBITAL COMMAND HOME", {game_.current_fighter().code}),
              {frame_.screen_left + FOOTER_INSET, FOOTER_BASELINE}, 11.0f, ui::DIM_GREY);
    // The hint follows the active input device; the pad version asks for the glyphs of its
    // bindings, while the keyboard and mouse version is fixed text.
    const std::string hint = game_.gamepad_active
                                 ? ui::format_text("上下键选择  ·  右摇杆 360° 环绕  ·  [%s] 确认  ·  [%s] 拆解",
                                                   {game_.input_glyph("confirm"), game_.input_glyph("explode")})
                                 : std::string("拖动右侧深空 360° 环绕鉴赏  ·  [L] 黑匣子档案  ·  [U] 科研工坊");
    hud_.right_text(hint, frame_.screen_right - FOOTER_INSET, FOOTER_BASELINE, 11.0f, ui::DIM_GREY);
  }

  Hud& hud_;
  const Flight& game_;
  const HudFrame& frame_;
  // Taken once at construction, so the title block and the deck line up on the same rectangle
  // throughout a paint.
  const engine::Rect2 deck_;
};

}  // namespace

void ui::_draw_home_screen(Hud& hud, const Flight& game, const HudFrame& frame) {
  CeramicUI::ensure_loaded();
  HomePainter(hud, game, frame).paint();
}
