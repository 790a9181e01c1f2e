// The phase dash: a 0.22 s burst of speed with a full barrel roll inside 0.28 s of
// invulnerability, then a 4.2 s cooldown. A dash that passes close to a threat while invulnerable
// is a perfect dodge: slow motion, a clear of nearby rounds, combo, score, break gauge and a
// shorter cooldown.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

#include "combat/abilities.h"
#include "combat/boss.h"
#include "combat/enemy_tactics.h"
#include "combat/swept_hits.h"
#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"
#include "scenes/vfx/phase_dash_vfx.h"
#include "world/colour.h"

namespace {

constexpr double PEAK_DASH_SPEED = 44.0;
constexpr double REFUSAL_CUE = 0.24;
constexpr double AFTERIMAGE_PERIOD = 0.052;
constexpr double SHOT_AVOID_RANGE = 12.0;
constexpr int DASH_LESSON_STEP = 4;
constexpr int CAPACITOR_PROTOCOL = 3;

// A direction counts when it is longer than 0.2.
bool counts(glm::vec2 direction) { return glm::dot(direction, direction) > 0.04f; }

// The lesson counts as a constant threat, so a dash made in it is always a perfect dodge.
bool in_dash_lesson(const Flight& game) { return game.tutorial_mode && game.tutorial_step == DASH_LESSON_STEP; }

// Straight sideways, away from the nearest hostile round within 12 m; none without one.
std::optional<glm::vec2> away_from_nearest_shot(const Flight& game, glm::vec3 ship) {
  const BulletRecord* nearest = nullptr;
  // Starts at the limit and shrinks with each closer round. A round exactly at 12 m still counts,
  // and of two equally near the later one wins.
  float nearest_distance = float(SHOT_AVOID_RANGE);
  for (const BulletRecord& shot : game.bullets) {
    if (shot.friendly || shot.life <= 0.0) continue;
    const float distance = combat::distance_flat(shot.position, ship);
    if (distance > nearest_distance) continue;
    nearest_distance = distance;
    nearest = &shot;
  }
  if (!nearest) return std::nullopt;
  // A round straight ahead or behind counts as being on the right, so the ship goes left.
  return glm::vec2(nearest->position.x >= ship.x ? -1.0f : 1.0f, 0.0f);
}

// The first source that says where to go wins: touch, stick, d-pad, keys, the ship's drift, away
// from the nearest round, the last movement, and at last straight right.
glm::vec2 dash_direction(Flight& game) {
  // Directions here have y pointing forward, which is negative z in the world. The stick's y is
  // flipped to match.
  const glm::vec2 stick = game.controller_stick();
  const glm::vec2 candidates[] = {
      game.mobile_controls ? game.touch_direction : glm::vec2(0.0f),
      {stick.x, -stick.y},
      game.controller_dpad(),
      game.movement_keys(),
  };
  for (glm::vec2 candidate : candidates)
    if (counts(candidate)) return glm::normalize(candidate);
  // The comparison is with the squared speed, so drift counts above about 1.41.
  if (glm::dot(game.velocity, game.velocity) > 2.0f) return glm::normalize(game.velocity);
  const glm::vec3 ship = game.ship_position();
  if (std::optional<glm::vec2> away = away_from_nearest_shot(game, ship)) return *away;
  if (counts(game.last_move_dir)) return glm::normalize(game.last_move_dir);
  return {1.0f, 0.0f};
}

// Nearness is enough: nothing has to be on a collision course. Spent rounds and dead hostiles are
// passed over, and the boss zone counts only while it is active and covers the ship.
bool threat_near(const Flight& game) {
  if (in_dash_lesson(game)) return true;
  const glm::vec3 ship = game.ship_position();
  for (const BulletRecord& shot : game.bullets)
    if (!shot.friendly && shot.life > 0.0 && combat::distance_flat(shot.position, ship) <= PERFECT_DODGE_BULLET_RADIUS)
      return true;
  for (const EnemyRecord& enemy : game.enemies)
    if (enemy.hp > 0.0 && combat::distance_flat(enemy.position, ship) <= PERFECT_DODGE_ENEMY_RADIUS) return true;
  if (game.enemy_tactics)
    for (const MineRecord& mine : game.enemy_tactics->mines)
      if (combat::distance_flat(mine.position, ship) <= PERFECT_DODGE_MINE_RADIUS) return true;
  return game.boss_zone_active && combat::boss_special_hits(game, ship);
}

// Rewards a dash at most once, and only while its invulnerability lasts. It is called at the start
// of the dash and again on each update.
void _check_perfect_dodge_threats(Flight& game) {
  if (game.phase_dash_iframe <= 0.0 || game.phase_dash_perfect_triggered) return;
  if (threat_near(game)) game._trigger_perfect_phase_dodge();
}

// At the ship, with its pitch, unit scale.
void spawn_dash_afterimage(Flight& game, double roll, Color colour, double life) {
  // Does nothing without the effect or the ship, so callers needn't check for either.
  if (!game.phase_dash_vfx || !game.ship) return;
  game.phase_dash_vfx->spawn_afterimage(game.ship->position, {game.ship->rotation.x, 0.0f, float(roll)},
                                        glm::vec3(1.0f), colour, life);
}

}  // namespace

// A press during a running dash is dropped silently, while one during the cooldown gets a cue, a
// click and a light buzz. An accepted dash sets its timers, then checks for threats at once, so a
// round already close makes it perfect from the first moment.
void Flight::trigger_phase_dash() {
  if (mode != GameMode::Play || clear_active || mobile_settings_open) return;
  if (phase_dash_time > 0.0) return;
  if (!phase_dash_ready()) {
    phase_dash_reject_time = REFUSAL_CUE;
    play_ui_click();
    haptic_feedback(10, 0.16, 0.08);
    return;
  }
  phase_dash_dir = dash_direction(*this);
  // The ship rolls towards the side it dashes to; a dash straight ahead or back rolls as if to the
  // right.
  phase_dash_roll_sign = phase_dash_dir.x >= 0.0f ? -1.0 : 1.0;
  phase_dash_time = PHASE_DASH_DURATION;
  phase_dash_iframe = PHASE_DASH_IFRAMES;
  // Must be set before the threat check at the end, because a perfect dodge shortens this very
  // value.
  phase_dash_cd = PHASE_DASH_COOLDOWN;
  // Zero makes the first update leave an afterimage straight away.
  phase_dash_ghost_cd = 0.0;
  phase_dash_perfect_triggered = false;
  complete_hint("SPACE");
  if (phase_dash_vfx && ship) {
    const Color tint = hex_rgba(current_fighter().light_tint);
    phase_dash_vfx->spawn_dash_streaks(ship->position, {phase_dash_dir.x, 0.0f, -phase_dash_dir.y}, tint, 0.24);
    spawn_dash_afterimage(*this, phase_dash_roll_sign * 0.34, tint, 0.36);
  }
  play_sound("phase_dash");
  haptic_feedback(18, 0.24, 0.28);
  _check_perfect_dodge_threats(*this);
}

void Flight::_update_phase_dash(double player_time) {
  // Handled ahead of the early return below because the invulnerability outlasts the movement. A
  // perfect dodge can therefore still come after the ship has stopped dashing. The step that uses
  // up the last of the time no longer checks.
  if (phase_dash_iframe > 0.0) {
    phase_dash_iframe = std::max(0.0, phase_dash_iframe - player_time);
    _check_perfect_dodge_threats(*this);
  }
  if (phase_dash_time <= 0.0 || !ship) return;
  phase_dash_time = std::max(0.0, phase_dash_time - player_time);
  const double progress = std::clamp(1.0 - phase_dash_time / PHASE_DASH_DURATION, 0.0, 1.0);
  // Half a sine wave with its ends trimmed, so the ship is never at rest during the dash. The
  // speed starts near 13.6, peaks at 44 a little before halfway and ends near 6.9. Over 0.22 s
  // that carries the ship about 7 m, unless the field's limits stop it.
  const double speed = PEAK_DASH_SPEED * std::sin(engine::PI * std::clamp(0.85 * progress + 0.1, 0.05, 0.98));
  glm::vec3& position = ship->position;
  position.x = float(std::clamp(position.x + phase_dash_dir.x * speed * player_time, -PLAYER_X_LIMIT, PLAYER_X_LIMIT));
  position.y = 0.0f;
  // Subtracted because a positive y in the dash direction means forward, towards negative z.
  position.z = float(std::clamp(position.z - phase_dash_dir.y * speed * player_time, PLAYER_Z_MIN, PLAYER_Z_MAX));
  // One full barrel roll; the remainder leaves the ship level at the end, not a turn to unwind.
  ship->rotation.z = float(std::remainder(phase_dash_roll_sign * engine::TAU * progress, engine::TAU));
  ship->rotation.x = float(std::clamp(-0.22 * phase_dash_dir.y, -0.25, 0.25));

  phase_dash_ghost_cd -= player_time;
  if (phase_dash_ghost_cd > 0.0) return;
  phase_dash_ghost_cd = AFTERIMAGE_PERIOD;
  // Afterimages turn gold from the moment the dodge becomes perfect.
  const Color tint = phase_dash_perfect_triggered ? hex_rgba("ffd86e") : hex_rgba(current_fighter().light_tint);
  spawn_dash_afterimage(*this, phase_dash_roll_sign * 0.28, tint, 0.34);
}

void Flight::_trigger_perfect_phase_dodge() {
  // Set before anything else, so the threat check can't reward the same dash twice.
  phase_dash_perfect_triggered = true;
  ++stage_perfect_dodges;
  perfect_dodge_ring_time = 0.52;
  perfect_slowmo_time = PERFECT_SLOWMO_DURATION;
  perfect_dodge_callout_time = 1.45;
  const bool lesson = in_dash_lesson(*this);
  if (lesson) trigger_story_radio("tut_4_mono", true);

  const int capacitor = meta_protocol_level(CAPACITOR_PROTOCOL);
  // A full 4.2 s drops to 2.8 s without the capacitor, to 2.6 s at level one and to 2.4 s at level
  // two. The floor is also lower with it, 2.0 s instead of 2.4 s.
  phase_dash_cd =
      capacitor >= 1 ? std::max(2.0, phase_dash_cd - (1.4 + 0.2 * capacitor)) : std::max(2.4, phase_dash_cd - 1.4);
  // Adds a second to a running overdrive, up to six: 5.5 becomes 6. The outer maximum keeps one
  // that is already longer, so 7 stays 7.
  if (selected_fighter == Fighter::Falcon && fighter_mastery_level(Fighter::Falcon) >= 3 && overdrive_time > 0.0)
    overdrive_time = std::max(overdrive_time, std::min(6.0, overdrive_time + 1.0));

  const int cleared =
      _shatter_cleared_bullets(ship_position(), lesson ? 11.5 : 5.2, hex_rgba("ffe28a"), tutorial_mode ? 18 : 14);
  perfect_dodge_cleared_count = cleared;
  combo += 3;
  combo_timer = combo_duration();
  stage_max_combo = std::max(stage_max_combo, combo);
  // A dodge that clears nothing still pays 180, as does one that clears a single round; four
  // rounds pay 720.
  score += 180 * std::max(1, cleared);
  // The brief freeze is for the player's eyes only, so headless runs go without it.
  if (!headless()) hit_stop_timer = std::max(hit_stop_timer, 0.055);

  spawn_dash_afterimage(*this, phase_dash_roll_sign * 0.3, hex_rgba("ffe084"), 0.46);
  pickup_color = hex_rgba("ffe28a");
  pickup_flash = 0.38;
  play_sound("perfect_dodge");
  haptic_feedback(38, 0.55, 0.62);
  _add_break_gauge(26.0);
  if (lesson) {
    hint_done_label = "完美闪避触发 · 0.95s 子弹时间慢放 + 5m 清弹 + 过载 +26%";
    hint_done_time = 3.0;
  }
  if (has_synergy("arc_tempest")) combat::_trigger_arc_tempest(*this);
}
