// The research chips a sortie brings home, and the workshop purchase the hangar suggests next.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "flight/flight.h"
#include "progression/meta_tables.h"

namespace {

constexpr int ELITE_CHIPS = 25;
constexpr int BOSS_CHIPS_PER_STAGE = 60;
constexpr int CHIPS_PER_PERFECT_DODGE = 10;
constexpr int CHIPS_PER_TEN_COMBO = 8;
constexpr int HITLESS_WIN_CHIPS = 50;
// Added once per protocol level: level 2 gives a factor of 1.3, level 3 gives 1.45.
constexpr double HARVEST_PER_LEVEL = 0.15;
constexpr int HARVEST_PROTOCOL = 2;
constexpr int FLOOR_CHIPS = 15;
constexpr double FLOOR_AFTER_SECONDS = 8.0;
constexpr int ALL_S_BONUS = 500;
// Starting value for the gap search; a goal must be closer than this to count as the nearest.
constexpr int NO_GAP = 999'999;

double grade_multiplier(const std::string& grade) {
  if (grade == "S") return 1.5;
  if (grade == "A") return 1.25;
  if (grade == "B") return 1.1;
  return 1.0;
}

struct GoalPick {
  std::string name;
  int cost = 0;
};

// The name is copied into a std::string because %s needs a terminating zero, which a string_view
// doesn't promise. Text beyond 127 bytes is cut.
std::string formatted(const char* format, std::string_view name, int level) {
  char text[128];
  std::snprintf(text, sizeof text, format, std::string(name).c_str(), level);
  return text;
}

}  // namespace

ChipBreakdownRecord Flight::_award_sortie_chips(bool won) {
  if (tutorial_mode) {
    last_chip_breakdown.reset();
    return {};
  }
  ChipBreakdownRecord award;
  // Kills run on across stages, so the count at the stage's start is subtracted; a negative
  // difference counts as none.
  const int stage_kills = std::max(0, kills - stage_start_kills);
  award.kills_odc = stage_kills;
  award.elite_odc = stage_bounty_killed ? ELITE_CHIPS : 0;
  const bool won_campaign_stage = won && !endless_mode;
  award.boss_odc = won_campaign_stage && stage_boss_killed ? BOSS_CHIPS_PER_STAGE * stage : 0;
  // The combo division drops the remainder: a best combo of 37 pays 3 * 8 = 24. The hitless bonus
  // needs a win outside endless mode.
  award.skill_odc = CHIPS_PER_PERFECT_DODGE * stage_perfect_dodges + CHIPS_PER_TEN_COMBO * (stage_max_combo / 10) +
                    (won_campaign_stage && stage_hits_taken == 0 ? HITLESS_WIN_CHIPS : 0);
  // Example: 40 kills, the elite, the stage 2 boss, 3 perfect dodges and a 37 combo, with hits
  // taken, make 40 + 25 + 120 + 54 = 239. Grade A and harvest level 2 give 239 * 1.25 * 1.3 =
  // 388.375, so 388 chips.
  const int base = award.kills_odc + award.elite_odc + award.boss_odc + award.skill_odc;
  award.rank_mult = won ? grade_multiplier(last_sortie_rank.grade) : 1.0;
  award.harvest_mult = 1.0 + HARVEST_PER_LEVEL * meta_protocol_level(HARVEST_PROTOCOL);
  // std::round takes halves away from zero.
  int gained = int(std::round(double(base) * award.rank_mult * award.harvest_mult));
  // Any sortie that got going pays something; one abandoned in its first seconds may pay nothing.
  if (!endless_mode && gained < FLOOR_CHIPS && (stage_kills > 0 || stage_elapsed() >= FLOOR_AFTER_SECONDS)) {
    gained = FLOOR_CHIPS;
  }
  // Paid once per profile flag, and added after the multipliers, so rank and harvest don't scale
  // it.
  if (won && all_stages_s_rank() && !all_s_reward_claimed) {
    all_s_reward_claimed = true;
    award.all_s_bonus = ALL_S_BONUS;
  }
  orbital_chips += gained + award.all_s_bonus;
  total_chips_earned += gained + award.all_s_bonus;
  // The endless chips enter the record's total but not the two balances above, so in endless mode
  // total_odc can exceed what this call adds.
  award.endless_banked = endless_mode ? endless_chips_banked : 0;
  award.total_odc = gained + award.all_s_bonus + award.endless_banked;
  last_chip_breakdown = award;
  save_meta_progress();
  return award;
}

// The cheapest affordable upgrade wins; only without one does the smallest shortfall count. With
// 50 chips and nothing bought, protocol 0 at 60 is returned with a gap of 10.
MetaGoalRecord Flight::next_meta_goal_hint() const {
  std::optional<GoalPick> affordable;
  std::optional<GoalPick> nearest;
  int smallest_gap = NO_GAP;
  for (int protocol = 0; protocol < META_PROTOCOL_COUNT; ++protocol) {
    const int level = meta_protocol_level(protocol);
    // Also keeps the index into costs valid, as the current level is the index of the next level's
    // price.
    if (level >= META_MAX_LEVEL) continue;
    const ProtocolDef& row = META_WORKSHOP.PROTOCOLS[size_t(protocol)];
    const GoalPick pick{.name = formatted("%s Lv.%d", row.name, level + 1), .cost = row.costs[size_t(level)]};
    if (orbital_chips >= pick.cost) {
      if (!affordable || pick.cost < affordable->cost) affordable = pick;
    } else if (pick.cost - orbital_chips < smallest_gap) {
      smallest_gap = pick.cost - orbital_chips;
      nearest = pick;
    }
  }
  if (const int mastery = fighter_mastery_level(); mastery < META_MAX_LEVEL) {
    const GoalPick pick{.name = formatted("%s 专精 Lv.%d", current_fighter().code, mastery + 1),
                        .cost = META_WORKSHOP.MASTERY_COSTS[size_t(mastery)]};
    // Mastery wins a cost tie among affordable picks; a protocol wins a gap tie.
    if (orbital_chips >= pick.cost) {
      if (!affordable || pick.cost <= affordable->cost) affordable = pick;
    } else if (pick.cost - orbital_chips < smallest_gap) {
      // smallest_gap can stay stale here because mastery is the last candidate.
      nearest = pick;
    }
  }
  if (affordable) return {.name = affordable->name, .cost = affordable->cost, .gap = 0, .affordable = true};
  if (nearest) return {.name = nearest->name, .cost = nearest->cost, .gap = nearest->cost - orbital_chips};
  return {};
}

bool Flight::can_afford_any_meta_upgrade() const { return next_meta_goal_hint().affordable; }
