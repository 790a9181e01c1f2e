// Stand-ins for operations the frame loop, the input and start-up already call but whose owners
// have not built them yet. Each answers neutrally so the game runs end to end. Building the real
// operation means deleting its stand-in here; the linker's duplicate-symbol error points at it.
// Every folder keeps its stand-ins in its own pending file under the same marker.
#include "flight/flight.h"

// Not built yet, owned by flight/: endless runs and the stage-clear sequence.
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
void Flight::choose_clear_continue() { clear_active = false; }
void Flight::choose_clear_hangar() { clear_active = false; }
void Flight::skip_clear_animation() { clear_active = false; }
void Flight::continue_into_endless() { start_endless_from_hangar(); }

// Not built yet, owned by combat/:
void Flight::_hide_boss_laser_set(int) {}
void Flight::_tick_endless(double) {}
