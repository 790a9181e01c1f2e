// The sortie-prep console: a tall deck on the left with the header, the selected fighter's name,
// subtitle, slots, stat bars and signature plaque, the five sector keys, the launch key and, with
// a saved campaign, the save key. Every control sits on the shared hit rectangles, which the
// pointer handler and the focus frame read too; the open space to the right shows the showcase.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "flight/flight.h"
#include "progression/meta_tables.h"
#include "scenes/hangar_showcase.h"
#include "ui/ceramic_ui.h"
#include "ui/hit_rect.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

using engine::Rect2;

// Both footer texts share this baseline and are inset from the screen's edges, not from the
// deck's.
constexpr float FOOTER_BASELINE = 872.0f;
constexpr float FOOTER_INSET = 36.0f;
// Indexed by the equipped livery number, so the order is part of the meaning.
constexpr std::array<std::string_view, 3> LIVERY_TAGS = {"标准涂装", "轨道曜黑", "澜钺金印"};
// The sector keys are narrow: two characters of each stage's name.
constexpr std::array<std::string_view, MAX_STAGE> SECTOR_KEY_NAMES = {"木星", "土星", "天王", "海王"};
// Small enough that a key's title ends short of the grade seal in its corner.
constexpr float SECTOR_TITLE_SIZE = 13.0f;
constexpr int STAT_SEGMENTS = 12;
// The bars start 140 units apart, so a wider bar than this soon runs into the next column.
constexpr float STAT_BAR_W = 132.0f, STAT_SEGMENT_GAP = 2.2f;

glm::vec2 middle_of(const Rect2& rect) { return rect.position() + rect.size() * 0.5f; }

// Moves each side out by the given amount, so width and height change by twice that. A negative
// amount shrinks the rectangle, as for the seal's inner outline.
Rect2 grown(const Rect2& rect, float by) { return {rect.x - by, rect.y - by, rect.w + 2.0f * by, rect.h + 2.0f * by}; }

// Vermilion at the top level, bronze at the second, muted at the first.
engine::Color mastery_colour(int level) {
  if (level >= 3) return ui::VERMILION;
  return level == 2 ? ui::TAWNY : ui::INK_MUTED;
}

// Stages count from 1 and the table from 0: stage 3 reads entry 2. The clamp turns 0 into the
// first stage and larger codes into the last, so the lookup stays within the stages.
std::string_view short_stage_name(int stage) { return STAGE_SHORT_NAMES[size_t(std::clamp(stage, 1, MAX_STAGE) - 1)]; }

// Paints one frame of the console from a const view of the game and is dropped afterwards; its
// references must outlive it. The deck, slot and mastery level are read once at construction, so
// the parts of a frame agree on them. Fixed decoration is placed relative to the deck through at
// and down, while the controls take their rectangles from the HUD.
class PrepPainter {
 public:
  PrepPainter(Hud& hud, const Flight& game, const HudFrame& frame)
      : hud_(hud),
        canvas_(hud.canvas),
        game_(game),
        frame_(frame),
        deck_(hud.title_deck_rect()),
        fighter_(game.current_fighter()),
        slot_(std::clamp(int(game.selected_fighter), 0, FIGHTER_COUNT - 1)),
        mastery_(game.fighter_mastery_level()) {}

  // Order is layering here. The deck goes under everything, the sector header lays the tray that
  // the sector keys then sit on, and the focus indicator comes last so that no key covers it.
  void paint() {
    paint_deck();
    paint_header();
    paint_fighter_block();
    paint_slots();
    paint_stat_bars();
    paint_plaque();
    paint_sector_header();
    // Sector rectangles 0 to MAX_STAGE - 1 belong to the stages; the one after them, at index
    // MAX_STAGE, is the endless key.
    for (int i = 0; i < MAX_STAGE; ++i) paint_stage_key(i);
    paint_endless_key();
    CeramicUI::molded_seam_h(canvas_, at(24.0f), at(deck_.w - 24.0f), down(448.0f));
    paint_launch_key();
    // A saved stage of 0 means there is no campaign to resume, so the key is left out.
    if (game_.saved_stage > 0) paint_save_key();
    paint_footer();
    hud_._draw_hangar_focus_indicator(false);
  }

 private:
  float at(float dx) const { return deck_.x + dx; }
  float down(float dy) const { return deck_.y + dy; }
  bool hovered(const Rect2& rect) const { return ui::contains(rect, frame_.pointer); }
  // 0 is the tutorial, 1 to MAX_STAGE are the stages, and ENDLESS_STAGE_CODE stands for endless.
  // Code that uses this as a stage number has to deal with the two special values first.
  int selection() const { return game_.selected_start_stage; }

  void paint_deck() {
    canvas_.nine_slice(CeramicUI::style_deck, deck_);
    // One screw 16 units in from each corner of the deck.
    for (const float dx : {16.0f, deck_.w - 16.0f}) {
      for (const float dy : {16.0f, deck_.h - 16.0f}) CeramicUI::draw_screw(canvas_, {at(dx), down(dy)}, 12.0f);
    }
  }

  void paint_header() {
    const Rect2 back = hud_.prep_back_rect();
    const bool back_lit = hovered(back);
    canvas_.nine_slice(back_lit ? CeramicUI::style_key_dark : CeramicUI::style_key_white, back);
    CeramicUI::draw_centered(canvas_, CeramicUI::font_semi, "← 主页", middle_of(back), 13.0f,
                             back_lit ? ui::KEY_INK : ui::INK);

    // Takes its top and height from the back key, so the two stay in line if that rectangle moves.
    const Rect2 badge{at(126.0f), back.y, 152.0f, back.h};
    const float middle = badge.y + badge.h * 0.5f;
    canvas_.nine_slice(CeramicUI::style_oled_badge, badge);
    CeramicUI::draw_led(canvas_, {badge.x + 15.0f, middle}, true, 13.0f);
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi, "战备 // 整备出击", badge.x + 28.0f, middle, 12.0f,
                            ui::MIST);

    const Rect2 pill = hud_.hangar_odc_pill_rect();
    const float pill_middle = pill.y + pill.h * 0.5f;
    canvas_.nine_slice(CeramicUI::style_oled_badge, pill);
    // An S on all stages swaps the currency tag for a star; the amount beside it is shown either
    // way.
    const bool ace = game_.all_stages_s_rank();
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi, ace ? "★" : "ODC", pill.x + 12.0f, pill_middle, 12.0f,
                            ace ? ui::VERMILION : ui::STEEL_GREY);
    CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, ui::format_text("%d", {game_.orbital_chips}),
                             pill.x + pill.w - 12.0f, pill_middle, 14.0f, ui::HONEY);
    if (CeramicUI::tex_grille) {
      // The grille fills what is left between the pill and the deck's right margin, so its width
      // follows the pill's position.
      const float left = pill.x + pill.w + 10.0f;
      canvas_.texture_rect(*CeramicUI::tex_grille, {left, pill.y, at(deck_.w - 28.0f) - left, pill.h});
    }
  }

  void paint_fighter_block() {
    canvas_.text(CeramicUI::font_bold, fighter_.name, {at(38.0f), down(100.0f)}, 32.0f, ui::INK);
    // A livery number beyond the table shows the last tag, and a negative one shows the first.
    const int livery = std::clamp(game_.equipped_livery(), 0, int(LIVERY_TAGS.size()) - 1);
    // Right-aligned to 450, the same line as the plaque's right edge at 38 + 412.
    hud_.right_text(ui::format_text("专精 Lv.%d  ·  %s", {mastery_, LIVERY_TAGS[size_t(livery)]}), at(450.0f),
                    down(98.0f), 12.0f, mastery_colour(mastery_));
    hud_.fitted_text_f(CeramicUI::font_regular, fighter_.subtitle, {at(38.0f), down(122.0f)}, 426.0f, 12.0f,
                       ui::INK_MUTED, 10.0f);
    CeramicUI::molded_seam_h(canvas_, at(24.0f), at(deck_.w - 24.0f), down(134.0f));
  }

  void paint_slots() {
    const Rect2 first = hud_.hangar_slot_rect(0);
    const Rect2 last = hud_.hangar_slot_rect(FIGHTER_COUNT - 1);
    // One tray behind the whole row, spanning from the first slot to the last. Its top and height
    // come from the first slot alone, so the slots must lie in a single row.
    canvas_.nine_slice(CeramicUI::style_tray, grown({first.x, first.y, last.x + last.w - first.x, first.h}, 8.0f));
    for (int i = 0; i < FIGHTER_COUNT; ++i) {
      const Rect2 key = hud_.hangar_slot_rect(i);
      const FighterDef& fighter = FIGHTERS[size_t(i)];
      const bool selected = i == slot_;
      // Selection wins over hover: the selected key stays dark with the pointer on it or off it.
      canvas_.nine_slice(selected ? CeramicUI::style_key_dark : CeramicUI::white_key(hovered(key)), key);
      CeramicUI::draw_led(canvas_, {key.x + key.w - 14.0f, key.y + 13.0f}, selected, 12.0f);
      canvas_.text(CeramicUI::font_num, fighter.short_slot, {key.x + 14.0f, key.y + 24.0f}, 13.0f,
                   selected ? ui::KEY_INK : ui::INK);
      const std::string_view role = fighter.role_idle;
      // The selected key keeps the part of the role before the first " · " and adds "就绪". A role
      // without that separator is kept whole, since find then returns npos and substr takes
      // everything.
      const std::string second =
          selected ? ui::format_text("%s · 就绪", {role.substr(0, role.find(" · "))}) : std::string(role);
      canvas_.text(CeramicUI::font_regular, second, {key.x + 14.0f, key.y + 43.0f}, 11.0f,
                   selected ? ui::SILVER_GREY : ui::INK_MUTED);
    }
  }

  void paint_stat_bars() {
    const float segment_w = (STAT_BAR_W - STAT_SEGMENT_GAP * float(STAT_SEGMENTS - 1)) / float(STAT_SEGMENTS);
    for (size_t column = 0; column < fighter_.stats.size(); ++column) {
      const FighterStat& stat = fighter_.stats[column];
      const float left = at(38.0f + 140.0f * float(column));
      canvas_.text(CeramicUI::font_semi, stat.label, {left, down(228.0f)}, 12.0f, ui::INK_SUB);
      CeramicUI::draw_right_vc(canvas_, CeramicUI::font_num, stat.value, left + STAT_BAR_W, down(224.0f), 12.0f,
                               ui::INK);
      // Rounds to the nearest segment: a fill of 0.7 gives 8.4 and lights 8. The clamp keeps fills
      // below 0 or above 1 inside the bar.
      const int lit = std::clamp(int(std::lround(stat.fill * STAT_SEGMENTS)), 0, STAT_SEGMENTS);
      for (int i = 0; i < STAT_SEGMENTS; ++i) {
        engine::Color colour = i < lit ? ui::CHARCOAL : ui::STONE;
        // The last lit segment marks the level in red. With none lit, lit - 1 is -1 and matches no
        // segment, so the bar stays plain.
        if (i == lit - 1) colour = ui::VERMILION;
        canvas_.rect({left + float(i) * (segment_w + STAT_SEGMENT_GAP), down(235.0f), segment_w, 8.0f}, colour);
      }
    }
  }

  void paint_plaque() {
    const Rect2 plaque{at(38.0f), down(254.0f), 412.0f, 72.0f};
    canvas_.nine_slice(CeramicUI::style_plaque_flush, plaque);
    // Only level 2 turns the strip gold; the other levels share the red.
    canvas_.rect({plaque.x + 4.0f, plaque.y + 8.0f, 3.0f, plaque.h - 16.0f},
                 mastery_ == 2 ? ui::GOLDENROD : ui::VERMILION);
    const float text_x = plaque.x + 14.0f;
    canvas_.text(CeramicUI::font_semi, ui::format_text("专属机制  //  %s", {fighter_.sig_title}),
                 {text_x, plaque.y + 20.0f}, 12.0f, ui::INK);
    hud_.right_text(ui::format_text("LV.%d", {mastery_}), plaque.x + plaque.w - 12.0f, plaque.y + 20.0f, 12.0f,
                    mastery_colour(mastery_));
    // The slot picks the mastery entry, so MASTERY_SPECS must keep the same order as FIGHTERS.
    const MasterySpecDef& mastery = MetaWorkshop::MASTERY_SPECS[size_t(slot_)];
    // Copied into strings because a higher mastery level replaces them with formatted text. Level
    // 2 replaces the first line and leaves the second; level 3 replaces both, so the level 2 bonus
    // stays listed above the level 3 one.
    std::string first(fighter_.sig_line1), second(fighter_.sig_line2);
    if (mastery_ >= 2) first = ui::format_text("Lv.2 · %s", {mastery.lv2});
    if (mastery_ >= 3) second = ui::format_text("Lv.3 · %s", {mastery.lv3});
    hud_.fitted_text_f(CeramicUI::font_regular, first, {text_x, plaque.y + 41.0f}, 398.0f, 11.0f, ui::INK_SUB, 9.0f);
    hud_.fitted_text_f(CeramicUI::font_regular, second, {text_x, plaque.y + 59.0f}, 398.0f, 10.0f,
                       mastery_ >= 3 ? ui::VERMILION : ui::INK_MUTED, 9.0f);
    CeramicUI::molded_seam_h(canvas_, at(24.0f), at(deck_.w - 24.0f), down(338.0f));
  }

  void paint_sector_header() {
    const int cleared = game_.cleared_stage_count();
    // Counts ranks that are exactly "S".
    const int s_grades = int(std::count(game_.best_stage_ranks.begin(), game_.best_stage_ranks.end(), "S"));
    std::string note;
    if (game_.gamepad_active) {
      // The 4 is written into these texts, while the colour test below uses MAX_STAGE. A change in
      // the number of stages has to reach both.
      note =
          ui::format_text("[%s] 切星区 · 已通 %d/4 · S评 %d/4", {game_.input_glyph("stage_pair"), cleared, s_grades});
    } else {
      note = ui::format_text("已通 %d/4 · S评 %d/4%s",
                             {cleared, s_grades, game_.endless_unlocked() ? " · 无尽已解锁" : " · 高星区赠抽"});
    }
    canvas_.text(CeramicUI::font_semi, "目标星区", {at(38.0f), down(357.0f)}, 13.0f, ui::INK);
    hud_.right_text(note, at(450.0f), down(357.0f), 11.0f, s_grades == MAX_STAGE ? ui::TAWNY : ui::INK_MUTED);
    const Rect2 first = hud_.hangar_stage_rect(0);
    const Rect2 last = hud_.hangar_stage_rect(MAX_STAGE);
    // The tray runs to the rectangle at index MAX_STAGE, so it holds the endless key along with
    // the stage keys.
    canvas_.nine_slice(CeramicUI::style_tray, grown({first.x, first.y, last.x + last.w - first.x, first.h}, 7.0f));
  }

  // The grade seal at a cleared key's top right; false when there is no grade to show.
  bool paint_seal(const Rect2& key, std::string_view grade, bool selected) {
    if (grade.empty()) return false;
    // The colour for any grade but S and A. Selected keys are dark, hence the lighter ink for them
    // in each case.
    engine::Color ink = selected ? ui::FROST_GREY : ui::GRANITE;
    if (grade == "S") ink = selected ? ui::TOMATO : ui::VERMILION;
    if (grade == "A") ink = selected ? ui::SUNFLOWER : ui::BURNT_AMBER;
    const Rect2 seal{key.x + key.w - 22.0f, key.y + 6.0f, 18.0f, 18.0f};
    canvas_.rect(seal, ui::faded(ink, 0.12f));
    canvas_.rect_outline(seal, ink, 1.2f);
    // Shrinks the 18-unit seal by 2.5 on each side, which leaves a 13-unit square inside the outer
    // line.
    canvas_.rect_outline(grown(seal, -2.5f), ui::faded(ink, 0.6f), 0.8f);
    CeramicUI::draw_centered(canvas_, CeramicUI::font_bold, grade, middle_of(seal), 11.0f, ink);
    return true;
  }

  void paint_stage_key(int index) {
    const Rect2 key = hud_.hangar_stage_rect(index);
    const int stage = index + 1;
    const bool selected = selection() == stage;
    const bool cleared = game_.cleared_stages[size_t(index)];
    canvas_.nine_slice(selected ? CeramicUI::style_key_dark : CeramicUI::white_key(hovered(key)), key);
    // Drawing the seal is a side effect of this test: the short circuit keeps an uncleared stage
    // from getting one, and the result tells whether the corner is taken.
    const bool sealed = cleared && paint_seal(key, game_.best_stage_ranks[size_t(index)], selected);
    // The lamp would sit on the same corner as the seal, so a selected key shows it only when no
    // seal was drawn.
    if (selected && !sealed) CeramicUI::draw_led(canvas_, {key.x + key.w - 13.0f, key.y + 13.0f}, true, 11.0f);
    std::string second = "★ 已通关";
    // An uncleared first stage is named as the starting sector; later ones advertise the drafts
    // given for starting there.
    if (!cleared) second = stage == 1 ? "起始区" : ui::format_text("赠 %d 抽", {game_.stage_bonus_drafts(stage)});
    engine::Color second_ink = cleared ? ui::VERMILION : ui::INK_MUTED;
    // Replaces the ink chosen above, since the selected key is dark and needs paler text.
    if (selected) second_ink = cleared ? ui::PALE_CORAL : ui::PALE_GREY;
    // The leading zero is literal, so stage 2 reads "02 土星"; it suits single-digit stages.
    canvas_.text(CeramicUI::font_bold, ui::format_text("0%d %s", {stage, SECTOR_KEY_NAMES[size_t(index)]}),
                 {key.x + 9.0f, key.y + 24.0f}, SECTOR_TITLE_SIZE, selected ? ui::KEY_INK : ui::INK);
    canvas_.text(CeramicUI::font_semi, second, {key.x + 9.0f, key.y + 44.0f}, 10.0f, second_ink);
  }

  void paint_endless_key() {
    const Rect2 key = hud_.hangar_stage_rect(MAX_STAGE);
    const glm::vec2 first_line{key.x + 9.0f, key.y + 24.0f}, second_line{key.x + 9.0f, key.y + 44.0f};
    // Locked, the key is a flat plaque that ignores the pointer and has no lamp. Returning here
    // keeps the selected and hover looks for the unlocked key.
    if (!game_.endless_unlocked()) {
      canvas_.nine_slice(CeramicUI::style_plaque_flush, key);
      canvas_.text(CeramicUI::font_bold, "∞ 无尽", first_line, SECTOR_TITLE_SIZE, ui::GRAVEL_GREY);
      canvas_.text(CeramicUI::font_semi, "通4关解锁", second_line, 10.0f, ui::GRAVEL_GREY);
      return;
    }
    const bool selected = selection() == ENDLESS_STAGE_CODE;
    canvas_.nine_slice(selected ? CeramicUI::style_key_dark : CeramicUI::white_key(hovered(key)), key);
    // Lit whenever endless is unlocked, selected or not, unlike the lamps on the stage keys.
    CeramicUI::draw_led(canvas_, {key.x + key.w - 13.0f, key.y + 13.0f}, true, 11.0f);
    // Until a cycle has been recorded, the line shows the starting drafts instead of a best of
    // zero.
    const std::string second = game_.endless_best_cycle > 0 ? ui::format_text("最高 C%02d", {game_.endless_best_cycle})
                                                            : std::string("赠 8 抽");
    canvas_.text(CeramicUI::font_bold, "∞ 无尽", first_line, SECTOR_TITLE_SIZE, selected ? ui::HONEY : ui::OCHRE);
    canvas_.text(CeramicUI::font_semi, second, second_line, 10.0f, selected ? ui::PALE_GOLD : ui::OCHRE);
  }

  // The first match wins, so the order matters. A launch in progress hides the selection, and the
  // tutorial and endless codes are dealt with before the selection is used as a stage number. A
  // saved stage reads as a continuation even if it also grants drafts.
  std::string launch_label() const {
    // The showcase may be absent, so it is tested before being asked about the launch.
    const HangarShowcase* showcase = game_.hangar_showcase.get();
    if (showcase && showcase->launch_active()) return "正在收拢并弹射...";
    if (selection() == 0) return "开始第 0 关 · 战前实弹教学";
    if (selection() == ENDLESS_STAGE_CODE) return "深入无尽澜钺 ∞ · 赠 8 抽";
    if (game_.saved_stage > 0 && selection() == game_.saved_stage)
      return ui::format_text("继续第 %d 关 · %s", {game_.saved_stage, short_stage_name(game_.saved_stage)});
    // Asks for the drafts once and uses the count for both the test and the text. A stage that
    // grants none falls through to the last label.
    if (const int drafts = game_.stage_bonus_drafts(selection()); drafts > 0)
      return ui::format_text("空降第 %d 关 · 赠 %d 次选卡", {selection(), drafts});
    return "开始出击 · 木星前哨";
  }

  void paint_launch_key() {
    const Rect2 key = hud_.title_cta_rect();
    const float middle = key.y + key.h * 0.5f;
    canvas_.nine_slice(CeramicUI::style_tray, grown(key, 8.0f));
    canvas_.nine_slice(CeramicUI::style_key_dark, key);
    CeramicUI::draw_led(canvas_, {key.x + 22.0f, middle}, true, 17.0f);
    engine::Color ink = hovered(key) ? ui::PURE_WHITE : ui::KEY_INK;
    // Endless keeps its own ink even under the pointer, so this comes after the hover choice.
    if (selection() == ENDLESS_STAGE_CODE) ink = ui::CHAMPAGNE;
    hud_.fitted_text_f(CeramicUI::font_bold, launch_label(), {key.x + 42.0f, middle + 6.0f}, 290.0f, 17.0f, ink, 13.0f);
    // With touch controls there is no key to name, so the confirm glyph is left out.
    if (!game_.mobile_controls) {
      CeramicUI::draw_right_vc(canvas_, CeramicUI::font_semi, ui::format_text("%s  →", {game_.input_glyph("confirm")}),
                               key.x + key.w - 16.0f, middle, 12.0f, ui::CHAMPAGNE);
    }
  }

  // One rectangle with two meanings, decided by the selection. While the saved stage is selected,
  // the launch key already continues it, so this key offers a new run. With anything else selected
  // it offers the way back to the save.
  void paint_save_key() {
    const Rect2 key = hud_.title_new_run_rect();
    const float middle = key.y + key.h * 0.5f;
    canvas_.nine_slice(CeramicUI::style_tray, grown(key, 8.0f));
    canvas_.nine_slice(CeramicUI::white_key(hovered(key)), key);
    if (selection() == game_.saved_stage) {
      // The first press arms the overwrite, and the label then warns in red that the save will be
      // replaced.
      const bool armed = game_.new_run_confirmation;
      CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi,
                              armed ? "再次点击：覆盖存档从第 1 关开始" : "新航程 · 覆盖现有存档", key.x + 20.0f,
                              middle, 13.0f, armed ? ui::VERMILION : ui::INK);
      CeramicUI::draw_right_vc(canvas_, CeramicUI::font_semi, "N  →", key.x + key.w - 16.0f, middle, 12.0f,
                               ui::INK_MUTED);
      return;
    }
    // The stage named here is the saved one, not the selected one.
    CeramicUI::draw_left_vc(
        canvas_, CeramicUI::font_semi,
        ui::format_text("继续原存档 · 第 %d 关 (%s)", {game_.saved_stage, short_stage_name(game_.saved_stage)}),
        key.x + 20.0f, middle, 13.0f, ui::INK);
    CeramicUI::draw_right_vc(canvas_, CeramicUI::font_semi, "存档", key.x + key.w - 16.0f, middle, 12.0f,
                             ui::VERMILION);
  }

  void paint_footer() {
    // Slots count from 0 and the bay from 1, so the first fighter reads "01".
    hud_.text(ui::format_text("CORVALENT // %s   ·   SORTIE PREP BAY 0%d", {fighter_.code, slot_ + 1}),
              {frame_.screen_left + FOOTER_INSET, FOOTER_BASELINE}, 11.0f, ui::DIM_GREY);
    // The hints follow the input device in use; the pad version takes its button names from the
    // current glyphs.
    const std::string hint = game_.gamepad_active
                                 ? ui::format_text("左摇杆/十字键 选战机与星区  ·  [%s] 确认  ·  [%s] 返回主页",
                                                   {game_.input_glyph("confirm"), game_.input_glyph("cancel")})
                                 : std::string("拖动右侧深空 360° 环绕鉴赏  ·  [U] 科研工坊  ·  [ESC] 返回主页");
    hud_.right_text(hint, frame_.screen_right - FOOTER_INSET, FOOTER_BASELINE, 11.0f, ui::DIM_GREY);
  }

  Hud& hud_;
  engine::Canvas& canvas_;
  const Flight& game_;
  const HudFrame& frame_;
  const Rect2 deck_;
  const FighterDef& fighter_;
  const int slot_;
  const int mastery_;
};

}  // namespace

void ui::_draw_hangar_console(Hud& hud, const Flight& game, const HudFrame& frame) {
  // The styles, fonts and textures are shared statics, so they have to be loaded before the
  // painter first uses them.
  CeramicUI::ensure_loaded();
  PrepPainter(hud, game, frame).paint();
}
