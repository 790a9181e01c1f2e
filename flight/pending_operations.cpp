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

// Runs, stages, hangar and sortie end.
void Flight::start_endless_from_hangar() {}
// Until the clear sequence lands, a won stage goes straight to the debrief.
void Flight::_begin_clear_animation() {
  _stop_combat_audio_keep_score();
  enter_hangar(true);
}
void Flight::_update_clear_animation(double) {}
// The clear sequence, without its dialogue: every way out lands on the debrief.
void Flight::advance_clear_dialogue() { clear_active = false; }
void Flight::skip_clear_dialogue_to_choice() { clear_choice_ready = true; }
void Flight::choose_clear_hangar() { clear_active = false; }
void Flight::skip_clear_animation() { clear_active = false; }
void Flight::continue_into_endless() { start_endless_from_hangar(); }

// Combat.
void Flight::_reset_emp_wave() { emp_wave_active = false; }
// Until the phase dash and the EMP land, a press still counts as the control used, so their
// hints are learned and the tutorial's lessons can be passed.
void Flight::trigger_phase_dash() { complete_hint("SPACE"); }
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
void Flight::bomb() { complete_hint("E"); }

// Scene, effects and sound.
void Flight::_build_boss_beams() {}
void Flight::_update_flight_trails(double) {}
void Flight::_hide_player_laser() {}
void Flight::_hide_beams() {}
bool Flight::_boss_beam_visible() const { return false; }

// Progression and story.
// No chips yet: the award is empty, apart from the chips an endless run's cycles banked.
ChipBreakdownRecord Flight::_award_sortie_chips(bool) {
  last_chip_breakdown = ChipBreakdownRecord{.total_odc = endless_mode ? endless_chips_banked : 0};
  save_meta_progress();
  return last_chip_breakdown;
}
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
