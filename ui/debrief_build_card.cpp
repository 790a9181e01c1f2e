// The debrief's build card at the lower right: how the sortie was fought (the weapon damage
// split, the highlights), the build it was fought with (four statistic tiles, the mechanism
// cards) and what it earned (the chip award and the next workshop goal). The card grows upward
// from a fixed lower edge and slides off the canvas as the showcase explodes the fighter.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

using engine::Color;
using engine::Rect2;

// Works out the card's shape first and draws second, through a painter that lives for one call.
// Its constructor gathers the installed mechanism cards and settles the layout flags; paint then
// turns the resulting height and the explode progress into the card's top edge, from which the
// sections place themselves by fixed offsets. The heights in CardLayout and the offsets in the
// painting methods therefore describe the same geometry and have to change together. The game is
// read through a const reference, and the drawing goes through the canvas and the Hud's text
// helpers.
constexpr float CARD_X = 940.0f;
constexpr float CARD_W = 444.0f;
constexpr float CARD_BOTTOM = 818.0f;
constexpr float INSET = 20.0f;
constexpr float INNER_W = CARD_W - 2.0f * INSET;
constexpr float HIDDEN_FROM = 0.55f;  // explode progress from which the card is gone

// The cards that add a firing mechanism rather than a stat step, in the order their chips go.
constexpr std::array<Card, 8> MECHANISM_CARDS = {Card::ArcLaser,      Card::HomingRounds,  Card::TwinArc,
                                                 Card::FissionRounds, Card::GrazeCapacitor, Card::SmartRicochet,
                                                 Card::EmberWarhead,  Card::ClosedCircuit};
constexpr int CHIPS_PER_ROW = 3;

// Segment colours by a row's place in the split, not by its weapon.
constexpr std::array<Color, 4> SHARE_COLOURS = {ui::SHARE_STEEL_BLUE, ui::SHARE_COPPER, ui::SHARE_PINE,
                                                ui::SHARE_BRASS};

// Rounds to the nearest whole percent, so 0.376 gives 38. Rows are rounded one by one and need not
// add up to 100: three equal thirds read 33, 33 and 33.
int percent(double share) { return int(std::lround(share * 100.0)); }

// The split's legend calls the laser family by its shorter name.
std::string_view legend_name(std::string_view name) { return name == "激光电弧" ? "电弧" : name; }

// Turns the optional sections into heights. The plain card is 126 + 82 + 24 + 30 = 262 high; with
// highlights and an award it is 160 + 82 + 24 + 90 = 356. The 82 covers the two tile rows and the
// space below them, and the last term covers the award box with its margins or just the bottom
// margin.
struct CardLayout {
  bool highlights = false;
  bool award = false;
  bool two_chip_rows = false;
  float head() const { return highlights ? 160.0f : 126.0f; }
  float height() const { return head() + 82.0f + (two_chip_rows ? 50.0f : 24.0f) + (award ? 90.0f : 30.0f); }
};

class BuildCardPainter {
 public:
  // The flags are set in the body because the row count depends on both the award and the finished
  // list of installed cards.
  BuildCardPainter(Hud& hud, const Flight& game)
      : hud_(hud), canvas_(hud.canvas), game_(game), installed_(installed_mechanisms(game)) {
    layout_.highlights = !game.last_sortie_rank.highlights.empty();
    layout_.award = game.last_chip_breakdown.has_value();
    // The award takes the room of a second chip row, so the two never appear together; with an
    // award, surplus cards are counted on the last chip instead.
    layout_.two_chip_rows = !layout_.award && installed_.size() > size_t(CHIPS_PER_ROW);
  }

  // Sets top_ before anything is drawn, since every section reads it. The deck goes first because
  // the sections are painted over it.
  void paint(float explode_progress) {
    // Reaches 1 at a progress of about 0.476, so the slide has ended before HIDDEN_FROM stops the
    // drawing.
    const float slide = std::min(1.0f, 2.1f * explode_progress);
    const float height = layout_.height();
    // The lower edge rests at CARD_BOTTOM, and the power makes the slide start slowly. For a card
    // 262 high, a progress of 0.25 gives a slide of 0.525 and moves it down by about 85; a full
    // slide puts its top at 908 whatever the height.
    top_ = CARD_BOTTOM - height + std::pow(slide, 2.2f) * (height + 90.0f);
    const Rect2 card{CARD_X, top_, CARD_W, height};
    CeramicUI::draw_screwed_deck(canvas_, card, 12.0f, 10.0f);
    paint_header();
    paint_damage_bay();
    if (layout_.highlights) paint_highlights();
    paint_tiles();
    paint_mechanisms();
    if (layout_.award) paint_award();
  }

 private:
  // Lists a card once however many stacks it has, in the order of MECHANISM_CARDS rather than the
  // order of pickup.
  static std::vector<Card> installed_mechanisms(const Flight& game) {
    std::vector<Card> cards;
    for (const Card card : MECHANISM_CARDS) {
      if (game._stacks(card) > 0) cards.push_back(card);
    }
    return cards;
  }

  float left() const { return CARD_X + INSET; }
  float right() const { return CARD_X + CARD_W - INSET; }

  void paint_header() {
    const Rect2 badge{left(), top_ + 16.0f, 236.0f, 28.0f};
    const float middle = badge.y + badge.h * 0.5f;
    CeramicUI::draw_lit_badge(canvas_, badge, "战报复盘  //  输出与构筑", ui::KEY_INK);
    const int modules = game_.installed_modules();
    const std::string tag = game_.mobile_controls
                                ? ui::format_text("已装 %02d 模块", {modules})
                                : ui::format_text("[%s] 详单 · 模块 %02d", {game_.input_glyph("stats"), modules});
    CeramicUI::draw_right_vc(canvas_, CeramicUI::font_semi, tag, right(), middle, 11.0f, ui::INK_SUB);
    CeramicUI::molded_seam_h(canvas_, left(), right(), top_ + 54.0f);
  }

  // Fills the space from 62 to 120 below the top, which leaves 6 before the highlights strip or
  // the tiles at 126.
  void paint_damage_bay() {
    const Rect2 bay{left(), top_ + 62.0f, INNER_W, 58.0f};
    CeramicUI::draw_engraved_bezel(canvas_, bay);
    const float text_left = bay.x + 12.0f;
    const float text_right = bay.x + bay.w - 12.0f;
    canvas_.text(CeramicUI::font_semi, "武器伤害占比", {text_left, bay.y + 16.0f}, 11.0f, ui::INK_SUB);
    const std::vector<DamageShareRecord> shares = game_.weapon_damage_shares(game_.campaign_complete());
    // The earlier row wins a tie.
    const auto top = std::max_element(shares.begin(), shares.end(),
                                      [](const auto& a, const auto& b) { return a.pct < b.pct; });
    // An empty list gives the end iterator, so that test must come before the row is read. A
    // leading share of 1% or less gets no main weapon label.
    if (top != shares.end() && top->pct > 0.01) {
      hud_.right_text(ui::format_text("主力 · %s %d%%", {top->name, percent(top->pct)}), text_right, bay.y + 16.0f,
                      11.0f, ui::VERMILION);
    }
    paint_gauge({text_left, bay.y + 23.0f, text_right - text_left, 10.0f}, shares);
    paint_legend(text_left, text_right, bay.y + 49.0f, shares);
  }

  // Draws at most four rows, one for each colour, as lengths of the inner track. On the card's 380
  // wide track, a share of 0.5 takes 189 of the inner 378 and is painted 187.5 wide, which leaves
  // a thin gap before the next segment.
  void paint_gauge(const Rect2& track, const std::vector<DamageShareRecord>& shares) {
    canvas_.rect(track, ui::GAUGE_TRACK);
    canvas_.rect_outline(track, ui::GAUGE_FRAME, 1.0f);
    float x = track.x + 1.0f;
    for (size_t i = 0; i < shares.size() && i < SHARE_COLOURS.size(); ++i) {
      const float width = (track.w - 2.0f) * float(std::clamp(shares[i].pct, 0.0, 1.0));
      // A sliver is skipped without moving x, so it leaves no hole. The colour still follows the
      // row index, which keeps later segments matched to the legend.
      if (width <= 1.2f) continue;
      canvas_.rect({x, track.y + 1.0f, std::max(1.0f, width - 1.5f), track.h - 2.0f}, SHARE_COLOURS[i]);
      x += width;
    }
  }

  void paint_legend(float from, float to, float baseline, const std::vector<DamageShareRecord>& shares) {
    const size_t count = std::min(shares.size(), SHARE_COLOURS.size());
    // With no rows there is nothing to show, and the column width below would divide by zero.
    if (count == 0) return;
    // The columns share the width evenly: four rows on 380 units get 95 each, of which 81 are for
    // the text after the swatch and its gaps.
    const float column = (to - from) / float(count);
    for (size_t i = 0; i < count; ++i) {
      const float x = from + column * float(i);
      canvas_.rect({x, baseline - 7.0f, 7.0f, 7.0f}, SHARE_COLOURS[i]);
      const std::string entry =
          ui::format_text("%s %d%%", {legend_name(shares[i].name), percent(shares[i].pct)});
      hud_.fitted_text_f(CeramicUI::font_regular, entry, {x + 11.0f, baseline}, column - 14.0f, 10.0f, ui::INK_SUB,
                         9.0f);
    }
  }

  void paint_highlights() {
    const Rect2 strip{left(), top_ + 126.0f, INNER_W, 28.0f};
    const float middle = strip.y + strip.h * 0.5f;
    canvas_.nine_slice(CeramicUI::style_oled_badge, strip);
    canvas_.rect({strip.x + 8.0f, middle - 7.0f, 3.0f, 14.0f}, ui::TIER_GOLD);
    const std::vector<std::string>& highlights = game_.last_sortie_rank.highlights;
    std::string line = "★ ";
    // Takes the first three highlights and puts the separator before each one but the first, so
    // none trails at the end.
    for (size_t i = 0; i < highlights.size() && i < 3; ++i) line += (i > 0 ? "  ·  " : "") + highlights[i];
    const float width = strip.w - 30.0f;
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi, line, strip.x + 18.0f, middle,
                            CeramicUI::fitted_size(CeramicUI::font_semi, line, width, 11.0f, 9.0f), ui::CHAMPAGNE);
  }

  // Builds the label and value pairs in reading order: paint_tiles puts the first two in the upper
  // row and the last two in the lower one.
  std::array<std::pair<std::string_view, std::string>, 4> tiles() const {
    const std::string missiles =
        game_._stacks(Card::MissileRack) > 0
            ? ui::format_text("%d枚 / %.2fs",
                              {game_.missile_count(), game_.missile_interval(game_._stacks(Card::MissileQuickLoad) + 1)})
            : std::string("未装填导弹");
    const int heat_sinks = game_._stacks(Card::LaserHeatSink);
    return {{{"主炮火力", ui::format_text("%d主 + %d侧 · ×%.2f", {game_.cannon_lane_count(), game_.fan_lane_count(),
                                                                   game_.combat_multiplier()})},
             {"导弹齐射", missiles},
             {"激光 / 电弧", ui::format_text("续航 %.1fs · 散热 %.0f/s",
                                             {100.0 / std::max(1.0, game_.heat_rate(heat_sinks)),
                                              game_.cooling_rate(heat_sinks)})},
             {"装甲 / 防御", ui::format_text("生命 %d · 防 %d (减%.0f%%)", {game_.max_health, game_.defense,
                                                                           game_.defense_reduction() * 100.0})}}};
  }

  void paint_tiles() {
    constexpr float GAP = 6.0f;
    constexpr float TILE_H = 36.0f;
    // Two columns and one gap fill the inner width: (404 - 6) / 2 = 199.
    const float tile_w = (INNER_W - GAP) * 0.5f;
    const float first_row = top_ + layout_.head();
    const auto all = tiles();
    for (size_t i = 0; i < all.size(); ++i) {
      // The index gives the column by remainder and the row by division, so tile 3 lands in the
      // right column of the lower row. Both rows end 78 below the first, 4 short of where the
      // mechanisms start.
      const Rect2 tile{left() + float(i % 2) * (tile_w + GAP), first_row + float(i / 2) * (TILE_H + GAP), tile_w,
                       TILE_H};
      CeramicUI::draw_engraved_bezel(canvas_, tile);
      canvas_.text(CeramicUI::font_regular, all[i].first, {tile.x + 10.0f, tile.y + 14.0f}, 10.0f, ui::INK_MUTED);
      hud_.fitted_text_f(CeramicUI::font_bold, all[i].second, {tile.x + 10.0f, tile.y + 30.0f}, tile.w - 20.0f, 13.0f,
                         ui::INK, 9.0f);
    }
  }

  // Shows one row of three chips beside an award and up to two rows without one. Two rows are 26 +
  // 22 = 48 high, within the 50 that the layout sets aside.
  void paint_mechanisms() {
    const float top = top_ + layout_.head() + 82.0f;
    if (installed_.empty()) {
      const Rect2 well{left(), top, INNER_W, 22.0f};
      CeramicUI::draw_engraved_bezel(canvas_, well);
      CeramicUI::draw_centered(canvas_, CeramicUI::font_regular, "尚未装配特殊机制改装 · 抽卡可解锁共振体系",
                               well.position() + well.size() * 0.5f, 10.0f, ui::INK_MUTED);
      return;
    }
    const size_t room = size_t(layout_.award ? CHIPS_PER_ROW : 2 * CHIPS_PER_ROW);
    const size_t shown = std::min(room, installed_.size());
    constexpr float GAP = 6.0f;
    const float chip_w = (INNER_W - GAP * (CHIPS_PER_ROW - 1)) / CHIPS_PER_ROW;
    for (size_t i = 0; i < shown; ++i) {
      const Rect2 chip{left() + float(i % CHIPS_PER_ROW) * (chip_w + GAP), top + float(i / CHIPS_PER_ROW) * 26.0f,
                       chip_w, 22.0f};
      std::string name(UPGRADES[size_t(installed_[i])].name);
      // The last visible chip carries the count of those left out: five installed cards beside an
      // award show three chips, the third ending in +2.
      if (i + 1 == shown && installed_.size() > shown) name += ui::format_text(" +%d", {int(installed_.size() - shown)});
      paint_chip(chip, installed_[i], name);
    }
  }

  void paint_chip(const Rect2& chip, Card card, std::string_view name) {
    // The clamp keeps the rarity within the range used to index the tone table.
    const int tier = std::clamp(game_.upgrade_rarity(card), 0, RARITY_COUNT - 1);
    const bool top_tier = tier >= 3;
    if (top_tier) {
      CeramicUI::draw_obsidian_plaque(canvas_, chip);
    } else {
      CeramicUI::draw_engraved_bezel(canvas_, chip);
    }
    canvas_.rect({chip.x + 2.0f, chip.y + 4.0f, 3.0f, chip.h - 8.0f}, ui::BUILD_TIER_TONES[size_t(tier)]);
    const float middle = chip.y + chip.h * 0.5f;
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi, name, chip.x + 11.0f, middle,
                            CeramicUI::fitted_size(CeramicUI::font_semi, name, chip.w - 16.0f, 11.0f, 9.0f),
                            top_tier ? ui::KEY_INK : ui::INK);
  }

  // Must run only when layout_.award is set, because the optional record is read without another
  // check. The box starts 80 above the card's lower edge and is 50 high, which leaves a margin of
  // 30 below it.
  void paint_award() {
    const ChipBreakdownRecord& award = *game_.last_chip_breakdown;
    const Rect2 box{left(), top_ + layout_.height() - 80.0f, INNER_W, 50.0f};
    canvas_.nine_slice(CeramicUI::style_oled_badge, box);
    canvas_.rect({box.x + 8.0f, box.y + 10.0f, 3.0f, box.h - 20.0f}, ui::HONEY);
    const float text_left = box.x + 18.0f;
    const float text_right = box.x + box.w - 14.0f;
    const std::string earned =
        award.all_s_bonus > 0
            ? ui::format_text("本局 +%d  ·  全S王牌 +%d ODC", {award.total_odc - award.all_s_bonus, award.all_s_bonus})
            : ui::format_text("本局回收  +%d ODC", {award.total_odc});
    canvas_.text(CeramicUI::font_bold, earned, {text_left, box.y + 21.0f}, 13.0f, ui::HONEY);
    const std::string held = ui::format_text("持有 %d ODC", {game_.orbital_chips});
    const float held_width = CeramicUI::font_num.width(held, 12.0f);
    canvas_.text(CeramicUI::font_num, held, {text_right - held_width, box.y + 21.0f}, 12.0f, ui::CHIP_HELD_GREY);

    const MetaGoalRecord goal = game_.next_meta_goal_hint();
    // Stands when the goal has no name, meaning nothing is left to unlock. A named goal replaces
    // both text and colour, according to whether it is affordable.
    std::string line = "★ 全航电协议与本机专精均已满级";
    Color colour = ui::HONEY;
    if (!goal.name.empty() && goal.affordable) {
      line = ui::format_text("★ 已可改装「%s」 · 按 [U] 进入科研工坊", {goal.name});
      colour = ui::GOAL_READY_ORANGE;
    } else if (!goal.name.empty()) {
      line = ui::format_text("距解锁「%s」还差 %d 芯片", {goal.name, goal.gap});
      colour = ui::GOAL_GAP_BLUE;
    }
    hud_.fitted_text_f(CeramicUI::font_regular, line, {text_left, box.y + 40.0f}, text_right - text_left, 11.0f, colour,
                       9.0f);
  }

  Hud& hud_;
  engine::Canvas& canvas_;
  const Flight& game_;
  const std::vector<Card> installed_;
  CardLayout layout_;
  // The card's upper edge on the canvas for this call, written by paint and read by the sections.
  float top_ = 0.0f;
};

}  // namespace

void ui::_draw_debrief_build_card(Hud& hud, const Flight& game, const HudFrame&) {
  // Without a showcase the progress counts as zero and the card stays at rest.
  const float explode_progress = game.hangar_showcase ? game.hangar_showcase->explode_t : 0.0f;
  if (explode_progress >= HIDDEN_FROM) return;
  // The shared fonts and styles have to be loaded before the painter uses them.
  CeramicUI::ensure_loaded();
  BuildCardPainter(hud, game).paint(explode_progress);
}
