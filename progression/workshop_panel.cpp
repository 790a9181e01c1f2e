// The research workshop panel: a deck over the left of the hangar with the chip bank, the respec
// and close keys, the research bar, the tab strip and one of three tab bodies (protocols, fighter
// mastery, liveries), and a footer. The showcase stays visible on the right. Everything is read
// afresh from the game and the host's focus every frame, so a purchase shows on the next one.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/app/wall_clock.h"
#include "flight/flight.h"
#include "progression/meta_tables.h"
#include "ui/ceramic_ui.h"
#include "ui/design_canvas.h"
#include "ui/hit_rect.h"
#include "ui/palette.h"
#include "ui/settings_screens.h"
#include "ui/text_format.h"
#include "ui/touch_controls.h"

namespace {

using engine::Color;
using engine::Rect2;
using W = MetaWorkshop;

// The workshop's state colours.
constexpr Color LIT = ui::LACQUER_RED;             // lit level segments, the next purchase, focus outlines
constexpr Color LIT_ON_DARK = ui::CINNABAR;        // the same on the dark displays
constexpr Color MAXED_GOLD = ui::MUSTARD;          // maxed level segments
constexpr Color CHIP_GOLD = ui::HONEY;             // chip amounts and costs on dark keys
constexpr Color REACHED_MINT = ui::SPRING_MINT;    // reached levels, active values on the display
constexpr Color MAXED_GREEN = ui::FERN_GREEN;      // maxed texts on a card
constexpr Color MAXED_IN_WELL = ui::FOREST_GREEN;  // maxed texts in a recessed well
constexpr Color NOT_BOUGHT = ui::NICKEL;
constexpr Color ON_DARK = ui::BONE_WHITE;
constexpr Color UNLIT_SEGMENT = ui::PEBBLE;
constexpr Color UNLIT_ON_DARK = ui::SLATE;
// The x in design units where the two veils of the backdrop meet: the heavy one covers the panel
// side, the light one the showcase side.
constexpr float VEIL_EDGE = 816.0f;

glm::vec2 middle_of(const Rect2& rect) { return rect.position() + rect.size() * 0.5f; }

// Grows the rectangle on all four sides, or shrinks it when the amount is negative: a 64-unit
// square grown by -4 becomes a 56-unit square with the same centre. Nothing stops an over-large
// shrink from giving a negative size.
Rect2 grown(const Rect2& rect, float by) { return {rect.x - by, rect.y - by, rect.w + 2 * by, rect.h + 2 * by}; }

// A left-aligned line one point smaller at a time until it fits, down to 9 (drawn at 9 regardless).
void fitted_left(engine::Canvas& canvas, const engine::Font& font, std::string_view value, float x, float center_y,
                 float width, float size, Color colour) {
  CeramicUI::draw_left_vc(canvas, font, value, x, center_y, CeramicUI::fitted_size(font, value, width, size, 9.0f),
                          colour);
}

// The part of a text before its first " · ", and what follows it (empty without one).
std::pair<std::string_view, std::string_view> split_dot(std::string_view text, size_t search_from = 0) {
  // The returned views point into the caller's text, so that storage has to outlive them. A
  // separator that starts before search_from is passed over and stays in the first part.
  const size_t at = text.find(" · ", search_from);
  if (at == std::string_view::npos) return {text, {}};
  // The separator's length is taken in bytes, which skips the multi-byte dot whole. Later
  // separators stay in the second part.
  return {text.substr(0, at), text.substr(at + std::string_view(" · ").size())};
}

// Paints one frame and is then thrown away. The pointer, tab and selected fighter are fixed at
// construction, while chips, levels, ownership and focus are read through the references as each
// part is drawn. It only draws: the game is held as const, and key presses are not handled in
// here.
class WorkshopPainter {
 public:
  // The tab index is clamped once here, so the tab strip and the choice of body work from the same
  // valid value. The initialisers run in the order in which the fields are declared at the end of
  // the class, not in the order written here.
  explicit WorkshopPainter(TouchControls& ui)
      : ui_(ui),
        game_(ui.game),
        canvas_(ui.canvas),
        pointer_(ui.pointer_position()),
        view_{.canvas = ui.canvas,
              .focus = ui,
              .pointer = pointer_,
              .extent = ui.horizontal_extent(),
              .wall_ms = engine::wall_clock_msec()},
        fighter_(fighter_at(int(game_.selected_fighter))),
        tab_(std::clamp(ui.workshop_tab, 0, W::TAB_COUNT - 1)) {}

  // Drawing runs from back to front, and later calls cover earlier ones. The backdrop and the deck
  // must therefore come first, and a new element belongs after whatever it sits on.
  void paint() {
    paint_backdrop();
    CeramicUI::draw_screwed_deck(canvas_, W::FRAME, 18.0f, 14.0f);
    paint_header();
    paint_research_bar();
    CeramicUI::molded_seam_h(canvas_, W::FRAME.x + 24, W::FRAME.x + W::FRAME.w - 24, 141);
    paint_tabs();
    // Just the open tab's body is painted. Any clamped index other than the first two named tabs
    // falls through to the liveries.
    if (tab_ == W::PROTOCOLS_TAB) {
      for (int i = 0; i < META_PROTOCOL_COUNT; ++i) paint_protocol_card(i);
    } else if (tab_ == W::MASTERY_TAB) {
      paint_mastery_tab();
    } else {
      paint_liveries_tab();
    }
    paint_footer();
  }

 private:
  bool hovered(const Rect2& rect) const { return ui::contains(rect, pointer_); }
  // The same focus index means a protocol on the first tab and a livery on the last one, so each
  // body compares it with its own loop index. Without keyboard navigation nothing counts as
  // focused, whatever index is stored.
  bool focused(int index) const { return ui_.workshop_kb_nav && ui_.workshop_focus == index; }
  int chips() const { return game_.orbital_chips; }

  // The outline sits three units outside the key, leaving the key's own edge and its lamp
  // uncovered.
  void focus_outline(const Rect2& rect) { canvas_.rect_outline(grown(rect, 3.0f), LIT, 2.0f); }

  void paint_backdrop() {
    // The view can reach beyond the design canvas on both sides by the horizontal extent. The veil
    // starts at minus that extent, as otherwise a wide window would show unveiled strips at its
    // edges.
    const float left = -view_.extent;
    const float right = ui::DESIGN_SIZE.x + view_.extent;
    // The two veils share an edge but do not overlap. An overlap would add up their opacities and
    // show as a darker band.
    canvas_.rect({left, 0, VEIL_EDGE - left, ui::DESIGN_SIZE.y}, ui::faded(ui::CONSOLE_SCRIM, 0.62f));
    canvas_.rect({VEIL_EDGE, 0, right - VEIL_EDGE, ui::DESIGN_SIZE.y}, ui::faded(ui::CONSOLE_SCRIM, 0.14f));
  }

  void paint_header() {
    CeramicUI::draw_lit_badge(canvas_, {68, 69, 236, 34}, "科研工坊  //  ORBITAL R&D", ui::MIST);

    const Rect2 bank{314, 69, 244, 34};
    const float middle = bank.y + bank.h * 0.5f;
    canvas_.nine_slice(CeramicUI::style_oled_badge, bank);
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi, "轨道数据芯片", bank.x + 14, middle, 12.0f, ui::PALE_GREY);
    CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, ui::format_text("%d ODC", {chips()}), bank.x + bank.w - 14,
                             middle, 15.0f, CHIP_GOLD);

    // Respec is a real key only when chips have been spent. With nothing to refund the same label
    // is drawn in a recessed well, which has no hover look and reads as disabled.
    if (game_.meta_total_spent_chips() > 0) {
      // While the confirmation is pending, the same key changes its label to the question and is
      // drawn in its armed state. This method only shows that state and does not change it.
      const bool armed = ui_.workshop_respec_confirm;
      ui::sculpted_key(view_, W::RESPEC_RECT, armed ? "确认全额洗点?" : "↺ 免费洗点", false, hovered(W::RESPEC_RECT),
                       false, armed);
    } else {
      canvas_.nine_slice(CeramicUI::style_well, W::RESPEC_RECT);
      CeramicUI::draw_centered(canvas_, CeramicUI::font_semi, "↺ 免费洗点", middle_of(W::RESPEC_RECT), 13.0f,
                               ui::SMOKE_GREY);
    }
    ui::sculpted_key(view_, W::CLOSE_RECT, "×", false, hovered(W::CLOSE_RECT));
  }

  // Shows the total of bought levels as a row of segments. The colour depends on a segment's
  // position, not on which kind of upgrade filled it: with 20 levels, 18 segments are red, 2 are
  // gold and 4 stay unlit.
  void paint_research_bar() {
    constexpr float Y = 116.0f;
    constexpr float SEG_X = 160.0f;
    constexpr float SEG_W = 11.0f;
    // The step is the segment width plus a gap of 2. The row therefore runs from 160 to 160 + 13 *
    // 23 + 11 = 470, and a wider step moves its end towards the right-aligned tally.
    constexpr float SEG_STEP = 13.0f;
    constexpr int SEGMENTS = 24;
    constexpr int VERMILION_SEGMENTS = 18;
    // The total arrives clamped to 0 to 24, which matches the number of segments, so the tally
    // beside the bar cannot exceed what the bar can show.
    const int levels = W::_total_rd_levels(game_);
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_bold, "研发装机度", 76, Y + 6, 12.0f, ui::INK);
    for (int s = 0; s < SEGMENTS; ++s) {
      const Rect2 segment{SEG_X + SEG_STEP * float(s), Y, SEG_W, 12};
      if (s < levels) {
        canvas_.rect(segment, s < VERMILION_SEGMENTS ? LIT : MAXED_GOLD);
        // A thin translucent white line just below the top edge gives lit segments a glossy rim.
        // Unlit ones go without it and look flat.
        canvas_.line({segment.x, segment.y + 0.6f}, {segment.x + segment.w, segment.y + 0.6f},
                     ui::faded(ui::PURE_WHITE, 0.55f), 1.0f);
      } else {
        canvas_.rect(segment, UNLIT_SEGMENT);
      }
    }
    // The 24 in this text is written out, so it has to change together with SEGMENTS and the clamp
    // in _total_rd_levels.
    const std::string tally =
        ui::format_text("%02d / 24 级  ·  已投入 %d ODC", {levels, game_.meta_total_spent_chips()});
    CeramicUI::draw_right_vc(canvas_, CeramicUI::font_semi, tally, W::FRAME.x + W::FRAME.w - 32, Y + 6, 12.0f,
                             ui::INK_SUB);
  }

  // Ownership is asked per fighter and livery, so the same livery can count for one fighter and
  // not for another.
  int owned_liveries(Fighter fighter) const {
    int owned = 0;
    for (int l = 0; l < LIVERY_COUNT; ++l) owned += game_.is_livery_unlocked(fighter, l) ? 1 : 0;
    return owned;
  }

  void paint_tabs() {
    const Rect2 first = W::tab_rect(0);
    const Rect2 last = W::tab_rect(W::TAB_COUNT - 1);
    // The tray is measured from the first and last tab, with 8 units to spare at each side and 5
    // above and below. It follows along when tab_rect changes.
    canvas_.nine_slice(CeramicUI::style_tray, {first.x - 8, first.y - 5, last.x + last.w - first.x + 16, first.h + 10});
    // The first tab's count adds up all protocol levels. The other two counts concern the selected
    // fighter alone and change when another one is picked.
    int protocol_levels = 0;
    for (int i = 0; i < META_PROTOCOL_COUNT; ++i) protocol_levels += game_.meta_protocol_level(i);
    const std::string_view titles[] = {"01  航电协议", "02  机型专精", "03  王牌涂装"};
    // The totals 18 and 3 are fixed text. They must be kept in step with the protocol and livery
    // tables by hand.
    const std::string counts[] = {ui::format_text("%d/18", {protocol_levels}),
                                  ui::format_text("LV.%d", {game_.fighter_mastery_level(fighter_)}),
                                  ui::format_text("%d/3", {owned_liveries(fighter_)})};
    // Titles and counts are both looked up by tab index and hold three entries each, so another
    // tab needs an entry in both arrays as well as a body in paint().
    for (int i = 0; i < W::TAB_COUNT; ++i) {
      const Rect2 key = W::tab_rect(i);
      const bool open = i == tab_;
      if (open) {
        canvas_.nine_slice(CeramicUI::style_key_dark, key);
      } else {
        // Only closed tabs react to the pointer; the open one keeps its dark key while hovered.
        canvas_.nine_slice(CeramicUI::white_key(hovered(key)), key);
      }
      const float middle = key.y + key.h * 0.5f;
      CeramicUI::draw_led(canvas_, {key.x + 16, middle}, open, 12.0f);
      CeramicUI::draw_left_vc(canvas_, CeramicUI::font_bold, titles[i], key.x + 30, middle, 14.0f,
                              open ? ON_DARK : ui::INK);
      CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, counts[i], key.x + key.w - 14, middle, 13.0f,
                               open ? CHIP_GOLD : NOT_BOUGHT);
    }
  }

  // ---- protocols --------------------------------------------------------------------------------

  void paint_protocol_card(int i) {
    const ProtocolDef& protocol = W::PROTOCOLS[size_t(i)];
    // The level is the number of upgrades already bought, with 0 for an untouched protocol. It
    // serves as the index of the next upgrade in both the text and cost tables, which is why the
    // maxed case is split off before those lookups.
    const int level = game_.meta_protocol_level(i);
    const bool maxed = level >= META_MAX_LEVEL;
    const Color accent = ui::colour_from_hex(protocol.accent, LIT);
    const Rect2 card = W::protocol_card_rect(i);
    CeramicUI::draw_engraved_bezel(canvas_, card);

    const Rect2 well{card.x + 12, card.y + 12, 64, 64};
    canvas_.nine_slice(CeramicUI::style_oled, well);
    // The texture may be absent, in which case the dark well stays empty and the rest of the card
    // is drawn as usual. A protocol without any level gets a slightly dimmed, translucent icon.
    if (const engine::Texture* icon = CeramicUI::tex_workshop_protos[size_t(i)]) {
      const Color tint = level > 0 ? Color{1.0f} : Color{0.86f, 0.88f, 0.92f, 0.92f};
      canvas_.texture_rect(*icon, grown(well, -4.0f), tint);
    }
    // The frame round the icon tells three states apart: gold when maxed, a faint accent colour
    // when partly upgraded, and no frame at level 0.
    if (maxed) {
      canvas_.rect_outline(grown(well, -2.0f), MAXED_GOLD, 1.4f);
    } else if (level > 0) {
      canvas_.rect_outline(grown(well, -2.0f), ui::faded(accent, 0.34f), 1.4f);
    }
    canvas_.text(CeramicUI::font_num, protocol.code, {well.x + 5, well.y + well.h - 5}, 10.0f,
                 level > 0 ? accent : ui::DUSTY_GREY);

    const float text_x = card.x + 88;
    const float text_right = card.x + card.w - 14;
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_bold, protocol.name, text_x, card.y + 24, 15.0f, ui::INK);
    if (maxed) {
      CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, "MAX", text_right, card.y + 24, 13.0f, MAXED_GREEN);
    } else {
      CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, ui::format_text("LV.%d/3", {level}), text_right,
                               card.y + 24, 13.0f, level > 0 ? LIT : NOT_BOUGHT);
    }
    constexpr float GAP = 6.0f;
    // Three segments share the text column with two gaps between them. A column 200 wide gives
    // (200 - 12) / 3, or about 62.7 per segment. The 3 and the 2 are tied to a maximum level of
    // three.
    const float segment_w = (text_right - text_x - 2 * GAP) / 3.0f;
    for (int s = 0; s < META_MAX_LEVEL; ++s) {
      Color fill = UNLIT_SEGMENT;
      // A maxed card turns all its segments gold, not just the last one. Below that, the first
      // segments up to the level are red.
      if (maxed)
        fill = MAXED_GOLD;
      else if (s < level)
        fill = LIT;
      canvas_.rect({text_x + (segment_w + GAP) * float(s), card.y + 44, segment_w, 7}, fill);
    }
    fitted_left(canvas_, CeramicUI::font_regular, protocol.short_pitch, text_x, card.y + 66, text_right - text_x, 11.0f,
                ui::INK_MUTED);

    // The box holds two lines of text, the current level above the divider and the next one below
    // it. Both are drawn 8 units in from the sides, hence the 16 taken off the line width.
    const Rect2 level_box{card.x + 12, card.y + 84, card.w - 24, 46};
    canvas_.rect(level_box, ui::faded(ui::PORCELAIN, 0.85f));
    canvas_.rect_outline(level_box, ui::faded(ui::PUTTY, 0.9f), 1.0f);
    canvas_.line({level_box.x + 8, level_box.y + 23}, {level_box.x + level_box.w - 8, level_box.y + 23},
                 ui::faded(ui::PUTTY, 0.9f), 1.0f);
    const float line_w = level_box.w - 16;
    // Entry level - 1 describes the current level and entry level the next one. At level 1 these
    // are entries 0 and 1. Level 0 has no current entry and the top level has no next one, so each
    // end has its own fixed text.
    if (level == 0) {
      fitted_left(canvas_, CeramicUI::font_semi, "当前：未改装（初始）", level_box.x + 8, level_box.y + 12, line_w,
                  11.0f, NOT_BOUGHT);
    } else {
      fitted_left(canvas_, CeramicUI::font_semi,
                  ui::format_text("当前：%s", {protocol.levels_compact[size_t(level - 1)]}), level_box.x + 8,
                  level_box.y + 12, line_w, 11.0f, ui::INK_SUB);
    }
    if (maxed) {
      fitted_left(canvas_, CeramicUI::font_semi, "★ 已达最高科研规格", level_box.x + 8, level_box.y + 34, line_w, 11.0f,
                  MAXED_GREEN);
    } else {
      fitted_left(canvas_, CeramicUI::font_semi, ui::format_text("下级：%s", {protocol.levels_compact[size_t(level)]}),
                  level_box.x + 8, level_box.y + 34, line_w, 11.0f, ui::INK);
    }
    paint_protocol_key(i, level);
  }

  // Draws one of three states: maxed, affordable or short of chips. The level comes from the card,
  // so the key and the texts above it agree within the frame.
  void paint_protocol_key(int i, int level) {
    const Rect2 key = W::protocol_buy_rect(i);
    const float middle = key.y + key.h * 0.5f;
    if (level >= META_MAX_LEVEL) {
      canvas_.nine_slice(CeramicUI::style_well, key);
      CeramicUI::draw_centered(canvas_, CeramicUI::font_bold, "✓  MAX  ·  顶级航电已装配", middle_of(key), 12.0f,
                               MAXED_IN_WELL);
      // Leaving here keeps the top level away from the cost lookup below, which has no next
      // upgrade to price. It also means that a maxed key gets no focus outline.
      return;
    }
    // The cost at index level is the price of going from that level to the next, so the first
    // upgrade uses entry 0.
    const int cost = W::PROTOCOLS[size_t(i)].costs[size_t(level)];
    // Having exactly the price is enough. With a cost of 300 and 120 chips the other branch runs
    // and reports 180 missing, a difference that is always positive there.
    if (chips() >= cost) {
      canvas_.nine_slice(CeramicUI::style_key_dark, key);
      CeramicUI::draw_led(canvas_, {key.x + 15, middle}, true, 11.0f);
      CeramicUI::draw_left_vc(canvas_, CeramicUI::font_bold, ui::format_text("改装至 Lv.%d", {level + 1}), key.x + 28,
                              middle, 12.0f, ON_DARK);
      CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, ui::format_text("%d ODC  →", {cost}), key.x + key.w - 12,
                               middle, 12.0f, CHIP_GOLD);
    } else {
      // Focus gives a key that can't be afforded the same look as hovering. The dark affordable
      // key has no hover variant here, so it shows focus by the outline alone.
      canvas_.nine_slice(CeramicUI::white_key(hovered(key) || focused(i)), key);
      CeramicUI::draw_led(canvas_, {key.x + 15, middle}, false, 11.0f);
      CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi, ui::format_text("还差 %d ODC", {cost - chips()}),
                              key.x + 28, middle, 12.0f, NOT_BOUGHT);
      CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, ui::format_text("%d ODC", {cost}), key.x + key.w - 12,
                               middle, 12.0f, ui::INK_SUB);
    }
    // The outline comes last, after the key's face and texts, and applies to both remaining
    // states.
    if (focused(i)) focus_outline(key);
  }

  // ---- fighter pills (mastery and liveries) -----------------------------------------------------

  // The pill's top line; below it the mastery bars or the equipped livery's name.
  Rect2 paint_fighter_pill(int i) {
    // Draws the part that both tabs share and hands back the pill's rectangle, so the callers can
    // place their own second row without working it out again.
    const Rect2 pill = W::fighter_pill_rect(i);
    const bool selected = i == int(fighter_);
    if (selected) {
      canvas_.nine_slice(CeramicUI::style_key_dark, pill);
    } else {
      canvas_.nine_slice(CeramicUI::white_key(hovered(pill)), pill);
    }
    // The lamp and the code sit 18 units below the pill's top, leaving the lower part free for the
    // caller.
    CeramicUI::draw_led(canvas_, {pill.x + 15, pill.y + 18}, selected, 11.0f);
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_bold, W::MASTERY_SPECS[size_t(i)].code, pill.x + 28, pill.y + 18,
                            13.0f, selected ? ON_DARK : ui::INK);
    return pill;
  }

  void paint_mastery_pill(int i) {
    const Rect2 pill = paint_fighter_pill(i);
    const bool selected = i == int(fighter_);
    const int level = game_.fighter_mastery_level(fighter_at(i));
    // A maxed fighter's tag is red and any other grey, but on the selected pill gold replaces both
    // because the key beneath it is dark.
    Color tag = level >= META_MAX_LEVEL ? LIT : NOT_BOUGHT;
    if (selected) tag = CHIP_GOLD;
    CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, ui::format_text("LV.%d/3", {level}), pill.x + pill.w - 12,
                             pill.y + 18, 12.0f, tag);
    // At the top level every bar of the pill changes colour together. Bars that are not reached
    // depend on the background instead, with a darker tone on the selected pill.
    const Color lit = level >= META_MAX_LEVEL ? ui::SUNGOLD : LIT_ON_DARK;
    for (int s = 0; s < META_MAX_LEVEL; ++s) {
      const Color unlit = selected ? UNLIT_ON_DARK : UNLIT_SEGMENT;
      // Bars 28 wide at a step of 34 leave gaps of 6. They start at the same x as the fighter's
      // code.
      canvas_.rect({pill.x + 28 + 34.0f * float(s), pill.y + 36, 28, 5}, s < level ? lit : unlit);
    }
  }

  void paint_livery_pill(int i) {
    const Rect2 pill = paint_fighter_pill(i);
    const bool selected = i == int(fighter_);
    // The equipped livery is looked up for this pill's own fighter, not for the selected one, so
    // the pills can show different names side by side.
    const LiveryDef& livery = W::LIVERIES[size_t(game_.equipped_livery(fighter_at(i)))];
    // Only the part of the name before its first separator is shown, as the pill is narrow. The 40
    // units taken off the width are 28 on the left and 12 on the right.
    fitted_left(canvas_, CeramicUI::font_semi, ui::format_text("当前：%s", {split_dot(livery.name).first}), pill.x + 28,
                pill.y + 38, pill.w - 40, 11.0f, selected ? ui::SILVER_GREY : ui::INK_MUTED);
  }

  // ---- mastery ----------------------------------------------------------------------------------

  void paint_mastery_tab() {
    // The pills show each fighter's own level, while everything below them describes the selected
    // fighter.
    for (int i = 0; i < FIGHTER_COUNT; ++i) paint_mastery_pill(i);
    const MasterySpecDef& mastery = W::MASTERY_SPECS[size_t(fighter_)];
    const int level = game_.fighter_mastery_level(fighter_);
    // The helpers lay out their content relative to this rectangle, so moving it moves the whole
    // display. The buy key is not part of it and has its own fixed rectangle.
    const Rect2 display{74, 282, 680, 426};
    // The plaque must be drawn before the helpers run, as their lines and texts lie on top of it.
    CeramicUI::draw_obsidian_plaque(canvas_, display);
    CeramicUI::draw_led(canvas_, {display.x + 20, display.y + 22}, true, 12.0f);
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_bold, ui::format_text("%s  //  %s", {mastery.code, mastery.title}),
                            display.x + 34, display.y + 22, 15.0f, ON_DARK);
    CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, ui::format_text("MASTERY LV.%d / 3", {level}),
                             display.x + display.w - 18, display.y + 22, 13.0f, CHIP_GOLD);
    canvas_.line({display.x + 16, display.y + 40}, {display.x + display.w - 16, display.y + 40},
                 ui::faded(ui::PALE_GREY, 0.18f), 1.0f);
    paint_mastery_metrics_column(mastery, level, display);
    paint_mastery_path(mastery, level, display);
    fitted_left(canvas_, CeramicUI::font_regular,
                "右侧 3D 机库实时同步当前机型  ·  拖拽可 360° 检视  ·  按 [X] 拆解 19 部件", display.x + 18,
                display.y + display.h - 16, display.w - 36, 11.0f, ui::STEEL_GREY);
    paint_mastery_key(mastery, level);
  }

  // Draws the blueprint with its corner marks and, beneath it, one row per metric for the current
  // level. The rows share the frame's left and right edges.
  void paint_mastery_metrics_column(const MasterySpecDef& mastery, int level, const Rect2& display) {
    const Rect2 frame{display.x + 18, display.y + 52, 290, 170};
    canvas_.rect(frame, ui::faded(ui::NEAR_BLACK, 0.6f));
    canvas_.rect_outline(frame, ui::faded(ui::PALE_GREY, 0.2f), 1.0f);
    // Without a blueprint texture the dark frame, its corner marks and the metrics are still
    // drawn.
    if (const engine::Texture* blueprint = CeramicUI::tex_bp_fighters[size_t(fighter_)]) {
      canvas_.texture_rect(*blueprint, grown(frame, -8.0f));
    }
    constexpr float TICK = 10.0f;
    for (const glm::vec2 corner : {frame.position(), glm::vec2{frame.x + frame.w, frame.y},
                                   glm::vec2{frame.x, frame.y + frame.h}, frame.end()}) {
      // Each tick points inwards from its corner. The frame runs from x 92 to 382, so a right-hand
      // tick goes from 382 back to 372 and a left-hand one from 92 to 102.
      const float dx = corner.x > frame.x ? -TICK : TICK;
      const float dy = corner.y > frame.y ? -TICK : TICK;
      canvas_.line(corner, corner + glm::vec2{dx, 0}, MAXED_GOLD, 1.6f);
      canvas_.line(corner, corner + glm::vec2{0, dy}, MAXED_GOLD, 1.6f);
    }
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_num, "LIVE SPEC  //  实时改装参数", frame.x,
                            frame.y + frame.h + 18, 11.0f, ui::STEEL_GREY);
    // Levels count from 1 and table columns from 0. The clamp also makes a level of 0 read the
    // first column and keeps too high a level on the last one.
    const size_t at = size_t(std::clamp(level, 1, META_MAX_LEVEL) - 1);
    float y = frame.y + frame.h + 42;
    for (const MasteryMetricDef& metric : mastery.metrics) {
      const double fill = metric.fills[at];
      Color value_colour = ui::SHALE;
      // Values from 0.95 up count as full and turn gold, those above 0.05 are mint, and the rest
      // stay grey with an empty bar.
      if (fill >= 0.95)
        value_colour = MAXED_GOLD;
      else if (fill > 0.05)
        value_colour = REACHED_MINT;
      CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi, metric.label, frame.x, y, 11.0f, ui::SILVER_GREY);
      CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, metric.values[at], frame.x + frame.w, y, 11.0f,
                               value_colour);
      // The fill is rounded to twelfths: 0.5 lights 6 cells and 0.95 gives 11.4, so 11. Anything
      // just above 0.05 comes to at least 0.6 and rounds up to one cell, so a coloured value has a
      // visible bar.
      const int lit = fill > 0.05 ? int(std::lround(fill * 12.0)) : 0;
      // The 290 repeats the blueprint frame's width, which lines the cells up with it. Both
      // numbers have to change together. The 3 taken off when drawing is the gap between cells.
      constexpr float STEP = 290.0f / 12.0f;
      for (int s = 0; s < 12; ++s) {
        canvas_.rect({frame.x + STEP * float(s), y + 9, STEP - 3, 5}, s < lit ? value_colour : UNLIT_ON_DARK);
      }
      y += 34;
    }
  }

  // Draws the three levels as boxes joined to a vertical line. The links are drawn first, so the
  // discs at the nodes cover their ends.
  void paint_mastery_path(const MasterySpecDef& mastery, int level, const Rect2& display) {
    constexpr float BUS_X_OFFSET = 334.0f;
    const float bus_x = display.x + BUS_X_OFFSET;
    const float box_x = bus_x + 18;
    // What is left of the display after an 18-unit margin. With the current numbers the boxes
    // start at 426 and are 754 - 18 - 426 = 310 wide.
    const float box_w = display.x + display.w - 18 - box_x;
    constexpr float BOX_H = 106.0f;
    // The step is the box height plus a gap of 12. The last box ends at 334 + 2 * 118 + 106 = 676,
    // just clear of the hint line centred at 692.
    constexpr float BOX_STEP = 118.0f;
    const float top = display.y + 52;
    const std::string_view titles[] = {"LV.1  基础构型（默认解锁）", "LV.2  战术进阶改装", "LV.3  王牌终极质变"};
    const std::string_view texts[] = {mastery.lv1, mastery.lv2, mastery.lv3};
    const Color dim = ui::faded(ui::STEEL_GREY, 0.5f);
    // Nodes are numbered from 1 like the levels. Each sits 20 below its box's top, level with the
    // title, which gives heights of 354, 472 and 590.
    const auto node_y = [&](int n) { return top + BOX_STEP * float(n - 1) + 20; };
    for (int k = 1; k < META_MAX_LEVEL; ++k) {
      const glm::vec2 from{bus_x, node_y(k)};
      const glm::vec2 to{bus_x, node_y(k + 1)};
      // Link k joins level k to level k + 1. At level 2 the first link is mint because both its
      // ends are reached, and the second is red because it leads to the next purchase. Links
      // further ahead are thin and dim.
      if (level >= k + 1) {
        canvas_.line(from, to, REACHED_MINT, 3.0f);
      } else if (level == k) {
        canvas_.line(from, to, LIT_ON_DARK, 3.0f);
      } else {
        canvas_.line(from, to, dim, 1.0f);
      }
    }
    for (int n = 1; n <= META_MAX_LEVEL; ++n) {
      const bool reached = level >= n;
      // Exactly one box is next while there is a level left to buy. At the top level no box
      // matches, and nothing is highlighted as a purchase.
      const bool next = n == level + 1;
      Color mark = dim;
      if (reached)
        mark = n == META_MAX_LEVEL ? MAXED_GOLD : REACHED_MINT;
      else if (next)
        mark = LIT_ON_DARK;
      const Rect2 box{box_x, top + BOX_STEP * float(n - 1), box_w, BOX_H};
      const float y = node_y(n);
      canvas_.line({bus_x, y}, {box.x, y}, mark, 1.6f);
      canvas_.disc({bus_x, y}, 5.0f, mark);
      canvas_.rect(box, ui::faded(ui::PALE_GREY, reached ? 0.12f : 0.05f));
      Color border = ui::faded(ui::PALE_GREY, 0.14f);
      // The order decides the border: gold for the reached top level, red for the next one,
      // blue-grey for other reached levels. Boxes beyond the next one keep the faint default.
      if (reached && n == META_MAX_LEVEL)
        border = MAXED_GOLD;
      else if (next)
        border = LIT_ON_DARK;
      else if (reached)
        border = ui::BLUE_GREY;
      canvas_.rect_outline(box, border, 1.0f);
      // The coloured strip is drawn after the outline and covers its left edge, so each box
      // carries its node's colour.
      canvas_.rect({box.x, box.y, 3, box.h}, mark);
      const bool bright = reached || next;
      CeramicUI::draw_left_vc(canvas_, CeramicUI::font_bold, titles[n - 1], box.x + 14, box.y + 20, 12.0f,
                              bright ? ON_DARK : ui::STEEL_GREY);
      if (reached) {
        CeramicUI::draw_right_vc(canvas_, CeramicUI::font_semi, "✓ 已装配", box.x + box.w - 12, box.y + 20, 11.0f,
                                 REACHED_MINT);
      } else {
        // The price of reaching level n is entry n - 1, the same entry that paint_mastery_key
        // reads when the fighter stands at level n - 1. The box and the key therefore quote the
        // same amount.
        CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num,
                                 ui::format_text("%d ODC", {W::MASTERY_COSTS[size_t(n - 1)]}), box.x + box.w - 12,
                                 box.y + 20, 11.0f, next ? CHIP_GOLD : ui::STEEL_GREY);
      }
      paint_level_text(texts[n - 1], box, bright, bright && n == META_MAX_LEVEL);
    }
  }

  // A level's text; split at its first " · " after the first character into two lines.
  void paint_level_text(std::string_view text, const Rect2& box, bool bright, bool gold_second) {
    const float width = box.w - 28;
    // The search starts one byte in, so a separator at the very start does not produce an empty
    // first line. Landing inside a multi-byte character does no harm, as the separator begins with
    // a plain space.
    const size_t first_character = text.empty() ? 0 : 1;
    const auto [first, second] = split_dot(text, first_character);
    fitted_left(canvas_, CeramicUI::font_regular, first, box.x + 14, box.y + 48, width, 11.0f,
                bright ? ui::SILVER_GREY : ui::faded(ui::STEEL_GREY, 0.8f));
    // A text without a separator takes up the first line only.
    if (second.empty()) return;
    fitted_left(canvas_, CeramicUI::font_regular, second, box.x + 14, box.y + 70, width, 11.0f,
                gold_second ? ui::STRAW : ui::PALE_GREY);
  }

  // Works like the protocol key but for the selected fighter, with one large key in place of one
  // per card. It has no focus outline and reacts to the pointer only while chips are short.
  void paint_mastery_key(const MasterySpecDef& mastery, int level) {
    const Rect2 key = W::MASTERY_BUY_RECT;
    const float middle = key.y + key.h * 0.5f;
    if (level >= META_MAX_LEVEL) {
      canvas_.nine_slice(CeramicUI::style_well, key);
      CeramicUI::draw_centered(canvas_, CeramicUI::font_bold,
                               ui::format_text("★  %s 专属机制已达终极质变 Lv.3", {mastery.code}), middle_of(key),
                               14.0f, MAXED_IN_WELL);
      return;
    }
    // The top level has already returned, so the index stays below it, and the lower bound turns a
    // negative level into the first price.
    const int cost = W::MASTERY_COSTS[size_t(std::max(0, level))];
    if (chips() >= cost) {
      canvas_.nine_slice(CeramicUI::style_key_dark, key);
      CeramicUI::draw_led(canvas_, {key.x + 20, middle}, true, 13.0f);
      CeramicUI::draw_left_vc(canvas_, CeramicUI::font_bold,
                              ui::format_text("升级 %s 至专精 Lv.%d", {mastery.code, level + 1}), key.x + 38, middle,
                              15.0f, ON_DARK);
      CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, ui::format_text("%d ODC  →", {cost}), key.x + key.w - 18,
                               middle, 15.0f, CHIP_GOLD);
    } else {
      canvas_.nine_slice(CeramicUI::white_key(hovered(key)), key);
      CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi,
                              ui::format_text("升级至 Lv.%d · 还差 %d 轨道数据芯片", {level + 1, cost - chips()}),
                              key.x + 22, middle, 14.0f, ui::INK_SUB);
      CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, ui::format_text("%d ODC", {cost}), key.x + key.w - 18,
                               middle, 14.0f, NOT_BOUGHT);
    }
  }

  // ---- liveries ---------------------------------------------------------------------------------

  void paint_liveries_tab() {
    // The pills name the livery each fighter wears, and the cards below apply to the selected
    // fighter only.
    for (int i = 0; i < FIGHTER_COUNT; ++i) paint_livery_pill(i);
    for (int l = 0; l < LIVERY_COUNT; ++l) paint_livery_card(l);
  }

  void paint_swatch(const LiveryDef& livery, const Rect2& tray) {
    canvas_.nine_slice(CeramicUI::style_tray, tray);
    const Rect2 inner = grown(tray, -6.0f);
    // The texture is looked up by the livery's own id, not by the card's position. Without a
    // texture the livery's colours are painted as bands instead.
    if (const engine::Texture* swatch = CeramicUI::tex_workshop_swatches[size_t(livery.id)]) {
      canvas_.texture_rect(*swatch, inner);
      return;
    }
    // Relative heights of the bands, which add up to WHOLE so that they fill the tray exactly. An
    // inner height of 84 is split into about 47.7, 19.1 and 17.2. A livery may list no more than
    // three colours, as there are only three heights.
    constexpr float PARTS[] = {50.0f, 20.0f, 18.0f};
    constexpr float WHOLE = 88.0f;
    float y = inner.y;
    for (size_t band = 0; band < livery.swatch.size(); ++band) {
      const float h = inner.h * PARTS[band] / WHOLE;
      canvas_.rect({inner.x, y, inner.w, h}, ui::colour_from_hex(livery.swatch[band], ui::PUTTY));
      y += h;
    }
  }

  void paint_livery_card(int l) {
    const LiveryDef& livery = W::LIVERIES[size_t(l)];
    const Rect2 card = W::livery_card_rect(l);
    // Equipped and owned are asked for separately: equipped decides the look of the whole card,
    // owned only the note and the button.
    const bool equipped = game_.equipped_livery(fighter_) == l;
    const bool owned = game_.is_livery_unlocked(fighter_, l);
    if (equipped) {
      CeramicUI::draw_obsidian_plaque(canvas_, card);
      canvas_.rect_outline(grown(card, -4.0f), ui::faded(MAXED_GOLD, 0.35f), 1.0f);
    } else {
      CeramicUI::draw_engraved_bezel(canvas_, card);
    }
    const Rect2 tray{card.x + 14, card.y + 14, 136, 96};
    paint_swatch(livery, tray);
    CeramicUI::draw_centered(canvas_, CeramicUI::font_num, livery.material_spec,
                             {tray.x + tray.w * 0.5f, card.y + card.h - 20}, 10.0f,
                             equipped ? ui::SILVER_GREY : ui::INK_MUTED);

    const Rect2 button = W::livery_btn_rect(l);
    const float text_x = card.x + 166;
    // The text column stops 14 units before the button, so a longer name is made smaller instead
    // of running into it.
    const float text_w = button.x - 14 - text_x;
    const Color ink = equipped ? ON_DARK : ui::INK;
    const Color sub_ink = equipped ? ui::SILVER_GREY : ui::INK_SUB;
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_num, livery.code, text_x, card.y + 26, 13.0f,
                            equipped ? CHIP_GOLD : LIT);
    // The code is measured at the size it was drawn in, plus a gap of 10. The name starts there
    // and gets only the width that remains.
    const float code_w = CeramicUI::font_num.width(livery.code, 13.0f) + 10;
    fitted_left(canvas_, CeramicUI::font_bold, livery.name, text_x + code_w, card.y + 26, text_w - code_w, 15.0f, ink);
    fitted_left(canvas_, CeramicUI::font_regular, livery.sub, text_x, card.y + 52, text_w, 11.0f, sub_ink);
    float pill_x = text_x;
    for (const std::string& label :
         {ui::format_text("主甲 · %s", {livery.coat_label}), ui::format_text("尾焰 · %s", {livery.plume_label})}) {
      // Each label is measured first, so its pill is 20 wider than the text and the next one
      // starts 8 further on. The row is not checked against the column's width, so long labels
      // push it to the right.
      const float w = CeramicUI::font_semi.width(label, 10.0f) + 20;
      const Rect2 pill{pill_x, card.y + 68, w, 22};
      canvas_.nine_slice(equipped ? CeramicUI::style_oled_badge : CeramicUI::style_well, pill);
      CeramicUI::draw_centered(canvas_, CeramicUI::font_semi, label, middle_of(pill), 10.0f, sub_ink);
      pill_x += w + 8;
    }
    // The default note is for a livery that is still locked. Owning it replaces the note, and the
    // locked livery at index 2 gets its own, naming the free way to earn it. This only picks the
    // text; whether it is unlocked comes from the game.
    std::string note = "解锁后可在右侧 3D 机库即时换装预览";
    if (owned)
      note = "实时生效于 3D 机库、19 部件拆解与全关卡战斗";
    else if (l == 2)
      note = ui::format_text("全 4 星区 S 评免费解锁，或消耗 %d ODC 立即解锁", {livery.cost});
    // The note may run to the card's right margin, unlike the texts above it, which stop short of
    // the button.
    fitted_left(canvas_, CeramicUI::font_regular, note, text_x, card.y + card.h - 20, card.x + card.w - 20 - text_x,
                11.0f, equipped ? ui::PALE_GREY : ui::INK_MUTED);
    paint_livery_button(l, livery, equipped, owned);
  }

  // The order of the tests matters: equipped comes before owned and owned before the price, so a
  // livery that is already owned shows no cost even if the chips would not cover it.
  void paint_livery_button(int l, const LiveryDef& livery, bool equipped, bool owned) {
    const Rect2 button = W::livery_btn_rect(l);
    const float middle = button.y + button.h * 0.5f;
    // Hover and focus share one look. It is used on the two white keys only; the dark ones show
    // focus by the outline.
    const bool lit_look = hovered(button) || focused(l);
    if (equipped) {
      canvas_.nine_slice(CeramicUI::style_key_dark, button);
      canvas_.rect_outline(grown(button, -1.0f), MAXED_GOLD, 1.2f);
      CeramicUI::draw_led(canvas_, {button.x + 18, middle}, true, 12.0f);
      // The text is centred 8 units to the right of the middle to make room for the lamp on the
      // left. The keys without a lamp use the true centre.
      CeramicUI::draw_centered(canvas_, CeramicUI::font_bold, "涂装已装备", {button.x + button.w * 0.5f + 8, middle},
                               13.0f, CHIP_GOLD);
    } else if (owned) {
      canvas_.nine_slice(CeramicUI::white_key(lit_look), button);
      CeramicUI::draw_centered(canvas_, CeramicUI::font_bold, "装备涂装", middle_of(button), 13.0f, ui::INK);
    } else if (chips() >= livery.cost) {
      canvas_.nine_slice(CeramicUI::style_key_dark, button);
      CeramicUI::draw_led(canvas_, {button.x + 18, middle}, true, 12.0f);
      CeramicUI::draw_centered(canvas_, CeramicUI::font_bold, ui::format_text("解锁 · %d", {livery.cost}),
                               {button.x + button.w * 0.5f + 8, middle}, 13.0f, CHIP_GOLD);
    } else {
      canvas_.nine_slice(CeramicUI::white_key(lit_look), button);
      CeramicUI::draw_centered(canvas_, CeramicUI::font_semi, ui::format_text("差 %d ODC", {livery.cost - chips()}),
                               middle_of(button), 12.0f, NOT_BOUGHT);
    }
    if (focused(l)) focus_outline(button);
  }

  // ---- footer -----------------------------------------------------------------------------------

  void paint_footer() {
    // The seam and the texts are measured from the frame's bottom edge, so the footer moves along
    // when the frame's height changes.
    const float seam_y = W::FRAME.y + W::FRAME.h - 50;
    CeramicUI::molded_seam_h(canvas_, W::FRAME.x + 24, W::FRAME.x + W::FRAME.w - 24, seam_y);
    const float middle = seam_y + 24;
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi,
                            "[TAB / LB RB] 切分页  ·  [X] 拆解预览  ·  [ESC / U] 返回机库", W::FRAME.x + 48, middle,
                            11.0f, ui::INK_MUTED);
    // Only entries that read exactly "S" count, so stages with another or an empty rank are left
    // out.
    const int s_ranks = int(std::count(game_.best_stage_ranks.begin(), game_.best_stage_ranks.end(), "S"));
    // The comparison uses MAX_STAGE while the 4 in the text is fixed, so a different number of
    // stages means changing both. The suffix is empty until every stage counts.
    const bool all = s_ranks >= MAX_STAGE;
    CeramicUI::draw_right_vc(canvas_, CeramicUI::font_semi,
                             ui::format_text("星区 S 评 %d / 4%s", {s_ranks, all ? "  ·  ★ 全星区王牌已认证" : ""}),
                             W::FRAME.x + W::FRAME.w - 48, middle, 11.0f, all ? LIT : ui::SLATE_INK);
  }

  // The references are not owned and must outlive the painter, which holds because draw() uses it
  // as a temporary.
  TouchControls& ui_;
  const Flight& game_;
  engine::Canvas& canvas_;
  // Has to stay declared before view_, which copies it during construction. Likewise game_ has to
  // come before fighter_.
  const glm::vec2 pointer_;
  const SettingsView view_;
  const Fighter fighter_;
  const int tab_;
};

}  // namespace

// Adds up the levels that were bought, for the research bar.
int MetaWorkshop::_total_rd_levels(const Flight& game) {
  int levels = 0;
  for (int i = 0; i < META_PROTOCOL_COUNT; ++i) levels += game.meta_protocol_level(i);
  // Mastery starts at level 1, which is not a purchase, so one is taken off per fighter: levels 3,
  // 2 and 1 add 2, 1 and 0.
  for (int f = 0; f < FIGHTER_COUNT; ++f) levels += game.fighter_mastery_level(fighter_at(f)) - 1;
  return std::clamp(levels, 0, 24);
}

// The assets must be loaded before painting, as the painter reads fonts, styles and textures
// directly. The focus is clamped first too, so that the outline is drawn for the adjusted index in
// this same frame.
void MetaWorkshop::draw(TouchControls& ui) {
  CeramicUI::ensure_loaded();
  clamp_focus(ui);
  WorkshopPainter(ui).paint();
}
