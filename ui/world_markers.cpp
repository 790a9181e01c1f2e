// The marks that follow things in the play area: health bars of damaged hostiles, a boss's
// turret rings and core lock, the threat ring on the ship's true hitbox, the temporary-shield
// ring, the heat and dash-cooldown bars under the ship, and the swarm drones' dive lines.
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <optional>

#include "combat/enemy_tactics.h"
#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/world_marks.h"

namespace {

// Arcs start at the top of their circle and run clockwise.
constexpr float TOP = -0.5f * engine::PI_F;

// Hostiles still entering far ahead, or already past the ship, carry no marks.
constexpr float NEAREST_MARKED_Z = 13.0f;
constexpr float FARTHEST_MARKED_Z = -36.0f;
constexpr double BULLET_THREAT_RANGE = 6.5;
constexpr double MINE_THREAT_RANGE = 6.0;
constexpr double BOSS_ATTACK_THREAT = 0.85;
constexpr double THREAT_RING_ABOVE = 0.12;
constexpr double CORE_LOCK_CLOSING_SECONDS = 0.26;
// Four brackets of a circle: each quadrant's arc less this gap.
constexpr float BRACKET_GAP = 0.5f;

// A bar `width` x `height` hanging from `top_centre`, on a dark ground, filled from the left over `fraction`.
void draw_bar(engine::Canvas& canvas, glm::vec2 top_centre, float width, float height, double fraction,
              engine::Color fill) {
  const engine::Rect2 bar{top_centre.x - width * 0.5f, top_centre.y, width, height};
  canvas.rect(bar, ui::SHADOW);
  const float filled = bar.w * static_cast<float>(std::clamp(fraction, 0.0, 1.0));
  if (filled > 0.0f) canvas.rect({bar.x, bar.y, filled, bar.h}, fill);
}

void draw_turret_mark(Hud& hud, glm::vec2 point, const BossTurretRecord& turret) {
  const double ratio = std::clamp(turret.hp / std::max(0.01, turret.max_hp), 0.0, 1.0);
  const bool hit = turret.hit > 0.0;
  const float radius = hit ? 18.5f : 16.5f;
  ui::draw_segmented_ring(hud.canvas, point, radius, 4, 0.0f, BRACKET_GAP, ui::SHADOW, 3.4f);
  ui::draw_segmented_ring(hud.canvas, point, radius, 4, 0.0f, BRACKET_GAP,
                          hit || ratio < 0.35 ? ui::VERMILION : ui::IVORY, 1.6f);
  if (ratio >= 0.99 && !hit) return;
  const float ring = radius + 3.5f;
  hud.canvas.circle(point, ring, ui::SHADOW, 2.4f);
  const engine::Color health = hit ? ui::WHITE : (ratio < 0.45 ? ui::VERMILION : ui::IVORY);
  if (ratio > 0.0) hud.canvas.arc(point, ring, TOP, TOP + static_cast<float>(ratio) * engine::TAU_F, 0, health, 1.6f);
}

void draw_core_lock(Hud& hud, const Flight& game, glm::vec2 point) {
  const double t =
      std::clamp(BOSS_CORE_EXPOSURE - game.boss_exposure, 0.0, CORE_LOCK_CLOSING_SECONDS) / CORE_LOCK_CLOSING_SECONDS;
  // Closes in with an ease-out, then breathes.
  const float half =
      glm::mix(46.0f, 34.0f, static_cast<float>(t * (2.0 - t))) + 0.8f * static_cast<float>(std::sin(7.0 * game.clock));
  ui::draw_corner_brackets(hud.canvas, point, half, 8.5f, ui::ICE_BLUE, 1.8f);
  const float left = static_cast<float>(std::clamp(game.boss_exposure / BOSS_CORE_EXPOSURE, 0.0, 1.0));
  if (left > 0.0f) hud.canvas.arc(point, half - 10.0f, TOP, TOP + left * engine::TAU_F, 0, ui::CYAN, 2.0f);
}

void draw_hostile_marks(Hud& hud, const Flight& game, const EnemyRecord& enemy) {
  const engine::Node* node = enemy.node.get();
  const engine::CameraNode* camera = game.cam.get();
  if (!node || !camera) return;
  const glm::vec3 position = node->global_position();
  if (position.z > NEAREST_MARKED_Z || position.z < FARTHEST_MARKED_Z || camera->is_position_behind(position)) return;
  const std::optional<glm::vec2> point = ui::project_to_design(hud, game, position);
  if (!point) return;

  if (enemy.kind != HostileKind::Boss) {
    // The bounty cruiser has its own header.
    if (enemy.is_bounty || enemy.hp >= enemy.max_hp) return;
    const engine::Color colour = enemy.hit > 0.0 ? ui::WHITE : ui::VERMILION;
    draw_bar(hud.canvas, *point + glm::vec2(0.0f, 24.0f), enemy.path == EnemyPath::Elite ? 34.0f : 24.0f, 3.0f,
             enemy.hp / enemy.max_hp, colour);
    return;
  }

  for (const BossTurretRecord& turret : enemy.turrets) {
    if (turret.hp <= 0.0) continue;
    if (const auto turret_point = ui::project_to_design(hud, game, node->to_global(turret.offset))) {
      draw_turret_mark(hud, *turret_point, turret);
    }
  }
  const engine::Node* core = enemy.core.get();
  if (game.boss_exposure > 0.0 && core) {
    if (const auto core_point = ui::project_to_design(hud, game, node->to_global(core->position))) {
      draw_core_lock(hud, game, *core_point);
    }
  }
}

// 0 when nothing threatens the ship, rising toward 1 as hostile rounds and mines close in.
double threat_level(const Flight& game) {
  double level = game._boss_beam_visible() || game.boss_zone_visible ? BOSS_ATTACK_THREAT : 0.0;
  const glm::vec3 ship = game.ship_position();
  auto closing = [&](glm::vec3 at, double range) {
    const double distance = glm::length(glm::vec2(at.x - ship.x, at.z - ship.z));
    if (distance < range) level = std::max(level, 1.0 - distance / range);
  };
  for (const BulletRecord& bullet : game.bullets)
    if (!bullet.friendly) closing(bullet.position, BULLET_THREAT_RANGE);
  // Armed or not: a mine on its way in is a threat before it can blow.
  if (game.enemy_tactics)
    for (const MineRecord& mine : game.enemy_tactics->mines) closing(mine.position, MINE_THREAT_RANGE);
  return level;
}

}  // namespace

void ui::_draw_world_markers(Hud& hud, const Flight& game, const HudFrame&) {
  for (const EnemyRecord& enemy : game.enemies) draw_hostile_marks(hud, game, enemy);

  const glm::vec3 ship = game.ship_position();
  const std::optional<glm::vec2> player = ui::project_to_design(hud, game, ship);
  const std::optional<glm::vec2> hitbox_edge =
      ui::project_to_design(hud, game, ship + glm::vec3(static_cast<float>(PLAYER_HIT_RADIUS), 0.0f, 0.0f));
  // Only hostiles are tested against the camera; the dive lines go wherever they project.
  for (const SwarmDiveLineRecord& dive : game.swarm_dive_lines) {
    const std::optional<glm::vec2> from = ui::project_to_design(hud, game, dive.from);
    const std::optional<glm::vec2> to = ui::project_to_design(hud, game, dive.to);
    if (!from || !to) continue;
    const float alpha = static_cast<float>(dive.alpha);
    hud.canvas.line(*from, *to, ui::faded(ui::VERMILION, 0.52f * alpha), 1.4f);
    hud.canvas.disc(*from, 2.6f, ui::faded(ui::VERMILION, 0.82f * alpha));
  }
  if (!player || !hitbox_edge) return;
  const float hit_radius = glm::length(*hitbox_edge - *player);
  const float clock = static_cast<float>(game.clock);

  if (const double threat = threat_level(game); threat > THREAT_RING_ABOVE) {
    const float level = static_cast<float>(threat);
    // Redder and more opaque as the threat nears.
    const engine::Color tint = ui::blend(ui::WHITE, ui::VERMILION, 0.7f * level);
    const engine::Color ring = ui::faded(tint, 0.82f * level);
    hud.canvas.disc(*player, hit_radius, ui::faded(tint, 0.08f * level));
    ui::draw_segmented_ring(hud.canvas, *player, hit_radius, 4, 0.0f, BRACKET_GAP, ring, 1.4f);
    hud.canvas.disc(*player, 1.6f, ring);
  }

  if (game.shield_time > 0.0) {
    const float radius = hit_radius + 13.0f + 2.0f * std::sin(8.0f * clock);
    hud.canvas.disc(*player, radius, ui::faded(ui::SAND_GOLD, 0.08f));
    hud.canvas.arc(*player, radius, -0.85f * engine::PI_F, 0.85f * engine::PI_F, 0, ui::faded(ui::SAND_GOLD, 0.85f),
                   1.8f);
    hud.canvas.arc(*player, radius, 0.15f * engine::PI_F, 1.85f * engine::PI_F, 0, ui::faded(ui::VERMILION, 0.6f),
                   1.2f);
  }

  const bool heat_bar = game.attack_type == AttackType::Laser || game.heat > 0.0;
  if (heat_bar) {
    draw_bar(hud.canvas, *player + glm::vec2(0.0f, 44.0f), 76.0f, 4.0f, game.heat / 100.0,
             game.overheated ? ui::VERMILION : ui::CYAN);
  }
  if (!game.phase_dash_ready()) {
    // Recharging, the bar fills; it goes when the dash is ready.
    draw_bar(hud.canvas, *player + glm::vec2(0.0f, heat_bar ? 52.0f : 44.0f), 56.0f, 2.5f,
             1.0 - std::clamp(game.phase_dash_cd / PHASE_DASH_COOLDOWN, 0.0, 1.0),
             game.phase_dash_reject_time > 0.0 ? ui::VERMILION : ui::POWDER_BLUE);
  }
}
