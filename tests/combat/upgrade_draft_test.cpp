// The upgrade draft: offers, weights, picks, rerolls and the experience needed
// next.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "combat_fixture.h"

namespace {

// Drives the draft through roll_upgrades, choose_upgrade and reroll_upgrades, and checks the rules
// that feed them: weights, caps, requirements and usefulness. Each test starts in Upgrade mode
// with one pending pick and the "bullets" route, so an ordinary pick closes the draft and returns
// to Play. Tests of the opening route choice empty evolution_route first, and tests of several
// picks raise upgrades_pending. Some tables call SetUp again for each row to start from a fresh
// game.
struct DraftTest : CombatTest {
  void SetUp() override {
    CombatTest::SetUp();
    game->mode = GameMode::Upgrade;
    game->upgrades_pending = 1;
    game->evolution_route = "bullets";
  }

  // Puts `card` in slot 0 and takes it.
  void take(Card card) {
    // The offer is written by hand, so no roll decides the card. Slots 1 and 2 are fillers and may
    // repeat.
    game->upgrade_options = {card, Card::FirepowerBoost, Card::FirepowerBoost};
    game->choose_upgrade(0);
  }

  // A card may be offered when its requirements are met, it has stacks left to gain and it would
  // change something in the present state.
  bool eligible(Card card) const {
    return game->upgrade_available(card) && !game->upgrade_at_cap(card) && game->upgrade_useful_now(card);
  }

  // As a set, a repeated card shrinks the offer below three, and two offers with the same cards in
  // another order compare equal.
  std::set<Card> offer() const { return {game->upgrade_options.begin(), game->upgrade_options.end()}; }
};

TEST_F(DraftTest, FirstOfferOfARunIsTheThreeRoutesInOrderWhateverTheProtocols) {
  game->evolution_route = "";
  // Protocols, a bounty draft and a focus on the last slot are all set to show that none of them
  // alters the opening offer, and that the roll puts the focus back on the middle slot.
  game->meta_protocols = {3, 3, 3, 3, 3, 3};
  game->bounty_draft_active = true;
  game->upgrade_focus_index = 2;
  game->roll_upgrades();
  EXPECT_EQ(game->upgrade_options, (std::array<Card, 3>{Card::ArcLaser, Card::MissileRack, Card::FanCannons}));
  EXPECT_EQ(game->upgrade_focus_index, 1);
  // Until a route is chosen these three cards carry the route's title. After the pick below,
  // MissileRack shows its own name again.
  EXPECT_EQ(game->upgrade_title(Card::ArcLaser), "电弧进化");
  EXPECT_EQ(game->upgrade_title(Card::MissileRack), "导弹进化");
  EXPECT_EQ(game->upgrade_title(Card::FanCannons), "机炮进化");
  game->reroll_upgrades();  // the route choice cannot be rerolled
  EXPECT_EQ(game->upgrade_options, (std::array<Card, 3>{Card::ArcLaser, Card::MissileRack, Card::FanCannons}));
  EXPECT_EQ(game->rerolls, 1);

  game->choose_upgrade(1);
  EXPECT_EQ(game->evolution_route, "missile");
  EXPECT_EQ(game->upgrade_stacks[size_t(Card::MissileRack)], 1);
  EXPECT_EQ(game->upgrade_title(Card::MissileRack), "导弹挂架");
}

TEST_F(DraftTest, OffersAreThreeDistinctEligibleCardsOverManyLoadouts) {
  const std::vector<std::function<void(Flight&)>> loadouts = {
      [](Flight&) {},
      [](Flight& g) {
        g.upgrade_stacks[size_t(Card::MissileRack)] = 2;
        g.evolution_route = "missile";
      },
      [](Flight& g) {
        g.upgrade_stacks[size_t(Card::ArcLaser)] = 1;
        g.upgrade_stacks[size_t(Card::ChainConduction)] = 1;
        g.upgrade_stacks[size_t(Card::ClosedCircuit)] = 1;
      },
      [](Flight& g) {
        g.health = 40.0;
        g.heat = 50.0;
        g.bombs = 0;
      },
      [](Flight& g) {
        g.upgrade_stacks[size_t(Card::HomingRounds)] = 1;
        g.upgrade_stacks[size_t(Card::GrazeCapacitor)] = 1;
        g.recent_upgrades = {Card::FanCannons, Card::PiercingRounds};
      },
  };
  for (size_t index = 0; index < loadouts.size(); ++index) {
    // There is no SetUp between loadouts, so they add up: the last one still has the two missile
    // racks of the second, the arc cards of the third and the 40 health of the fourth.
    loadouts[index](*game);
    for (int roll = 0; roll < 200; ++roll) {
      game->roll_upgrades();
      EXPECT_EQ(offer().size(), 3u) << "loadout " << index;
      for (Card card : game->upgrade_options)
        EXPECT_TRUE(eligible(card)) << "loadout " << index << " card " << int(card);
    }
  }
}

TEST_F(DraftTest, WeightedDrawFollowsTheWeights) {
  const std::vector<Card> pool = {Card::FirepowerBoost, Card::MissileRack, Card::FusionWarhead, Card::HomingRounds};
  game->upgrade_stacks[size_t(Card::MissileRack)] =
      1;  // the fusion warhead needs the missile rack only for the offer, not for its weight
  std::map<Card, int> drawn;
  constexpr int kDraws = 40000;
  // Drawing adds no stack, so the weights stay the same over all draws and can be summed
  // afterwards.
  for (int draw = 0; draw < kDraws; ++draw) ++drawn[*game->weighted_upgrade(pool)];
  double total = 0.0;
  for (Card card : pool) total += game->upgrade_weight(card);
  for (Card card : pool) {
    // With 40000 draws the standard deviation of a share is at most 0.0025, so the tolerance of
    // 0.01 leaves at least four deviations.
    EXPECT_NEAR(double(drawn[card]) / kDraws, game->upgrade_weight(card) / total, 0.01) << "card " << int(card);
  }
}

TEST_F(DraftTest, WeightFactors) {
  struct Case {
    const char* name;
    std::function<void(Flight&)> setup;
    Card card;
    double weight;
  };
  // Each weight is a product. The first factor is the card's relation to the route: 1.45 on it,
  // 1.1 for a general card, 1.0 for another route and 1.2 once that other route is seeded. A
  // rarity factor follows, then those of the situation. PiercingRounds with the protocol at level
  // 2 gives 1.45 * 0.46 * 1.36 = 0.90712.
  const std::vector<Case> cases = {
      {"own route, N", [](Flight&) {}, Card::RapidCannon, 1.45 * 0.82},
      {"general card", [](Flight&) {}, Card::FirepowerBoost, 1.1 * 1.05},
      {"plain other route", [](Flight&) {}, Card::LaserHeatSink, 1.0 * 0.82},
      {"electric seed held", [](Flight& g) { g.upgrade_stacks[size_t(Card::ArcLaser)] = 1; }, Card::LaserHeatSink,
       1.2 * 0.82},
      {"one missile rack is no seed",
       [](Flight& g) {
         g.evolution_route = "electric";
         g.upgrade_stacks[size_t(Card::MissileRack)] = 1;
       },
       Card::MissileQuickLoad, 1.0 * 0.82},
      {"two missile racks seed the route",
       [](Flight& g) {
         g.evolution_route = "electric";
         // One ArcLaser is enough to seed the electric route, but the missile route needs a second
         // rack. That lifts the weight from 0.82 to 1.2 * 0.82 = 0.984.
         g.upgrade_stacks[size_t(Card::MissileRack)] = 2;
       },
       Card::MissileQuickLoad, 1.2 * 0.82},
      {"P-02 level 2 on SR", [](Flight& g) { g.meta_protocols[1] = 2; }, Card::PiercingRounds, 1.45 * 0.46 * 1.36},
      {"P-02 leaves R alone", [](Flight& g) { g.meta_protocols[1] = 3; }, Card::FanCannons, 1.45 * 0.82},
      {"UR in phase 0", [](Flight&) {}, Card::HomingRounds, 1.45 * 0.065 * 0.4},
      {"UR in phase 1", [](Flight& g) { g.run_upgrades = 3; }, Card::HomingRounds, 1.45 * 0.065 * 0.75},
      {"split rounds in phase 2", [](Flight& g) { g.run_upgrades = 8; }, Card::FissionRounds, 1.45 * 0.24 * 1.15},
      {"bounty draft on SSR", [](Flight& g) { g.bounty_draft_active = true; }, Card::LinkedCannon, 1.45 * 0.24 * 2.6},
      {"completes a synergy", [](Flight& g) { g.upgrade_stacks[size_t(Card::ShieldPlating)] = 1; },
       Card::ReinforcedHull, 1.1 * 0.46 * 1.85},
      {"fusion warhead stacks", [](Flight& g) { g.upgrade_stacks[size_t(Card::FusionWarhead)] = 2; },
       Card::FusionWarhead, 1.0 * 0.065 * 0.4 / 1.7},
      {"extra missile bay stacks", [](Flight& g) { g.upgrade_stacks[size_t(Card::ExtraMissileBay)] = 2; },
       Card::ExtraMissileBay, 1.0 * 0.24 * 1.1 / 2.0},
      {"recent route card", [](Flight& g) { g.recent_upgrades = {Card::RapidCannon}; }, Card::RapidCannon,
       1.45 * 0.82 * 0.2},
      {"recent general card", [](Flight& g) { g.recent_upgrades = {Card::FirepowerBoost}; }, Card::FirepowerBoost,
       1.1 * 1.05},
  };
  for (const Case& c : cases) {
    // A fresh game for each row. Otherwise the run_upgrades of 8 from the split rounds row would
    // carry over, and the fusion warhead row would no longer get its phase 0 factor of 0.4.
    SetUp();
    c.setup(*game);
    EXPECT_NEAR(game->upgrade_weight(c.card), c.weight, 1e-9) << c.name;
  }
}

TEST_F(DraftTest, BountyDraftOffersOnlyHighTiersAndSkipsTheGuarantee) {
  game->bounty_draft_active = true;
  // The guarantee tested below promises no more than rarity 1, so a card it placed here could fall
  // short of the 2 that every bounty slot must reach.
  game->meta_protocols[5] = 3;
  for (int roll = 0; roll < 200; ++roll) {
    game->roll_upgrades();
    for (Card card : game->upgrade_options) EXPECT_GE(game->upgrade_rarity(card), 2) << int(card);
  }
}

TEST_F(DraftTest, ProtocolSixGuaranteesARareOrBetterCard) {
  for (int level : {2, 3}) {
    // Protocols are indexed from zero, so index 5 is the sixth, just as index 1 is P-02 in the
    // weight table.
    game->meta_protocols[5] = level;
    for (int roll = 0; roll < 300; ++roll) {
      game->roll_upgrades();
      // One slot of rarity 1 or more is enough; the other two may hold common cards.
      EXPECT_TRUE(std::any_of(game->upgrade_options.begin(), game->upgrade_options.end(),
                              [&](Card card) { return game->upgrade_rarity(card) >= 1; }))
          << "level " << level << " roll " << roll;
    }
  }
}

TEST_F(DraftTest, InstantEffectsOfAPick) {
  struct Case {
    Card card;
    std::function<void(Flight&)> setup;
    std::function<void(const Flight&)> check;
  };
  // Cards listed twice are taken from two states to show a limit or a condition. HeatPurge brings
  // 60 down to 35, a drop of 25, but 10 stops at 0.
  const std::vector<Case> cases = {
      {Card::FirepowerBoost, [](Flight&) {}, [](const Flight& g) { EXPECT_DOUBLE_EQ(g.damage_multiplier, 1.02); }},
      {Card::EmergencySupply,
       [](Flight& g) {
         g.health = 90.0;
         g.bombs = 0;
       },
       [](const Flight& g) {
         EXPECT_DOUBLE_EQ(g.health, 100.0);
         EXPECT_EQ(g.bombs, 1);
       }},
      {Card::EmergencySupply,
       [](Flight& g) {
         g.health = 50.0;
         g.bombs = 2;
       },
       [](const Flight& g) {
         // The repair is worth 20: 50 becomes 70, while 90 above stops at the full 100. The bomb
         // comes to an empty rack (0 to 1), but a stock of two stays at two.
         EXPECT_DOUBLE_EQ(g.health, 70.0);
         EXPECT_EQ(g.bombs, 2);
       }},
      {Card::MissileRack, [](Flight& g) { g.missile_timer = 3.0; },
       [](const Flight& g) { EXPECT_EQ(g.missile_timer, 0.0); }},
      {Card::ArcLaser, [](Flight&) {},
       [](const Flight& g) {
         // Picking the arc also switches the weapon to it, except on an overheated ship, which
         // stays on bullets as the next row shows.
         EXPECT_EQ(g.attack_type, AttackType::Laser);
         EXPECT_TRUE(g.laser_tutorial_seen);
       }},
      {Card::ArcLaser, [](Flight& g) { g.overheated = true; },
       [](const Flight& g) { EXPECT_EQ(g.attack_type, AttackType::Bullets); }},
      {Card::ArmourRepair, [](Flight& g) { g.health = 80.0; },
       [](const Flight& g) { EXPECT_DOUBLE_EQ(g.health, 100.0); }},
      {Card::ShieldPlating, [](Flight&) {}, [](const Flight& g) { EXPECT_DOUBLE_EQ(g.defense, 15.0); }},
      {Card::ReinforcedHull, [](Flight& g) { g.health = 95.0; },
       [](const Flight& g) {
         // The maximum must grow before the repair: 95 + 20 = 115 fits under 120, but under the
         // old maximum of 100 it would be cut off.
         EXPECT_DOUBLE_EQ(g.max_health, 120.0);
         EXPECT_DOUBLE_EQ(g.health, 115.0);
       }},
      {Card::EmergencyWeld, [](Flight& g) { g.health = 50.0; },
       [](const Flight& g) { EXPECT_DOUBLE_EQ(g.health, 62.0); }},
      {Card::HeatPurge, [](Flight& g) { g.heat = 10.0; }, [](const Flight& g) { EXPECT_EQ(g.heat, 0.0); }},
      {Card::HeatPurge, [](Flight& g) { g.heat = 60.0; }, [](const Flight& g) { EXPECT_DOUBLE_EQ(g.heat, 35.0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("card " + std::to_string(int(c.card)));
    SetUp();
    c.setup(*game);
    take(c.card);
    EXPECT_EQ(game->upgrade_stacks[size_t(c.card)], 1);
    c.check(*game);
    EXPECT_EQ(game->mode, GameMode::Play);
    EXPECT_EQ(game->run_upgrades, 1);
    // The ship returns to a live field, so a pick leaves it at least 1.5 seconds of
    // invulnerability.
    EXPECT_GE(game->invulnerable, 1.5);
    // The name is looked up by the card's number, so the rows of UPGRADES must stay in the order
    // of the Card values.
    EXPECT_EQ(game->notice, "已安装 / " + std::string(UPGRADES[size_t(c.card)].name));
  }
}

TEST_F(DraftTest, CappedCardInTheFirstOfferFixesTheRouteButAddsNothing) {
  game->evolution_route = "";
  game->upgrade_stacks[size_t(Card::ArcLaser)] = 1;  // a fighter that starts with the electric arc
  game->roll_upgrades();
  // Slot 0 of the opening offer is ArcLaser, whose single permitted stack is already held.
  game->choose_upgrade(0);
  EXPECT_EQ(game->evolution_route, "electric");
  EXPECT_EQ(game->upgrade_stacks[size_t(Card::ArcLaser)], 1);
  EXPECT_EQ(game->attack_type, AttackType::Bullets);
  // The pick is still spent: it counts toward run_upgrades, and so toward the experience needed
  // next, and enters the recent list. Only the stack and the instant weapon switch are left out.
  EXPECT_EQ(game->run_upgrades, 1);
  EXPECT_EQ(game->recent_upgrades, std::vector<Card>{Card::ArcLaser});
  EXPECT_EQ(game->notice, "已达上限 / 本次未提升");
}

TEST_F(DraftTest, PicksOutsideTheDraftOrSlotsAreIgnored) {
  game->upgrade_options = {Card::FirepowerBoost, Card::RapidCannon, Card::ManeuverThrusters};
  // Slots run from 0 to 2. One number past each end must be refused before it is used as an index.
  game->choose_upgrade(3);
  game->choose_upgrade(-1);
  game->mode = GameMode::Play;
  game->choose_upgrade(0);
  game->mode = GameMode::Upgrade;
  // choose_upgrade checks a card's requirements itself, so a locked card is refused even when it
  // stands in the offer.
  game->upgrade_options = {Card::FusionWarhead, Card::FirepowerBoost,
                           Card::FirepowerBoost};  // needs a missile rack first
  game->choose_upgrade(0);
  EXPECT_EQ(game->run_upgrades, 0);
  // The pending pick survives the refused attempts, so the player can still use it.
  EXPECT_EQ(game->upgrades_pending, 1);
  EXPECT_TRUE(std::all_of(game->upgrade_stacks.begin(), game->upgrade_stacks.end(), [](int s) { return s == 0; }));
}

TEST_F(DraftTest, RecentListKeepsTheLastTwoPicks) {
  // Three pending picks keep the draft open through the whole loop; with one, the second take
  // would be ignored.
  game->upgrades_pending = 3;
  for (Card card : {Card::RapidCannon, Card::ManeuverThrusters, Card::MagneticAccelerator}) take(card);
  EXPECT_EQ(game->recent_upgrades, (std::vector<Card>{Card::ManeuverThrusters, Card::MagneticAccelerator}));
}

TEST_F(DraftTest, MultiPickSequenceRerollsAndCapturesTheCheckpointAtTheEnd) {
  game->upgrades_pending = 2;
  game->starting_draft_total = 2;
  game->bounty_draft_active = true;
  // The checkpoint waits while picks remain, so that it records the loadout of the finished draft.
  game->checkpoint_pending = true;
  game->upgrade_focus_index = 0;
  take(Card::RapidCannon);
  EXPECT_EQ(game->mode, GameMode::Upgrade);
  // The next offer is rolled at once, which moves the focus from 0 to the middle slot.
  EXPECT_EQ(game->upgrade_focus_index, 1);
  EXPECT_TRUE(game->checkpoint_pending);
  EXPECT_FALSE(game->stage_checkpoint.has_value());
  // The bounty flag lasts for the whole sequence, so the second offer is limited to high tiers
  // too.
  for (Card card : game->upgrade_options) EXPECT_GE(game->upgrade_rarity(card), 2);

  take(Card::ManeuverThrusters);
  EXPECT_EQ(game->mode, GameMode::Play);
  EXPECT_EQ(game->starting_draft_total, 0);
  EXPECT_FALSE(game->bounty_draft_active);
  EXPECT_FALSE(game->checkpoint_pending);
  ASSERT_TRUE(game->stage_checkpoint.has_value());
  EXPECT_EQ(game->stage_checkpoint->upgrade_stacks[size_t(Card::ManeuverThrusters)], 1);
  // Both picks are in the snapshot, so it was taken after the last one had been applied.
  EXPECT_EQ(game->stage_checkpoint->run_upgrades, 2);
}

TEST_F(DraftTest, TutorialDraftMovesTheTutorialOn) {
  game->tutorial_mode = true;
  game->tutorial_step = 1;
  game->evolution_route = "";
  game->upgrade_options = {Card::ArcLaser, Card::SmartRicochet, Card::PiercingRounds};
  game->choose_upgrade(0);
  // The step advances inside choose_upgrade; no frame is run here.
  EXPECT_EQ(game->tutorial_step, 2);
  EXPECT_EQ(game->mode, GameMode::Play);
}

TEST_F(DraftTest, RerollSpendsOneAndChangesTheOffer) {
  game->rerolls = 2;
  // Repeated because a single fresh roll could differ from the old offer by chance. The stock goes
  // back to 2 each time so that every reroll is paid for.
  for (int attempt = 0; attempt < 50; ++attempt) {
    game->rerolls = 2;
    game->roll_upgrades();
    const std::set<Card> before = offer();
    game->reroll_upgrades();
    EXPECT_EQ(game->rerolls, 1);
    EXPECT_NE(offer(), before);
  }
}

TEST_F(DraftTest, RerollIsIgnoredWithoutRerollsOrOutsideTheDraft) {
  game->upgrade_options = {Card::FirepowerBoost, Card::RapidCannon, Card::ManeuverThrusters};
  // The first call fails for want of a reroll, the second because of the mode. The count of 1 at
  // the end shows that a refused call costs nothing.
  game->rerolls = 0;
  game->reroll_upgrades();
  game->rerolls = 1;
  game->mode = GameMode::Play;
  game->reroll_upgrades();
  EXPECT_EQ(game->upgrade_options,
            (std::array<Card, 3>{Card::FirepowerBoost, Card::RapidCannon, Card::ManeuverThrusters}));
  EXPECT_EQ(game->rerolls, 1);
}

TEST_F(DraftTest, ExperienceNeededGrowsForFourteenPicks) {
  struct Case {
    int picks;
    bool short_mission;
    double xp;
  };
  // The need is 28 plus 7 for each pick, counting at most 14 picks: 28 + 7 * 14 = 126, which 30
  // picks do not exceed. A short mission halves it, to 14 and 63.
  for (const Case& c : std::vector<Case>{{0, false, 28.0},
                                         {1, false, 35.0},
                                         {14, false, 126.0},
                                         {30, false, 126.0},
                                         {0, true, 14.0},
                                         {14, true, 63.0},
                                         {20, true, 63.0}}) {
    game->run_upgrades = c.picks;
    game->short_mission = c.short_mission;
    EXPECT_DOUBLE_EQ(game->next_upgrade_xp(), c.xp) << c.picks << " picks, short " << c.short_mission;
  }
  game->short_mission = false;
  game->run_upgrades = 0;
  take(Card::RapidCannon);
  // The pick is counted before the new need is worked out, so it is the 35 of one pick and not the
  // 28 of none.
  EXPECT_DOUBLE_EQ(game->upgrade_xp_needed, 35.0);
}

TEST_F(DraftTest, GrowthPhasesByPickCount) {
  // The pairs sit on both sides of each border: phase 1 begins at 3 picks and phase 2 at 8. The
  // weight table relies on the same borders.
  for (auto [picks, phase] : std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {3, 1}, {7, 1}, {8, 2}, {40, 2}}) {
    game->run_upgrades = picks;
    EXPECT_EQ(game->growth_phase(), phase) << picks;
  }
}

TEST_F(DraftTest, CardRulesAndCaps) {
  EXPECT_EQ(game->upgrade_max_stacks(Card::HomingRounds), 1);
  // -1 means no cap, so such a card never reports reaching one.
  EXPECT_EQ(game->upgrade_max_stacks(Card::RapidCannon), -1);
  // Asks whether the next pick would fill the card: true at 0 of 1, false again once it is full.
  EXPECT_TRUE(game->upgrade_reaches_cap(Card::HomingRounds));
  EXPECT_FALSE(game->upgrade_reaches_cap(Card::RapidCannon));
  game->upgrade_stacks[size_t(Card::HomingRounds)] = 1;
  EXPECT_TRUE(game->upgrade_at_cap(Card::HomingRounds));
  EXPECT_FALSE(game->upgrade_reaches_cap(Card::HomingRounds));

  EXPECT_FALSE(game->upgrade_available(Card::ClosedCircuit));
  game->upgrade_stacks[size_t(Card::ArcLaser)] = 1;
  EXPECT_TRUE(game->upgrade_available(Card::TwinArc));
  // ClosedCircuit needs both ArcLaser and ChainConduction, whereas ArcLaser alone opens TwinArc.
  EXPECT_FALSE(game->upgrade_available(Card::ClosedCircuit));
  game->upgrade_stacks[size_t(Card::ChainConduction)] = 1;
  EXPECT_TRUE(game->upgrade_available(Card::ClosedCircuit));
  EXPECT_FALSE(game->upgrade_available(Card(31)));
  // A negative number turned into size_t would index far beyond the stacks, so it has to be
  // refused first.
  EXPECT_FALSE(game->upgrade_available(Card(-1)));

  // At full hull with a charge in hand, repairs and the supply card help
  // nothing.
  game->bombs = 1;
  for (Card card : {Card::EmergencySupply, Card::ArmourRepair, Card::EmergencyWeld})
    EXPECT_FALSE(game->upgrade_useful_now(card)) << int(card);
  game->bombs = 0;
  // The missing bomb alone makes the supply card useful, even at full hull.
  EXPECT_TRUE(game->upgrade_useful_now(Card::EmergencySupply));
  EXPECT_FALSE(game->upgrade_useful_now(Card::HeatPurge));
  // Any heat above zero is enough for HeatPurge to count as useful.
  game->heat = 1.0;
  EXPECT_TRUE(game->upgrade_useful_now(Card::HeatPurge));
}

}  // namespace
