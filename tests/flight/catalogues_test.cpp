/*
 * Guards the fixed tables of cards, synergies and fighters against edits that break their counts,
 * indexes or order.
 */
#include "flight/catalogues.h"

#include <gtest/gtest.h>

#include <set>

TEST(Catalogues, CardTableHoldsEveryTierInItsCount) {
  std::array<int, RARITY_COUNT> per_tier{};
  for (int tier : UPGRADE_RARITIES) {
    // ASSERT ends the test before a bad tier could index outside per_tier.
    ASSERT_GE(tier, 0);
    ASSERT_LT(tier, RARITY_COUNT);
    ++per_tier[tier];
  }
  // The counts add up to 31 cards; moving a card to another tier changes two of them.
  EXPECT_EQ(per_tier, (std::array<int, RARITY_COUNT>{7, 7, 5, 8, 4}));
  for (const UpgradeDef& card : UPGRADES) {
    EXPECT_FALSE(card.name.empty());
    EXPECT_FALSE(card.desc.empty());
  }
}

TEST(Catalogues, SynergyPairsNameDistinctValidCards) {
  std::set<int> cards;
  for (const SynergyDef& synergy : SYNERGIES) {
    for (const int card : {int(synergy.pair[0]), int(synergy.pair[1])}) {
      EXPECT_GE(card, 0);
      EXPECT_LT(card, UPGRADE_COUNT);
      // The set spans all pairs, so a card may appear in one synergy and once.
      EXPECT_TRUE(cards.insert(card).second) << synergy.id << " reuses card " << card;
    }
  }
}

TEST(Catalogues, FightersKeepTheirSavedOrder) {
  // Looking up by enumerator catches a table whose rows no longer match the enum.
  EXPECT_EQ(FIGHTERS[size_t(Fighter::Falcon)].model, "falcon_interceptor");
  EXPECT_EQ(FIGHTERS[size_t(Fighter::Vanguard)].model, "vanguard_assault");
  EXPECT_EQ(FIGHTERS[size_t(Fighter::Aegis)].model, "aegis_escort");
  for (const FighterDef& fighter : FIGHTERS) {
    EXPECT_EQ(fighter.stats[0].label, "机动");
    EXPECT_EQ(fighter.stats[1].label, "火力");
    EXPECT_EQ(fighter.stats[2].label, "护甲");
  }
}
