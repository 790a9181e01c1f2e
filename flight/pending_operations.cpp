// Operations that the frame loop and start-up call but whose owners have not landed them yet.
// Each answers neutrally (or with its documented formula, where that is all there is) so the game
// runs end to end. An owner who lands the real operation deletes its line here; the linker's
// duplicate-symbol error points at it.
#include <algorithm>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "scenes/player_ship_rig.h"


// Runs, stages, hangar, tutorial, hints and sortie end.
void Flight::finish(bool won) { mode = won ? GameMode::Won : GameMode::Lost; }
bool Flight::load_campaign() { return false; }
void Flight::start_tutorial(bool) {}
void Flight::start_endless_from_hangar() {}
// The in-memory capture and restore of the checkpoint record; the file is not written yet.
void Flight::_capture_stage_checkpoint() {
  stage_checkpoint = StageCheckpointRecord{.stage = stage,
                                           .upgrade_stacks = upgrade_stacks,
                                           .evolution_route = evolution_route,
                                           .recent_upgrades = recent_upgrades,
                                           .rerolls = rerolls,
                                           .attack_type = attack_type,
                                           .max_health = max_health,
                                           .defense = defense,
                                           .health = health,
                                           .run_time = run_time,
                                           .score = score,
                                           .kills = kills,
                                           .bombs = bombs,
                                           .damage_multiplier = damage_multiplier,
                                           .fire_multiplier = fire_multiplier,
                                           .weapon = weapon,
                                           .laser_tutorial_seen = laser_tutorial_seen,
                                           .run_upgrades = run_upgrades};
  checkpoint_pending = false;
}
void Flight::_restore_stage_checkpoint() {
  if (!stage_checkpoint) return;
  const StageCheckpointRecord& saved = *stage_checkpoint;
  stage = saved.stage;
  upgrade_stacks = saved.upgrade_stacks;
  upgrade_stacks.resize(UPGRADE_COUNT, 0);
  evolution_route = saved.evolution_route;
  recent_upgrades = saved.recent_upgrades;
  rerolls = saved.rerolls;
  attack_type = saved.attack_type;
  max_health = saved.max_health;
  defense = saved.defense;
  health = saved.health;
  run_time = saved.run_time;
  score = saved.score;
  kills = saved.kills;
  bombs = saved.bombs;
  damage_multiplier = saved.damage_multiplier;
  fire_multiplier = saved.fire_multiplier;
  weapon = saved.weapon;
  laser_tutorial_seen = saved.laser_tutorial_seen;
  run_upgrades = saved.run_upgrades;
  checkpoint_pending = false;
}
void Flight::_update_clear_animation(double) {}
void Flight::_update_tutorial_skip_hold(double) {}
void Flight::_tick_tutorial(double) {}
void Flight::_trigger_hint_e() {}
void Flight::_trigger_hint_space() {}
void Flight::advance_tutorial_step() {}
// The clear sequence, without its dialogue: every way out lands on the debrief.
void Flight::advance_clear_dialogue() { clear_active = false; }
void Flight::skip_clear_dialogue_to_choice() { clear_choice_ready = true; }
void Flight::choose_clear_hangar() { clear_active = false; }
void Flight::skip_clear_animation() { clear_active = false; }
void Flight::continue_into_endless() { start_endless_from_hangar(); }
// The tutorial's step setup, until the tutorial lands: the step and its clock.
void Flight::_setup_tutorial_step(int step_idx) {
  tutorial_step = step_idx;
  tutorial_step_clock = 0.0;
}

// Combat.
void Flight::_reset_emp_wave() { emp_wave_active = false; }
void Flight::trigger_phase_dash() {}
void Flight::_hide_boss_laser_set(int) {}
void Flight::_update_phase_dash(double) {}
void Flight::_update_player_laser(double) {}
void Flight::clear_arcs() {}
void Flight::_update_emp_wave(double) {}
void Flight::_update_rock_fragments(double) {}
void Flight::_spawn_bounty_cruiser() {}
void Flight::_spawn_drone_swarm() {}
void Flight::_tick_endless(double) {}
void Flight::_build_emp_shockwave_rig() {}
void Flight::bomb() {}

// Scene, effects and sound.
void Flight::_build_boss_beams() {}
void Flight::_update_flight_trails(double) {}
void Flight::_hide_player_laser() {}
void Flight::_hide_beams() {}
bool Flight::_boss_beam_visible() const { return false; }

// Progression and story.
void Flight::trigger_chapter_banner() {}
void Flight::unlock_story_log(const std::string& id, bool) {
  if (std::find(unlocked_story_logs.begin(), unlocked_story_logs.end(), id) == unlocked_story_logs.end()) {
    unlocked_story_logs.push_back(id);
  }
}
// No cutscene plays yet: it counts as skipped at once, so its pending action still runs.
void Flight::start_story_cutscene(const std::string&, const std::string& pending_action) {
  _run_cutscene_pending_action(pending_action);
}
// The archive and workshop panels are not built: opening one must not lock out the keys.
void Flight::open_archive() {}
void Flight::close_archive(bool) { archive_open = false; }
void Flight::open_workshop() {}
void Flight::close_workshop() { workshop_open = false; }
void Flight::trigger_story_radio(const std::string&, bool) {}
void Flight::_tick_story_radio(double) {}
void Flight::_tick_stage_story_beats() {}
double Flight::story_cutscene_slide_duration() const { return 5.0; }
void Flight::advance_story_cutscene() { story_cutscene_active = false; }
