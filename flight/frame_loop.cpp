// The per-frame update and the fixed simulation sub-step. The gates and the order of every call
// are part of the game's feel: each reads the mode afresh, because input callbacks may change it
// between two frames.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "audio/combat_mix.h"
#include "audio/space_feedback.h"
#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "flight/frame_timing.h"
#include "scenes/hangar_showcase.h"
#include "scenes/player_ship_rig.h"
#include "scenes/vfx/boss_arena_vfx.h"
#include "scenes/vfx/phase_dash_vfx.h"
#include "ui/hud.h"
#include "ui/touch_controls.h"

namespace {

using engine::decay_toward_zero;
using engine::ease_factor;
using engine::ease_toward;

bool in_mode(GameMode mode, std::initializer_list<GameMode> modes) {
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// Pickup flashes of the two shields coming ready: "5ef0ff" and "58f2b2".
constexpr Color AEGIS_SHIELD_READY_COLOR{94 / 255.0f, 240 / 255.0f, 1.0f, 1.0f};
constexpr Color FORTRESS_BARRIER_READY_COLOR{88 / 255.0f, 242 / 255.0f, 178 / 255.0f, 1.0f};

// Builds the key of a stage's radio line: stage 3 with "boss" gives "s3_boss". The stage is
// clamped first, so 0 yields "s1_boss" and the number never passes MAX_STAGE.
std::string stage_line_id(int stage, const char* suffix) {
  std::string id = "s";
  id += std::to_string(std::clamp(stage, 1, MAX_STAGE));
  id += '_';
  id += suffix;
  return id;
}

// The slowed simulation rate of a perfect dodge's slow motion, 1 when none runs.
double simulation_rate(const Flight& game) {
  if (game.mode != GameMode::Play || game.clear_active || game.perfect_slowmo_time <= 0.0) return 1.0;
  // Blends from full rate to PERFECT_SLOWMO_SCALE by strength: 0 leaves 1, 1 gives the scale
  // itself, and 0.5 lands halfway between.
  return 1.0 - (1.0 - PERFECT_SLOWMO_SCALE) * game.perfect_slowmo_strength();
}

// Each weapon has its own countdown, which runs even while that weapon cannot fire. A timer that
// expired during laser use therefore lets the cannon fire on the first step after switching back.
void run_weapons(Flight& game, double delta) {
  game.fire_timer -= delta;
  game._update_player_laser(delta);
  // Set, not added to: volleys missed while the laser was selected are not caught up.
  if (game.fire_timer <= 0.0 && game.attack_type == AttackType::Bullets) {
    game.fire_timer = game.cannon_fire_interval();
    game.fire_cannon_volley();
  }

  game.missile_timer -= delta;
  if (game._stacks(Card::MissileRack) > 0 && game.missile_timer <= 0.0) {
    game.missile_timer = game.missile_interval(game._stacks(Card::MissileQuickLoad) + 1);
    const int count = game.missile_count();
    // Even indices go to side -1 and odd ones to side 1, with i / 2 as the pair number: a count of
    // 4 launches (-1, 0), (1, 0), (-1, 1), (1, 1).
    for (int i = 0; i < count; ++i) game.launch_missile(i % 2 == 0 ? -1 : 1, i / 2);
    if (game.has_synergy("swarm_lock")) {
      for (int side : {-1, 1}) {
        const glm::vec3 from = game.ship->position + glm::vec3(1.4f * side, 0.0f, -0.4f);
        game.shoot(from, glm::normalize(glm::vec3(0.42f * side, 0.0f, -1.0f)) * 74.0f, true);
        // Picks up the dart that shoot has just added, so no other shot may come between these two
        // lines.
        BulletRecord& dart = game.bullets.back();
        dart.guided = true;
        dart.power = 2.6 * game.missile_overflow_multiplier();
        dart.synergy_source = true;
        dart.life = 2.6;
        game._show_overdrive_bolt(dart);
      }
    }
  }
}

// Fires the stage's events by comparing stage time with fixed thresholds. Each event is guarded by
// a flag or counter set just before its spawn, so it happens once per stage.
void run_stage_timeline(Flight& game, double delta) {
  const double stage_time = game.stage_elapsed();
  const bool short_mission = game.short_mission;
  game.spawn_timer -= delta;
  // An emptied field refills quickly.
  if (!game.boss_spawned && game.enemies.size() <= 1 && game.spawn_timer > 0.55) game.spawn_timer = 0.55;

  // A bounty not yet sent when the boss arrives is not sent later, because the boss flag closes
  // this branch.
  if (!game.bounty_spawned && !game.boss_spawned && stage_time >= (short_mission ? 26.0 : 56.0)) {
    game.bounty_spawned = true;
    game._spawn_bounty_cruiser();
  }
  if (!game.boss_spawned) {
    game._tick_stage_story_beats();
    // The counter is both guard and sequence: 0 waits for the first swarm, 1 for the second, 2
    // ends them. The second check follows in the same pass, so a stage time already past both
    // thresholds releases both swarms at once.
    if (game.swarm_waves_triggered == 0 && stage_time >= (short_mission ? 14.0 : 28.0)) {
      game.swarm_waves_triggered = 1;
      game._spawn_drone_swarm();
    }
    if (game.swarm_waves_triggered == 1 && stage_time >= (short_mission ? 42.0 : 86.0)) {
      game.swarm_waves_triggered = 2;
      game._spawn_drone_swarm();
    }
  }
  const double arrival = short_mission ? 60.0 : BOSS_ARRIVAL;
  if (!game.boss_spawned && stage_time >= arrival) {
    // Set before the spawn and before the last line of this function, so no ordinary encounter is
    // spawned in the step that brings the boss.
    game.boss_spawned = true;
    game.spawn_enemy(HostileKind::Boss, ENEMY_ENTRY_Z - 5.0);
    game.stage_name = "母舰决战";
    game.announce("警告 / " + game.boss_title() + "进入战场");
    game.trigger_story_radio(stage_line_id(game.stage, "boss"), true);
  }
  if (game.spawn_timer <= 0.0 && !game.boss_spawned) game._spawn_encounter(arrival);
}

// The hull is tested first: a ship lost in the same step as a draft trigger ends the run instead
// of opening the draft.
void end_of_step_checks(Flight& game) {
  if (game.health <= 0.0) {
    game.finish(false);
    return;
  }
  if (game.mode != GameMode::Play) return;
  // One draft even when the time and the experience triggers fall in the same step.
  if (game.run_time >= game.next_upgrade_at || game.upgrade_xp >= game.upgrade_xp_needed) {
    const double interval = game.endless_mode ? 36.0 : game.short_mission ? 20.0 : UPGRADE_INTERVAL;
    game.upgrades_pending = 1;
    // Experience is emptied, not reduced by the needed amount, so any surplus is lost.
    game.upgrade_xp = 0.0;
    // Counted from now, not from the previous due time, so a draft earned by experience also
    // postpones the timed one. In a short mission, a draft at 50 s puts the next timed one at 70
    // s.
    game.next_upgrade_at = game.run_time + interval;
    game.weapon = std::min(game.weapon + 1, 3);
    game.roll_upgrades();
    // Leaving Play here makes process drop the frame's remaining sub-steps, so nothing moves
    // behind the draft.
    game.mode = GameMode::Upgrade;
  }
}
}  // namespace

// Worked out from the time left on each call, so the world's rate, the ship's extra speed, the
// camera zoom and the music all follow one timer.
double Flight::perfect_slowmo_strength() const { return slowmo_strength(perfect_slowmo_time); }

void Flight::process(double frame_delta) {
  // A NaN, infinite or negative frame time becomes 0, which keeps it out of every clock advanced
  // below.
  const double dt = std::isfinite(frame_delta) ? std::max(frame_delta, 0.0) : 0.0;
  // Self-timed effects and timed frees run on frame time through every gate below.
  frame_clock += dt;
  scene.advance(dt);
  if (renderer) renderer->advance(dt);

  // A boss still in the list with no hull left does not count as present.
  const bool boss_alive = std::any_of(enemies.begin(), enemies.end(), [](const EnemyRecord& enemy) {
    return enemy.kind == HostileKind::Boss && enemy.hp > 0.0;
  });
  const bool hangar_score = in_mode(mode, {GameMode::Ready, GameMode::Won, GameMode::Lost}) || story_cutscene_active;
  const bool muffled =
      mobile_settings_open || workshop_open || archive_open || in_mode(mode, {GameMode::Pause, GameMode::Upgrade});
  const double music_slowmo = mode == GameMode::Play && !clear_active && !muffled ? perfect_slowmo_strength() : 0.0;
  // The mixer is fed ahead of all the early returns below, so it still learns of pauses, menus and
  // cutscenes while the simulation is held.
  combat_mix->set_hangar_score(dt, hangar_score, muffled);
  combat_mix->update_mix(dt, {.playing = in_mode(mode, {GameMode::Play, GameMode::Upgrade}) && !story_cutscene_active,
                              .paused = mobile_settings_open || mode == GameMode::Pause,
                              .boss_present = boss_alive,
                              .combo = combo,
                              .beam_active = boss_laser_active,
                              .boss_phase = boss_phase,
                              .elite_present = bounty_active,
                              .slowmo_strength = music_slowmo});
  hud->queue_redraw();
  if (touch_controls) touch_controls->update();
  _poll_gamepad_continuous(dt);

  // A cutscene holds everything after it, the story radio included. The later gates let the radio
  // run on, because it ticks before them.
  if (story_cutscene_active) {
    story_cutscene_clock += dt;
    if (story_cutscene_clock >= story_cutscene_slide_duration()) advance_story_cutscene();
    return;
  }
  _tick_story_radio(dt);
  if (mobile_settings_open) {
    // No sub-step runs behind this gate to silence the beam, so it has to be done here.
    _stop_beam_audio();
    return;
  }
  // Tilt is read once per frame on unscaled time, so slow motion does not slow the aim. The result
  // replaces the touch aim direction.
  if (mobile_controls && mobile_gyro_aim_enabled && mode == GameMode::Play) {
    touch_aim_direction = mobile_gyro_aim_direction(float(dt));
  }
  if (clear_active) {
    _update_clear_animation(dt);
    return;
  }
  _update_tutorial_skip_hold(dt);
  if (in_mode(mode, {GameMode::Pause, GameMode::Upgrade})) {
    _stop_beam_audio();
    return;
  }
  // A headless display never holds the simulation for hit-stop.
  if (hit_stop_timer > 0.0 && !headless()) {
    hit_stop_timer = decay_toward_zero(hit_stop_timer, dt);
    // The camera keeps moving during hit-stop. The shake level itself only fades in the sub-step,
    // so it holds its strength until the stop ends.
    _update_camera(dt);
    return;
  }
  // Counted on frame time, before the rate is taken: on slowed time the effect would stretch its
  // own duration.
  perfect_slowmo_time = decay_toward_zero(perfect_slowmo_time, dt);
  perfect_dodge_callout_time = decay_toward_zero(perfect_dodge_callout_time, dt);

  // The rate is read once, when the loop starts, so every sub-step of a frame shares it even if a
  // dodge begins slow motion midway.
  for (double step : simulation_steps(dt, simulation_rate(*this))) {
    const GameMode mode_before = mode;
    const bool clear_before = clear_active;
    _simulate_step(step);
    // A sub-step that changed the mode or began the clear sequence ends the frame; the rest of its
    // time is dropped, never carried.
    if (mode != mode_before || (clear_active && !clear_before)) break;
  }
}

// Advances one sub-step in layers: scenery and fading feedback in every mode that gets here, then
// an exit for modes other than Play, then one for tutorial briefings, and only then run time,
// movement and combat. Where a line stands among these exits decides when it runs.
void Flight::_simulate_step(double delta) {
  clock += delta;
  if (mode == GameMode::Play) _sync_stage_asteroids();
  _advance_scenery(delta);

  const double speed = movement_speed();
  // Steering aims for up to 1.25 times the movement speed, so the ratio can pass 1 and is clamped.
  // A speed of zero skips the division.
  const double thrust = speed > 0.0 ? std::clamp(double(glm::length(velocity)) / speed, 0.0, 1.0) : 0.0;
  ship->update_thrusters(thrust, clock);
  space_feedback->tick(delta);
  _update_flight_trails(delta);

  flash = decay_toward_zero(flash, 1.8 * delta);
  hit_flash = decay_toward_zero(hit_flash, 1.4 * delta);
  pickup_flash = decay_toward_zero(pickup_flash, 1.5 * delta);
  laser_tutorial_time = decay_toward_zero(laser_tutorial_time, delta);
  active_hint_time = decay_toward_zero(active_hint_time, delta);
  if (active_hint_time > 0.0) {
    active_hint_age += delta;
  } else {
    active_hint_key.clear();
    active_hint_age = 0.0;
  }
  hint_done_time = decay_toward_zero(hint_done_time, delta);
  q_key_pulse = decay_toward_zero(q_key_pulse, delta);
  e_key_pulse = decay_toward_zero(e_key_pulse, delta);
  space_key_pulse = decay_toward_zero(space_key_pulse, delta);
  shake = decay_toward_zero(shake, delta);
  _age_particles(delta);

  // Called from process, this branch sees Ready, Won and Lost, since Pause and Upgrade return
  // earlier. Beams, arcs and arena effects are taken down on each step so that none outlive the
  // fight.
  if (mode != GameMode::Play) {
    if (in_hangar_view()) {
      hangar_showcase->tick(delta, CAMERA_HOME, CAMERA_FOCUS);
    } else if (mode != GameMode::Won) {
      _update_camera(delta);
    }
    clear_arcs();
    _stop_beam_audio();
    _hide_beams();
    boss_arena_vfx->hide_all();
    ship->rotation.z = float(std::sin(clock) * 0.08);
    return;
  }
  if (tutorial_mode && tutorial_briefing_active) {
    _update_camera(delta);
    ship->rotation.z = float(ease_toward<double>(ship->rotation.z, std::sin(clock * 1.4) * 0.05, 6.0, delta));
    ship->visible = true;
    clear_arcs();
    _stop_beam_audio();
    _hide_player_laser();
    _tick_tutorial(delta);
    return;  // run time stands still during a briefing
  }

  // Advanced only past the exits above, so time in the hangar, in menus or in a briefing brings no
  // timed draft closer.
  run_time += delta;
  _update_supplies(delta);
  if (!mobile_controls && !tutorial_mode) _raise_control_hints();

  notice_time -= delta;
  boss_hit_notice_time = decay_toward_zero(boss_hit_notice_time, delta);
  invulnerable = decay_toward_zero(invulnerable, delta);
  // Plain subtraction, unlike the decays around it: this timer and notice_time run below zero, so
  // test them with <= 0, not == 0.
  combo_timer -= delta;
  combo_burst_time = decay_toward_zero(combo_burst_time, delta);
  if (combo_timer <= 0.0) combo = 0;

  // Must be taken before the dash or the steering moves the ship, so that it and the new position
  // span the whole step.
  previous_ship_position = ship->position;
  const glm::vec2 direction = _movement_input();

  // The dash does not recharge while a dash or slow motion is running.
  if (phase_dash_time <= 0.0 && perfect_slowmo_time <= 0.0) phase_dash_cd = decay_toward_zero(phase_dash_cd, delta);
  phase_dash_reject_time = decay_toward_zero(phase_dash_reject_time, delta);

  // The ship outruns the slowed world by up to 1.55 times.
  const double player_time = delta * (1.0 + 0.55 * perfect_slowmo_strength());
  const float direction_length = glm::length(direction);
  // Only inputs longer than 1 are shortened: (1, 1) becomes about (0.71, 0.71), while a
  // half-pushed stick keeps its half speed.
  const glm::vec2 steer = direction_length > 1.0f ? direction / direction_length : direction;
  const glm::vec2 target_velocity = steer * float(speed * 1.25);
  velocity += (target_velocity - velocity) * float(ease_factor(12.0, player_time));
  // A squared length above 0.04 means an input longer than 0.2. Weaker input keeps the previous
  // heading, and the test also rules out dividing by zero.
  if (glm::dot(direction, direction) > 0.04f) last_move_dir = direction / direction_length;

  _update_phase_dash(player_time);
  // Read after the dash update, so a dash that ends in this step hands the position back to
  // steering at once.
  const bool dashing = phase_dash_time > 0.0;
  if (!dashing) {
    glm::vec3& position = ship->position;
    position.x = float(std::clamp(position.x + velocity.x * player_time, -PLAYER_X_LIMIT, PLAYER_X_LIMIT));
    position.y = 0.0f;
    // Forward velocity is positive but forward on the plane is -z, hence the minus. Only the
    // position is clamped: at the edge the velocity stays, so thrusters and tilt still answer the
    // stick.
    position.z = float(std::clamp(position.z - velocity.y * player_time, PLAYER_Z_MIN, PLAYER_Z_MAX));
  }

  // Checked at the position just reached. A hull emptied by a rock ends the run before the ship
  // can fire again.
  _update_asteroid_collisions();
  if (health <= 0.0) {
    finish(false);
    return;
  }
  _update_camera(delta);
  if (!dashing) {
    // Banks against the sideways velocity: 10 gives -0.38 radians, and the 0.58 limit is reached
    // at about 15.3.
    const double roll = std::clamp(-velocity.x * 0.038, -0.58, 0.58);
    const double pitch = std::clamp(-velocity.y * 0.015, -0.22, 0.22);
    ship->rotation.z = float(ease_toward<double>(ship->rotation.z, roll, 10.0, delta));
    ship->rotation.x = float(ease_toward<double>(ship->rotation.x, pitch, 10.0, delta));
  }
  ship->visible = true;

  run_weapons(*this, delta);

  supply_timer -= delta;
  if (supply_timer <= 0.0) {
    supply_timer = 16.0;
    // The position comes from the game's generator, not the visual one, so an added or removed
    // draw here shifts every later random result of the run.
    spawn_supply(glm::vec3(float(rng.randf_range(-14.0, 14.0)), 0.0f, -24.0f), scheduled_supply_kind());
    ++supply_index;
  }

  _tick_ability_timers(delta);

  // The tutorial takes neither the stage timeline nor the end-of-step checks, so no timed boss and
  // no drafts occur in it.
  if (tutorial_mode) {
    _tick_tutorial(delta);
    _update_enemies(delta);
    if (mode != GameMode::Play) return;
    _update_bullets(delta);
    _update_rock_fragments(delta);
    return;  // a hull at zero ends the tutorial sortie through the next step's rock check
  }
  if (endless_mode) {
    _tick_endless(delta);
  } else {
    run_stage_timeline(*this, delta);
  }
  _update_enemies(delta);
  // Enemy updates can end the run or otherwise leave Play; bullets must not go on hitting things
  // after that.
  if (mode != GameMode::Play) return;
  _update_bullets(delta);
  _update_rock_fragments(delta);
  end_of_step_checks(*this);
}

void Flight::_tick_ability_timers(double delta) {
  overdrive_time = decay_toward_zero(overdrive_time, delta);
  shield_time = decay_toward_zero(shield_time, delta);
  emp_detonation_window = decay_toward_zero(emp_detonation_window, delta);
  _update_emp_wave(delta);
  perfect_dodge_ring_time = decay_toward_zero(perfect_dodge_ring_time, delta);
  // With no hit-stop on a headless display, slow motion also runs down on simulation time.
  if (headless()) {
    perfect_slowmo_time = decay_toward_zero(perfect_slowmo_time, delta);
    perfect_dodge_callout_time = decay_toward_zero(perfect_dodge_callout_time, delta);
  }
  break_burst_ring_time = decay_toward_zero(break_burst_ring_time, delta);
  resonance_banner_time = decay_toward_zero(resonance_banner_time, delta);
  if (phase_dash_vfx) phase_dash_vfx->tick(delta);
  // Walks backwards so that an erase only shifts entries already visited; going forwards, the arc
  // after an erased one would be skipped.
  for (size_t i = pulse_arcs.size(); i-- > 0;) {
    pulse_arcs[i].life -= delta;
    if (pulse_arcs[i].life <= 0.0) pulse_arcs.erase(pulse_arcs.begin() + std::ptrdiff_t(i));
  }

  // A recharging shield counts down; when it comes ready the overlay flashes its colour.
  const auto recharge = [&](bool& ready, double& cooldown, const Color& color, double flash_level) {
    // Called only while the shield is not ready. Setting ready therefore ends the countdown, and
    // the flash and sound come once per recharge.
    cooldown -= delta;
    if (cooldown > 0.0) return;
    cooldown = 0.0;
    ready = true;
    pickup_color = color;
    pickup_flash = flash_level;
    play_sound("power");
  };
  if (selected_fighter == Fighter::Aegis && !aegis_shield_ready) {
    recharge(aegis_shield_ready, aegis_shield_cd, AEGIS_SHIELD_READY_COLOR, 0.35);
  }
  // If both shields come ready in the same step, this later call sets the final flash colour and
  // level.
  if (has_synergy("aegis_fortress") && !fortress_shield_ready) {
    recharge(fortress_shield_ready, fortress_shield_cd, FORTRESS_BARRIER_READY_COLOR, 0.3);
  }
}

void Flight::_update_camera(double delta) {
  const glm::vec3 ship_position = ship->position;
  const glm::vec3 target =
      CAMERA_HOME + glm::vec3(0.18f * ship_position.x, 0.0f, 0.14f * (ship_position.z - float(PLAYER_HOME_Z)));
  // The eased anchor is stored without the shake, which is added to the camera's position alone;
  // otherwise the jitter would build up and drift.
  camera_anchor += (target - camera_anchor) * float(ease_factor(5.0, delta));
  glm::vec3 offset(0.0f);
  if (camera_shake_enabled) {
    offset.x = float(visual_rng.randf_range(-shake, shake));
    offset.z = float(visual_rng.randf_range(-shake, shake));
  }
  engine::CameraNode* camera = cam.get();
  if (!camera) return;  // no space scene yet
  camera->position = camera_anchor + offset;
  // The focus follows the ship less than the camera does, 0.1 against 0.18 sideways, so the view
  // turns slightly as the ship crosses the field.
  camera->look_at(CAMERA_FOCUS +
                  glm::vec3(0.1f * ship_position.x, 0.0f, 0.08f * (ship_position.z - float(PLAYER_HOME_Z))));
  if (mode == GameMode::Play) {
    // Narrows the view from 38 degrees to 34.6 at full slow motion. Outside Play the last value
    // stays.
    camera->fov_degrees =
        float(ease_toward<double>(camera->fov_degrees, 38.0 - 3.4 * perfect_slowmo_strength(), 10.0, delta));
  }
}
