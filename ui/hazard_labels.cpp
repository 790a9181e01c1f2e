// Marks over the play field for dangers and pickups: rings around minelayer mines, the warning
// strip of a boss danger zone and the labels over supply crates; and the red glow along the
// screen edges after a hull hit.
#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <optional>
#include <string_view>

#include "combat/enemy_tactics.h"
#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/top_lanes.h"
#include "ui/world_marks.h"

namespace {

// Turns flight state into overlay marks and keeps nothing between frames. The hazard pass runs
// only in play mode and adds mine rings, then the zone strip, then crate labels to the HUD canvas.
// Rings and labels start as world positions: points behind the camera are dropped, the rest are
// projected to design units, and a failed projection skips that mark. The edge glow is a separate
// entry point that depends on the hit flash alone, whatever the mode.
constexpr float CENTER_X = 720.0f;
constexpr float WARNING_SIZE = 15.0f;
constexpr double REVERSE_FLASH_SHOWN_ABOVE = 0.2;
constexpr float GLOW_SIDE_INSET = 120.0f;
constexpr float GLOW_TOP_INSET = 110.0f;
constexpr double FULL_GLOW_HIT_FLASH = 0.6;
constexpr float MINE_RING_REACH = 1.45f;  // m to the ring's side on the play plane
constexpr float MINE_RING_MIN_RADIUS = 14.0f;
// A quarter turn is about 1.57 rad, so this 0.68 leaves about 0.89 rad of arc in each quarter.
constexpr float MINE_RING_GAP = 2.0f * 0.34f;  // rad, split over both ends of each quarter

// The text is a view and must point at storage that outlives the draw; zone_warning returns only
// literals.
struct ZoneWarning {
  std::string_view text;
  engine::Color colour;
};

// Variant 1 chooses by pull direction and never looks at the reverse flash. For the others a flash
// above 0.2 outranks both the live and the calibrating text; at exactly 0.2 the usual text stays.
ZoneWarning zone_warning(const Flight& game) {
  const bool live = game.boss_zone_active;
  const engine::Color colour = live ? ui::PERSIMMON : ui::FLAX;
  if (game.stage_variant() == 1) {
    if (game.boss_zone_inward) return {live ? "引力坍缩中 · 保持外圈距离" : "引力坍缩预警 · 撤离中心外圈", colour};
    return {live ? "引力冲击波扩散中" : "引力波校准 · 退入银色锚点", colour};
  }
  if (game.boss_mag_reverse_flash > REVERSE_FLASH_SHOWN_ABOVE) return {"磁暴阵列 · 旋转反转预警", ui::PUMPKIN};
  return {live ? "极光磁暴旋转中 · 弹道偏转" : "磁暴信标校准 · 离开交叉轴线", colour};
}

void draw_mine_rings(Hud& hud, const Flight& game) {
  const engine::CameraNode* camera = game.cam.get();
  if (!camera || !game.enemy_tactics) return;
  for (const MineRecord& mine : game.enemy_tactics->mines) {
    // Height is dropped so that the ring lies on the play plane, where its reach is measured.
    const glm::vec3 at{mine.position.x, 0.0f, mine.position.z};
    if (camera->is_position_behind(at)) continue;
    const std::optional<glm::vec2> centre = ui::project_to_design(hud, game, at);
    const std::optional<glm::vec2> side = ui::project_to_design(hud, game, at + glm::vec3(MINE_RING_REACH, 0, 0));
    if (!centre || !side) continue;
    // The radius is the projected length of the reach, so it follows the camera's view of the
    // mine. Centre (700, 400) and side (709, 400) give 9, which is raised to 14 to keep a distant
    // ring readable.
    const float radius = std::max(MINE_RING_MIN_RADIUS, glm::distance(*centre, *side));
    const engine::Color colour = mine.armed ? ui::faded(ui::VERMILION, 0.85f) : ui::faded(ui::MINE_SAND, 0.45f);
    ui::draw_segmented_ring(hud.canvas, *centre, radius, 4, 0.0f, MINE_RING_GAP, colour, 1.4f);
  }
}

// The boss laser's own warning takes this place while the beam shows.
void draw_zone_warning(Hud& hud, const Flight& game) {
  if (!game.boss_zone_visible || game._boss_beam_visible()) return;
  const ZoneWarning warning = zone_warning(game);
  // Text up to 240 wide keeps the 360 minimum; text 300 wide gets a strip of 420.
  const float width = std::max(360.0f, hud.font.width(warning.text, WARNING_SIZE) + 120.0f);
  hud._draw_optical_strip(CENTER_X, ui::WARNING_STRIP_TOP, width, ui::WARNING_STRIP_HEIGHT, warning.colour);
  CeramicUI::draw_centered(hud.canvas, hud.font, warning.text,
                           {CENTER_X, ui::WARNING_STRIP_TOP + ui::WARNING_STRIP_HEIGHT * 0.5f}, WARNING_SIZE,
                           warning.colour);
}

void draw_supply_labels(Hud& hud, const Flight& game) {
  static constexpr std::array<std::string_view, 4> LABELS{"维修", "脉冲", "火力", "护盾"};
  const engine::CameraNode* camera = game.cam.get();
  if (!camera) return;
  for (const SupplyCrateRecord& crate : game.supplies) {
    if (camera->is_position_behind(crate.position)) continue;
    const std::optional<glm::vec2> at = ui::project_to_design(hud, game, crate.position);
    if (!at) continue;
    // A kind outside the table, such as -1 or 4, takes the first label instead of indexing past
    // the array. The size is cast to int so that the comparison stays signed.
    const size_t kind = crate.kind >= 0 && crate.kind < int(LABELS.size()) ? size_t(crate.kind) : 0;
    hud.text(LABELS[kind], *at + glm::vec2(-18.0f, -22.0f), 16.0f, ui::WARM_SAND);
  }
}

// A band along one edge: `outer` on the edge, `inner` inset, the glow fading from one to the other.
void glow_band(Hud& hud, std::array<glm::vec2, 2> outer, std::array<glm::vec2, 2> inner, engine::Color colour) {
  // The inner pair is listed in reverse to walk around the quad; in the given order its sides
  // would cross. The colours below follow the same point order.
  const std::array<glm::vec2, 4> points{outer[0], outer[1], inner[1], inner[0]};
  const engine::Color clear = ui::faded(colour, 0.0f);
  const std::array<engine::Color, 4> colours{colour, colour, clear, clear};
  hud.canvas.polygon(points, colours);
}

}  // namespace

void ui::draw_hazards(Hud& hud, const Flight& game, const HudFrame&) {
  if (game.mode != GameMode::Play) return;
  draw_mine_rings(hud, game);
  draw_zone_warning(hud, game);
  draw_supply_labels(hud, game);
}

void ui::draw_damage_glow(Hud& hud, const Flight& game, const HudFrame& frame) {
  // A flash of 0.3 gives strength 0.5, and 0.6 or more gives full strength.
  const float strength = float(std::clamp(game.hit_flash / FULL_GLOW_HIT_FLASH, 0.0, 1.0));
  if (strength <= 0.0f) return;
  const float left = frame.screen_left, right = frame.screen_right;
  const float top = 0.0f, bottom = ui::DESIGN_SIZE.y;
  const glm::vec2 top_left{left, top}, top_right{right, top}, bottom_left{left, bottom}, bottom_right{right, bottom};
  // Neighbouring bands share these inner corners, so they meet along the corner diagonals without
  // overlapping. With a screen from 0 to 1440 the inner corners are (120, 110) and (1320, 790).
  const glm::vec2 in_top_left{left + GLOW_SIDE_INSET, top + GLOW_TOP_INSET};
  const glm::vec2 in_top_right{right - GLOW_SIDE_INSET, top + GLOW_TOP_INSET};
  const glm::vec2 in_bottom_left{left + GLOW_SIDE_INSET, bottom - GLOW_TOP_INSET};
  const glm::vec2 in_bottom_right{right - GLOW_SIDE_INSET, bottom - GLOW_TOP_INSET};
  const engine::Color glow = ui::faded(ui::SIGNAL_RED, 0.34f * strength);
  glow_band(hud, {top_left, top_right}, {in_top_left, in_top_right}, glow);
  glow_band(hud, {bottom_left, bottom_right}, {in_bottom_left, in_bottom_right}, glow);
  glow_band(hud, {top_left, bottom_left}, {in_top_left, in_bottom_left}, glow);
  glow_band(hud, {top_right, bottom_right}, {in_top_right, in_bottom_right}, glow);
  hud.canvas.rect_outline({left + 1.0f, 1.0f, right - left - 2.0f, bottom - 2.0f},
                          ui::faded(ui::EMBER_RED, 0.7f * strength), 2.0f);
}
