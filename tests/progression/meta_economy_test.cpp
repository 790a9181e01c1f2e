/*
 * Checks what chips buy between sorties: protocol levels, fighter mastery and liveries, along with
 * refunds and saving. Each test boots a Flight, sets the balance to a chosen amount, and reads the
 * levels and the balance after each purchase. Saving is tested through the profile file itself:
 * forget_profile() deletes it before a call, and profile_written() tells afterwards whether that
 * call wrote it again. The last test boots a second time to see what comes back from the file.
 */
#include <filesystem>

#include "tests/flight/flight_fixture.h"

class MetaEconomyTest : public FlightTest {
 protected:
  bool profile_written() const { return std::filesystem::exists(profile_file()); }
  // Must run right before the call under test, or the file left by an earlier save would pass for
  // a new one. Removing a file that is not there is no error.
  void forget_profile() const { std::filesystem::remove(profile_file()); }
};

// One game buys everything, so the levels add up across the cases. The rows sum to 460, 550, 500,
// 515, 590 and 670, which gives the 3285 expected at the end.
TEST_F(MetaEconomyTest, ProtocolLevelsCostTheirTableEntriesAndStopAtThree) {
  struct Case {
    int protocol;
    std::array<int, 3> costs;
  };
  const Case cases[] = {
      {0, {60, 140, 260}}, {1, {80, 170, 300}}, {2, {70, 150, 280}},
      {3, {75, 160, 280}}, {4, {90, 180, 320}}, {5, {100, 210, 360}},
  };
  Flight& game = boot();
  for (const Case& c : cases) {
    for (int level = 0; level < 3; ++level) {
      // Exactly the price: the purchase goes through and leaves nothing.
      game.orbital_chips = c.costs[size_t(level)];
      forget_profile();
      ASSERT_TRUE(game.buy_meta_protocol(c.protocol)) << c.protocol << " Lv." << level + 1;
      EXPECT_EQ(game.orbital_chips, 0);
      EXPECT_EQ(game.meta_protocol_level(c.protocol), level + 1);
      EXPECT_TRUE(profile_written());
    }
    // More than any price in the table, so the refusal can only come from the level limit.
    game.orbital_chips = 1000;
    forget_profile();
    EXPECT_FALSE(game.buy_meta_protocol(c.protocol)) << c.protocol << " past Lv.3";
    EXPECT_EQ(game.orbital_chips, 1000);
    EXPECT_FALSE(profile_written());
  }
  EXPECT_EQ(game.meta_total_spent_chips(), 3285);
}

TEST_F(MetaEconomyTest, RefusedPurchasesChangeAndSaveNothing) {
  Flight& game = boot();
  // One chip short of 60, the cheapest protocol level, and so short of mastery and the livery as
  // well. Indices 6 and -1 lie just outside the six protocols and must be refused, not clamped to
  // a neighbour.
  game.orbital_chips = 59;
  forget_profile();
  EXPECT_FALSE(game.buy_meta_protocol(0));
  EXPECT_FALSE(game.buy_meta_protocol(6));
  EXPECT_FALSE(game.buy_meta_protocol(-1));
  EXPECT_FALSE(game.upgrade_fighter_mastery(Fighter::Falcon));
  EXPECT_FALSE(game.select_or_buy_livery(Fighter::Falcon, 1));
  EXPECT_EQ(game.orbital_chips, 59);
  EXPECT_EQ(game.meta_protocols, (std::array<int, 6>{}));
  EXPECT_EQ(game.fighter_mastery, (std::array<int, 3>{1, 1, 1}));
  EXPECT_TRUE(game.unlocked_liveries.empty());
  EXPECT_EQ(game.equipped_liveries, (std::array<int, 3>{}));
  EXPECT_FALSE(profile_written());
}

// Unlike a protocol index, a fighter out of range is clamped when buying: 5 upgrades Aegis, the
// last slot, and -4 upgrades Falcon, the first. The two steps cost 180 and 420, hence the 600
// spent.
TEST_F(MetaEconomyTest, MasteryCostsByLevelWithTheSlotClamped) {
  struct Case {
    Fighter fighter_arg;
    Fighter slot;
  };
  const Case cases[] = {{Fighter::Falcon, Fighter::Falcon},
                        {Fighter::Vanguard, Fighter::Vanguard},
                        {Fighter(5), Fighter::Aegis},
                        {Fighter(-4), Fighter::Falcon}};
  for (const Case& c : cases) {
    forget_profile();  // each case starts from a first boot
    Flight& game = boot();
    game.orbital_chips = 180;
    ASSERT_TRUE(game.upgrade_fighter_mastery(c.fighter_arg)) << int(c.fighter_arg);
    EXPECT_EQ(game.fighter_mastery_level(c.slot), 2);
    EXPECT_FALSE(game.upgrade_fighter_mastery(c.fighter_arg)) << "420 needed, none held";
    game.orbital_chips = 420;
    ASSERT_TRUE(game.upgrade_fighter_mastery(c.fighter_arg));
    EXPECT_EQ(game.fighter_mastery_level(c.slot), 3);
    EXPECT_EQ(game.orbital_chips, 0);
    // Plenty of chips, so that only the level limit can refuse.
    game.orbital_chips = 5000;
    EXPECT_FALSE(game.upgrade_fighter_mastery(c.fighter_arg)) << "past Lv.3";
    EXPECT_EQ(game.orbital_chips, 5000);
    EXPECT_EQ(game.meta_total_spent_chips(), 600);
  }
}

// The livery costs 260 of the 300 chips. It is stored as "0_1", fighter index and livery index, so
// owning it on Falcon says nothing about Vanguard.
TEST_F(MetaEconomyTest, LiveriesAreBoughtPerFighterAndEquippedOnce) {
  Flight& game = boot();
  game.orbital_chips = 300;
  ASSERT_TRUE(game.select_or_buy_livery(Fighter::Falcon, 1));
  EXPECT_EQ(game.orbital_chips, 40);
  EXPECT_EQ(game.unlocked_liveries, (std::vector<std::string>{"0_1"}));
  EXPECT_EQ(game.equipped_livery(Fighter::Falcon), 1);
  EXPECT_TRUE(game.is_livery_unlocked(Fighter::Falcon, 1));
  EXPECT_FALSE(game.is_livery_unlocked(Fighter::Vanguard, 1));
  EXPECT_FALSE(game.is_livery_unlocked(Fighter::Falcon, 2));

  // Owned ones, worn or not, cost nothing; arguments out of range are clamped.
  ASSERT_TRUE(game.select_or_buy_livery(Fighter::Falcon, 1));
  ASSERT_TRUE(game.select_or_buy_livery(Fighter::Falcon, -3));
  EXPECT_EQ(game.equipped_livery(Fighter::Falcon), 0);
  // Fighter 9 is clamped to the last slot, and livery 0 needs no purchase.
  ASSERT_TRUE(game.select_or_buy_livery(Fighter(9), 0));
  EXPECT_EQ(game.orbital_chips, 40);
  EXPECT_EQ(game.unlocked_liveries.size(), 1u);

  // The 40 chips left do not cover the 260 for a second fighter, and the refusal must leave
  // Vanguard's livery as it was.
  EXPECT_FALSE(game.select_or_buy_livery(Fighter::Vanguard, 1)) << "another fighter pays again";
  EXPECT_EQ(game.equipped_livery(Fighter::Vanguard), 0);
}

// Livery 2 is worked out from the four stage ranks each time it is asked for. A single "A" keeps
// it locked, and equipping it neither costs chips nor adds an entry to the bought liveries.
TEST_F(MetaEconomyTest, AllStagesAtRankSGiveTheGoldLiveryToEveryFighter) {
  Flight& game = boot();
  game.best_stage_ranks = {"S", "S", "S", "A"};
  EXPECT_FALSE(game.is_livery_unlocked(Fighter::Aegis, 2));
  game.best_stage_ranks[3] = "S";
  for (Fighter fighter : ALL_FIGHTERS) {
    EXPECT_TRUE(game.is_livery_unlocked(fighter, 2)) << int(fighter);
    ASSERT_TRUE(game.select_or_buy_livery(fighter, 2));
    EXPECT_EQ(game.equipped_livery(fighter), 2);
  }
  EXPECT_EQ(game.orbital_chips, 0);
  EXPECT_TRUE(game.unlocked_liveries.empty());
}

TEST_F(MetaEconomyTest, RespecRefundsLevelsButKeepsLiveriesAndLifetimeChips) {
  Flight& game = boot();
  // Protocol 0 to Lv.3, mastery to Lv.3 and one livery: 1320 chips, spent to the last one.
  game.orbital_chips = 460 + 600 + 260;
  game.total_chips_earned = 2000;
  for (int level = 0; level < 3; ++level) ASSERT_TRUE(game.buy_meta_protocol(0));
  ASSERT_TRUE(game.upgrade_fighter_mastery(Fighter::Falcon));
  ASSERT_TRUE(game.upgrade_fighter_mastery(Fighter::Falcon));
  ASSERT_TRUE(game.select_or_buy_livery(Fighter::Falcon, 1));
  EXPECT_EQ(game.orbital_chips, 0);
  // The livery's 260 is not counted as an investment, so 1060 is both the amount spent and the
  // later refund.
  EXPECT_EQ(game.meta_total_spent_chips(), 1060);

  EXPECT_EQ(game.respec_meta_upgrades(), 1060);
  EXPECT_EQ(game.orbital_chips, 1060);
  EXPECT_EQ(game.meta_protocol_level(0), 0);
  EXPECT_EQ(game.fighter_mastery_level(Fighter::Falcon), 1);
  EXPECT_EQ(game.unlocked_liveries, (std::vector<std::string>{"0_1"}));
  EXPECT_EQ(game.equipped_livery(Fighter::Falcon), 1);
  EXPECT_EQ(game.total_chips_earned, 2000);
  // Read from the file, to show that the refund was saved and not just applied in memory.
  EXPECT_EQ(*read_profile().get("meta", "chips"), engine::StoreValue(1060));

  // With every level at its base there is nothing to refund, and a second respec must not even
  // write the profile.
  forget_profile();
  EXPECT_EQ(game.respec_meta_upgrades(), 0) << "nothing left invested";
  EXPECT_EQ(game.orbital_chips, 1060);
  EXPECT_FALSE(profile_written());
}

// Levels above the limit count as Lv.3: 3285 for all protocols plus 3 x 600 for mastery makes
// 5085. The refund pays that same amount and returns every slot to its base, 0 for protocols and 1
// for mastery.
TEST_F(MetaEconomyTest, SpentChipsCountOnlyInRangeLevels) {
  Flight& game = boot();
  game.meta_protocols = {9, 9, 9, 9, 9, 9};
  game.fighter_mastery = {7, 7, 7};
  EXPECT_EQ(game.meta_total_spent_chips(), 5085);
  EXPECT_EQ(game.respec_meta_upgrades(), 5085);
  EXPECT_EQ(game.meta_protocols, (std::array<int, 6>{}));
  EXPECT_EQ(game.fighter_mastery, (std::array<int, 3>{1, 1, 1}));
}

TEST_F(MetaEconomyTest, MetaKeysSurviveARestartBesideUnknownOnes) {
  // Written before the boot, so the game loads a profile with two keys it does not use. Its later
  // saves must carry them along.
  write_profile("[meta]\nworkshop_theme = \"amber\"\n[story]\nnarrator = 2\n");
  Flight& game = boot();
  game.orbital_chips = 400;
  game.total_chips_earned = 777;
  game.all_s_reward_claimed = true;
  game.endless_best_cycle = 4;
  game.endless_best_time = 312.5;
  game.endless_best_score = 98000;
  game.story_prologue_seen = true;
  game.bounty_ever_killed = true;
  game.unlocked_story_logs = {"log_01", "log_03"};
  // The fields above are set without saving; the purchases write the profile, and by then every
  // field has its value. They cost 75 and 180 of the 400 chips, and livery 0 is free.
  ASSERT_TRUE(game.buy_meta_protocol(3));
  ASSERT_TRUE(game.upgrade_fighter_mastery(Fighter::Aegis));
  ASSERT_TRUE(game.select_or_buy_livery(Fighter::Vanguard, 0));

  Flight& again = boot();
  EXPECT_EQ(again.orbital_chips, 400 - 75 - 180);
  EXPECT_EQ(again.total_chips_earned, 777);
  EXPECT_EQ(again.meta_protocols, (std::array<int, 6>{0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(again.fighter_mastery, (std::array<int, 3>{1, 1, 2}));
  EXPECT_EQ(again.equipped_liveries, (std::array<int, 3>{}));
  EXPECT_TRUE(again.all_s_reward_claimed);
  EXPECT_EQ(again.endless_best_cycle, 4);
  // Exact comparison works because 312.5 has an exact binary form and must come back from the text
  // unchanged.
  EXPECT_EQ(again.endless_best_time, 312.5);
  EXPECT_EQ(again.endless_best_score, 98000);
  EXPECT_TRUE(again.story_prologue_seen);
  // Never set, so it shows that loading does not simply turn every story flag on.
  EXPECT_FALSE(again.story_ending_seen);
  EXPECT_TRUE(again.bounty_ever_killed);
  EXPECT_EQ(again.unlocked_story_logs, (std::vector<std::string>{"log_01", "log_03"}));
  const engine::StoreFile stored = read_profile();
  EXPECT_EQ(*stored.get("meta", "workshop_theme"), engine::StoreValue("amber"));
  EXPECT_EQ(*stored.get("story", "narrator"), engine::StoreValue(2));
}
