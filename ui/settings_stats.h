// ui/settings_stats.h: what the console's statistics page lists of the build: the installed
// upgrade cards in rack order and how many rack pages they fill.
#pragma once

#include <string_view>
#include <vector>

#include "flight/catalogues.h"

class Flight;

struct InstalledModuleRecord {
  Card id = Card::FirepowerBoost;
  std::string_view name;
  int stacks = 1;
  int rarity = 0;
  bool capped = false;
};

// Every card holding stacks, rarest and most stacked first (rarity x 100 + stacks), equal keys in
// card order.
std::vector<InstalledModuleRecord> _installed_modules_sorted(const Flight& game);
