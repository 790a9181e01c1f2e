// Stand-ins for the story and workshop topics not built yet; building the real one means
// deleting its stand-in here (the linker reports the pair otherwise).
#include <algorithm>

#include "flight/flight.h"

// Not built yet, owned by progression/:
void Flight::trigger_chapter_banner() {}
void Flight::unlock_story_log(const std::string& id, bool) {
  if (std::find(unlocked_story_logs.begin(), unlocked_story_logs.end(), id) == unlocked_story_logs.end()) {
    unlocked_story_logs.push_back(id);
  }
}
// No cutscene plays yet: it is skipped at once, so its pending action still runs.
void Flight::start_story_cutscene(const std::string&, const std::string& pending_action) {
  story_cutscene_pending_action = pending_action;
  skip_story_cutscene();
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
