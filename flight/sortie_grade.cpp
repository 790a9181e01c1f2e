// The grade of a finished sortie: highlights of how it was flown and, for a win, a points grade.
#include <cstdio>
#include <string>

#include "flight/flight.h"

namespace {

// Text beyond 127 bytes is cut off by snprintf, so patterns must stay short; a Chinese character
// takes three bytes in UTF-8.
template <typename... Args>
std::string formatted(const char* pattern, Args... args) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

}  // namespace

// Highlights are gathered before the result is looked at, so a lost sortie lists them too; the
// points are counted for a win only.
SortieRankRecord Flight::compute_sortie_rank(bool won) const {
  std::vector<std::string> highlights;
  const std::vector<SynergyDef> synergies = active_synergy_list();
  if (!synergies.empty()) highlights.push_back("共振：" + std::string(synergies.front().name));
  if (stage_bounty_killed) highlights.push_back("击毁黄金补给舰");
  if (stage_perfect_dodges > 0) highlights.push_back(formatted("极限闪避 ×%d", stage_perfect_dodges));
  if (stage_max_combo >= 10) highlights.push_back(formatted("最高连击 %d×", stage_max_combo));
  if (won && stage_hits_taken == 0) {
    highlights.push_back("零伤完美通航");
  } else if (stage_grazes >= 5) {
    highlights.push_back(formatted("擦弹 %d 次", stage_grazes));
  }

  if (!won) return {.grade = "D", .label = "任务中断", .highlights = std::move(highlights)};
  // A win starts at 50 and can reach 130. Two hits, a combo of 15 and two perfect dodges give 50 +
  // 20 + 8 + 10 = 88, an A.
  int points = 50;
  if (stage_hits_taken == 0)
    points += 30;
  else if (stage_hits_taken <= 2)
    points += 20;
  else if (stage_hits_taken <= 4)
    points += 10;
  if (stage_max_combo >= 30)
    points += 15;
  else if (stage_max_combo >= 15)
    points += 8;
  if (stage_bounty_killed) points += 15;
  if (stage_perfect_dodges >= 2) points += 10;
  if (!synergies.empty()) points += 10;

  struct GradeBand {
    int min_points;
    const char* grade;
    const char* label;
  };
  static constexpr GradeBand GRADE_BANDS[] = {
      {90, "S", "王牌飞官"}, {72, "A", "精锐突击"}, {55, "B", "合格出击"}, {0, "C", "惊险生还"}};
  // The search takes the first band whose minimum is met, so the bands must stay in descending
  // order with a zero minimum last.
  const GradeBand* band = GRADE_BANDS;
  while (points < band->min_points) ++band;  // the last band takes every score
  return {.grade = band->grade, .label = band->label, .highlights = std::move(highlights)};
}
