// The debrief console: the deck on the left of the post-sortie hangar. It tells how the sortie
// ended (badge, headline, grade stamp or record, three statistics, a note), lets the player
// change fighter, explode or reframe the showcase, and offers the launch and back keys, the
// workshop and replay keys and a status line. Every key is drawn on its shared hit rectangle.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "ui/ceramic_ui.h"
#include "ui/hit_rect.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

using engine::Color;
using engine::Rect2;

// Draws the console in one pass from values fixed when the painter is built: the deck rectangle,
// the outcome of the sortie and a showcase pointer that may be null. Deciding the outcome once
// keeps the badge, headline, figures, note and launch label in agreement. The text rows sit at
// fixed offsets from the deck's top, while the keys and panels take their rectangles from the Hud.
// The hover look comes from the frame's pointer and the switch states from the showcase, so
// nothing about them is stored here.
constexpr float FOOTER_BASELINE = 874.0f;
constexpr float FOOTER_INSET = 36.0f;
constexpr float INSET = 30.0f;  // the deck's content margin

// How the sortie ended, decided in this order: the first that holds wins.
enum class Outcome { Endless, CampaignCleared, StageWon, Lost };

// Endless mode is tested before the game mode, so an endless run reports as Endless whatever its
// mode. Outside it, every mode other than Won counts as Lost.
Outcome outcome_of(const Flight& game) {
  if (game.endless_mode) return Outcome::Endless;
  if (game.mode == GameMode::Won) return game.campaign_complete() ? Outcome::CampaignCleared : Outcome::StageWon;
  return Outcome::Lost;
}

// Takes a stage counted from 1, so stage 3 reads entry 2. The clamp gives the first name below the
// range and the last name above it, which lets the launch label ask for the stage after the
// current one.
std::string_view short_name(int stage) { return STAGE_SHORT_NAMES[size_t(std::clamp(stage - 1, 0, MAX_STAGE - 1))]; }

// The label is only a view, so its text must outlive the record; the literals used here do. The
// value is formatted on the spot and has to be owned.
struct Statistic {
  std::string_view label;
  std::string value;
};

// Holds references and lives only for the call that draws the console. The row methods depend on
// the constructor's values and not on each other, but the order in paint decides what lies on top.
class DebriefPainter {
 public:
  DebriefPainter(Hud& hud, const Flight& game, const HudFrame& frame)
      : hud_(hud),
        canvas_(hud.canvas),
        game_(game),
        frame_(frame),
        showcase_(game.hangar_showcase.get()),
        deck_(hud.title_deck_rect()),
        outcome_(outcome_of(game)) {}

  // The deck plate comes first because all the rows are painted over it. The focus indicator
  // follows the keys so that they do not cover it. With mobile controls the workshop key, the
  // replay key and the status line are left out.
  void paint() {
    CeramicUI::draw_screwed_deck(canvas_, deck_, 16.0f, 12.0f);
    paint_badge_row();
    paint_headline_row();
    paint_statistics();
    paint_note();
    paint_fighter_section();
    paint_signature_strip();
    paint_explode_panel();
    paint_preset_panel();
    CeramicUI::molded_seam_h(canvas_, left(), right(), deck_.y + 454.0f);
    paint_launch_key();
    paint_back_key();
    if (!game_.mobile_controls) {
      paint_workshop_key();
      paint_replay_key();
      paint_status_line();
    }
    hud_._draw_hangar_focus_indicator(true);
    paint_footers();
  }

 private:
  float left() const { return deck_.x + INSET; }
  float right() const { return deck_.x + deck_.w - INSET; }
  bool hovered(const Rect2& rect) const { return ui::contains(rect, frame_.pointer); }
  // This test and the two below check the pointer first, so without a showcase the console appears
  // closed, in the ordinary view and not launching.
  bool exploded() const { return showcase_ && showcase_->exploded; }
  // Preset 1 is the blueprint view; any other preset is shown as the ordinary one.
  bool blueprint_view() const { return showcase_ && showcase_->camera_preset() == 1; }
  bool launching() const { return showcase_ && showcase_->launch_active(); }
  const FighterDef& fighter() const { return game_.current_fighter(); }

  void paint_badge_row() {
    const Rect2 badge{left(), deck_.y + 22.0f, 262.0f, 30.0f};
    std::string text;
    switch (outcome_) {
      case Outcome::Endless: text = ui::format_text("无尽澜钺  //  止步周期 %02d", {game_.endless_cycle}); break;
      case Outcome::CampaignCleared: text = "航程通关  //  全星区肃清"; break;
      case Outcome::StageWon: text = ui::format_text("战报  //  第 %02d 关完成", {game_.stage}); break;
      case Outcome::Lost: text = ui::format_text("损毁报告  //  第 %02d 关", {game_.stage}); break;
    }
    CeramicUI::draw_lit_badge(canvas_, badge, text, outcome_ == Outcome::Endless ? ui::HONEY : ui::KEY_INK);
    // The grille is decoration and is left out when its texture is absent.
    if (CeramicUI::tex_grille) {
      canvas_.texture_rect(*CeramicUI::tex_grille, {right() - 84.0f, badge.y, 84.0f, badge.h});
    }
  }

  // Puts the outcome at the left and its companion at the right: the record for an endless run,
  // the grade stamp for a win, or the stage's title for a loss.
  void paint_headline_row() {
    const glm::vec2 baseline{left(), deck_.y + 98.0f};
    switch (outcome_) {
      case Outcome::Endless:
        canvas_.text(CeramicUI::font_bold, ui::format_text("无尽周期 %02d 止步", {game_.endless_cycle}), baseline, 30.0f,
                     ui::INK);
        hud_.right_text(ui::format_text("最高纪录 C%02d · %d 母舰",
                                        {std::max(game_.endless_best_cycle, game_.endless_cycle),
                                         game_.endless_boss_kills}),
                        right(), baseline.y, 13.0f, ui::TAWNY);
        return;
      case Outcome::CampaignCleared:
        canvas_.text(CeramicUI::font_bold, "航程全部完成", baseline, 32.0f, ui::INK);
        return paint_grade_stamp();
      case Outcome::StageWon:
        canvas_.text(CeramicUI::font_bold, ui::format_text("第 %d 关完成", {game_.stage}), baseline, 32.0f, ui::INK);
        return paint_grade_stamp();
      case Outcome::Lost:
        canvas_.text(CeramicUI::font_bold, "信号中断", baseline, 32.0f, ui::INK);
        hud_.right_text(ui::format_text("第 %02d 关 · %s", {game_.stage, game_.stage_title()}), right(), baseline.y,
                        13.0f, ui::VERMILION);
        return;
    }
  }

  // Used for wins only. Its right edge lines up with the content margin, and a single tone colours
  // the frame, the grade and the label.
  void paint_grade_stamp() {
    const SortieRankRecord& rank = game_.last_sortie_rank;
    // A record without a grade or label falls back to fixed texts, each on its own. An empty grade
    // becomes A before the tone is chosen, so it also gets the amber tone.
    const std::string grade = rank.grade.empty() ? "A" : rank.grade;
    const std::string label = rank.label.empty() ? "精锐突击" : rank.label;
    // Grades other than S and A keep this neutral tone.
    Color tone = ui::INK_SUB;
    if (grade == "S") tone = ui::VERMILION;
    if (grade == "A") tone = ui::BURNT_AMBER;
    const Rect2 stamp{right() - 112.0f, deck_.y + 62.0f, 112.0f, 48.0f};
    canvas_.rect(stamp, ui::faded(tone, 0.1f));
    canvas_.rect_outline(stamp, tone, 2.2f);
    canvas_.rect_outline({stamp.x + 4.0f, stamp.y + 4.0f, stamp.w - 8.0f, stamp.h - 8.0f}, ui::faded(tone, 0.52f), 1.0f);
    CeramicUI::draw_centered(canvas_, CeramicUI::font_bold, grade, {stamp.x + 26.0f, stamp.y + stamp.h * 0.5f}, 24.0f,
                             tone);
    const float text_x = stamp.x + 48.0f;
    canvas_.text(CeramicUI::font_regular, "评级", {text_x, stamp.y + 20.0f}, 10.0f, ui::INK_MUTED);
    // The label starts 48 into the stamp and has 112 - 54 = 58 units, which leaves 6 before the
    // right edge.
    hud_.fitted_text_f(CeramicUI::font_semi, label, {text_x, stamp.y + 37.0f}, stamp.w - 54.0f, 11.0f, tone, 9.0f);
  }

  // A won stage shows what that stage added; the other outcomes show totals for the run. With a
  // score of 5200 and a stage start of 3800 the first column reads +1400, and a negative
  // difference is shown as zero.
  std::array<Statistic, 3> statistics() const {
    if (outcome_ == Outcome::StageWon) {
      return {{{"本关得分", ui::format_text("+%d", {std::max(0, game_.score - game_.stage_start_score)})},
               {"本关击毁", ui::format_text("%d 架", {std::max(0, game_.kills - game_.stage_start_kills)})},
               {"本关耗时", ui::minutes_seconds(game_.stage_elapsed())}}};
    }
    return {{{"累计得分", ui::format_text("%d", {game_.score})},
             {"总计击毁", ui::format_text("%d 架", {game_.kills})},
             {"航程耗时", ui::minutes_seconds(game_.run_time)}}};
  }

  void paint_statistics() {
    const Rect2 bar{left(), deck_.y + 116.0f, right() - left(), 56.0f};
    CeramicUI::draw_engraved_bezel(canvas_, bar);
    // The divisor matches the three entries of the array; another statistic needs both changed.
    const float column = bar.w / 3.0f;
    const std::array<Statistic, 3> columns = statistics();
    for (size_t i = 0; i < columns.size(); ++i) {
      const float x = bar.x + column * float(i);
      // Seams are drawn only between columns, so the first column has none on its left.
      if (i > 0) CeramicUI::molded_seam_v(canvas_, x, bar.y + 8.0f, bar.y + bar.h - 8.0f);
      canvas_.text(CeramicUI::font_regular, columns[i].label, {x + 16.0f, bar.y + 21.0f}, 11.0f, ui::INK_MUTED);
      // The value starts 16 into its column and gets the column's width less 24, which leaves 8
      // before the next seam.
      hud_.fitted_text_f(CeramicUI::font_bold, columns[i].value, {x + 16.0f, bar.y + 45.0f}, column - 24.0f, 19.0f,
                         i == 0 ? ui::VERMILION : ui::INK, 12.0f);
    }
  }

  // Its baseline at 194 lies between the statistics, which end at 172, and the seam at 206. One
  // fitted line has to hold the text for any outcome.
  void paint_note() {
    std::string note;
    Color colour = ui::INK_SUB;
    switch (outcome_) {
      case Outcome::Endless: note = "无尽芯片已全额入库 · 按 [U] 进科研工坊永久改装后再战"; break;
      case Outcome::CampaignCleared:
        note = "四星区肃清 · 已解锁「∞ 无尽澜钺」，可携神装无缝深入！";
        colour = ui::TAWNY;
        break;
      case Outcome::StageWon:
        note = ui::format_text("继承全部成长 · 维修 +%.0f 装甲 · 进入下关额外选卡", {game_.next_stage_repair()});
        break;
      case Outcome::Lost: note = "本局轨道芯片已入库 · 可直接重试或按 [U] 进科研工坊改装"; break;
    }
    hud_.fitted_text_f(CeramicUI::font_regular, note, {left(), deck_.y + 194.0f}, right() - left(), 12.0f, colour,
                       10.0f);
    CeramicUI::molded_seam_h(canvas_, left(), right(), deck_.y + 206.0f);
  }

  void paint_fighter_section() {
    const float heading = deck_.y + 226.0f;
    canvas_.text(CeramicUI::font_semi, "战机整备  //  换机出击", {left(), heading}, 12.0f, ui::INK_SUB);
    hud_.right_text(ui::format_text("当前：%s", {fighter().name}), right(), heading, 12.0f, ui::VERMILION);
    // The tray is stretched from the first slot to the last, with 8 to spare at the sides and 6
    // above and below. This relies on the slots standing in one row, ordered from left to right,
    // with the first slot's height.
    const Rect2 first = hud_.hangar_slot_rect(0);
    const Rect2 last = hud_.hangar_slot_rect(FIGHTER_COUNT - 1);
    canvas_.nine_slice(CeramicUI::style_tray, {first.x - 8.0f, first.y - 6.0f, last.x + last.w - first.x + 16.0f,
                                               first.h + 12.0f});
    // The slots are painted after the tray, which would otherwise cover them.
    for (int i = 0; i < FIGHTER_COUNT; ++i) paint_fighter_slot(i);
  }

  void paint_fighter_slot(int index) {
    const Rect2 slot = hud_.hangar_slot_rect(index);
    const FighterDef& def = FIGHTERS[size_t(index)];
    // Selection outranks hovering: the chosen slot keeps its dark key under the pointer, and only
    // the others react to it.
    const bool selected = fighter_at(index) == game_.selected_fighter;
    if (selected) {
      canvas_.nine_slice(CeramicUI::style_key_dark, slot);
    } else {
      canvas_.nine_slice(CeramicUI::white_key(hovered(slot)), slot);
    }
    CeramicUI::draw_led(canvas_, {slot.x + slot.w - 14.0f, slot.y + 14.0f}, selected, 12.0f);
    canvas_.text(CeramicUI::font_num, def.short_slot, {slot.x + 12.0f, slot.y + 24.0f}, selected ? 14.0f : 13.0f,
                 selected ? ui::KEY_INK : ui::INK);
    hud_.fitted_text_f(CeramicUI::font_regular, selected ? def.role_active : def.role_idle,
                       {slot.x + 12.0f, slot.y + 44.0f}, slot.w - 20.0f, 11.0f,
                       selected ? ui::SILVER_GREY : ui::INK_MUTED, 9.0f);
  }

  // Shows the selected fighter's mastery level and signature title at the left and the short
  // description at the right. Their widths are limited separately, to 178 and 232, so a long title
  // does not take room from the description. With the side margins of 18 and 10 they need a strip
  // 438 wide.
  void paint_signature_strip() {
    const Rect2 strip{left(), deck_.y + 312.0f, right() - left(), 32.0f};
    const float middle = strip.y + strip.h * 0.5f;
    CeramicUI::draw_engraved_bezel(canvas_, strip);
    canvas_.rect({strip.x + 8.0f, middle - 8.0f, 3.0f, 16.0f}, ui::VERMILION);
    const std::string title =
        ui::format_text("专属 Lv.%d · %s", {game_.fighter_mastery_level(game_.selected_fighter), fighter().sig_title});
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi, title, strip.x + 18.0f, middle,
                            CeramicUI::fitted_size(CeramicUI::font_semi, title, 178.0f, 11.0f, 9.0f), ui::INK);
    CeramicUI::draw_right_vc(canvas_, CeramicUI::font_regular, fighter().sig_short, strip.x + strip.w - 10.0f, middle,
                             CeramicUI::fitted_size(CeramicUI::font_regular, fighter().sig_short, 232.0f, 11.0f, 9.0f),
                             ui::INK_SUB);
    CeramicUI::molded_seam_h(canvas_, left(), right(), deck_.y + 356.0f);
  }

  // Follows the showcase's exploded flag rather than the progress of the movement, so the words,
  // toggle and lamp change together as soon as the flag does.
  void paint_explode_panel() {
    const Rect2 panel = hud_.hangar_explode_rect();
    const bool open = exploded();
    CeramicUI::draw_engraved_bezel(canvas_, panel);
    const float title_middle = panel.y + 20.0f;
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi,
                            ui::format_text("结构拆解  [%s]", {game_.input_glyph("explode")}), panel.x + 14.0f,
                            title_middle, 12.0f, hovered(panel) ? ui::INK : ui::INK_SUB);
    CeramicUI::draw_right_vc(canvas_, CeramicUI::font_semi, open ? "19 组件" : "整机合拢", panel.x + panel.w - 14.0f,
                             title_middle, 11.0f, open ? ui::VERMILION : ui::INK_MUTED);
    const float row_middle = panel.y + 50.0f;
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_regular, "合拢", panel.x + 14.0f, row_middle, 11.0f,
                            open ? ui::INK_MUTED : ui::INK);
    // Picks the texture for the current state and skips the toggle if that texture is absent; the
    // lamp and the two words still show the state.
    if (const engine::Texture* toggle = open ? CeramicUI::tex_toggle_on : CeramicUI::tex_toggle_off) {
      canvas_.texture_rect(*toggle, {panel.x + 48.0f, row_middle - 11.0f, 50.0f, 22.0f});
    }
    CeramicUI::draw_led(canvas_, {panel.x + 114.0f, row_middle}, open, 12.0f);
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_regular, "拆解", panel.x + 128.0f, row_middle, 11.0f,
                            open ? ui::VERMILION : ui::INK_MUTED);
  }

  void paint_preset_panel() {
    const Rect2 panel = hud_.hangar_preset_rect();
    const bool blueprint = blueprint_view();
    CeramicUI::draw_engraved_bezel(canvas_, panel);
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi,
                            ui::format_text("视角预设  [%s]", {game_.input_glyph("preset")}), panel.x + 14.0f,
                            panel.y + 20.0f, 12.0f, hovered(panel) ? ui::INK : ui::INK_SUB);
    const Rect2 key{panel.x + 12.0f, panel.y + 34.0f, panel.w - 24.0f, 28.0f};
    // Hovering darkens the key just as the blueprint view does, and the text colour follows the
    // same test to stay readable. The lamp follows the view alone, so it still tells the two
    // apart.
    const bool dark = blueprint || hovered(panel);
    canvas_.nine_slice(dark ? CeramicUI::style_key_dark : CeramicUI::style_key_white, key);
    const float middle = key.y + key.h * 0.5f;
    CeramicUI::draw_led(canvas_, {key.x + 14.0f, middle}, blueprint, 11.0f);
    CeramicUI::draw_centered(canvas_, CeramicUI::font_semi, blueprint ? "俯视蓝图" : "3/4 鉴赏",
                             {key.x + key.w * 0.5f + 6.0f, middle}, 12.0f, dark ? ui::KEY_INK : ui::INK);
  }

  // A launch in progress replaces the label for any outcome. Otherwise a win at stage 2 names
  // stage 3, while a loss at stage 2 offers stage 2 again.
  std::string launch_label() const {
    if (launching()) return "正在收拢并弹射...";
    switch (outcome_) {
      case Outcome::Endless: return "再次挑战 · 无尽澜钺 ∞";
      case Outcome::CampaignCleared: return "携当前神装 · 深入无尽澜钺 ∞";
      case Outcome::StageWon:
        return ui::format_text("进入第 %d 关 · %s", {game_.stage + 1, short_name(game_.stage + 1)});
      case Outcome::Lost:
        // A loss at the first stage is worded as a fresh sortie instead of a retry.
        if (game_.stage <= 1) return "重新出击 · 木星前哨";
        return ui::format_text("重试第 %d 关 · %s", {game_.stage, short_name(game_.stage)});
    }
    // Every outcome above returns; this covers the path a compiler still sees after the switch,
    // since an enum may hold a value outside its named ones.
    return {};
  }

  // Extends 8 beyond the key on every side. It has to be drawn before the key, which sits on top
  // of it.
  void paint_tray(const Rect2& key) {
    canvas_.nine_slice(CeramicUI::style_tray, {key.x - 8.0f, key.y - 8.0f, key.w + 16.0f, key.h + 16.0f});
  }

  void paint_launch_key() {
    const Rect2 key = hud_.title_cta_rect();
    const float middle = key.y + key.h * 0.5f;
    paint_tray(key);
    canvas_.nine_slice(CeramicUI::style_key_dark, key);
    CeramicUI::draw_led(canvas_, {key.x + 22.0f, middle}, true, 17.0f);
    // During a launch the progress text takes the ordinary size and colours, even after a cleared
    // campaign.
    const bool grand = outcome_ == Outcome::CampaignCleared && !launching();
    Color colour = hovered(key) ? ui::PURE_WHITE : ui::BONE_WHITE;
    // Set after the hover colour and overrides it, so this label looks the same under the pointer.
    if (grand) colour = ui::CHAMPAGNE;
    // Keeps the label clear of the confirm hint at the right, which is not drawn with mobile
    // controls. A key 400 wide leaves 400 - 58 - 76 = 266 for the label, or 342 without the hint.
    const float hint_room = game_.mobile_controls ? 0.0f : 76.0f;
    const std::string label = launch_label();
    const float size = grand ? 17.0f : 19.0f;
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_bold, label, key.x + 42.0f, middle,
                            CeramicUI::fitted_size(CeramicUI::font_bold, label, key.w - 58.0f - hint_room, size, 13.0f),
                            colour);
    if (!game_.mobile_controls) {
      CeramicUI::draw_right_vc(canvas_, CeramicUI::font_semi,
                               ui::format_text("%s  →", {game_.input_glyph("confirm")}), key.x + key.w - 16.0f, middle,
                               12.0f, ui::CHAMPAGNE);
    }
  }

  // Always a light key, so that the dark launch key stands out as the main choice. Only the cancel
  // hint depends on the controls; the key itself is drawn on mobile too.
  void paint_back_key() {
    const Rect2 key = hud_.title_new_run_rect();
    const float middle = key.y + key.h * 0.5f;
    paint_tray(key);
    canvas_.nine_slice(CeramicUI::white_key(hovered(key)), key);
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi, "返回主机库 · 自由重选星区", key.x + 20.0f, middle, 14.0f,
                            ui::INK);
    if (!game_.mobile_controls) {
      CeramicUI::draw_right_vc(canvas_, CeramicUI::font_semi, game_.input_glyph("cancel"), key.x + key.w - 16.0f,
                               middle, 12.0f, ui::INK_MUTED);
    }
  }

  void paint_workshop_key() {
    const Rect2 key = hud_.hangar_workshop_rect();
    const bool lit = hovered(key);
    const bool affordable = game_.can_afford_any_meta_upgrade();
    canvas_.nine_slice(lit ? CeramicUI::style_key_dark : CeramicUI::style_key_white, key);
    const float middle = key.y + key.h * 0.5f;
    // The lamp signals that some upgrade can be bought, and it also lights under the pointer.
    CeramicUI::draw_led(canvas_, {key.x + 18.0f, middle}, affordable || lit, 12.0f);
    // When nothing is affordable, the label shows the chips held instead of the invitation.
    const std::string label = affordable ? std::string("[U] 科研工坊 · 可改装")
                                         : ui::format_text("[U] 科研工坊 · %d", {game_.orbital_chips});
    Color colour = affordable ? ui::VERMILION : ui::INK;
    // The hover colour is set last because the key turns dark, and it must win over both colours
    // meant for the light key.
    if (lit) colour = ui::CHAMPAGNE;
    CeramicUI::draw_left_vc(canvas_, CeramicUI::font_semi, label, key.x + 32.0f, middle,
                            CeramicUI::fitted_size(CeramicUI::font_semi, label, key.w - 42.0f, 12.0f, 9.0f), colour);
  }

  void paint_replay_key() {
    const Rect2 key = hud_.hangar_replay_rect();
    const bool lit = hovered(key);
    canvas_.nine_slice(lit ? CeramicUI::style_key_dark : CeramicUI::style_key_white, key);
    CeramicUI::draw_centered(canvas_, CeramicUI::font_semi, "↻  重播返航入场", key.position() + key.size() * 0.5f,
                             12.0f, lit ? ui::KEY_INK : ui::INK_SUB);
  }

  void paint_status_line() {
    const float baseline = deck_.y + 714.0f;
    canvas_.text(CeramicUI::font_semi, ui::format_text("持有 %d 轨道芯片", {game_.orbital_chips}),
                 {left(), baseline}, 12.0f, ui::TAWNY);
    // The score is padded with zeros to seven digits, so 52340 reads 0052340; a longer score is
    // printed in full.
    hud_.right_text(ui::format_text("总分 %07d  ·  已装 %02d 模块", {game_.score, game_.installed_modules()}), right(),
                    baseline, 12.0f, ui::INK_SUB);
  }

  // These lines hang on the screen's edges rather than the deck, so they move outward on a wider
  // view. They are drawn with mobile controls as well.
  void paint_footers() {
    hud_.text(ui::format_text("CORVALENT // %s   ·   POST-SORTIE HANGAR BAY", {fighter().code}),
              {frame_.screen_left + FOOTER_INSET, FOOTER_BASELINE}, 12.0f, ui::DEBRIEF_FOOTER_GREY);
    const std::string hint =
        game_.gamepad_active
            ? ui::format_text("左摇杆/十字键 选行与换机  ·  右摇杆 360° 环绕  ·  [%s] 确认  ·  [%s] 拆解",
                              {game_.input_glyph("confirm"), game_.input_glyph("explode")})
            : std::string("拖动右侧 3D 区域 360° 环绕鉴赏  ·  [U] 科研工坊  ·  [X] 结构拆解");
    hud_.right_text(hint, frame_.screen_right - FOOTER_INSET, FOOTER_BASELINE, 12.0f, ui::DEBRIEF_HINT_GREY);
  }

  Hud& hud_;
  engine::Canvas& canvas_;
  const Flight& game_;
  const HudFrame& frame_;
  // Borrowed from the game, which keeps ownership, and null when there is no showcase. Read it
  // through the tests above, which check for that.
  const HangarShowcase* showcase_;
  const Rect2 deck_;
  const Outcome outcome_;
};

}  // namespace

void ui::_draw_debrief_hangar_console(Hud& hud, const Flight& game, const HudFrame& frame) {
  // The painter reads shared fonts, styles and textures, so they have to be loaded before it
  // starts.
  CeramicUI::ensure_loaded();
  DebriefPainter(hud, game, frame).paint();
}
