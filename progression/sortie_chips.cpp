// The research chips a sortie pays when it ends.
#include "flight/flight.h"

// Not built yet: the sortie's own chips (kills, bounty, boss, skill and grade); until they are,
// the award holds only the chips an endless run's completed cycles have banked.
ChipBreakdownRecord Flight::_award_sortie_chips(bool) {
  last_chip_breakdown = ChipBreakdownRecord{.total_odc = endless_mode ? endless_chips_banked : 0};
  save_meta_progress();
  return last_chip_breakdown;
}
