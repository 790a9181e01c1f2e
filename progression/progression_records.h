// progression/progression_records.h: results that the meta economy hands to the flight core.
#pragma once

// The chips credited by the last sortie; the debrief reads the breakdown.
struct ChipBreakdownRecord {
  int total_odc = 0;  // credited now, plus the chips an endless run's cycles already banked
};
