// The flight header, the top band of the HUD in play and pause: title and squadron at the
// left, the stage, tutorial or endless lines with the draft experience bar in the centre, the
// score at the right and the stage and run timers under the band.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

constexpr float BAND_HEIGHT = 108.0f;
constexpr float EDGE_INSET = 36.0f;
constexpr float CENTER_X = 720.0f;
// Centred on CENTER_X: 420 + 600 / 2 = 720. Its foot at y 105 stays 3 units above the band's
// border line.
constexpr engine::Rect2 XP_BAR{420.0f, 95.0f, 600.0f, 10.0f};
constexpr float XP_LINE_Y = 88.0f;

// Indexed by the clamped step in tutorial_centre, whose range 0 to 6 and printed total of 7 must
// change together with this array's length.
constexpr std::array<std::string_view, 7> TUTORIAL_STEP_TITLES = {
    "认识经验条与打靶", "三选一模块抽卡",   "武器面板与切激光", "打开实时属性页",
    "过载槽与相位闪避", "装甲与电磁冲击波", "教学毕业返航"};

// The two title lines and the experience line of the header's centre.
struct HeaderCentre {
  // One of the three *_centre functions below fills these for the current mode;
  // _draw_flight_header then draws them without knowing which mode it was.
  std::string title;
  engine::Color title_colour;
  std::string subtitle;
  engine::Color subtitle_colour;
  std::string xp_left;
  engine::Color xp_left_colour;
  std::string xp_right;
  engine::Color xp_right_colour;
  float xp_ratio = 0.0f;
};

// "CV-07  猎隼" reads "CV-07 猎隼" in the squadron line.
std::string single_spaced(std::string_view name) {
  std::string spaced(name);
  for (size_t at = spaced.find("  "); at != std::string::npos; at = spaced.find("  ", at + 1)) {
    spaced.erase(at, 1);
  }
  return spaced;
}

// needed_floor is the smallest divisor allowed. The tutorial passes 1, so its bar always has a
// positive requirement; the other modes pass 0, and a requirement of zero or less then gives an
// empty bar instead of a division by zero. 30 of 120 gives 0.25, and surplus experience stops at
// 1.
float xp_ratio(const Flight& game, double needed_floor) {
  const double needed = std::max(needed_floor, game.upgrade_xp_needed);
  if (needed <= 0.0) return 0.0f;
  return static_cast<float>(std::clamp(game.upgrade_xp / needed, 0.0, 1.0));
}

// The pattern must take two numbers, earned first and needed second. Unlike the bar's ratio, they
// are not clamped here.
std::string xp_count(std::string_view pattern, const Flight& game) {
  return ui::format_text(pattern, {game.upgrade_xp, game.upgrade_xp_needed});
}

int seconds_to_draft(const Flight& game) {
  // Rounding up keeps the count at 1 until the draft time is reached: 12.3 s left reads 13. Once
  // the time has passed, the outer max holds it at 0.
  return static_cast<int>(std::max(0.0, std::ceil(game.next_upgrade_at - game.run_time)));
}

HeaderCentre tutorial_centre(const Flight& game) {
  // The step counts from 0 and is shown from 1, so tutorial_step 2 reads as step 3 of 7. The clamp
  // keeps the title lookup inside the array.
  const int step = std::clamp(game.tutorial_step, 0, 6);
  return {.title = "第 00 关  //  轨道全仪表实弹教学",
          .title_colour = ui::PALE_GOLD,
          .subtitle = ui::format_text("步骤 %d / 7 · %s", {step + 1, TUTORIAL_STEP_TITLES[step]}),
          .subtitle_colour = ui::CLOUD,
          .xp_left = xp_count("教学经验 %d / %d", game),
          .xp_left_colour = ui::PALE_GOLD,
          .xp_right = "满条即自动触发三选一抽卡",
          .xp_right_colour = ui::CLOUD,
          .xp_ratio = xp_ratio(game, 1.0)};
}

HeaderCentre endless_centre(const Flight& game) {
  // The endless director brings the cycle's mothership at 50 s of the cycle clock.
  constexpr double MOTHERSHIP_ARRIVAL = 50.0;
  std::string cycle_line;
  engine::Color cycle_colour = ui::CLOUD;
  // The boss_spawned flag picks the line, not the clock. If the clock passes 50 before the flag is
  // set, the countdown simply stays at 00.
  if (!game.boss_spawned) {
    // A cycle clock of 37.4 leaves 12.6 s, shown as 13.
    const int seconds = static_cast<int>(std::max(0.0, std::ceil(MOTHERSHIP_ARRIVAL - game.endless_cycle_clock)));
    cycle_line = ui::format_text("周期母舰 %02ds  ·  %s", {seconds, game.endless_affix_desc});
  } else {
    // From cycle 3 on, the line speaks of two motherships.
    cycle_line = game.endless_cycle >= 3 ? "双母舰联合作战 · 击毁全部母舰晋级" : "周期母舰决战 · 击破晋级";
    cycle_colour = ui::CORAL;
  }
  return {
      .title = ui::format_text("∞ 无尽澜钺  //  周期 %02d  ·  %s", {game.endless_cycle, game.endless_affix_name}),
      .title_colour = ui::TIER_GOLD,
      .subtitle = cycle_line,
      .subtitle_colour = cycle_colour,
      .xp_left = xp_count("经验 %d / %d", game),
      .xp_left_colour = ui::CLOUD,
      .xp_right = ui::format_text("已入库 +%d ODC  ·  %ds 抽卡", {game.endless_chips_banked, seconds_to_draft(game)}),
      .xp_right_colour = ui::PALE_GOLD,
      .xp_ratio = xp_ratio(game, 0.0)};
}

HeaderCentre campaign_centre(const Flight& game) {
  return {.title = ui::format_text("第 %02d 关  //  %s", {game.stage, game.stage_title()}),
          .title_colour = ui::CLOUD,
          .subtitle = game.in_ring_storm() ? std::string("密集陨石带") : game.stage_name,
          .subtitle_colour = ui::CLOUD,
          .xp_left = xp_count("经验 %d / %d", game),
          .xp_left_colour = ui::CLOUD,
          .xp_right = ui::format_text("%ds 后模块就绪", {seconds_to_draft(game)}),
          .xp_right_colour = ui::MUTED,
          .xp_ratio = xp_ratio(game, 0.0)};
}

}  // namespace

void ui::_draw_flight_header(Hud& hud, const Flight& game, const HudFrame& frame) {
  const float screen_left = frame.screen_left;
  const float screen_right = frame.screen_right;
  // The band is painted first because everything after it is drawn on top. It spans the frame's
  // screen edges, and the side columns follow those edges too, while the centre stays fixed around
  // x 720.
  hud.canvas.rect({screen_left, 0.0f, screen_right - screen_left, BAND_HEIGHT}, ui::HUD_BG);
  hud.canvas.line({screen_left + EDGE_INSET, BAND_HEIGHT}, {screen_right - EDGE_INSET, BAND_HEIGHT}, ui::HUD_BORDER,
                  1.0f);

  const float left = screen_left + EDGE_INSET;
  hud.canvas.text(CeramicUI::font_bold, "R O V A V E D U R", {left, 44.0f}, 20.0f, ui::WHITE);
  hud.text(ui::format_text("澜钺突击  //  %s 中队", {single_spaced(game.current_fighter().name)}), {left, 70.0f}, 13.0f,
           ui::MUTED);

  // tutorial_mode is tested first, so it wins if endless_mode is set as well.
  const HeaderCentre centre = game.tutorial_mode  ? tutorial_centre(game)
                              : game.endless_mode ? endless_centre(game)
                                                  : campaign_centre(game);
  CeramicUI::draw_centered(hud.canvas, CeramicUI::font_semi, centre.title, {CENTER_X, 30.0f}, 17.0f,
                           centre.title_colour);
  CeramicUI::draw_centered(hud.canvas, hud.font, centre.subtitle, {CENTER_X, 56.0f}, 13.0f, centre.subtitle_colour);
  // The two texts start and end flush with the bar, at x 420 and 1020, on a baseline 7 units above
  // its top.
  hud.text(centre.xp_left, {XP_BAR.x, XP_LINE_Y}, 12.0f, centre.xp_left_colour);
  hud.right_text(centre.xp_right, XP_BAR.x + XP_BAR.w, XP_LINE_Y, 12.0f, centre.xp_right_colour);
  hud.experience_bar(XP_BAR, centre.xp_ratio);

  // The score keeps clear of the settings gear in the top-right corner.
  const float right = std::min(screen_right - EDGE_INSET, hud.settings_button_rect().x - 18.0f);
  hud.right_text("SCORE", right, 34.0f, 12.0f, ui::MUTED);
  const std::string score = ui::format_text("%07d", {game.score});
  constexpr float SCORE_SIZE = 34.0f;
  // The text is placed by its left end, so the measured width is subtracted to keep the right end
  // fixed. A score of 4210 is padded to 0004210; one longer than seven digits grows to the left.
  hud.canvas.text(hud.num_font, score, {right - hud.num_font.width(score, SCORE_SIZE), 76.0f}, SCORE_SIZE, ui::WHITE);

  hud.text("本关 " + ui::minutes_seconds(game.stage_elapsed()), {left, 134.0f}, 12.0f, ui::MUTED);
  hud.text("航程 " + ui::minutes_seconds(game.run_time), {left, 158.0f}, 17.0f, ui::CLOUD);
}
