// The statistics page's rack: the installed cards in order and the pages they fill. The hangar
// shows the fighter alone, on one page, whatever the last run left in the stacks.
#include <algorithm>

#include "flight/flight.h"
#include "ui/settings_menu.h"
#include "ui/settings_stats.h"

std::vector<InstalledModuleRecord> _installed_modules_sorted(const Flight& game) {
  std::vector<InstalledModuleRecord> modules;
  const size_t known = std::min(game.upgrade_stacks.size(), UPGRADES.size());
  for (size_t index = 0; index < known; ++index) {
    const int stacks = game.upgrade_stacks[index];
    if (stacks <= 0) continue;
    const Card card = static_cast<Card>(index);
    modules.push_back({.id = card,
                       .name = UPGRADES[index].name,
                       .stacks = stacks,
                       .rarity = game.upgrade_rarity(card),
                       .capped = game.upgrade_at_cap(card)});
  }
  const auto key = [](const InstalledModuleRecord& module) { return module.rarity * 100 + module.stacks; };
  std::stable_sort(modules.begin(), modules.end(),
                   [&](const InstalledModuleRecord& a, const InstalledModuleRecord& b) { return key(a) > key(b); });
  return modules;
}

int SettingsMenu::_stats_page_count(const Flight& game) {
  if (game.mode == GameMode::Ready) return 1;
  const int modules = static_cast<int>(_installed_modules_sorted(game).size());
  return std::max(1, (modules + MODULES_PER_PAGE - 1) / MODULES_PER_PAGE);
}
