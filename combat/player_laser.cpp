// The player laser: a continuous 48 m beam from the ship's nose that damages every hostile along
// it, heats up, and at full heat overheats and hands over to the cannon until it has cooled. With
// card 9 the electric arc (combat/electric_arc.cpp) replaces the beam.
#include "scenes/vfx/player_laser.h"

#include <algorithm>
#include <cmath>

#include "combat/combat_visuals.h"
#include "combat/enemy_frame.h"
#include "combat/enemy_tactics.h"
#include "combat/laser.h"
#include "combat/swept_hits.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"
#include "scenes/vfx/laser_impact.h"

namespace {

constexpr float BEAM_LENGTH = 48.0f;
constexpr float BEAM_NOSE_OFFSET = 2.2f;
constexpr double MAX_HEAT = 100.0;
constexpr double OVERHEAT_CLEAR_HEAT = 15.0;
constexpr double OVERHEAT_CANNON_DELAY = 0.05;
// How far toward the camera the contact flare is drawn, about the height of a hostile's hull.
constexpr float FLARE_LIFT = 1.2f;

// The loop of the weapon in use: the player's stream is swapped only when it changes, so the loop
// runs on unbroken from step to step.
void play_beam_loop(Flight& game, bool electric) {
  const auto found = game.sounds.find(electric ? "electric" : "beam");
  if (found == game.sounds.end()) return;
  if (!game.beam_audio.stream().same_data(found->second)) game.beam_audio.set_stream(found->second);
  game.beam_audio.set_volume_db(electric ? -16.0f : -18.0f);
  if (!game.beam_audio.playing()) game.beam_audio.play();
}

double laser_step_amount(const Flight& game, bool electric, double delta) {
  double amount = (electric ? ELECTRIC_DPS : LASER_DPS) * game.combat_multiplier() *
                  (1.0 + 0.15 * double(game._stacks(Card::LaserFocus)));
  if (electric && game.has_synergy("twin_prism")) amount *= 1.35;
  return amount * delta;
}

// Every hostile along the beam takes the amount; the impact flare goes where the beam first meets one.
void burn_along_beam(Flight& game, double amount) {
  const glm::vec3 from = game.beam_start, to = game.beam_end;
  const bool mine_hit = game.enemy_tactics && game.enemy_tactics->hit_mine_segment(from, to, amount);
  if (!mine_hit) game._hit_asteroid_segment(from, to, amount);

  bool struck = false;
  float nearest_fraction = 0.0f;
  for (EnemyRecord& enemy : game.enemies) {
    if (enemy.hp <= 0.0) continue;
    if (combat::segment_distance_flat(from, to, enemy.position) >
        enemy_hit_reach(enemy, combat::_visual_scale_now(enemy)))
      continue;
    if (!game._apply_segment_hit(enemy, from, to, amount, DamageSource::Beam)) continue;
    const float fraction = combat::closest_fraction_flat(from, to, enemy.position);
    if (!struck || fraction < nearest_fraction) nearest_fraction = fraction;
    struck = true;
  }
  if (struck) combat::show_contact_flare(game, from + (to - from) * nearest_fraction);
}

void overheat(Flight& game) {
  game.haptic_feedback(28, 0.36, 0.2);
  game.overheated = true;
  game.attack_type = AttackType::Bullets;
  game._hide_player_laser();
  game._stop_beam_audio();
  game.electric_target = NO_ENEMY;
  game.clear_arcs();
  // The cannon takes over almost at once.
  game.fire_timer = std::min(game.fire_timer, OVERHEAT_CANNON_DELAY);
}

// Only the part of the step beyond the remaining delay cools.
void cool_down(Flight& game, double delta) {
  const double cooling_time = std::max(0.0, delta - game.heat_cooldown_delay);
  game.heat_cooldown_delay = std::max(0.0, game.heat_cooldown_delay - delta);
  game.heat = std::max(0.0, game.heat - game.cooling_rate(game._stacks(Card::LaserHeatSink)) * cooling_time);
  if (game.heat <= OVERHEAT_CLEAR_HEAT) game.overheated = false;
}

}  // namespace

void combat::show_contact_flare(Flight& game, glm::vec3 contact) {
  if (!game.beam_impact) return;
  glm::vec3 shown = contact;
  if (const engine::CameraNode* camera = game.cam.get()) {
    const glm::vec3 toward_camera = camera->global_position() - contact;
    if (glm::length(toward_camera) > FLARE_LIFT) shown += glm::normalize(toward_camera) * FLARE_LIFT;
  }
  game.beam_impact->position = shown;
  game.beam_impact->visible = true;
}

void Flight::_update_player_laser(double delta) {
  clear_arcs();
  const bool firing = attack_type == AttackType::Laser && !overheated;
  if (beam) beam->visible = firing;
  if (beam_impact) beam_impact->visible = false;

  if (!firing) {
    if (attack_type == AttackType::Laser) attack_type = AttackType::Bullets;
    electric_target = NO_ENEMY;
    _stop_beam_audio();
    cool_down(*this, delta);
    return;
  }

  const bool electric = _stacks(Card::ArcLaser) > 0;
  play_beam_loop(*this, electric);
  heat = std::min(MAX_HEAT, heat + heat_rate(_stacks(Card::LaserHeatSink)) * delta);
  heat_cooldown_delay = HEAT_COOLDOWN_DELAY;

  beam_start = ship_position() + glm::vec3(0.0f, 0.0f, -BEAM_NOSE_OFFSET);
  beam_end = beam_start + cannon_direction() * BEAM_LENGTH;
  if (beam) _place_beam(*beam, beam_start, beam_end, 0.38 + 0.04 * std::sin(45.0 * clock));

  const double amount = laser_step_amount(*this, electric, delta);
  if (electric) {
    if (beam) beam->visible = false;
    combat::_update_electric(*this, amount);
  } else {
    burn_along_beam(*this, amount);
  }
  if (beam_impact) {
    const double pulse = 0.35 + 0.08 * std::sin(55.0 * clock);
    beam_impact->scale = glm::vec3(float(electric ? pulse * combat::electric_visual_scale(*this) : pulse));
  }

  if (heat >= MAX_HEAT) overheat(*this);
}
