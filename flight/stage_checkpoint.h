// flight/stage_checkpoint.h: the run state at a stage start (or clear), as saved in campaign.cfg.
#pragma once

#include <string>
#include <vector>

#include "flight/catalogues.h"

struct StageCheckpointRecord {
  int stage = 1;
  std::vector<int> upgrade_stacks;
  std::string evolution_route;
  std::vector<Card> recent_upgrades;
  int rerolls = 0;
  std::string attack_type = "bullets";
  double max_health = 100.0;
  double defense = 0.0;
  double health = 100.0;
  double run_time = 0.0;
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
