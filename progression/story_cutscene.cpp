// Story cutscenes: how one ends.
#include <string>
#include <utility>

#include "flight/flight.h"

void Flight::skip_story_cutscene() {
  story_cutscene_active = false;
  // Taken before it runs: the action may start another cutscene with an action of its own.
  const std::string action = std::exchange(story_cutscene_pending_action, std::string());
  _run_cutscene_pending_action(action);
}
