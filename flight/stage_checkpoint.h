// flight/stage_checkpoint.h: the run state at a stage start (or clear), as saved in campaign.cfg.
// A topic's part of it is a struct the topic inherits, so a field declared there is captured and
// restored with no further edit; a field saved to the file also needs its key in
// flight/campaign_checkpoint.cpp.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "combat/combat_tables.h"
#include "flight/catalogues.h"

// The most stacks of one uncapped card that a campaign can gather. A pick adds one stack to one
// card, so a card holds at most its fighter's starting stacks plus the drafts the campaign opens:
// the opening drafts of its start (stage 1's airdrop bonus stays below stage 4's four), one after
// each clear, one per bounty flagship (one a stage), and the level-ups of play, which come every
// UPGRADE_INTERVAL of run time, or sooner when kills fill the experience bar. Granted a lingering
// ten minutes a stage (the boss arrives at two) and as many bar-filled level-ups as timed ones,
// that is about a hundred. A record above it was not written by a run; the fight with every card
// at it is measured in bench/combat_substep.
inline constexpr double LINGERING_STAGE_SECONDS = 600.0;
inline constexpr int LINGERING_STAGE_LEVEL_UPS = int(2.0 * LINGERING_STAGE_SECONDS / UPGRADE_INTERVAL);
inline constexpr int MAX_CAMPAIGN_DRAFTS =
    std::ranges::max(STAGE_START_DRAFTS) + (MAX_STAGE - 1) + MAX_STAGE + MAX_STAGE * LINGERING_STAGE_LEVEL_UPS;
inline constexpr int MAX_CHECKPOINT_CARD_STACKS =
    MAX_CAMPAIGN_DRAFTS + std::ranges::max(FIGHTERS, {}, &FighterDef::start_missiles).start_missiles;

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
