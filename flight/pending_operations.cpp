// Operations that the frame loop and start-up call but whose owners have not landed them yet.
// Each answers neutrally (or with its documented formula, where that is all there is) so the game
// runs end to end. An owner who lands the real operation deletes its line here; the linker's
// duplicate-symbol error points at it.
#include <algorithm>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "flight/flight.h"
#include "scenes/player_ship_rig.h"

// Continuous pad, pointer and tilt input.
void Flight::_poll_gamepads(double) {}
glm::vec2 Flight::controller_stick() const { return glm::vec2(0.0f); }
glm::vec2 Flight::controller_dpad() const { return glm::vec2(0.0f); }
glm::vec3 Flight::mouse_world_target() const { return ship->position; }
glm::vec2 Flight::mobile_gyro_aim_direction() { return gyro_aim_direction; }
void Flight::calibrate_gyro_aim() {}

// Runs, stages, hangar, tutorial, hints and sortie end.
void Flight::start(int start_stage) {
  stage = std::clamp(start_stage, 1, MAX_STAGE);
  upgrade_stacks.assign(UPGRADE_COUNT, 0);
  run_time = 0.0;
  _begin_stage();
}
void Flight::_begin_stage() {
  enemies.clear();
  stage_started_at = run_time;
  next_upgrade_at = run_time + 44.0;
  ship->position = glm::vec3(0.0f, 0.0f, float(PLAYER_HOME_Z));
  mode = GameMode::Play;
}
void Flight::enter_hangar(bool, bool) {
  mode = GameMode::Ready;
  hangar_view_mode = HangarView::Home;
}
void Flight::finish(bool won) { mode = won ? GameMode::Won : GameMode::Lost; }
double Flight::stage_elapsed() const { return run_time - stage_started_at; }
std::string Flight::boss_title() const { return ""; }
bool Flight::load_campaign() { return false; }
void Flight::_update_clear_animation(double) {}
void Flight::_update_tutorial_skip_hold(double) {}
void Flight::_tick_tutorial(double) {}
void Flight::_trigger_hint_e() {}
void Flight::_trigger_hint_space() {}

// Combat.
bool Flight::has_synergy(std::string_view id) const {
  for (const SynergyDef& synergy : SYNERGIES) {
    if (synergy.id == id) return upgrade_stacks[size_t(synergy.pair[0])] > 0 && upgrade_stacks[size_t(synergy.pair[1])] > 0;
  }
  return false;
}
void Flight::announce(const std::string& text) {
  notice = text;
  notice_time = 3.0;
}
void Flight::roll_upgrades() {}
void Flight::_update_phase_dash(double) {}
void Flight::_update_asteroid_collisions() {}
void Flight::_update_player_laser(double) {}
void Flight::clear_arcs() {}
void Flight::_update_emp_wave(double) {}
void Flight::_update_rock_fragments(double) {}
void Flight::_spawn_bounty_cruiser() {}
void Flight::_spawn_drone_swarm() {}
void Flight::_tick_endless(double) {}
void Flight::_build_emp_shockwave_rig() {}
int Flight::_hostile_rounds_near_ship(double) const { return 0; }

// Scene, effects and sound.
void Flight::_build_space() {}
void Flight::_create_vfx_root() {}
void Flight::_build_boss_beams() {}
bool Flight::in_hangar_view() const {
  return mode == GameMode::Ready || ((mode == GameMode::Won || mode == GameMode::Lost) && !clear_active);
}
void Flight::_sync_stage_asteroids() {}
void Flight::_advance_scenery(double) {}
void Flight::_update_flight_trails(double) {}
void Flight::_hide_player_laser() {}
void Flight::_hide_beams() {}
bool Flight::_boss_beam_visible() const { return false; }

// Progression and story.
void Flight::_apply_selected_fighter_model() {}
void Flight::play_story_sfx(const std::string&, double) {}
void Flight::trigger_story_radio(const std::string&, bool) {}
void Flight::_tick_story_radio(double) {}
void Flight::_tick_stage_story_beats() {}
double Flight::story_cutscene_slide_duration() const { return 5.0; }
void Flight::advance_story_cutscene() { story_cutscene_active = false; }
