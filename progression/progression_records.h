// progression/progression_records.h: results that the meta economy hands to the flight core and
// the hangar screens.
#pragma once

#include <string>

// The research chips of the last sortie, term by term; the debrief reads the breakdown.
struct ChipBreakdownRecord {
  int kills_odc = 0;  // one per kill of the stage
  int elite_odc = 0;  // the bounty cruiser destroyed
  int boss_odc = 0;   // a won campaign stage whose boss fell
  int skill_odc = 0;  // perfect dodges, every whole 10 of the best combo, a hitless win
  double rank_mult = 1.0;
  double harvest_mult = 1.0;
  int endless_banked = 0;  // chips an endless run's cycles already paid
  int all_s_bonus = 0;     // the once-per-profile bonus for an "S" on all four stages
  int total_odc = 0;       // credited now, plus endless_banked
};

// The one workshop purchase to aim for next; empty (cost 0, no name) when everything is maxed.
struct MetaGoalRecord {
  std::string name;
  int cost = 0;
  int gap = 0;  // chips still missing; 0 when affordable
  bool affordable = false;
};
