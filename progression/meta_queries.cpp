// Read-only questions about the fighter, the research protocols, mastery, liveries and progress.
#include <algorithm>

#include "flight/flight.h"
#include "progression/meta_tables.h"

const FighterDef& Flight::current_fighter() const { return FIGHTERS[size_t(fighter_at(int(selected_fighter)))]; }

// An unknown protocol reads as level 0 and a stored value is clamped to 0..3, so callers can use a
// result below 3 directly as a cost index.
int Flight::meta_protocol_level(int protocol) const {
  if (protocol < 0 || protocol >= int(meta_protocols.size())) return 0;
  return std::clamp(meta_protocols[size_t(protocol)], 0, 3);
}

int Flight::fighter_mastery_level() const { return fighter_mastery_level(selected_fighter); }

int Flight::fighter_mastery_level(Fighter fighter) const {
  const int slot = int(fighter);
  // The fallback is 1, the lowest mastery level, which also keeps callers off the unused first
  // entry of MASTERY_COSTS.
  if (slot < 0 || slot >= int(fighter_mastery.size())) return 1;
  return std::clamp(fighter_mastery[size_t(slot)], 1, 3);
}

int Flight::equipped_livery() const { return equipped_livery(selected_fighter); }

int Flight::equipped_livery(Fighter fighter) const {
  const int slot = int(fighter);
  if (slot < 0 || slot >= int(equipped_liveries.size())) return 0;
  return std::clamp(equipped_liveries[size_t(slot)], 0, 2);
}

bool Flight::is_livery_unlocked(Fighter fighter, int livery) const {
  if (livery <= 0) return true;
  // Livery 2 is free for every fighter while all stages hold an S; otherwise it must be listed as
  // bought for this fighter.
  if (livery == 2 && all_stages_s_rank()) return true;
  const std::string owned = livery_ownership_text(fighter, livery);
  return std::find(unlocked_liveries.begin(), unlocked_liveries.end(), owned) != unlocked_liveries.end();
}

// Rebuilt from the current levels, with no running total kept. Protocol 0 at level 2 and one
// fighter at mastery 2 give 60 + 140 + 180 = 380.
int Flight::meta_total_spent_chips() const {
  int spent = 0;
  for (int protocol = 0; protocol < META_PROTOCOL_COUNT; ++protocol) {
    const auto& costs = META_WORKSHOP.PROTOCOLS[size_t(protocol)].costs;
    for (int level = 0; level < meta_protocol_level(protocol); ++level) spent += costs[size_t(level)];
  }
  for (Fighter fighter : ALL_FIGHTERS) {
    // Starts at 1 because the first mastery level is free; entry `level` is the price of going
    // from that level to the next.
    for (int level = 1; level < fighter_mastery_level(fighter); ++level) {
      spent += META_WORKSHOP.MASTERY_COSTS[size_t(level)];
    }
  }
  return spent;
}

int Flight::stage_bonus_drafts(int stage_code) const {
  if (stage_code <= 0) return 0;
  // Tested before the clamp below, which would turn the endless code into a campaign stage.
  if (stage_code == ENDLESS_STAGE_CODE) return 8;
  int drafts = STAGE_START_DRAFTS[size_t(std::clamp(stage_code, 1, MAX_STAGE) - 1)];
  if (stage_code == 1) {
    constexpr int airdrop = 5;
    const int level = meta_protocol_level(airdrop);
    // Levels 1 and 2 both add one draft, level 3 adds two.
    drafts += level == 3 ? 2 : level >= 1 ? 1 : 0;
  }
  return drafts;
}

int Flight::cleared_stage_count() const {
  return int(std::count(cleared_stages.begin(), cleared_stages.end(), true));
}

bool Flight::all_stages_s_rank() const {
  return std::all_of(best_stage_ranks.begin(), best_stage_ranks.end(),
                     [](const std::string& rank) { return rank == "S"; });
}

// Either a clear of the last stage or a recorded endless cycle is enough.
bool Flight::endless_unlocked() const { return cleared_stages[MAX_STAGE - 1] || endless_best_cycle > 0; }
