// The three panels along the bottom of the flight HUD: hull at the left, weapon in the centre
// and, on desktop only, the abilities at the right (touch buttons take their place on a phone).
#include <algorithm>
#include <cmath>
#include <string>

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

// All three panels share this top and height, so they line up, with their lower edge at 863.
constexpr float PANEL_TOP = 772.0f;
constexpr float PANEL_HEIGHT = 91.0f;
constexpr float SIDE_PANEL_WIDTH = 302.0f;
constexpr float WEAPON_PANEL_WIDTH = 400.0f;
constexpr float EDGE_MARGIN = 36.0f;
// Space kept free at both sides inside a panel: a side panel has 302 - 2 x 16 = 270 left for its
// content.
constexpr float INSET = 16.0f;

// The temporary shield cuts hull damage to a quarter.
constexpr int SHIELD_REDUCTION_PERCENT = 75;
// The overdrive time that fills the gauge: 2.5 seconds left light 12 of its 24 segments.
constexpr double OVERDRIVE_GAUGE_SECONDS = 5.0;

// A row of equal segments across `row`, the first `lit` of them in `colour`.
void draw_segments(engine::Canvas& canvas, const engine::Rect2& row, int count, int lit, engine::Color colour) {
  constexpr float GAP = 2.0f;
  // The gaps are taken out before dividing, so the last cell ends at the row's right edge. The
  // hull row is 270 wide with 20 cells: (270 - 19 x 2) / 20 = 11.6 each. `count` must be at least
  // 1.
  const float cell = (row.w - GAP * static_cast<float>(count - 1)) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float x = row.x + static_cast<float>(i) * (cell + GAP);
    canvas.rect({x, row.y, cell, row.h}, i < lit ? colour : ui::SMOKED_SLATE);
  }
}

// How many of `count` segments `value` of `full` lights: segment i is lit while i < count x value / full.
// Multiplying first keeps whole shares exact (35 of 100 lights seven of twenty, not eight).
int lit_segments(int count, double value, double full) {
  // Rounding up keeps one segment lit while anything is left: 1 of 100 gives 20 x 1 / 100 = 0.2,
  // so one of twenty. The clamp takes a negative value to no segments and one above `full` to all
  // of them. `full` must not be zero.
  return std::clamp(static_cast<int>(std::ceil(static_cast<double>(count) * value / full)), 0, count);
}

// Text and colour travel together because the same branch of hull_status_line picks both.
struct ColouredText {
  std::string text;
  engine::Color colour;
};

// The order of the tests is the order of priority. A running temporary shield hides the fighter's
// own line, and Aegis returns before the defence figures, which the other fighters show. Vanguard
// differs from the last line only in its extra label and its colour.
ColouredText hull_status_line(const Flight& game) {
  if (game.shield_time > 0.0) {
    return {ui::format_text("临时护盾 %.1fs · 减伤%d%%", {game.shield_time, SHIELD_REDUCTION_PERCENT}), ui::VERMILION};
  }
  if (game.selected_fighter == Fighter::Aegis) {
    if (game.aegis_shield_ready) return {"曜弧磁盾就绪 · 零伤偏转", ui::AEGIS_CYAN};
    return {ui::format_text("磁盾充能 %.1fs · 擦弹加速", {game.aegis_shield_cd}), ui::MUTED};
  }
  // The rating is cut, not rounded, so 12.9 shows as 12. The reduction is a fraction until it is
  // multiplied here: 0.25 shows as 25%.
  const int rating = static_cast<int>(game.defense);
  const double reduction = game.defense_reduction() * 100.0;
  if (game.selected_fighter == Fighter::Vanguard) {
    return {ui::format_text("护盾 %d · 减伤 %.0f%% · 反应装甲", {rating, reduction}), ui::AMBER};
  }
  return {ui::format_text("护盾 %d · 减伤 %.0f%%", {rating, reduction}), ui::MUTED};
}

std::string weapon_name(const Flight& game) {
  // Whatever is not the laser is named as the autocannon, so a new attack type would need its own
  // branch here. One stack of the arc card is enough to change the laser's name.
  if (game.attack_type != AttackType::Laser) return "自动机炮";
  const bool arc = game._stacks(Card::ArcLaser) > 0;
  return arc ? "电弧激光" : "穿透激光";
}

// Resonances are mentioned only when at least one is active, and the key hint only off touch
// controls, which gives four wordings. The module count is padded to two digits, 3 showing as 03,
// so the line keeps its width up to 99.
std::string module_text(const Flight& game) {
  const int installed = game.installed_modules();
  const int resonances = static_cast<int>(game.active_synergy_list().size());
  if (game.mobile_controls) {
    return resonances > 0 ? ui::format_text("共振 %d · 模块 %02d", {resonances, installed})
                          : ui::format_text("已装模块 %02d", {installed});
  }
  const std::string stats_key = game.input_glyph("stats");
  return resonances > 0 ? ui::format_text("共振 %d · [%s] 属性 %02d", {resonances, stats_key, installed})
                        : ui::format_text("[%s] 属性 · 模块 %02d", {stats_key, installed});
}

// The heat line; touch devices have no weapon key, so theirs is shorter.
std::string heat_text(const Flight& game) {
  // Cutting to a whole number also decides the branch below: with the laser off, a heat of 0.6
  // counts as 0 and gives the line without a percentage. With the laser on, the heat is shown even
  // at 0.
  const int heat = static_cast<int>(game.heat);
  const bool laser = game.attack_type == AttackType::Laser;
  const bool hot = game.overheated;
  if (game.mobile_controls) {
    if (laser)
      return hot ? ui::format_text("过热冷却 %d%%", {heat}) : ui::format_text("热量 %d%% · 满热切机炮", {heat});
    if (heat > 0) return hot ? ui::format_text("冷却 %d%% · 已切回机炮", {heat}) : ui::format_text("余热 %d%%", {heat});
    return "机炮模式";
  }
  if (laser) {
    return hot ? ui::format_text("过热冷却 %d%% · 切回机炮", {heat})
               : ui::format_text("切回机炮 · 热量 %d%%（满热自动切）", {heat});
  }
  if (heat > 0) {
    return hot ? ui::format_text("激光冷却 %d%% · 已自动切回机炮", {heat})
               : ui::format_text("余热 %d%% · 切换激光", {heat});
  }
  return "切换激光模式";
}

// This panel hangs on the frame's left edge, passed in as `screen_left`, while the other two sit
// at fixed design coordinates.
void draw_hull_panel(Hud& hud, const Flight& game, float screen_left) {
  const engine::Rect2 hull{screen_left + EDGE_MARGIN, PANEL_TOP, SIDE_PANEL_WIDTH, PANEL_HEIGHT};
  hud.panel(hull);
  const float hull_left = hull.x + INSET;
  const float hull_inner = hull.w - 2.0f * INSET;
  const ColouredText status = hull_status_line(game);
  hud.fitted_text_f(hud.font, status.text, {hull_left, hull.y + 24.0f}, hull_inner, 12.0f, status.colour);
  // Health below zero shows as 0. The number is cut but the bar rounds up, so with 0.5 of 100 left
  // the text reads 0 while one segment is still lit.
  const int hull_points = std::max(0, static_cast<int>(game.health));
  hud.fitted_text_f(CeramicUI::font_semi,
                    ui::format_text("装甲 %d / %d", {hull_points, static_cast<int>(game.max_health)}),
                    {hull_left, hull.y + 55.0f}, hull_inner, 22.0f, ui::WHITE);
  constexpr int HULL_SEGMENTS = 20;
  // The warning colour starts strictly below 35%: of 100 points, 34.9 is vermilion and 35 is still
  // ivory.
  const engine::Color hull_colour = game.health < 0.35 * game.max_health ? ui::VERMILION : ui::IVORY;
  // The bar works from the uncut health, and a floor of 1 under the maximum keeps lit_segments
  // from dividing by zero.
  draw_segments(hud.canvas, {hull_left, hull.y + 68.0f, hull_inner, 8.0f}, HULL_SEGMENTS,
                lit_segments(HULL_SEGMENTS, game.health, std::max(1.0, game.max_health)), hull_colour);
}

void draw_weapon_panel(Hud& hud, const Flight& game) {
  // Centred on x = 720, so it spans 520 to 920.
  const engine::Rect2 weapon{720.0f - WEAPON_PANEL_WIDTH * 0.5f, PANEL_TOP, WEAPON_PANEL_WIDTH, PANEL_HEIGHT};
  hud.panel(weapon);
  const float weapon_left = weapon.x + INSET;
  const float weapon_right = weapon.x + weapon.w - INSET;
  const float weapon_inner = weapon.w - 2.0f * INSET;
  // This one flag switches the panel's top row between two meanings: seconds of overdrive left
  // while it runs, the charge towards it otherwise. Label, number, bar and colour all follow it.
  const bool overdrive = game.overdrive_time > 0.0;
  // A supply can give more than a gauge's worth; the gauge stays full until it is back under.
  const double gauge_value = overdrive ? game.overdrive_time : game.break_gauge;
  // The full value must be in the same unit as the value above: seconds during overdrive, percent
  // otherwise. A charge of 50 lights 24 x 50 / 100 = 12 segments.
  const double gauge_full = overdrive ? OVERDRIVE_GAUGE_SECONDS : 100.0;
  hud.text(overdrive ? "★ 澜钺过载爆发" : "澜钺过载槽", {weapon_left, weapon.y + 19.0f}, 11.0f,
           overdrive ? ui::TIER_GOLD : ui::PALE_CYAN);
  hud.right_text(overdrive ? ui::format_text("%.1fs", {game.overdrive_time})
                           : ui::format_text("%d%%", {static_cast<int>(game.break_gauge)}),
                 weapon_right, weapon.y + 19.0f, 11.0f, overdrive ? ui::TIER_GOLD : ui::PALE_CYAN);
  constexpr int GAUGE_SEGMENTS = 24;
  draw_segments(hud.canvas, {weapon_left, weapon.y + 25.0f, weapon_inner, 5.0f}, GAUGE_SEGMENTS,
                lit_segments(GAUGE_SEGMENTS, gauge_value, gauge_full), overdrive ? ui::TIER_GOLD : ui::BRIGHT_CYAN);

  const std::string modules = module_text(game);
  // The module text is measured first because the weapon name shares its line and has to fit in
  // what remains. With modules 120 wide, the name gets 368 - 120 - 10 = 238.
  const float module_width = hud.font.width(modules, 11.0f);
  hud.right_text(modules, weapon_right, weapon.y + 51.0f, 11.0f,
                 game.active_synergy_list().empty() ? ui::IVORY : ui::TIER_GOLD);
  hud.fitted_text_f(CeramicUI::font_semi, weapon_name(game), {weapon_left, weapon.y + 51.0f},
                    weapon_inner - module_width - 10.0f, 15.0f, ui::WHITE);

  // Touch controls show no keycap, so the heat line starts at the panel's inset and may use its
  // whole inner width.
  if (game.mobile_controls) {
    hud.fitted_text_f(hud.font, heat_text(game), {weapon_left, weapon.y + 77.0f}, weapon_inner, 11.0f,
                      game.overheated ? ui::VERMILION : ui::MUTED);
  } else {
    // The cap's width is known only from this call's result, so it is drawn before the text, which
    // starts 8 beyond it and fits into the rest of the line. Overheating passes false for the
    // cap's state and turns the text vermilion.
    const float cap_width = hud._draw_hud_keycap({weapon_left, weapon.y + 60.0f}, game.input_glyph("weapon"),
                                                 !game.overheated, static_cast<float>(game.q_key_pulse));
    const float text_x = weapon_left + cap_width + 8.0f;
    hud.fitted_text_f(hud.font, heat_text(game), {text_x, weapon.y + 76.0f}, weapon_right - text_x, 11.0f,
                      game.overheated ? ui::VERMILION : ui::PALE_GREY);
  }
}

// Desktop only: on a phone the touch buttons take its place.
void draw_ability_panel(Hud& hud, const Flight& game) {
  // Measured back from the design's right edge, with the same margin the hull panel keeps on the
  // left.
  const engine::Rect2 ability{ui::DESIGN_SIZE.x - EDGE_MARGIN - SIDE_PANEL_WIDTH, PANEL_TOP, SIDE_PANEL_WIDTH,
                              PANEL_HEIGHT};
  hud.panel(ability);
  const float ability_left = ability.x + INSET;
  const float ability_right = ability.x + ability.w - INSET;

  const bool dash_ready = game.phase_dash_ready();
  const bool dash_refused = game.phase_dash_reject_time > 0.0;
  // The colour for a dash that is not ready. Readiness is tested first wherever this is used, so a
  // refusal still being shown gives way as soon as the dash is back.
  const engine::Color dash_state_colour = dash_refused ? ui::VERMILION : ui::STEEL_GREY;
  // The pulse counts only while the dash is ready; otherwise the cap is given 0, whatever is left
  // of an earlier pulse.
  const float dash_cap = hud._draw_hud_keycap({ability_left, ability.y + 10.0f}, game.input_glyph("dash"), dash_ready,
                                              dash_ready ? static_cast<float>(game.space_key_pulse) : 0.0f);
  hud.text("相位闪避", {ability_left + dash_cap + 8.0f, ability.y + 26.0f}, 13.0f,
           dash_ready ? ui::SNOW : dash_state_colour);
  hud.right_text(dash_ready ? std::string("就绪") : ui::format_text("冷却 %.1fs", {game.phase_dash_cd}), ability_right,
                 ability.y + 26.0f, 12.0f, dash_ready ? ui::BRIGHT_CYAN : dash_state_colour);
  const engine::Rect2 dash_bar{ability_left, ability.y + 38.0f, ability.w - 2.0f * INSET, 3.0f};
  // Turns the time left into the share regained: with a quarter of the cooldown to go, 0.75 of the
  // 270-wide bar is filled, or 202.5. The clamp keeps the fill inside its track for times outside
  // the cooldown's range.
  const double recharged = 1.0 - std::clamp(game.phase_dash_cd / PHASE_DASH_COOLDOWN, 0.0, 1.0);
  // The track goes down first at full width, and the fill is painted over its left part.
  hud.canvas.rect(dash_bar, ui::SMOKED_SLATE);
  hud.canvas.rect({dash_bar.x, dash_bar.y, dash_bar.w * static_cast<float>(recharged), dash_bar.h},
                  dash_ready ? ui::BRIGHT_CYAN : (dash_refused ? ui::VERMILION : ui::SLATE_BLUE));

  // Readiness is simply having a charge left; there is no cooldown here, so the count stands where
  // the dash shows its state.
  const bool emp_ready = game.bombs > 0;
  const float emp_cap = hud._draw_hud_keycap({ability_left, ability.y + 55.0f}, game.input_glyph("bomb"), emp_ready,
                                             emp_ready ? static_cast<float>(game.e_key_pulse) : 0.0f);
  hud.text("EMP 冲击波", {ability_left + emp_cap + 8.0f, ability.y + 71.0f}, 13.0f,
           emp_ready ? ui::SNOW : ui::DIM_GREY);
  hud.right_text(ui::format_text("× %d", {game.bombs}), ability_right, ability.y + 74.0f, 20.0f,
                 emp_ready ? ui::WHITE : ui::DIM_GREY);
}

}  // namespace

// The panels do not depend on each other's results. Each draws its background before its contents,
// so that order matters within a panel.
void ui::_draw_bottom_panels(Hud& hud, const Flight& game, const HudFrame& frame) {
  draw_hull_panel(hud, game, frame.screen_left);
  draw_weapon_panel(hud, game);
  if (!game.mobile_controls) draw_ability_panel(hud, game);
}
