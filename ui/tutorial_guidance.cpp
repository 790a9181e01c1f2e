// The tutorial's spotlight: a scrim that darkens the screen around the HUD panels a step is
// about, and numbered frames with tags that point at them. Both show until the step's action is
// done. The rectangles are those of the flight header's experience row and the bottom panels.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

constexpr engine::Rect2 EXPERIENCE_ROW{412.0f, 74.0f, 616.0f, 36.0f};
// Spans the same rows as the side panels, 772 to 863; the bottom band of the scrim relies on that,
// since its clear panels must fill its height.
constexpr engine::Rect2 WEAPON_PANEL{520.0f, 772.0f, 400.0f, 91.0f};
constexpr float PANEL_TOP = 772.0f;
constexpr float PANEL_BOTTOM = 863.0f;
constexpr float SIDE_PANEL_WIDTH = 302.0f;
constexpr float SIDE_PANEL_MARGIN = 36.0f;
constexpr float CANVAS_HEIGHT = 900.0f;

// The side panels follow the screen edges while the weapon panel stays fixed. With screen_left 0
// this one covers x 36 to 338.
engine::Rect2 armour_panel(float screen_left) {
  return {screen_left + SIDE_PANEL_MARGIN, PANEL_TOP, SIDE_PANEL_WIDTH, PANEL_BOTTOM - PANEL_TOP};
}

// With screen_right 1440 this one covers x 1102 to 1404, right of the weapon panel's end at 920.
engine::Rect2 abilities_panel(float screen_right) {
  return {screen_right - SIDE_PANEL_MARGIN - SIDE_PANEL_WIDTH, PANEL_TOP, SIDE_PANEL_WIDTH, PANEL_BOTTOM - PANEL_TOP};
}

// Shared by the scrim and the frames, so they appear and vanish together. A negative
// tutorial_action_done_at means the action is still to be done.
bool guidance_shown(const Flight& game) {
  return game.tutorial_mode && !game.tutorial_spotlight.empty() && game.tutorial_action_done_at < 0.0;
}

// Darkens the rows top..bottom from left to right except over the clear panels, which lie in
// those rows, ordered from left to right.
void darken_rows(engine::Canvas& canvas, float left, float right, float top, float bottom,
                 const std::vector<engine::Rect2>& clear, engine::Color colour) {
  // x is the left edge of what is still to be darkened. From 0 to 1440 with panels at 520..920 and
  // 1102..1404, the strips are 0..520, 920..1102 and 1404..1440.
  float x = left;
  for (const engine::Rect2& panel : clear) {
    if (panel.x > x) canvas.rect({x, top, panel.x - x, bottom - top}, colour);
    // The max keeps x from moving back when a panel ends left of it, which would darken a stretch
    // twice.
    x = std::max(x, panel.x + panel.w);
  }
  // With no clear panels this is the only rectangle, a strip across the full width.
  if (right > x) canvas.rect({x, top, right - x, bottom - top}, colour);
}

struct Spotlight {
  engine::Rect2 rect;
  std::string label;
  bool label_above;
};

// Maps the step's spotlight name to its frames and tags. The names must match those tested in
// _draw_tutorial_spotlight_scrim; an unlisted name gives an empty list, so nothing is framed.
std::vector<Spotlight> spotlights_of(const Flight& game, float screen_left, float screen_right) {
  const std::string_view spot = game.tutorial_spotlight;
  // Puts the glyph of the action's current input into the pattern's "%s". The glyph is only data
  // to format_text, so a "%" inside it is not parsed.
  const auto with_key = [&](std::string_view pattern, std::string_view action) {
    return ui::format_text(pattern, {game.input_glyph(action)});
  };
  if (spot == "xp") return {{EXPERIENCE_ROW, "01  顶部经验条 · 击毁敌机蓄满即自动弹出三选一抽卡", false}};
  if (spot == "weapon") {
    return {{WEAPON_PANEL, with_key("02  武器与激光热量面板 · 按 [%s] 切换激光，满热自动切回主炮", "weapon"), true}};
  }
  if (spot == "stats") {
    return {{WEAPON_PANEL, with_key("03  实时属性入口 · 按 [%s]（手柄 Y）打开 04 属性页查看实时成长与共振", "stats"),
             true}};
  }
  if (spot == "dash") {
    return {{WEAPON_PANEL, "04  澜钺过载槽 · 擦弹/完美闪避满 100% 触发狂暴", true},
            {abilities_panel(screen_right), with_key("05  相位闪避 · 贴弹 2.4m 按 [%s] 触发慢放", "dash"), true}};
  }
  if (spot == "bomb") {
    return {
        {armour_panel(screen_left), "06  装甲与护盾面板", true},
        {abilities_panel(screen_right), with_key("07  EMP 冲击波 · 按 [%s] 扩散电磁波前瓦解弹幕与敌群", "bomb"), true}};
  }
  return {};
}

void draw_spotlight_box(Hud& hud, const Flight& game, const Spotlight& spot) {
  engine::Canvas& canvas = hud.canvas;
  // Swings between 0.6 and 1.0 with the game clock and scales the alpha of outline, brackets and
  // stem.
  const float pulse = 0.8f + 0.2f * static_cast<float>(std::sin(3.8 * game.clock));
  // Grown by 3 units on each side, so the lines run around the panel and not over its edge.
  const engine::Rect2 frame{spot.rect.x - 3.0f, spot.rect.y - 3.0f, spot.rect.w + 6.0f, spot.rect.h + 6.0f};
  canvas.rect_outline(frame, ui::faded(ui::IVORY, 0.26f * pulse), 1.0f);
  constexpr float BRACKET = 10.0f;
  const engine::Color bracket = ui::faded(ui::IVORY, 0.88f * pulse);
  const float left = frame.x;
  const float right = frame.x + frame.w;
  const float top = frame.y;
  const float bottom = frame.y + frame.h;
  for (const float y : {top, bottom}) {
    // The exact float comparison holds because y is a copy of top or bottom. Arms run inward from
    // each corner: down from the top, up from the bottom, and likewise sideways below.
    const float inward = y == top ? BRACKET : -BRACKET;
    for (const float x : {left, right}) {
      const float along = x == left ? BRACKET : -BRACKET;
      canvas.line({x, y}, {x + along, y}, bracket, 1.6f);
      canvas.line({x, y}, {x, y + inward}, bracket, 1.6f);
    }
  }

  constexpr float TAG_HEIGHT = 24.0f;
  constexpr float STEM = 14.0f;
  constexpr float LABEL_SIZE = 11.0f;
  // The extra 26 units are the 12-unit inset before the text, which clears the red bar, and 14
  // after it.
  const float tag_width = CeramicUI::font_semi.width(spot.label, LABEL_SIZE) + 26.0f;
  const glm::vec2 anchor{frame.x + frame.w * 0.5f, spot.label_above ? top : bottom};
  // For the experience row the frame ends at 113, so the stem runs to 127 and the tag fills 127 to
  // 151. For the weapon panel the frame starts at 769, the stem ends at 755 and the tag fills 731
  // to 755.
  const float stem_end = spot.label_above ? anchor.y - STEM : anchor.y + STEM;
  const float room = tag_width * 0.5f + 32.0f;
  // Keeps the tag 32 units inside the design width: a 400-wide tag anchored at 187 moves to centre
  // 232 and starts at x = 32. The inner max keeps the upper bound from falling below the lower one
  // for a very wide tag, which std::clamp does not allow.
  const float tag_center = std::clamp(anchor.x, room, std::max(room, ui::DESIGN_SIZE.x - room));
  const engine::Rect2 tag{tag_center - tag_width * 0.5f, spot.label_above ? stem_end - TAG_HEIGHT : stem_end, tag_width,
                          TAG_HEIGHT};
  // The stem stays at the panel's centre even when the tag was shifted, so it may meet the tag off
  // its middle.
  canvas.line(anchor, {anchor.x, stem_end}, bracket, 1.2f);
  canvas.circle(anchor, 4.0f, bracket, 1.2f);
  canvas.disc(anchor, 1.8f, ui::VERMILION);

  canvas.rect(tag, ui::faded(ui::VOID_BLACK, 0.92f));
  canvas.rect_outline(tag, ui::faded(ui::CLOUD, 0.4f), 1.0f);
  canvas.rect({tag.x, tag.y, 3.0f, tag.h}, ui::VERMILION);
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, spot.label, tag.x + 12.0f, tag.y + tag.h * 0.5f, LABEL_SIZE,
                          ui::LACE);
}

}  // namespace

void ui::_draw_tutorial_spotlight_scrim(Hud& hud, const Flight& game, const HudFrame& frame) {
  const float screen_left = frame.screen_left;
  const float screen_right = frame.screen_right;
  if (!guidance_shown(game)) return;
  const engine::Color colour = ui::faded(ui::ABYSS, game.tutorial_briefing_active ? 0.52f : 0.22f);
  const std::string_view spot = game.tutorial_spotlight;
  // Three bands that meet without overlapping, as the translucent colour would show darker where
  // applied twice. For the experience row they are 0..74, 74..110 with the gap, and 110..900.
  const auto whole_screen_but = [&](const engine::Rect2& panel) {
    darken_rows(hud.canvas, screen_left, screen_right, 0.0f, panel.y, {}, colour);
    darken_rows(hud.canvas, screen_left, screen_right, panel.y, panel.y + panel.h, {panel}, colour);
    darken_rows(hud.canvas, screen_left, screen_right, panel.y + panel.h, CANVAS_HEIGHT, {}, colour);
  };
  // The dash and EMP lessons keep the play field clear: only the bottom band darkens.
  const auto bottom_band_but = [&](const std::vector<engine::Rect2>& panels) {
    darken_rows(hud.canvas, screen_left, screen_right, PANEL_TOP, PANEL_BOTTOM, panels, colour);
    darken_rows(hud.canvas, screen_left, screen_right, PANEL_BOTTOM, CANVAS_HEIGHT, {}, colour);
  };
  if (spot == "xp") {
    whole_screen_but(EXPERIENCE_ROW);
  } else if (spot == "weapon" || spot == "stats") {
    whole_screen_but(WEAPON_PANEL);
  } else if (spot == "dash") {
    // Listed left to right, as darken_rows requires.
    bottom_band_but({WEAPON_PANEL, abilities_panel(screen_right)});
  } else if (spot == "bomb") {
    bottom_band_but({armour_panel(screen_left), abilities_panel(screen_right)});
  }
}

// Draws nothing for an unlisted name, just as the scrim does.
void ui::_draw_tutorial_spotlights(Hud& hud, const Flight& game, const HudFrame& frame) {
  if (!guidance_shown(game)) return;
  for (const Spotlight& spot : spotlights_of(game, frame.screen_left, frame.screen_right))
    draw_spotlight_box(hud, game, spot);
}
