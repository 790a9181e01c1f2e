// Card stacks, fighters and platform turned into weapon numbers, and the volley they fire.
#include <cmath>

#include "tests/combat/combat_fixture.h"

namespace {

// A volley wants 2 + lane_stacks forward bolts and two side bolts per fan stack, 20 at most
// together. Each bolt beyond that adds 0.1 to the damage factor: {0, 10} wants 2 + 20 = 22, fires
// 20 and gets 1.2, while {3, 4} wants 5 + 8 = 13 and keeps 1.0.
TEST_F(CombatTest, VolleySizesAndOverflowFollowTheStacks) {
  struct Case {
    int lane_stacks, fan_stacks, lanes, fans;
    double overflow;
  };
  // The rows are consecutive volleys of one game, so their order matters. The row holding both
  // cards comes fifth, because the full salvo tested further down joins on every fourth volley
  // when both are held and would upset the bolt count.
  const Case cases[] = {
      {0, 0, 2, 0, 1.0},    // no cards: two forward bolts
      {0, 9, 2, 18, 1.0},   // nine spread stacks leave only the two base lanes
      {0, 10, 2, 18, 1.2},  // a tenth adds no bolt, only damage
      {20, 0, 20, 0, 1.2},  // twenty lane stacks: twenty lanes, factor 1.2
      {3, 4, 5, 8, 1.0},
  };
  for (const Case& c : cases) {
    // Both counts are written for each row, zeros included, or the stacks of the row before would
    // carry over.
    game->upgrade_stacks[size_t(Card::LinkedCannon)] = c.lane_stacks;
    game->upgrade_stacks[size_t(Card::FanCannons)] = c.fan_stacks;
    EXPECT_EQ(game->cannon_lane_count(), c.lanes);
    EXPECT_EQ(game->fan_lane_count(), c.fans);
    EXPECT_NEAR(game->cannon_overflow_multiplier(), c.overflow, 1e-9);
    game->bullets.clear();
    game->fire_cannon_volley();
    EXPECT_EQ(int(game->bullets.size()), c.lanes + c.fans) << c.lane_stacks << "/" << c.fan_stacks;
  }
}

TEST_F(CombatTest, ABareVolleyIsTwoBoltsHalfAMetreApartAtBasePower) {
  game->fire_cannon_volley();
  ASSERT_EQ(game->bullets.size(), 2u);
  // Index 0 is the left bolt and index 1 the right one; forward is negative z, as the velocity
  // check shows.
  EXPECT_NEAR(game->bullets[1].position.x - game->bullets[0].position.x, 0.46f, 1e-5f);
  EXPECT_NEAR(game->bullets[0].power, 1.35, 1e-9);
  EXPECT_NEAR(game->bullets[0].vel.z, -105.0f, 1e-4f);
  EXPECT_NEAR(game->cannon_fire_interval(), 0.15, 1e-9);
  // The bonus rounds tested below are timed by this counter, so one volley must raise it by
  // exactly one.
  EXPECT_EQ(game->cannon_volley_counter, 1);
}

TEST_F(CombatTest, FanBoltsCarryAnAbsolutePowerAndTurnOutward) {
  game->upgrade_stacks[size_t(Card::FanCannons)] = 1;
  game->fire_cannon_volley();
  // The two lane bolts come first, then the fan pair with left before right; the indices below
  // rely on that order.
  ASSERT_EQ(game->bullets.size(), 4u);
  const BulletRecord& left = game->bullets[2];
  const BulletRecord& right = game->bullets[3];
  EXPECT_NEAR(left.power, 0.45, 1e-9);
  EXPECT_LT(left.vel.x, 0.0f);
  EXPECT_GT(right.vel.x, 0.0f);
  // With forward along -z, atan2(x, -z) is the angle away from straight ahead: 7.5 degrees, turned
  // into radians.
  EXPECT_NEAR(std::atan2(right.vel.x, -right.vel.z), 7.5 * 3.14159265 / 180.0, 1e-4);
}

// The falcon's overdrive bolts, the vanguard's thermo bolt and the full salvo, over twelve volleys.
TEST_F(CombatTest, MasteryRoundsAndTheFullSalvoJoinTheVolleysTheyBelongTo) {
  struct Case {
    const char* name;
    void (*set_up)(Flight&);
    // The bonus bolts join when the volley number divides by this; 1 means they join each time.
    int every;  // volleys
    size_t bolts;
    float speed;   // m/s before the friendly speed factor
    double power;  // times CANNON_DAMAGE
    int extra_pierce;
    bool thermo;
  };
  const Case cases[] = {
      {"overdrive bolts",
       [](Flight& g) {
         g.selected_fighter = Fighter::Falcon;
         g.fighter_mastery[0] = 3;
         // The loop below fires volleys without stepping the game's time, so the overdrive is
         // still running at the twelfth.
         g.overdrive_time = 30.0;
       },
       1, 2, 128.0f, 1.28, 1, false},
      {"thermo bolt",
       [](Flight& g) {
         g.selected_fighter = Fighter::Vanguard;
         g.fighter_mastery[1] = 3;
       },
       3, 1, 92.0f, 1.85, 0, true},
      {"full salvo",
       [](Flight& g) {
         g.upgrade_stacks[size_t(Card::LinkedCannon)] = 1;
         g.upgrade_stacks[size_t(Card::FanCannons)] = 1;
       },
       4, 4, 124.0f, 0.72, 0, false},
  };
  for (const Case& c : cases) {
    // GoogleTest has called SetUp() once already. Calling it again per case drops the previous
    // fighter, mastery and cards, and restarts the volley counter, which has to agree with the
    // loop's own count.
    SetUp();
    c.set_up(*game);
    // Twelve divides by 1, 3 and 4, so each cadence is seen several times, along with the volleys
    // between.
    for (int volley = 1; volley <= 12; ++volley) {
      SCOPED_TRACE(testing::Message() << c.name << ", volley " << volley);
      game->bullets.clear();
      game->fire_cannon_volley();
      // An ordinary lane bolt leads the list and serves as the yardstick. This reference and the
      // pointers in special hold until the next clear().
      const BulletRecord& lane = game->bullets.front();
      const glm::vec3 ship = game->ship_position();
      std::vector<const BulletRecord*> special;
      for (const BulletRecord& bolt : game->bullets)
        if (bolt.synergy_source) special.push_back(&bolt);
      ASSERT_EQ(special.size(), volley % c.every == 0 ? c.bolts : 0u);
      for (const BulletRecord* bolt : special) {
        // Dividing by the lane bolt's speed cancels the friendly speed factor, which scales both;
        // the overdrive bolts must come out at 128 / 105 = 1.219.
        EXPECT_NEAR(glm::length(bolt->vel) / glm::length(lane.vel), c.speed / 105.0f, 1e-4f);
        EXPECT_NEAR(bolt->power, CANNON_DAMAGE * c.power, 1e-9);
        EXPECT_EQ(bolt->pierce, lane.pierce + c.extra_pierce);
        EXPECT_EQ(bolt->thermo_cluster, c.thermo);
        // The salvo's bolts cross from their side toward the other.
        if (c.bolts == 4) {
          // A bolt left of the ship has a negative offset and must move with positive vel.x, so
          // the product is below zero on either side.
          EXPECT_LT((bolt->position.x - ship.x) * bolt->vel.x, 0.0f);
        }
      }
    }
  }
}

TEST_F(CombatTest, MissileIntervalsAndTheirTouchFloor) {
  // The argument counts from one: 1 gives the plain 4 s, and each further step adds a tenth to the
  // rate.
  EXPECT_NEAR(game->missile_interval(2), 4.0 / 1.1, 1e-9);
  game->selected_fighter = Fighter::Vanguard;
  EXPECT_NEAR(game->missile_interval(1), 3.4, 1e-9);
  game->selected_fighter = Fighter::Falcon;
  game->mobile_controls = true;
  // 30 would give 4 / 3.9 = 1.03 s, which the touch floor raises to 1.5 s.
  EXPECT_NEAR(game->missile_interval(30), 1.5, 1e-9);
  // The damage factor leaves 1.0 once the unfloored interval drops under 1.5 s, between 17 and 18.
  EXPECT_NEAR(game->missile_rate_overflow_multiplier(17), 1.0, 1e-9);  // 4 / 2.6 = 1.54 s
  EXPECT_GT(game->missile_rate_overflow_multiplier(18), 1.0);          // 4 / 2.7 = 1.48 s
}

TEST_F(CombatTest, TouchFireRateFloorsAndTheirDamageFactor) {
  game->mobile_controls = true;
  game->upgrade_stacks[size_t(Card::RapidCannon)] = 5;
  // On touch the interval rests on a floor that depends on the fighter, and the fire rate lost to
  // it comes back as damage: 1.2 for these five stacks with either fighter.
  EXPECT_NEAR(game->cannon_fire_interval(), 0.125, 1e-9);
  EXPECT_NEAR(game->cannon_rate_overflow_multiplier(), 1.2, 1e-9);
  game->selected_fighter = Fighter::Vanguard;
  EXPECT_NEAR(game->cannon_fire_interval(), 0.15, 1e-9);
  EXPECT_NEAR(game->cannon_rate_overflow_multiplier(), 1.2, 1e-9);
}

TEST_F(CombatTest, ComboHasteStepsEveryThirdKillUpToItsCap) {
  game->combo = 30;
  // Without cards the bare interval is 0.15 s, so this quotient is the haste alone. Ten steps of
  // 0.06 would make 1.60; the cap holds it at 1.36, which is six steps.
  double haste = 0.15 / game->cannon_fire_interval();
  EXPECT_NEAR(haste, 1.36, 1e-9);
  // Five kills hold one full step of three, and the remaining two count for nothing yet.
  game->combo = 5;
  EXPECT_NEAR(0.15 / game->cannon_fire_interval(), 1.06, 1e-9);
}

TEST_F(CombatTest, SwitchingWeaponsRefusesAnOverheatedLaserAndShowsTheNoticeOnce) {
  game->overheated = true;
  game->switch_weapon();
  EXPECT_EQ(game->attack_type, AttackType::Bullets);
  game->overheated = false;
  game->switch_weapon();
  EXPECT_EQ(game->attack_type, AttackType::Laser);
  EXPECT_EQ(game->laser_tutorial_time, 6.0);
  game->overheated = true;
  game->switch_weapon();  // back to the cannon always works
  EXPECT_EQ(game->attack_type, AttackType::Bullets);
  EXPECT_EQ(game->laser_tutorial_time, 0.0);
  // The laser must be allowed again here, or the switch would be refused and the zero below would
  // say nothing about the notice.
  game->overheated = false;
  game->switch_weapon();
  EXPECT_EQ(game->laser_tutorial_time, 0.0);
}

TEST_F(CombatTest, TheRailNovaLanceFiresStraightAheadOnEveryFifthVolley) {
  game->upgrade_stacks[size_t(Card::PiercingRounds)] = 1;
  game->upgrade_stacks[size_t(Card::MagneticAccelerator)] = 1;
  // hp is set before the next place_enemy(), and later checks go through game->enemies, so no
  // reference has to outlive an insertion.
  EnemyRecord& ahead = place_enemy(HostileKind::Bastion, game->ship_position() + glm::vec3{2.0f, 0.0f, -30.0f});
  ahead.hp = 100.0;
  EnemyRecord& aside = place_enemy(HostileKind::Bastion, game->ship_position() + glm::vec3{6.0f, 0.0f, -30.0f});
  aside.hp = 100.0;
  // The volley raises the counter from 4 to 5, which is the one that fires the lance.
  game->cannon_volley_counter = 4;
  game->fire_cannon_volley();
  // The lance takes its 15.84 at once, inside the volley. Being 2 m off the axis still counts as a
  // hit, 6 m does not.
  EXPECT_NEAR(game->enemies[0].hp, 100.0 - 12.0 * 1.32, 1e-9);
  EXPECT_EQ(game->enemies[1].hp, 100.0);
  EXPECT_NEAR(game->stage_dmg_synergy, 12.0 * 1.32, 1e-9);
}

TEST_F(CombatTest, SupplyCratesDriftArePulledInAndGiveTheirEffect) {
  game->health = 50.0;
  game->spawn_supply(game->ship_position() + glm::vec3{0.0f, 0.0f, -5.0f}, 0);
  // At most one second of game time; the bound ends the loop even if the crate is not collected.
  for (int i = 0; i < 60 && !game->supplies.empty(); ++i) game->_update_supplies(1.0 / 60.0);
  EXPECT_TRUE(game->supplies.empty());
  EXPECT_EQ(game->health, 70.0);
  EXPECT_EQ(game->notice, "维修补给 / 装甲 +20");
  EXPECT_EQ(game->pickup_flash, 0.8);

  game->spawn_supply({14.0f, 0.0f, 19.95f}, 2);  // far aside, about to drift off
  game->_update_supplies(1.0 / 60.0);
  EXPECT_TRUE(game->supplies.empty());
  // Still zero, so the crate left the field without giving its effect.
  EXPECT_EQ(game->overdrive_time, 0.0);
}

TEST_F(CombatTest, TimedCratesFollowTheRotation) {
  std::vector<int> kinds;
  // supply_index itself is the loop variable, because scheduled_supply_kind() takes no argument
  // and reads the index from the game.
  for (game->supply_index = 0; game->supply_index < 7; ++game->supply_index)
    kinds.push_back(game->scheduled_supply_kind());
  EXPECT_EQ(kinds, (std::vector<int>{0, 2, 1, 3, 2, 1, 0}));
}

}  // namespace
