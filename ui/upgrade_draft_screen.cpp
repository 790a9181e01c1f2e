// The upgrade draft. A scrim over the standing fight, a header plate naming the kind of
// draft, three rarity cards side by side (the hovered or focused one raised) and, from the second
// draft of a run on, the reroll key. The hit rectangles are the shared card and reroll rects.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "flight/catalogues.h"
#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/dialogue_wrap.h"
#include "ui/hit_rect.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

// Cards 360 wide at a pitch of 394 leave gaps of 34. The third ends at 146 + 2 * 394 + 360 = 1294,
// which is also the right edge of the header plate, so these three constants and the plate's width
// must change together.
constexpr float CARD_WIDTH = 360.0f;
constexpr float CARD_PITCH = 394.0f;
constexpr float ROW_LEFT = 146.0f;
// The card width less a margin of 28 on each side, shared by the description, the preview and its
// rule.
constexpr float SPEC_WIDTH = 304.0f;

enum class ShellFamily { Light, Dark, Gold };

// Families do not follow tier order: 0 and 1 are light, 2 and 4 dark, and 3 gold. Code that needs
// "tier 3 and up" must therefore compare the tier, as the light sweep does, and not the family.
ShellFamily family_of(int tier) {
  if (tier == 3) return ShellFamily::Gold;
  return tier == 2 || tier == 4 ? ShellFamily::Dark : ShellFamily::Light;
}

// The inks of one shell family.
struct CardInks {
  engine::Color title;
  // Colours the description, and the serial line when the card is on the main route.
  engine::Color secondary;
  // Colours the other serial lines and, faded, the rule above the preview.
  engine::Color muted;
};

// Light leaves the switch and takes the final return, which also gives a value outside the named
// cases.
CardInks inks_of(ShellFamily family) {
  switch (family) {
    case ShellFamily::Dark: return {ui::KEY_INK, ui::SILVER_GREY, ui::STEEL_GREY};
    case ShellFamily::Gold: return {ui::INK, ui::DARK_BROWN, ui::BRONZE};
    case ShellFamily::Light: break;
  }
  return {ui::INK, ui::INK_SUB, ui::INK_MUTED};
}

// Any route outside the three named ones, an empty one included, gets the airframe label.
std::string_view route_label(std::string_view route) {
  if (route == "electric") return "电弧";
  if (route == "missile") return "导弹";
  if (route == "bullets") return "机炮";
  return "机体";
}

// The cards whose cap holds the laser switch key as a hint.
bool hints_laser_switch(Card id) {
  return std::find(LASER_SWITCH_CARDS.begin(), LASER_SWITCH_CARDS.end(), id) != LASER_SWITCH_CARDS.end();
}

// One card's place and look for this frame.
struct CardLook {
  // Zero-based slot, used for position, hit rectangle and focus; the labels print it plus one.
  int index = 0;
  Card id{};
  int tier = 0;
  // A view, not a copy, so a look must not outlive the text behind it. Each look is rebuilt every
  // frame and dropped once its card is painted.
  std::string_view route;
  bool raised = false;
  bool focused = false;
  engine::Rect2 body;
  ShellFamily family = ShellFamily::Light;
  CardInks inks;
};

// Paints one frame of the draft and reads the game without changing it. Each card is first
// resolved into a CardLook, so the paint methods agree on its tier, colours and raised state.
class DraftPainter {
 public:
  DraftPainter(Hud& hud, const Flight& game, const HudFrame& frame) : hud_(hud), game_(game), frame_(frame) {}

  // Later calls paint over earlier ones, so the scrim must come first and the tutorial pill last.
  // The scrim uses the screen's own left edge and width, not the design area's, so it covers the
  // full width of the screen.
  void paint() {
    hud_.canvas.rect({frame_.screen_left, 0.0f, frame_.screen_width, ui::DESIGN_SIZE.y},
                     ui::faded(ui::VOID_BLACK, 0.95f));
    paint_header();
    for (int i = 0; i < 3; ++i) paint_card(look_of(i));
    if (!first_draft()) paint_reroll_key();
    if (game_.tutorial_mode) ui::_draw_tutorial_skip_pill(hud_, game_, frame_);
  }

 private:
  // An empty evolution route stands for the first draft. The same test hides the reroll key, picks
  // the header title and keeps cards from being tagged as main route.
  bool first_draft() const { return game_.evolution_route.empty(); }
  bool desktop() const { return !game_.mobile_controls; }

  // The order of the tests is the priority: tutorial, then bounty, then starting modules, and last
  // the first or ordinary draft. A bounty draft opened while a starting total is set still shows
  // the bounty title.
  std::string header_title() const {
    if (game_.tutorial_mode) return "00 实弹教学 // 顶徽 N→UR 代表稀有度 · 带 ★ 触发双卡共振";
    if (game_.bounty_draft_active) return "★ 黄金补给舱  //  高阶模块三选一 (SR / SSR / UR)";
    const int total = game_.starting_draft_total;
    if (total > 0) {
      // Counts up as the pending picks run down: with a total of 3, pending 3 gives 1 and pending
      // 1 gives 3. Pending 0 would give 4, which the clamp holds at 3.
      const int number = std::clamp(total - game_.upgrades_pending + 1, 1, total);
      return ui::format_text("空降第 %d 关整备  //  起始模块配置 (%d / %d)", {game_.stage, number, total});
    }
    if (first_draft()) return "进化舱  //  选择核心武装体系";
    return "模块舱  //  选择硬件逻辑卡带";
  }

  void paint_header() {
    const engine::Rect2 plate{ROW_LEFT, 68.0f, 1148.0f, 72.0f};
    const float middle = plate.y + plate.h * 0.5f;
    // The right-hand 210 units of the plate form a bay for the fighter's code; the title has to
    // stop short of it.
    const float bay_left = plate.x + plate.w - 210.0f;
    engine::Canvas& canvas = hud_.canvas;
    canvas.nine_slice(CeramicUI::style_header, plate);
    CeramicUI::molded_seam_v(canvas, bay_left, plate.y + 12.0f, plate.y + plate.h - 12.0f);
    CeramicUI::molded_seam_v(canvas, bay_left + 4.0f, plate.y + 12.0f, plate.y + plate.h - 12.0f);
    for (const float x : {plate.x + 18.0f, bay_left - 18.0f}) {
      CeramicUI::draw_screw(canvas, {x, middle}, 14.0f);
    }

    constexpr float TITLE_SIZE = 24.0f;
    const float title_x = plate.x + 40.0f;
    // The baseline lies 0.36 of the text size below the middle, 8.64 units here, so that the
    // capitals look centred. The width leaves 36 units before the bay: 1084 - 36 - 186 = 862.
    hud_.fitted_text_f(CeramicUI::font_bold, header_title(), {title_x, middle + 0.36f * TITLE_SIZE},
                       bay_left - 36.0f - title_x, TITLE_SIZE, ui::INK, 16.0f);

    const float bay_center = (bay_left + plate.x + plate.w) * 0.5f;
    CeramicUI::draw_centered(canvas, CeramicUI::font_num, game_.current_fighter().code, {bay_center, middle - 9.0f},
                             20.0f, ui::INK);
    CeramicUI::draw_centered(canvas, CeramicUI::font_semi, "武装模组舱", {bay_center, middle + 15.0f}, 11.0f,
                             ui::INK_SUB);
  }

  // Gathers what the paint methods need for one slot. The raised state must be settled before the
  // body is chosen, and the tier before the family and inks.
  CardLook look_of(int index) const {
    CardLook look;
    look.index = index;
    // The clamp keeps the id a valid index for the UPGRADES lookup in paint_description, and the
    // next one keeps the tier within 0 to 4 for the tier tables.
    look.id = Card(std::clamp(int(game_.upgrade_options[index]), 0, UPGRADE_COUNT - 1));
    look.tier = std::clamp(game_.upgrade_rarity(look.id), 0, 4);
    look.route = game_.upgrade_route(look.id);
    // The focus index counts only while a gamepad is in use, so a leftover focus does not raise a
    // card for a mouse player.
    look.focused = game_.gamepad_active && game_.upgrade_focus_index == index;
    // Hover is tested against the shared hit rectangle, not the body, because the body depends on
    // the answer.
    look.raised = ui::contains(hud_.upgrade_card_rect(index), frame_.pointer) || look.focused;
    const float x = ROW_LEFT + CARD_PITCH * index;
    // Raising moves the top up by 18 but the bottom by just 2, from 724 to 722, so the card grows
    // 16 taller.
    look.body =
        look.raised ? engine::Rect2{x, 174.0f, CARD_WIDTH, 548.0f} : engine::Rect2{x, 192.0f, CARD_WIDTH, 532.0f};
    look.family = family_of(look.tier);
    look.inks = inks_of(look.family);
    return look;
  }

  // Everything is placed relative to the body, so it moves with a raised card. The upper parts
  // hang from the top edge and the tray from the bottom one, which puts the extra 16 units of a
  // raised card between the preview and the tray.
  void paint_card(const CardLook& card) {
    engine::Canvas& canvas = hud_.canvas;
    const engine::Rect2& body = card.body;
    const bool dark = card.family == ShellFamily::Dark;
    const bool gold = card.family == ShellFamily::Gold;
    canvas.nine_slice(CeramicUI::card_shell(card.tier, card.raised), body);
    for (const float dx : {16.0f, body.w - 16.0f}) {
      for (const float dy : {16.0f, body.h - 16.0f}) CeramicUI::draw_screw(canvas, {body.x + dx, body.y + dy}, 11.0f);
    }
    // Drawn after the shell, which would otherwise cover it, and before the latch, which may
    // overlap the sweep at the top edge.
    if (card.tier >= 3) paint_light_sweep(card);
    if (card.raised)
      canvas.nine_slice(CeramicUI::style_latch, {body.x + body.w * 0.5f - 54.0f, body.y - 7.0f, 108.0f, 16.0f});

    paint_first_row(card);

    const float title_baseline = body.y + 104.0f;
    hud_.fitted_text_f(CeramicUI::font_bold, game_.upgrade_title(card.id), {body.x + 24.0f, title_baseline}, 226.0f,
                       22.0f, card.inks.title, 16.0f);
    const engine::Color number_ink = dark ? ui::faded(ui::CLOUD, 0.55f) : ui::ONYX;
    hud_.fitted_right_text_f(CeramicUI::font_num, ui::format_text("0%d", {card.index + 1}), body.x + body.w - 24.0f,
                             title_baseline, 80.0f, 22.0f, number_ink);
    CeramicUI::molded_seam_h_tier(canvas, body.x + 18.0f, body.x + body.w - 18.0f, body.y + 120.0f, dark, gold);

    const engine::Rect2 window{body.x + 26.0f, body.y + 132.0f, 308.0f, 206.0f};
    paint_display_window(card, window);

    const float spec_top = window.y + window.h + 12.0f;
    CeramicUI::molded_seam_h_tier(canvas, body.x + 18.0f, body.x + body.w - 18.0f, spec_top, dark, gold);
    paint_description(card, {body.x + 28.0f, spec_top + 28.0f});
    paint_preview(card, spec_top + 50.0f);

    const float tray_top = body.y + body.h - 84.0f;
    CeramicUI::molded_seam_h_tier(canvas, body.x + 18.0f, body.x + body.w - 18.0f, tray_top - 10.0f, dark, gold);
    paint_install_key(card, {body.x + 22.0f, tray_top, body.w - 44.0f, 62.0f});
  }

  // Slides a bar along the top edge and jumps back to the left at the end of each pass, about
  // every 2.9 units of the clock. The 0.31 per slot keeps the cards out of step. At clock 2, slot
  // 1 has phase 1.01, so its bar is 0.01 of the way along a travel of 248.
  void paint_light_sweep(const CardLook& card) {
    constexpr float BAR = 72.0f;
    const double phase = 0.35 * game_.clock + 0.31 * card.index;
    // The whole part is dropped in double precision before the cast, so the motion stays smooth
    // when the clock is large.
    const float along = static_cast<float>(phase - std::floor(phase));
    const float travel = card.body.w - 40.0f - BAR;
    const float alpha = card.tier == 4 ? 0.9f : 0.6f;
    hud_.canvas.rect({card.body.x + 20.0f + along * travel, card.body.y + 3.0f, BAR, 3.0f},
                     ui::faded(ui::VANILLA, alpha));
  }

  void paint_first_row(const CardLook& card) {
    engine::Canvas& canvas = hud_.canvas;
    const engine::Rect2 crest{card.body.x + 22.0f, card.body.y + 24.0f, 46.0f, 46.0f};
    // With no crest texture the tier code is still drawn in the same place.
    if (const engine::Texture* texture = CeramicUI::card_crest(card.tier)) canvas.texture_rect(*texture, crest);
    // The code sits over the crest's own marks, so it carries an outline of the opposite tone.
    engine::TextOptions code_look{.outline_width = 2.0f, .outline_color = ui::faded(ui::CARBON, 0.9f)};
    engine::Color code_ink = ui::KEY_INK;
    if (card.tier == 3) {
      code_ink = ui::DARK_BROWN;
      code_look.outline_color = ui::MAIZE;
    }
    if (card.tier == 2) code_ink = ui::TIER_GOLD;
    const std::string_view code = Hud::TIER_CODES[card.tier];
    const float code_size = card.tier >= 3 ? 14.0f : 16.0f;
    // Measured at the size it is drawn with, since the centring below depends on this width.
    const float code_width = CeramicUI::font_bold.width(code, code_size);
    canvas.text(CeramicUI::font_bold, code,
                {crest.x + (crest.w - code_width) * 0.5f, crest.y + crest.h * 0.5f + 0.36f * code_size}, code_size,
                code_ink, code_look);

    // Without the first-draft test, a card with an empty route would match the still empty
    // evolution route and be tagged as main.
    const bool main_route = !first_draft() && card.route == game_.evolution_route;
    std::string serial = ui::format_text("MOD-0%d · %s", {card.index + 1, route_label(card.route)});
    if (main_route) serial += " [主路线]";
    const float serial_x = crest.x + crest.w + 12.0f;
    hud_.fitted_text_f(CeramicUI::font_semi, serial, {serial_x, crest.y + 28.0f},
                       card.body.x + card.body.w - 24.0f - serial_x, 13.0f,
                       main_route ? card.inks.secondary : card.inks.muted);
  }

  // Layers run from back to front: panel, tier frame, blueprint, then the resonance bar and key
  // hint, which must stay readable over the picture.
  void paint_display_window(const CardLook& card, const engine::Rect2& window) {
    engine::Canvas& canvas = hud_.canvas;
    canvas.nine_slice(CeramicUI::style_oled, window);
    if (card.tier >= 3) {
      const float strength = card.tier == 4 ? 0.85f : 0.5f;
      canvas.rect_outline({window.x + 6.0f, window.y + 6.0f, window.w - 12.0f, window.h - 12.0f},
                          ui::faded(ui::TIER_GOLD, strength), card.tier == 4 ? 2.0f : 1.2f);
    }
    // A missing blueprint leaves the panel bare, and the bars are still drawn.
    if (const engine::Texture* blueprint = CeramicUI::blueprint_for_card(card.id, card.route)) {
      canvas.texture_rect(
          *blueprint, fit_inside(*blueprint, {window.x + 14.0f, window.y + 14.0f, window.w - 28.0f, window.h - 28.0f}),
          ui::TIER_BP_TINT[card.tier]);
    }
    paint_resonance_bar(card, window);
    if (desktop()) paint_key_hint(card, window);
  }

  // The largest rectangle of the image's shape centred in `room`.
  static engine::Rect2 fit_inside(const engine::Texture& image, const engine::Rect2& room) {
    // A 400 x 200 image in a room of 280 x 178 has aspect 2, so the width is min(280, 356) = 280,
    // the height 140, and 19 units stay free above and below. The two floors prevent division by
    // zero for an image without height or width.
    const float aspect = static_cast<float>(image.width()) / static_cast<float>(std::max(1, image.height()));
    const float w = std::min(room.w, room.h * aspect);
    const float h = w / std::max(aspect, 1e-3f);
    return {room.x + (room.w - w) * 0.5f, room.y + (room.h - h) * 0.5f, w, h};
  }

  void paint_resonance_bar(const CardLook& card, const engine::Rect2& window) {
    const std::optional<SynergyPartnerRecord> pair = game_.synergy_partner_info(card.id);
    // Nothing is shown for a card without a partner or for a pair already active. Otherwise a pick
    // that completes the pair gets the taller gold bar, and the rest get a slim one naming the
    // missing partner.
    if (!pair || pair->active) return;
    engine::Canvas& canvas = hud_.canvas;
    const float left = window.x + 6.0f;
    const float width = window.w - 12.0f;
    if (pair->ready_now) {
      const engine::Rect2 bar{left, window.y + 6.0f, width, 28.0f};
      canvas.rect(bar, ui::faded(ui::OXBLOOD, 0.94f));
      canvas.rect({bar.x, bar.y, 4.0f, bar.h}, ui::TIER_GOLD);
      canvas.rect_outline(bar, ui::faded(ui::TIER_GOLD, 0.8f), 1.2f);
      hud_.fitted_text_f(CeramicUI::font_semi, ui::format_text("★ 立即触发共振 // %s", {pair->syn.name}),
                         {bar.x + 14.0f, bar.y + 19.0f}, bar.w - 24.0f, 13.0f, ui::CANARY);
      return;
    }
    const engine::Rect2 bar{left, window.y + 6.0f, width, 22.0f};
    canvas.rect(bar, ui::faded(ui::DEEP_NAVY, 0.86f));
    hud_.fitted_text_f(CeramicUI::font_regular,
                       ui::format_text("共振 · +%s → %s", {pair->partner_name, pair->syn.name}),
                       {bar.x + 10.0f, bar.y + 15.5f}, bar.w - 20.0f, 12.0f, ui::SKY_BLUE);
  }

  // Runs on desktop only. The supply card earns its bomb hint just while the bomb count is 0;
  // cards that match neither case return before anything is drawn.
  void paint_key_hint(const CardLook& card, const engine::Rect2& window) {
    std::string_view action;
    std::string_view label;
    if (hints_laser_switch(card.id)) {
      action = "weapon";
      label = "切换激光";
    } else if (card.id == Card::EmergencySupply && game_.bombs == 0) {
      action = "bomb";
      label = "EMP 冲击波";
    } else {
      return;
    }
    // A dark backing keeps the hint clear of the window's corner marks.
    const std::string glyph = game_.input_glyph(action);
    const glm::vec2 cap{window.x + 18.0f, window.y + window.h - 42.0f};
    hud_.canvas.rect({window.x + 8.0f, cap.y - 6.0f, window.w - 16.0f, 34.0f}, ui::faded(ui::NEAR_BLACK, 0.9f));
    // The label starts after the width the keycap reports, so a long glyph pushes it right instead
    // of running under it.
    const float cap_width = hud_._draw_hud_keycap(cap, glyph, true);
    CeramicUI::draw_left_vc(hud_.canvas, CeramicUI::font_semi, label, cap.x + cap_width + 8.0f, cap.y + 11.0f, 12.0f,
                            ui::SILVER);
  }

  // A description that fits the column at size 12 stays on one line; a longer one is split in two,
  // with baselines 20 units apart around the given position.
  void paint_description(const CardLook& card, glm::vec2 pos) {
    const std::string_view description = UPGRADES[size_t(card.id)].desc;
    const engine::Font& semi = CeramicUI::font_semi;
    if (semi.width(description, 12.0f) <= SPEC_WIDTH) {
      hud_.fitted_text_f(semi, description, pos, SPEC_WIDTH, 13.0f, card.inks.secondary, 11.0f);
      return;
    }
    const std::array<std::string, 2> lines = ui::split_description_lines(description);
    hud_.fitted_text_f(semi, lines[0], {pos.x, pos.y - 9.0f}, SPEC_WIDTH, 12.0f, card.inks.secondary, 10.0f);
    hud_.fitted_text_f(semi, lines[1], {pos.x, pos.y + 11.0f}, SPEC_WIDTH, 12.0f, card.inks.secondary, 10.0f);
  }

  // A faint rule, then the line of what the pick changes; a line of several clauses is semi-bold.
  void paint_preview(const CardLook& card, float rule_y) {
    const float left = card.body.x + 28.0f;
    hud_.canvas.rect({left, rule_y, SPEC_WIDTH, 1.0f}, ui::faded(card.inks.muted, 0.35f));
    const std::string preview = game_.upgrade_preview(card.id);
    const bool clauses = preview.find("·") != std::string::npos;
    hud_.fitted_text_f(clauses ? CeramicUI::font_semi : CeramicUI::font_bold, preview, {left, rule_y + 22.0f},
                       SPEC_WIDTH, 14.0f, preview_ink(card), 10.0f);
  }

  // The dark test comes first, so a dark card keeps its pale ink even when raised; the raised red
  // applies to light and gold cards.
  static engine::Color preview_ink(const CardLook& card) {
    if (card.family == ShellFamily::Dark) return ui::CANARY;
    if (card.raised) return ui::VERMILION;
    return card.family == ShellFamily::Gold ? ui::UMBER : ui::INK;
  }

  // Touch has no key to name, so it is handled first. With a gamepad, confirm acts on the focus,
  // so the other cards tell the player to move it. Otherwise the slot's number key is shown, 1 for
  // index 0.
  std::string install_text(const CardLook& card) const {
    if (!desktop()) return "安装模块";
    if (game_.gamepad_active) {
      if (!card.focused) return "左右切换焦点";
      return ui::format_text("[%s]  安装模块", {game_.input_glyph("confirm")});
    }
    return ui::format_text("[%d]  安装模块", {card.index + 1});
  }

  void paint_install_key(const CardLook& card, const engine::Rect2& tray) {
    engine::Canvas& canvas = hud_.canvas;
    canvas.nine_slice(CeramicUI::card_tray(card.tier), tray);
    const engine::Rect2 key{tray.x + 12.0f, tray.y + 10.0f, tray.w - 24.0f, tray.h - 20.0f};
    const glm::vec2 middle = key.position() + key.size() * 0.5f;
    const std::string label = install_text(card);
    // A raised card swaps its tier's idle key for the shared dark key with a lit LED, so the ink
    // is chosen by tier here and by family below.
    if (card.raised) {
      canvas.nine_slice(CeramicUI::style_key_dark, key);
      CeramicUI::draw_led(canvas, {key.x + 22.0f, middle.y}, true, 18.0f);
      CeramicUI::draw_centered(canvas, CeramicUI::font_semi, label, middle, 15.0f,
                               card.tier >= 3 ? ui::BUFF : ui::KEY_INK);
      return;
    }
    canvas.nine_slice(CeramicUI::card_key_idle(card.tier), key);
    const engine::Color ink = card.family == ShellFamily::Dark ? ui::KEY_INK : card.inks.title;
    CeramicUI::draw_centered(canvas, CeramicUI::font_semi, label, middle, 15.0f, ink);
  }

  // The key stays on screen with no rerolls left, muted and with a label saying so. Hover counts
  // only while one is available, so a spent key does not light up.
  void paint_reroll_key() {
    engine::Canvas& canvas = hud_.canvas;
    const engine::Rect2 key = hud_.reroll_key_rect();
    const bool available = game_.rerolls > 0;
    const bool hovered = available && ui::contains(key, frame_.pointer);
    std::string label = "本局更换已用尽";
    if (available) {
      label = desktop() ? ui::format_text("[%s]  更换候选卡带", {game_.input_glyph("reroll")}) : "更换候选卡带";
    }
    const glm::vec2 middle = key.position() + key.size() * 0.5f;
    // Shifted 10 units right to balance the LED or screw at the key's left end.
    const glm::vec2 text_middle{middle.x + 10.0f, middle.y};
    if (hovered) {
      canvas.nine_slice(CeramicUI::style_key_dark, key);
      CeramicUI::draw_led(canvas, {key.x + 20.0f, middle.y}, true, 18.0f);
      CeramicUI::draw_centered(canvas, CeramicUI::font_semi, label, text_middle, 14.0f, ui::KEY_INK);
      return;
    }
    canvas.nine_slice(CeramicUI::style_key_white, key);
    CeramicUI::draw_screw(canvas, {key.x + 20.0f, middle.y}, 12.0f);
    CeramicUI::draw_centered(canvas, CeramicUI::font_semi, label, text_middle, 14.0f,
                             available ? ui::INK : ui::INK_MUTED);
  }

  // These references are borrowed and must outlive the painter, which exists for a single paint
  // call.
  Hud& hud_;
  const Flight& game_;
  const HudFrame& frame_;
};

}  // namespace

// The shared styles and fonts have to be loaded before the painter uses them, so this call must
// stay first.
void ui::_draw_upgrade_screen(Hud& hud, const Flight& game, const HudFrame& frame) {
  CeramicUI::ensure_loaded();
  DraftPainter(hud, game, frame).paint();
}
