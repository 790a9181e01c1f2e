/*
 * Checks the questions the game asks of its upgrade levels, and what switching fighters after a
 * sortie does to the hull. Tests write raw levels straight into the game's arrays, even impossible
 * ones, and expect the query methods to answer within range.
 */
#include "tests/flight/flight_fixture.h"

using MetaQueriesTest = FlightTest;

// At stage 1, airdrop levels 0 to 3 give 0, 1, 1 and 2 drafts, so the second level adds none.
// Stage code 0 gives none even at level 3.
TEST_F(MetaQueriesTest, OpeningDraftsByStageAndAirdropLevel) {
  struct Case {
    int stage_code;
    int airdrop_level;
    int drafts;
  };
  const Case cases[] = {
      {0, 3, 0}, {-1, 0, 0}, {1, 0, 0}, {1, 1, 1}, {1, 2, 1},
      {1, 3, 2}, {2, 3, 2},  {3, 0, 3}, {4, 0, 4}, {ENDLESS_STAGE_CODE, 3, 8},
  };
  Flight& game = boot();
  for (const Case& c : cases) {
    game.meta_protocols[5] = c.airdrop_level;
    EXPECT_EQ(game.stage_bonus_drafts(c.stage_code), c.drafts) << c.stage_code << " at airdrop " << c.airdrop_level;
  }
}

// A stored level out of range is clamped, but a slot that does not exist answers the base value.
// Fighter(3) must give mastery 1 and not Aegis's 2, unlike a purchase, which clamps the fighter.
TEST_F(MetaQueriesTest, LevelsAreClampedAndForeignIndicesAnswerTheBase) {
  Flight& game = boot();
  game.meta_protocols = {7, -2, 1, 0, 0, 0};
  game.fighter_mastery = {0, 9, 2};
  game.equipped_liveries = {5, -1, 2};
  EXPECT_EQ(game.meta_protocol_level(0), 3);
  EXPECT_EQ(game.meta_protocol_level(1), 0);
  EXPECT_EQ(game.meta_protocol_level(6), 0);
  EXPECT_EQ(game.fighter_mastery_level(Fighter::Falcon), 1);
  EXPECT_EQ(game.fighter_mastery_level(Fighter::Vanguard), 3);
  EXPECT_EQ(game.fighter_mastery_level(Fighter(3)), 1);
  EXPECT_EQ(game.equipped_livery(Fighter::Falcon), 2);
  EXPECT_EQ(game.equipped_livery(Fighter::Vanguard), 0);
  EXPECT_EQ(game.equipped_livery(Fighter(7)), 0);
  game.selected_fighter = Fighter::Aegis;
  EXPECT_EQ(game.fighter_mastery_level(), 2);
  EXPECT_EQ(game.current_fighter().code, "CV-21");
}

// The points above the fighter's own hull carry over, and health keeps its share of the maximum:
// 120 is 100 + 20, Vanguard has 140 + 20 = 160, and half of that is 80.
TEST_F(MetaQueriesTest, FighterSwitchAfterASortieCarriesTheHullOver) {
  Flight& game = boot();
  game.mode = GameMode::Lost;
  game.max_health = 120.0;  // 20 above the first fighter's 100 from cards
  game.health = 60.0;
  game.select_fighter(Fighter::Vanguard);
  EXPECT_EQ(game.max_health, 160.0);
  EXPECT_EQ(game.health, 80.0);
  EXPECT_EQ(game.upgrade_stacks[size_t(Card::ArcLaser)], 0);
  game.select_fighter(Fighter::Aegis);  // the arc fighter brings its electric laser along
  EXPECT_EQ(game.max_health, 120.0);
  EXPECT_EQ(game.health, 60.0);
  EXPECT_EQ(game.upgrade_stacks[size_t(Card::ArcLaser)], 1);
  EXPECT_EQ(*read_profile().get("progress", "fighter"), engine::StoreValue(2));
}

TEST_F(MetaQueriesTest, FighterSwitchAfterASortieKeepsTheHullWithinTheNewMaximum) {
  struct Case {
    double health, max_health;
    Fighter to;
    double new_health, new_max;
  };
  // The third row works out as 140 + (20.5 - 100) = 60.5, rounded to 61. In the last row the same
  // sum would leave no hull, yet 60 is expected.
  const Case cases[] = {
      {130.0, 100.0, Fighter::Vanguard, 140.0, 140.0},  // over its maximum: full, not above
      {-5.0, 100.0, Fighter::Vanguard, 1.0, 140.0},     // never below one point
      {50.0, 20.5, Fighter::Vanguard, 61.0, 61.0},      // the maximum is rounded to a whole number
      {10.0, 0.0, Fighter::Aegis, 60.0, 60.0},          // no maximum at all: counts as one
  };
  Flight& game = boot();
  game.mode = GameMode::Won;
  for (const Case& c : cases) {
    // Assigned directly, so no hull is carried over here and each row starts from Falcon's 100.
    game.selected_fighter = Fighter::Falcon;
    game.health = c.health;
    game.max_health = c.max_health;
    game.select_fighter(c.to);
    EXPECT_EQ(game.max_health, c.new_max) << c.health << "/" << c.max_health;
    EXPECT_EQ(game.health, c.new_health) << c.health << "/" << c.max_health;
  }
}
