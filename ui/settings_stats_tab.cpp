// The console's tab 04 "属性": the live statistics of the fighter (in the hangar) or of the build
// (during a run). A dark OLED screen with the blueprint, the firepower multiplier, four meters and
// the damage split or the signature trait; below it the resonance pairs and the paged cartridge
// rack of every installed card. Every figure is recomputed from the game at each frame.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "combat/weapons.h"
#include "engine/render/texture.h"
#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/settings_menu.h"
#include "ui/settings_screens.h"
#include "ui/settings_stats.h"
#include "ui/text_format.h"

namespace {

using engine::Color;
using engine::Rect2;

// Covers x 464 to 1200 and y 248 to 480 in design units; the resonance and rack headings sit below
// it at y 516.
constexpr Rect2 SCREEN{464, 248, 736, 232};
// Indexed by rarity, lowest tier first. paint_cartridge clamps the rarity before it looks a tone
// up here.
constexpr std::array<Color, RARITY_COUNT> TIER_TONES = {ui::DIM_GREY, ui::R_TIER_GREEN, ui::SR_TIER_BLUE, ui::MUSTARD,
                                                        ui::UR_TIER_RED};
// Cartridges of this rarity and above are drawn on the dark plaque with gold lettering; lower ones
// get the white key face.
constexpr int HIGH_TIER = 3;
constexpr int METER_SEGMENTS = 24;
// Written as a plain number, so a change to METER_SEGMENTS does not move it.
constexpr int METER_PEAK_FROM = 17;  // int(24 x 0.72): the last seven segments take the peak colour
// The page keys are drawn from the rectangles SettingsMenu declares, so their position has a
// single definition.
constexpr Rect2 PAGE_BEFORE_KEY = SettingsMenu::PAGE_BEFORE_KEY;
constexpr Rect2 PAGE_AFTER_KEY = SettingsMenu::PAGE_AFTER_KEY;

// The figures the screen shows, from the fighter in the hangar and from the live build in a run.
struct BuildFigures {
  // The defaults matter: hangar_figures leaves main_lanes, fan_lanes, laser_percent and conduction
  // untouched, so the hangar shows 2 main and 0 side lanes, 100 % focus and conduction 1.
  // run_figures assigns every field.
  double multiplier = 1.0;
  int main_lanes = 2;
  int fan_lanes = 0;
  double volleys_per_second = 0.0;
  // Only decides whether the missile meter shows figures or the unloaded text; the number
  // displayed comes from `missiles`.
  int missile_stacks = 0;
  int missiles = 0;
  double salvo_interval = 0.0;
  double missile_damage = 0.0;
  // Shown in seconds: 100 divided by the heat rate.
  double sustain = 0.0;
  bool arc = false;
  int laser_percent = 100;
  int conduction = 1;
  double cooling = 0.0;
  int hull = 0;
  int max_hull = 1;
  double reduction_percent = 0.0;
  int emp_charges = 0;
  double speed = 0.0;
};

// Reads the fighter's definition and passes base levels to the game's formulas, so cards still
// counted in the stacks from the last run do not leak into the hangar page.
BuildFigures hangar_figures(const Flight& game) {
  const FighterDef& fighter = game.current_fighter();
  BuildFigures f;
  f.multiplier = fighter.dmg_mult;
  // A 0.15 s interval gives 6.67 volleys a second, shown as 6.7.
  f.volleys_per_second = 1.0 / 0.15;
  f.missile_stacks = fighter.start_missiles;
  f.missiles = fighter.start_missiles;
  // Argument 1 matches what run_figures passes when no quick-load card is held (0 stacks + 1).
  f.salvo_interval = game.missile_interval(1);
  f.missile_damage = MISSILE_DAMAGE * f.multiplier;
  // The floor of 1 rules out a division by zero and limits the figure to 100 s.
  f.sustain = 100.0 / std::max(1.0, game.heat_rate(0));
  f.arc = fighter.start_electric > 0;
  f.cooling = game.cooling_rate(0);
  // Hull equals its maximum here, so the armour meter is full and its alarm stays off for any hull
  // of at least 1.
  f.hull = fighter.max_hp;
  f.max_hull = fighter.max_hp;
  f.reduction_percent = game.defense_reduction(fighter.start_defense) * 100.0;
  f.emp_charges = fighter.start_bombs;
  f.speed = 15.5 * fighter.speed_mult;
  return f;
}

// Takes the live values of the run, the card stacks among them. A new BuildFigures field needs a
// line here as well, or the run page shows its default.
BuildFigures run_figures(const Flight& game) {
  const auto stacks = [&](Card card) { return game._stacks(card); };
  const int heat_level = stacks(Card::LaserHeatSink);
  BuildFigures f;
  f.multiplier = game.combat_multiplier();
  f.main_lanes = game.cannon_lane_count();
  f.fan_lanes = game.fan_lane_count();
  // The 0.02 s floor caps the readout at 50 volleys a second.
  f.volleys_per_second = 1.0 / std::max(0.02, game.cannon_fire_interval());
  f.missile_stacks = stacks(Card::MissileRack);
  f.missiles = game.missile_count();
  f.salvo_interval = game.missile_interval(stacks(Card::MissileQuickLoad) + 1);
  // The warhead bonus adds to 1 before the build multiplier applies: a bonus of 0.5 with a
  // multiplier of 1.2 gives 1.8 times MISSILE_DAMAGE.
  f.missile_damage = MISSILE_DAMAGE * (1.0 + combat::warhead_bonus(stacks(Card::FusionWarhead))) * f.multiplier;
  f.sustain = 100.0 / std::max(1.0, game.heat_rate(heat_level));
  f.arc = stacks(Card::ArcLaser) > 0;
  // Each focus stack adds 15 points, so three stacks read 145 %.
  f.laser_percent = 100 + 15 * stacks(Card::LaserFocus);
  f.conduction = 1 + stacks(Card::ChainConduction);
  f.cooling = game.cooling_rate(heat_level);
  // Rounded up so that a ship with 0.4 health left reads 1 and not 0.
  f.hull = static_cast<int>(std::ceil(game.health));
  f.max_hull = static_cast<int>(game.max_health);
  f.reduction_percent = game.defense_reduction() * 100.0;
  f.emp_charges = game.bombs;
  f.speed = game.movement_speed();
  return f;
}

// The hangar test comes first, so neither the tutorial flag nor a stage number shows there.
std::string place_text(const Flight& game, bool hangar) {
  if (hangar) return "机库待命";
  if (game.tutorial_mode) return "第 00 关 教学";
  return ui::format_text("第 %02d 关 · %s", {game.stage, game.stage_title()});
}

// One row of the screen. `ratio` sets how many segments light, `peak` colours the lit ones from
// METER_PEAK_FROM on, and `alert_all` gives every lit segment that colour.
struct Meter {
  std::string_view tag;
  std::string sub;
  double ratio;
  std::string readout;
  Color peak = ui::OLED_VERMILION;
  bool alert_all = false;
};

// `y` is the baseline of the tag, with the bar starting 8 units below it; `w` spans both the bar
// and the right-aligned readout.
void draw_oled_meter(const SettingsView& view, float x, float y, float w, const Meter& meter) {
  engine::Canvas& canvas = view.canvas;
  ui::label_f(view, CeramicUI::font_bold, meter.tag, {x, y}, 13.0f, ui::IVORY);
  ui::label_f(view, CeramicUI::font_semi, meter.sub, {x + 36.0f, y}, 11.0f, ui::STEEL_GREY);
  CeramicUI::draw_right_vc(canvas, CeramicUI::font_num, meter.readout, x + w, y - 5.0f, 14.0f, ui::IVORY);
  // Rounds to the nearest segment: a ratio of 0.5 lights 12, while 0.02 gives 0.48 and lights
  // none.
  const int lit = static_cast<int>(std::lround(std::clamp(meter.ratio, 0.0, 1.0) * METER_SEGMENTS));
  constexpr float GAP = 3.0f;
  // 24 cells share the width with 23 gaps. At the 400 units paint_screen passes, a cell is (400 -
  // 69) / 24, about 13.8 wide.
  const float cell = (w - GAP * (METER_SEGMENTS - 1)) / METER_SEGMENTS;
  for (int i = 0; i < METER_SEGMENTS; ++i) {
    const Rect2 segment{x + (cell + GAP) * static_cast<float>(i), y + 8.0f, cell, 6.0f};
    if (i >= lit) {
      canvas.rect(segment, Color{0.3f, 0.34f, 0.38f, 0.26f});
      continue;
    }
    const Color colour = meter.alert_all || i >= METER_PEAK_FROM ? meter.peak : ui::OLED_WHITE;
    // A faint halo one unit larger on each side; it has to go down before the segment to stay
    // behind it.
    canvas.rect({segment.x - 1.0f, segment.y - 1.0f, segment.w + 2.0f, segment.h + 2.0f}, ui::faded(colour, 0.2f));
    canvas.rect(segment, colour);
  }
}

// Builds the rows in display order: cannon, missiles, laser, armour. The first three keep the
// default peak colour and never set alert_all.
std::array<Meter, 4> meters(const BuildFigures& f) {
  const double m = f.multiplier;
  const bool has_missiles = f.missile_stacks > 0;
  const double hull_ratio = std::clamp(static_cast<double>(f.hull) / std::max(1, f.max_hull), 0.0, 1.0);
  // The comparison is strict: a hull of 34 out of 100 raises the alarm and 35 does not. The max
  // with 1 guards against a zero maximum.
  const bool alarm = static_cast<double>(f.hull) / std::max(1, f.max_hull) < 0.35;
  // Cannon: multiplier 1.0 with two lanes gives 0.107 + 0.06 = 0.167, lifted to the 0.18 floor,
  // which lights 4 segments. Missiles: six fill the bar. Laser: 4 s of sustain gives 0.5, or 0.78
  // with the arc, which lights 12 or 19 segments; its 0.22 floor keeps 5 lit.
  return {{
      {"主炮", ui::format_text("%d主+%d侧 · %.1f/s", {f.main_lanes, f.fan_lanes, f.volleys_per_second}),
       std::clamp((m - 0.85) / 1.4 + (f.main_lanes + f.fan_lanes - 1) * 0.06, 0.18, 1.0),
       ui::format_text("×%.2f", {m})},
      {"导弹", has_missiles ? ui::format_text("%.2fs · 单伤 %.0f", {f.salvo_interval, f.missile_damage}) : "未装填",
       has_missiles ? std::clamp(f.missiles / 6.0, 0.0, 1.0) : 0.0,
       has_missiles ? ui::format_text("%d 枚", {f.missiles}) : "—"},
      {"激光",
       f.arc ? ui::format_text("电弧 %d%% · 传导 %d", {f.laser_percent, f.conduction})
             : ui::format_text("聚焦 %d%% · 散热 %.0f/s", {f.laser_percent, f.cooling}),
       std::clamp((f.sustain - 2.0) / 4.0 + (f.arc ? 0.28 : 0.0), 0.22, 1.0), ui::format_text("%.1fs", {f.sustain})},
      {"装甲", ui::format_text("减伤 %.0f%% · 冲击波 ×%d · 移速 %.1f", {f.reduction_percent, f.emp_charges, f.speed}),
       hull_ratio, ui::format_text("%d/%d", {f.hull, f.max_hull}), alarm ? ui::OLED_VERMILION : ui::MOONSTONE, alarm},
  }};
}

// `y` is the middle line of the bar and of both texts. The stage's damage totals are split in the
// order cannon, missile, laser, synergy, which CHANNELS and the percentages must follow.
void paint_damage_split(const Flight& game, const SettingsView& view, float y) {
  engine::Canvas& canvas = view.canvas;
  const std::array<double, 4> totals = {game.stage_dmg_cannon, game.stage_dmg_missile, game.stage_dmg_laser,
                                        game.stage_dmg_synergy};
  constexpr std::array<Color, 4> CHANNELS = {ui::CANNON_BLUE, ui::MISSILE_ORANGE, ui::LASER_GREEN, ui::RESONANCE_GOLD};
  constexpr float BAR_X = 484.0f;
  constexpr float BAR_W = 170.0f;
  // The empty track is painted first and remains visible when there is no damage to split yet.
  canvas.rect({BAR_X, y - 4.0f, BAR_W, 8.0f}, Color{0.3f, 0.34f, 0.38f, 0.26f});
  const double sum = totals[0] + totals[1] + totals[2] + totals[3];
  std::string split = "等待交火统计";
  // Totals this small count as no fighting, which also keeps the divisions by `sum` away from
  // zero.
  if (sum > 0.1) {
    float x = BAR_X;
    std::array<int, 4> percents{};
    for (size_t i = 0; i < totals.size(); ++i) {
      const float share = BAR_W * static_cast<float>(totals[i] / sum);
      // One unit is trimmed as a gap between channels: 60 % of 170 is 102, drawn 101 wide. Slivers
      // up to 0.6 units are skipped, yet x still advances by the full share so later channels keep
      // their place.
      if (share > 0.6f) canvas.rect({x, y - 4.0f, std::max(1.0f, share - 1.0f), 8.0f}, CHANNELS[i]);
      x += share;
      // Each share is rounded by itself, so the four need not add up to 100: three equal thirds
      // read 33, 33 and 33.
      percents[i] = static_cast<int>(std::lround(totals[i] / sum * 100.0));
    }
    split = ui::format_text("炮%d%% 导%d%% 光%d%% 共%d%%", {percents[0], percents[1], percents[2], percents[3]});
  }
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, split, BAR_X + BAR_W + 12.0f, y, 12.0f, ui::PALE_GREY);
  // Taking the larger of the two keeps the best combo from reading lower than the one in progress.
  CeramicUI::draw_right_vc(
      canvas, CeramicUI::font_semi,
      ui::format_text("击毁 %d  ·  最高 ×%d", {game.kills, std::max(game.combo, game.stage_max_combo)}),
      SCREEN.x + SCREEN.w - 20.0f, y, 12.0f, ui::PALE_GREY);
}

// Paints from the back forward: the OLED plate first, then the blueprint and multiplier on the
// left, the meters right of the divider, and a footer that depends on `hangar`.
void paint_screen(const Flight& game, const SettingsView& view, bool hangar) {
  engine::Canvas& canvas = view.canvas;
  const FighterDef& fighter = game.current_fighter();
  canvas.nine_slice(CeramicUI::style_oled, SCREEN);
  CeramicUI::draw_led(canvas, {SCREEN.x + 24.0f, SCREEN.y + 24.0f}, true, 12.0f);
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi,
                          ui::format_text("%s  //  %s", {fighter.code, place_text(game, hangar)}), SCREEN.x + 38.0f,
                          SCREEN.y + 24.0f, 12.0f, ui::MIST);
  const size_t slot = static_cast<size_t>(game.selected_fighter);
  // Without a loaded blueprint for the selected fighter the area stays blank and the rest of the
  // screen is still drawn.
  if (slot < CeramicUI::tex_bp_fighters.size() && CeramicUI::tex_bp_fighters[slot]) {
    canvas.texture_rect(*CeramicUI::tex_bp_fighters[slot], {SCREEN.x + 20.0f, SCREEN.y + 44.0f, 250.0f, 110.0f});
  }
  const BuildFigures figures = hangar ? hangar_figures(game) : run_figures(game);
  // Overdrive time is ignored in the hangar, so the highlight and its caption appear only during a
  // run.
  const bool overdrive = !hangar && game.overdrive_time > 0.0;
  ui::label_f(view, CeramicUI::font_num, ui::format_text("×%.2f", {figures.multiplier}),
              {SCREEN.x + 22.0f, SCREEN.y + 190.0f}, 34.0f, overdrive ? ui::OLED_VERMILION : ui::OLED_GOLD);
  ui::label_f(view, CeramicUI::font_semi, overdrive ? "火力超频 +30%" : "综合火力倍率",
              {SCREEN.x + 150.0f, SCREEN.y + 186.0f}, 12.0f, overdrive ? ui::ROSE_SALMON : ui::STEEL_GREY);

  constexpr float DIVIDER_X = 760.0f;
  canvas.line({DIVIDER_X, SCREEN.y + 44.0f}, {DIVIDER_X, SCREEN.y + 192.0f}, ui::HUD_BORDER_DIM, 1.0f);
  const std::array<Meter, 4> rows = meters(figures);
  // Rows are 40 units apart, with baselines from y 306 to 426, which ends them above the footer
  // line at 442.
  for (size_t i = 0; i < rows.size(); ++i) {
    draw_oled_meter(view, DIVIDER_X + 20.0f, SCREEN.y + 58.0f + 40.0f * static_cast<float>(i),
                    SCREEN.x + SCREEN.w - DIVIDER_X - 40.0f, rows[i]);
  }

  const float line_y = SCREEN.y + SCREEN.h - 22.0f;
  canvas.line({SCREEN.x + 18.0f, line_y - 16.0f}, {SCREEN.x + SCREEN.w - 18.0f, line_y - 16.0f}, ui::HUD_BORDER_DIM,
              1.0f);
  // During a run the footer is the damage split and painting ends here; the lines below belong to
  // the hangar.
  if (!hangar) return paint_damage_split(game, view, line_y);
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi,
                          ui::format_text("专属特性「%s」 · %s", {fighter.sig_title, fighter.sig_short}),
                          SCREEN.x + 20.0f, line_y, 12.0f, ui::PALE_GREY);
  CeramicUI::draw_right_vc(canvas, CeramicUI::font_semi,
                           ui::format_text("战中按 [%s] 随时呼出", {game.input_glyph("stats")}),
                           SCREEN.x + SCREEN.w - 20.0f, line_y, 12.0f, ui::OLED_GOLD);
}

// The discs shrink from first to last and each covers the middle of the one before, so their order
// makes the rim, the lens and the off-centre glint.
void draw_jewel_led(engine::Canvas& canvas, glm::vec2 centre, bool active) {
  if (active) {
    canvas.disc(centre, 11.0f, ui::faded(ui::CINNABAR, 0.22f));
    canvas.disc(centre, 8.0f, ui::NEAR_BLACK);
    canvas.disc(centre, 5.5f, ui::CINNABAR);
    canvas.disc(centre + glm::vec2(-1.6f, -1.8f), 1.8f, ui::faded(ui::PURE_WHITE, 0.8f));
    return;
  }
  canvas.disc(centre, 8.0f, ui::SILVER);
  canvas.disc(centre, 5.5f, ui::STEEL_GREY);
  canvas.disc(centre + glm::vec2(-1.6f, -1.8f), 1.6f, ui::faded(ui::PURE_WHITE, 0.35f));
}

// Owns its text, because the titles and hints of incomplete pairs are composed on the fly.
struct ResonanceRow {
  std::string title;
  std::string text;
  bool active;
};

// Lists the active pairs first and then, in a run, pairs lacking one card until there are three
// rows. Active pairs are not limited here; paint_resonances draws the first three.
std::vector<ResonanceRow> resonance_rows(const Flight& game, bool hangar) {
  std::vector<ResonanceRow> rows;
  for (const SynergyDef& pair : game.active_synergy_list())
    rows.push_back({std::string(pair.name), std::string(pair.desc), true});
  // No hints in the hangar, where the stacks may still hold the last run's cards.
  if (hangar) return rows;
  for (const SynergyDef& pair : SYNERGIES) {
    if (rows.size() >= 3) break;
    const bool first = game._stacks(pair.pair[0]) > 0;
    const bool second = game._stacks(pair.pair[1]) > 0;
    // Equal flags mean both cards or neither are held; only a pair with exactly one held is a
    // single card short.
    if (first == second) continue;
    const Card missing = first ? pair.pair[1] : pair.pair[0];
    rows.push_back({"差 1 张 · " + std::string(pair.name),
                    ui::format_text("还需「%s」", {UPGRADES[size_t(missing)].name}), false});
  }
  return rows;
}

void paint_resonances(const Flight& game, const SettingsView& view, bool hangar) {
  engine::Canvas& canvas = view.canvas;
  const std::vector<ResonanceRow> rows = resonance_rows(game, hangar);
  // Counted from the game's list and not from `rows`, which also holds the hints: one active pair
  // and two hints make three plates under a heading that says 1.
  const int active = static_cast<int>(game.active_synergy_list().size());
  ui::label_f(view, CeramicUI::font_bold,
              ui::format_text("双卡共振  %d / %d", {active, static_cast<int>(SYNERGIES.size())}), {464.0f, 516.0f},
              13.0f);
  if (rows.empty()) {
    // Fills the same space as three plates would: both end at y 688, since the third plate starts
    // at 530 + 110 and is 48 high.
    const Rect2 box{464, 530, 264, 158};
    CeramicUI::draw_engraved_bezel(canvas, box);
    CeramicUI::draw_led(canvas, {box.x + 20.0f, box.y + 24.0f}, false, 12.0f);
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_bold, "尚未激活双卡共振", box.x + 34.0f, box.y + 24.0f, 13.0f,
                            ui::INK);
    constexpr std::array<std::string_view, 3> EXAMPLES = {
        "裂变弹芯 + 智能跳弹 → 弹幕风暴", "联装机炮 + 扇形副炮 → 弹幕齐射", "穿甲弹头 + 电磁加速 → 轨道穿星炮"};
    for (size_t i = 0; i < EXAMPLES.size(); ++i) {
      CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, EXAMPLES[i], box.x + 18.0f,
                              box.y + 64.0f + 30.0f * static_cast<float>(i), 12.0f, ui::INK_MUTED);
    }
    return;
  }
  for (size_t i = 0; i < std::min<size_t>(rows.size(), 3); ++i) {
    const ResonanceRow& row = rows[i];
    const Rect2 plate{464, 530 + 55.0f * static_cast<float>(i), 264, 48};
    if (row.active) {
      CeramicUI::draw_obsidian_plaque(canvas, plate);
    } else {
      CeramicUI::draw_engraved_bezel(canvas, plate);
    }
    draw_jewel_led(canvas, {plate.x + 20.0f, plate.y + plate.h * 0.5f}, row.active);
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_bold, row.title, plate.x + 38.0f, plate.y + 15.0f, 13.0f,
                            row.active ? ui::PLAQUE_GOLD : ui::INK);
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, row.text, plate.x + 38.0f, plate.y + 34.0f, 11.0f,
                            row.active ? ui::IVORY : ui::VERMILION);
  }
}

// Draws one card within `slot`; apart from the fixed icon height, everything is placed relative to
// the slot's edges.
void paint_cartridge(const Flight& game, const SettingsView& view, const Rect2& slot,
                     const InstalledModuleRecord& module) {
  engine::Canvas& canvas = view.canvas;
  // The clamp keeps the lookups in TIER_TONES and RARITY_CODES within range.
  const int tier = std::clamp(module.rarity, 0, RARITY_COUNT - 1);
  const bool high = tier >= HIGH_TIER;
  const Color tone = TIER_TONES[size_t(tier)];
  if (high) {
    CeramicUI::draw_obsidian_plaque(canvas, slot);
  } else {
    canvas.nine_slice(CeramicUI::style_key_white, slot);
  }
  ui::label_f(view, CeramicUI::font_bold, RARITY_CODES[size_t(tier)], {slot.x + 10.0f, slot.y + 20.0f}, 12.0f,
              high ? ui::CREST_GOLD : tone);
  CeramicUI::draw_right_vc(canvas, CeramicUI::font_num,
                           module.capped ? std::string("MAX") : ui::format_text("×%d", {module.stacks}),
                           slot.x + slot.w - 10.0f, slot.y + 15.0f, 12.0f, high ? ui::CREST_GOLD : ui::INK);
  const Rect2 icon{slot.x + 14.0f, slot.y + 28.0f, slot.w - 28.0f, 70.0f};
  canvas.rect(icon, ui::ICON_BLACK);
  canvas.rect_outline(icon, ui::faded(tone, 0.5f), 1.0f);
  // The card's chosen route takes part in picking the drawing. When there is none, the black icon
  // field stays empty.
  if (const engine::Texture* blueprint = CeramicUI::blueprint_for_card(module.id, game.upgrade_route(module.id))) {
    canvas.texture_rect(*blueprint, {icon.x + 4.0f, icon.y + 4.0f, icon.w - 8.0f, icon.h - 8.0f},
                        high ? ui::BLUEPRINT_GOLD : ui::PALE_STEEL);
  }
  CeramicUI::draw_centered(canvas, CeramicUI::font_semi, module.name, {slot.x + slot.w * 0.5f, slot.y + slot.h - 17.0f},
                           12.0f, high ? ui::IVORY : ui::INK);
}

// Heading, page keys and cartridges all derive from one sorted list, built afresh for each draw
// and left empty in the hangar.
void paint_rack(const Flight& game, const SettingsView& view, bool hangar) {
  engine::Canvas& canvas = view.canvas;
  const std::vector<InstalledModuleRecord> modules =
      hangar ? std::vector<InstalledModuleRecord>{} : _installed_modules_sorted(game);
  int layers = 0;
  for (const InstalledModuleRecord& module : modules) layers += module.stacks;
  ui::label_f(view, CeramicUI::font_bold,
              ui::format_text("已装硬件卡带  %d 项 · %d 层", {static_cast<int>(modules.size()), layers}),
              {744.0f, 516.0f}, 13.0f);
  const int pages = SettingsMenu::_stats_page_count(game);
  // The stored page can lie past the end once the list is shorter, and painters write no state, so
  // it is clamped for this draw only. _stats_page_count returns at least 1, which keeps the upper
  // bound from going negative.
  const int page = std::clamp(view.focus.settings_stats_page, 0, pages - 1);
  if (pages > 1) {
    ui::sculpted_key(view, PAGE_BEFORE_KEY, "‹", false, view.hovered(PAGE_BEFORE_KEY));
    CeramicUI::draw_centered(canvas, CeramicUI::font_num, ui::format_text("%d/%d", {page + 1, pages}),
                             {1156.0f, PAGE_BEFORE_KEY.y + PAGE_BEFORE_KEY.h * 0.5f}, 12.0f, ui::INK);
    ui::sculpted_key(view, PAGE_AFTER_KEY, "›", false, view.hovered(PAGE_AFTER_KEY));
  }
  const Rect2 well{744, 530, 456, 158};
  canvas.nine_slice(CeramicUI::style_well, well);
  if (modules.empty()) {
    CeramicUI::draw_centered(canvas, CeramicUI::font_semi, "出击抽卡后，此处以实体硬件卡带图标陈列全部已装模块",
                             well.position() + well.size() * 0.5f, 12.0f, ui::INK_MUTED);
    return;
  }
  for (int k = 0; k < SettingsMenu::MODULES_PER_PAGE; ++k) {
    // Four slots fit the well exactly: 12 + 3 x 110 + 102 = 444, leaving a margin of 12 on the
    // right too.
    const Rect2 slot{well.x + 12.0f + 110.0f * static_cast<float>(k), well.y + 12.0f, 102, 134};
    // Slots past the last card, as on a partly filled final page, get a faint outline.
    const size_t index = size_t(page * SettingsMenu::MODULES_PER_PAGE + k);
    if (index < modules.size()) {
      paint_cartridge(game, view, slot, modules[index]);
    } else {
      canvas.rect_outline(slot, ui::faded(ui::INK_MUTED, 0.3f), 1.0f);
    }
  }
}

}  // namespace

// The mode is tested once and handed to all three painters so they agree on which page they show.
// _stats_page_count makes the same Ready test itself, and the two must stay in step.
void ui::_draw_stats_tab(const Flight& game, const SettingsView& view) {
  const bool hangar = game.mode == GameMode::Ready;
  paint_screen(game, view, hangar);
  paint_resonances(game, view, hangar);
  paint_rack(game, view, hangar);
}
