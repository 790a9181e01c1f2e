// flight/stage_checkpoint.h: the run state at a stage start (or clear), as saved in campaign.cfg.
// A topic's part of it is a struct the topic inherits, so a field declared there is captured and
// restored with no further edit; a field saved to the file also needs its key in
// flight/campaign_checkpoint.cpp.
#pragma once

#include <string>
#include <vector>

#include "combat/combat_tables.h"
#include "flight/catalogues.h"

// FlightCoreState's part: the stage, the hull and the run clock (seconds).
struct FlightCoreCheckpoint {
  int stage = 1;
  double max_health = 100.0;
  double defense = 0.0;
  double health = 100.0;
  double run_time = 0.0;

  bool operator==(const FlightCoreCheckpoint&) const = default;
};

struct StageCheckpointRecord : FlightCoreCheckpoint {
  std::vector<int> upgrade_stacks;
  std::string evolution_route;
  std::vector<Card> recent_upgrades;
  int rerolls = 0;
  AttackType attack_type = AttackType::Bullets;
  int score = 0;
  int kills = 0;
  int bombs = 0;
  double damage_multiplier = 1.0;
  double fire_multiplier = 1.0;
  int weapon = 1;
  bool laser_tutorial_seen = false;
  int run_upgrades = 0;
  bool cleared = false;  // saved at the clear of its stage: a resume moves on to the next one

  bool operator==(const StageCheckpointRecord&) const = default;
};
