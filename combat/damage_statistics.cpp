// Damage dealt per weapon family, for the debrief split and the statistics page.
#include "flight/flight.h"

void Flight::_record_damage(std::string_view source, double amount) {
  if (amount <= 0.0) return;
  if (source == "missile") {
    stage_dmg_missile += amount;
    run_dmg_missile += amount;
  } else if (source == "beam" || source == "electric") {
    stage_dmg_laser += amount;
    run_dmg_laser += amount;
  } else if (source == "synergy") {
    stage_dmg_synergy += amount;
    run_dmg_synergy += amount;
  } else {
    stage_dmg_cannon += amount;
    run_dmg_cannon += amount;
  }
}
