// Graze, break gauge and overdrive: the gains by source, their factors, the burst and the arc
// tempest, the graze's side rewards, and the fighters' cannon traits.
#include <functional>

#include "tests/combat/combat_fixture.h"

namespace {

// Feeds the break gauge from its sources and checks what a full gauge or a run of grazes sets off,
// then checks the extra damage of the fighters' special rounds. Gains arrive through kills, grazes
// and dashes or straight through _add_break_gauge; at 100 the gauge empties into an overdrive that
// also clears nearby rounds. Table tests call SetUp() again for every case, which replaces the
// whole game, because gauge, score and lists would otherwise carry over. TraitTest adds a helper
// that runs a round's trait without flying it to its target.
constexpr double STEP = 1.0 / 60.0;

struct GaugeTest : CombatTest {
  glm::vec3 ship() const { return game->ship->position; }
  void with_arc_tempest() {
    // The synergy needs both cards. The capacitor card also turns on the count of five grazes, so
    // a test using this helper should stay below five.
    game->upgrade_stacks[size_t(Card::ArcLaser)] = 1;
    game->upgrade_stacks[size_t(Card::GrazeCapacitor)] = 1;
    ASSERT_TRUE(game->has_synergy("arc_tempest"));
  }
};

TEST_F(GaugeTest, EachSourceAddsItsGain) {
  struct Case {
    const char* name;
    std::function<void(GaugeTest&)> act;
    double gain;
  };
  const Case cases[] = {
      {"a regular kill",
       [](GaugeTest& t) {
         t.place_enemy(HostileKind::Razor, {0.0f, 0.0f, -30.0f}).hp = 0.0;
         t.game->_update_enemies(STEP);
       },
       3.5},
      {"a bastion kill",
       [](GaugeTest& t) {
         t.place_enemy(HostileKind::Bastion, {0.0f, 0.0f, -30.0f}).hp = 0.0;
         t.game->_update_enemies(STEP);
       },
       8.0},
      {"a squad wiped out",
       [](GaugeTest& t) {
         // A squad with one member left: this kill both pays 3.5 and wipes the squad for 10 more.
         // The id must match the one given to the razor below.
         t.game->active_squads[3] = {.remaining = 1, .total = 1};
         EnemyRecord& member = t.place_enemy(HostileKind::Razor, {0.0f, 0.0f, -30.0f});
         member.squad_id = 3;
         member.hp = 0.0;
         t.game->_update_enemies(STEP);
       },
       3.5 + 10.0},
      {"a graze", [](GaugeTest& t) { t.game->_charge_from_graze(); }, 9.0},
      {"a perfect dodge",
       [](GaugeTest& t) {
         // The dash counts as perfect because a hostile round is only 1 m from the ship when it
         // starts.
         t.place_hostile_round(t.ship() + glm::vec3(1.0f, 0.0f, 0.0f));
         t.game->trigger_phase_dash();
       },
       26.0},
  };
  for (const Case& c : cases) {
    SetUp();
    c.act(*this);
    EXPECT_NEAR(game->break_gauge, c.gain, 1e-9) << c.name;
  }
}

TEST_F(GaugeTest, TheCapacitorProtocolAndTheOverchargeAffixRaiseEveryGain) {
  struct Case {
    const char* name;
    int protocol;
    bool endless;
    EndlessAffix affix;
    double factor;
  };
  // Each protocol level adds 12%, so level 3 gives 1.36, and the Overcharge affix multiplies that
  // by 1.35: 10 becomes 18.36. The first case carries the affix with endless mode off, which shows
  // that it counts only there.
  for (const Case& c : {Case{"level 3", 3, false, EndlessAffix::Overcharge, 1.36},
                        Case{"level 3, overcharge", 3, true, EndlessAffix::Overcharge, 1.36 * 1.35},
                        Case{"level 1, another affix", 1, true, EndlessAffix::MeteorStorm, 1.12}}) {
    SetUp();
    game->meta_protocols[3] = c.protocol;
    game->endless_mode = c.endless;
    game->endless_affix_id = c.affix;
    game->_add_break_gauge(10.0);
    EXPECT_NEAR(game->break_gauge, 10.0 * c.factor, 1e-9) << c.name;
  }
}

TEST_F(GaugeTest, TheGaugeOnlyGrowsInPlay) {
  // Two refusals in one test: a gain while paused and a negative amount in play. Had the first one
  // counted, the gauge would end at 45 or 50.
  game->mode = GameMode::Pause;
  game->_add_break_gauge(50.0);
  game->mode = GameMode::Play;
  game->_add_break_gauge(-5.0);
  EXPECT_EQ(game->break_gauge, 0.0);
}

TEST_F(GaugeTest, AFullGaugeBurstsIntoOverdriveAndClearsTheRoundsNearTheShip) {
  // The graze adds 9, taking the gauge to 104, past the limit.
  game->break_gauge = 95.0;
  game->heat = 48.0;
  game->overheated = true;
  place_hostile_round(ship() + glm::vec3(3.0f, 0.0f, 0.0f));
  place_hostile_round(ship() + glm::vec3(0.0f, 0.0f, -9.0f));
  place_hostile_round(ship() + glm::vec3(0.0f, 0.0f, -10.0f));
  game->_charge_from_graze();
  EXPECT_EQ(game->break_gauge, 0.0) << "the part above 100 is lost";
  EXPECT_EQ(game->overdrive_time, 5.0);
  EXPECT_EQ(game->break_burst_ring_time, 0.4);
  // The burst takes 35 off the heat. At 13 it is no longer above 15, so the overheating ends too;
  // the next test starts at 60, is left with 25 and stays overheated.
  EXPECT_EQ(game->heat, 13.0);
  EXPECT_FALSE(game->overheated);
  EXPECT_EQ(game->score, 240);
  EXPECT_GT(game->bullets[2].life, 0.0) << "beyond 9.5 m";
  EXPECT_EQ(game->notice, "澜钺过载爆发 · 5.0s 狂暴火力");
  EXPECT_NEAR(game->combat_multiplier(), 1.3, 1e-9) << "overdrive raises the damage factor";

  // 300 steps make the 5 s of overdrive; the extra one absorbs rounding in the summed steps.
  for (int i = 0; i < 301; ++i) game->_tick_ability_timers(STEP);
  EXPECT_EQ(game->overdrive_time, 0.0);
  EXPECT_NEAR(game->combat_multiplier(), 1.0, 1e-9);
}

TEST_F(GaugeTest, ABurstWithNothingNearStillOverdrivesAndAHeatAboveFifteenStaysOverheated) {
  game->break_gauge = 99.0;
  game->heat = 60.0;
  game->overheated = true;
  // Lands on exactly 100, which is already enough for a burst.
  game->_add_break_gauge(1.0);
  EXPECT_EQ(game->overdrive_time, 5.0);
  EXPECT_EQ(game->score, 0);
  EXPECT_TRUE(game->overheated);
}

TEST_F(GaugeTest, WithTheArcTempestABurstAlsoStrikesSixHostilesFromTheShip) {
  with_arc_tempest();
  // Eight targets 3 m apart, two more than the tempest may strike, with enough health that a
  // struck one survives and can be counted by its loss.
  for (int i = 0; i < 8; ++i) place_enemy(HostileKind::Razor, {float(i) * 3.0f - 10.0f, 0.0f, -12.0f}).hp = 200.0;
  // 11 m away: out of the plain burst's 9.5 m but within the tempest's 12 m, so its clearing
  // proves the wider radius.
  place_hostile_round(ship() + glm::vec3(0.0f, 0.0f, -11.0f));
  game->break_gauge = 100.0 - 9.0;
  game->_charge_from_graze();
  EXPECT_EQ(game->overdrive_time, 5.0) << "the burst still runs";
  int struck = 0;
  for (const EnemyRecord& enemy : game->enemies) struck += enemy.hp < 200.0;
  EXPECT_EQ(struck, 6);
  EXPECT_EQ(game->pulse_arcs.size(), 6u);
  EXPECT_EQ(game->pulse_arcs.front().life, 0.24);
  EXPECT_EQ(game->bullets[0].life, 0.0) << "the tempest clears 12 m";
  EXPECT_EQ(game->notice, "超导雷暴触发 · 全屏电弧清弹") << "in place of the burst's notice";
}

TEST_F(GaugeTest, EveryFifthGrazeWithTheCapacitorCardOverdrivesAndTheCountStartsAgain) {
  game->upgrade_stacks[size_t(Card::GrazeCapacitor)] = 1;
  game->heat = 30.0;
  // Each graze also adds 9 to the gauge, but even six give only 54, so the overdrive seen here
  // comes from the graze count and not from a burst.
  for (int i = 0; i < 4; ++i) game->_charge_from_graze();
  EXPECT_EQ(game->overdrive_time, 0.0);
  EXPECT_EQ(game->graze_charge, 4);
  game->_charge_from_graze();
  EXPECT_EQ(game->graze_charge, 0);
  EXPECT_EQ(game->overdrive_time, 3.0);
  EXPECT_EQ(game->heat, 10.0);
  EXPECT_EQ(game->notice, "擦弹充能 / 全武器过载");
  EXPECT_EQ(game->stage_grazes, 5);
  game->_charge_from_graze();
  EXPECT_EQ(game->graze_charge, 1);
}

TEST_F(GaugeTest, AGrazeHastensTheThirdFightersShieldRecharge) {
  // A graze takes 2.5 s off the 6 s recharge at mastery 1 and 3 s at mastery 2.
  for (const auto& [mastery, left] : {std::pair{1, 3.5}, std::pair{2, 3.0}}) {
    SetUp();
    game->selected_fighter = Fighter::Aegis;
    game->fighter_mastery[2] = mastery;
    game->aegis_shield_ready = false;
    game->aegis_shield_cd = 6.0;
    game->_charge_from_graze();
    EXPECT_EQ(game->aegis_shield_cd, left) << "mastery " << mastery;
  }
}

struct TraitTest : GaugeTest {
  EnemyRecord* struck = nullptr;
  // A friendly round of `power` that has just hit a razor at the origin line; `set` marks its kind.
  void hit_with(const std::function<void(BulletRecord&)>& set, std::initializer_list<glm::vec3> others) {
    struck = &place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f});
    struck->hp = 100.0;
    for (glm::vec3 at : others) place_enemy(HostileKind::Razor, at).hp = 100.0;
    // Adding the others may have reallocated the list, so the pointer is taken again. The struck
    // razor is first, which puts the others at index 1 and up for loss().
    struck = &game->enemies.front();
    BulletRecord& shot = place_shot({0.0f, 0.0f, -20.0f}, {0.0f, 0.0f, -60.0f});
    shot.power = 10.0;
    set(shot);
    // The trait is called directly, without the round's own hit, so whatever a hostile loses comes
    // from the trait alone.
    game->_trigger_fighter_weapon_trait(game->bullets.size() - 1, struck->id);
  }
  double loss(size_t index) const { return 100.0 - game->enemies[index].hp; }
};

TEST_F(TraitTest, EachShotKindRunsItsFightersTrait) {
  // With a round of power 10 the losses read as shares of it: 3.5 is 35%. The far hostile is out
  // of reach except for the arc pulse at mastery 2, which goes on to it from the near one.
  struct Case {
    const char* name;
    std::function<void(TraitTest&)> prepare;
    std::function<void(BulletRecord&)> set;
    double near_loss;  // hostile 3 m away
    double far_loss;   // hostile 9 m away, 6 m beyond the near one
  };
  const Case cases[] = {
      {"splash", [](TraitTest&) {}, [](BulletRecord& b) { b.ap_splash = true; }, 3.5, 0.0},
      {"splash, mastery 2", [](TraitTest& t) { t.game->fighter_mastery[1] = 2; },
       [](BulletRecord& b) { b.ap_splash = true; }, 4.5, 0.0},
      {"thermal burst", [](TraitTest&) {},
       [](BulletRecord& b) {
         // Both flags are set, yet the loss is 6.5 and not 3.5 or 10: the thermal burst replaces
         // the splash instead of adding to it.
         b.thermo_cluster = true;
         b.ap_splash = true;
       },
       6.5, 0.0},
      {"arc pulse", [](TraitTest&) {}, [](BulletRecord& b) { b.arc_pulse = true; }, 4.5, 0.0},
      {"arc pulse, mastery 2", [](TraitTest& t) { t.game->fighter_mastery[2] = 2; },
       [](BulletRecord& b) { b.arc_pulse = true; }, 5.5, 5.5},
      {"a split round", [](TraitTest&) {},
       [](BulletRecord& b) {
         b.ap_splash = true;
         // A round born from another round runs no trait, so one hit cannot set off a chain of
         // further ones.
         b.split_child = true;
       },
       0.0, 0.0},
      {"a ricochet round", [](TraitTest&) {},
       [](BulletRecord& b) {
         b.arc_pulse = true;
         b.ricochet_child = true;
       },
       0.0, 0.0},
      {"a plain round", [](TraitTest&) {}, [](BulletRecord&) {}, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SetUp();
    c.prepare(*this);
    hit_with(c.set, {{3.0f, 0.0f, -20.0f}, {9.0f, 0.0f, -20.0f}});
    EXPECT_EQ(loss(0), 0.0) << c.name << ": never the hostile struck directly";
    EXPECT_NEAR(loss(1), c.near_loss, 1e-9) << c.name;
    EXPECT_NEAR(loss(2), c.far_loss, 1e-9) << c.name;
  }
}

TEST_F(TraitTest, AnArcPulseAddsArcsOnlyWhileFewerThanFourteenLiveButAlwaysStrikes) {
  hit_with([](BulletRecord& b) { b.arc_pulse = true; }, {{3.0f, 0.0f, -20.0f}});
  ASSERT_EQ(game->pulse_arcs.size(), 1u);
  EXPECT_EQ(game->pulse_arcs[0].life, 0.14);
  EXPECT_EQ(game->pulse_arcs[0].to, game->enemies[1].position);

  SetUp();
  // Fills the list to its limit of 14: the strike must still deal its 4.5, but no fifteenth arc
  // may appear.
  game->pulse_arcs.assign(14, PulseArcRecord{.life = 1.0});
  hit_with([](BulletRecord& b) { b.arc_pulse = true; }, {{3.0f, 0.0f, -20.0f}});
  EXPECT_EQ(game->pulse_arcs.size(), 14u);
  EXPECT_NEAR(loss(1), 4.5, 1e-9);
}

TEST_F(TraitTest, AThermalBurstClearsTheRoundsAroundItsHit) {
  // About 3.2 m from the hit at z −20, while the next round is 8 m away and must survive. Both are
  // placed before the shot, so they keep indices 0 and 1.
  place_hostile_round({1.0f, 0.0f, -17.0f});
  place_hostile_round({0.0f, 0.0f, -12.0f});
  hit_with([](BulletRecord& b) { b.thermo_cluster = true; }, {});
  EXPECT_EQ(game->bullets[0].life, 0.0);
  EXPECT_GT(game->bullets[1].life, 0.0);
}

}  // namespace
