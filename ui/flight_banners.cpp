// The banners at the top centre of the flight HUD, under the header band: the notice line,
// the bounty cruiser header, the resonance banner, the boss header with its status line and the
// boss beam warning. Each is an optical strip centred on x 720 with text over it.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"
#include "ui/top_lanes.h"

namespace {

constexpr float CENTER_X = 720.0f;
// Tops of the two rows the banners share.
constexpr float NOTICE_FIRST_ROW = 114.0f;

// A header strip: 640 x 46 with a status dot, title and tag on its first line and a hull bar.
struct HeaderLook {
  float top = 0.0f;
  engine::Color accent;
  engine::Color dot;
  std::string title;
  engine::Color title_colour;
  std::string tag;
  engine::Color tag_colour;
  float ratio = 0.0f;
  engine::Color bar_colour;
};

// The beam warning's text by stage and whether the laser already fires.
std::string_view beam_warning_text(int stage, bool firing) {
  // Stage 4 brings the twin ships' scissor beams.
  const bool twin = stage == 4;
  if (!firing) return twin ? "双舰剪刀光束校准 · 寻找安全通道" : "横向激光校准 · 准备规避";
  return twin ? "双舰光束夹击中" : "主炮激光扫射中 →";
}

float hull_ratio(double hp, double max_hp) {
  return static_cast<float>(std::clamp(hp / std::max(1.0, max_hp), 0.0, 1.0));
}

// Draws one header strip; `notches` are the bar's marks as fractions of its width.
void draw_header(Hud& hud, const HeaderLook& look, std::span<const float> notches) {
  constexpr float WIDTH = 640.0f;
  constexpr float BAR_WIDTH = 530.0f;
  constexpr float TEXT_SIZE = 14.0f;
  hud._draw_optical_strip(CENTER_X, look.top, WIDTH, 46.0f, look.accent);

  const float left = CENTER_X - WIDTH * 0.5f + 22.0f;
  const float right = CENTER_X + WIDTH * 0.5f - 22.0f;
  const float line_middle = look.top + 16.0f;
  hud.canvas.disc({left + 3.0f, line_middle}, 3.5f, look.dot);
  const engine::Font& tag_font = CeramicUI::font_semi;
  const float tag_width = tag_font.width(look.tag, 12.0f);
  CeramicUI::draw_right_vc(hud.canvas, tag_font, look.tag, right, line_middle, 12.0f, look.tag_colour);
  // A long title gives way to the tag rather than running under it.
  const float title_x = left + 14.0f;
  const float title_room = right - tag_width - 14.0f - title_x;
  const float baseline = line_middle + 0.35f * TEXT_SIZE;
  hud.fitted_text_f(CeramicUI::font_semi, look.title, {title_x, baseline}, title_room, TEXT_SIZE, look.title_colour);

  hud._draw_segmented_optical_bar(CENTER_X - BAR_WIDTH * 0.5f, look.top + 31.0f, BAR_WIDTH, 6.0f, look.ratio,
                                  look.bar_colour, notches);
}

}  // namespace

void ui::_draw_notice_line(Hud& hud, const Flight& game, const HudFrame&) {
  if (game.notice_time <= 0.0) return;
  // The notice never covers a banner, warning or card of higher rank. The chapter banner lies well
  // below its row, so the two show together: a cycle's notice would otherwise be lost under it.
  const bool outranked = game.tutorial_mode || game.resonance_banner_time > 0.0 || game._boss_beam_visible() ||
                         game.boss_zone_visible || game.active_hint_time > 0.0 || game.hint_done_time > 0.0;
  if (outranked) return;

  const float alpha = static_cast<float>(std::clamp(game.notice_time / 0.45, 0.0, 1.0));
  constexpr float TEXT_SIZE = 14.0f;
  const float text_width = hud.font.width(game.notice, TEXT_SIZE);
  const bool header_up = game.bounty_active || game.boss_spawned;
  const float top = header_up ? ui::WARNING_STRIP_TOP : NOTICE_FIRST_ROW;
  constexpr float HEIGHT = ui::WARNING_STRIP_HEIGHT;
  hud._draw_optical_strip(CENTER_X, top, std::max(320.0f, text_width + 132.0f), HEIGHT, ui::VERMILION, alpha);

  const float middle = top + HEIGHT * 0.5f;
  hud.canvas.disc({CENTER_X - text_width * 0.5f - 12.0f, middle}, 3.0f, ui::faded(ui::VERMILION, alpha));
  CeramicUI::draw_centered(hud.canvas, hud.font, game.notice, {CENTER_X, middle}, TEXT_SIZE,
                           ui::faded(ui::CHALK, alpha));
}

void ui::_draw_bounty_header(Hud& hud, const Flight& game, const HudFrame&) {
  // The barrier is down after its last pod fell; the jump timer waits meanwhile.
  const bool broken = game.bounty_shield_break_time > 0.0;
  const engine::Color accent = broken ? ui::VERMILION : ui::TIER_GOLD;
  std::string shield;
  if (broken) {
    shield = "护盾崩溃 · 易伤 ×1.45";
  } else if (game.bounty_pods_alive > 0) {
    shield = ui::format_text("护盾翼舱在线 [%d/2]", {game.bounty_pods_alive});
  } else {
    shield = "护盾已失效";
  }
  const bool jump_near = game.bounty_timer < 6.0;
  const HeaderLook look{
      .top = 116.0f,
      .accent = accent,
      .dot = game.bounty_pods_alive > 0 ? ui::ELECTRIC_CYAN : accent,
      .title = "AEGIS-G9 黄金武装护航旗舰  ·  " + shield,
      .title_colour = broken ? ui::APRICOT : ui::PALE_GOLD,
      .tag = broken ? ui::format_text("跃迁暂停 %.1fs", {game.bounty_shield_break_time})
                    : ui::format_text("跃迁 %.1fs", {game.bounty_timer}),
      .tag_colour = !broken && jump_near ? ui::VERMILION : ui::PALE_GOLD,
      .ratio = hull_ratio(game.bounty_hp, game.bounty_max_hp),
      .bar_colour = accent,
  };
  constexpr std::array<float, 1> NOTCHES = {0.5f};
  draw_header(hud, look, NOTCHES);
}

void ui::_draw_resonance_banner(Hud& hud, const Flight& game, const HudFrame&) {
  const float alpha = static_cast<float>(std::clamp(game.resonance_banner_time / 0.55, 0.0, 1.0));
  const bool header_up = game.bounty_active || game.boss_spawned;
  const float top = header_up ? ui::RESONANCE_SECOND_ROW : ui::RESONANCE_FIRST_ROW;
  hud._draw_optical_strip(CENTER_X, top, 620.0f, ui::RESONANCE_BANNER_HEIGHT, ui::TIER_GOLD, alpha);
  CeramicUI::draw_centered(hud.canvas, CeramicUI::font_semi, "★  " + game.resonance_banner_title,
                           {CENTER_X, top + 17.0f}, 16.0f, ui::faded(ui::TIER_GOLD, alpha));
  CeramicUI::draw_centered(hud.canvas, hud.font, game.resonance_banner_sub, {CENTER_X, top + 36.0f}, 12.0f,
                           ui::faded(ui::PALE_GOLD, 0.86f * alpha));
}

void ui::_draw_boss_header(Hud& hud, const Flight& game, const HudFrame&) {
  constexpr std::array<std::string_view, 3> PHASE_TAGS = {"PHASE I", "PHASE II · 过载", "PHASE III · 临界"};
  const int phase = std::clamp(game.boss_phase - 1, 0, 2);
  const HeaderLook look{
      .top = 114.0f,
      .accent = ui::VERMILION,
      .dot = ui::VERMILION,
      .title = game.boss_title(),
      .title_colour = ui::CHALK,
      .tag = std::string(PHASE_TAGS[phase]),
      .tag_colour = phase >= 1 ? ui::SALMON : ui::COOL_GREY,
      .ratio = hull_ratio(game.boss_health, game.boss_max),
      .bar_colour = ui::VERMILION,
  };
  // The hull fractions at which the boss enters phases 3 and 2.
  constexpr std::array<float, 2> NOTCHES = {0.3f, 0.65f};
  draw_header(hud, look, NOTCHES);

  const bool exposed = game.boss_exposure > 0.0;
  std::string status =
      exposed ? ui::format_text("核心暴露 %.1fs · 集火核心", {game.boss_exposure}) : std::string("摧毁炮台 · 暴露核心");
  engine::Color status_colour = ui::PALE_GREY;
  if (game.boss_hit_notice_time > 0.0) {
    status = ui::format_text("%s   //   %s", {status, game.boss_hit_notice});
    status_colour = exposed ? ui::CYAN : ui::WHEAT;
  }
  CeramicUI::draw_centered(hud.canvas, hud.font, status, {CENTER_X, ui::BOSS_STATUS_LINE_Y}, 13.0f, status_colour);

  if (!game._boss_beam_visible()) return;
  const std::string_view warning = beam_warning_text(game.stage, game.boss_laser_active);
  constexpr float WARNING_SIZE = 15.0f;
  constexpr float HEIGHT = ui::WARNING_STRIP_HEIGHT;
  const float width = std::max(360.0f, hud.font.width(warning, WARNING_SIZE) + 120.0f);
  hud._draw_optical_strip(CENTER_X, ui::WARNING_STRIP_TOP, width, HEIGHT, ui::VERMILION);
  CeramicUI::draw_centered(hud.canvas, hud.font, warning, {CENTER_X, ui::WARNING_STRIP_TOP + HEIGHT * 0.5f},
                           WARNING_SIZE, ui::CORAL);
}
