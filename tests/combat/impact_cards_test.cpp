// The impact cards: split rounds, ricochet shots and their steering, and missile remnants.
#include "combat/impact_cards.h"

#include <cmath>
#include <string>

#include "tests/combat/combat_fixture.h"

namespace {

// Tests the cards that act when a shot of the player's hits. Most tests build the moment after a
// hit with `struck_shot`, call `_split_cannon_round` or `_trigger_impact_cards` on its index, and
// read the shots added at the end of `bullets`; a few fly real rounds through `_update_bullets`. A
// missile leaves a remnant instead, which `_update_missile_remnants` counts down and blows. The
// card stacks must be set before the call, as they decide whether a card acts and scale the power
// of what it makes.
constexpr double STEP = 1.0 / 60.0;

struct ImpactCardTest : CombatTest {
  // A cannon shot at `at` flying straight ahead that has just struck `struck`.
  size_t struck_shot(glm::vec3 at, EnemyId struck, float speed = 105.0f) {
    place_shot(at, {0.0f, 0.0f, -speed});
    BulletRecord& shot = game->bullets.back();
    shot.power = 2.0;
    // The struck hostile has to be in `hits`, as it would be after a collision; the shots made
    // from this one start with the same list.
    shot.hits.push_back(struck);
    // An index, because the cards append to `bullets` and a reference could be left dangling.
    return game->bullets.size() - 1;
  }
  // Radians from straight ahead, which is −z: 0 for a velocity of (0, 0, −105), positive toward
  // +x.
  float heading(const BulletRecord& shot) const { return std::atan2(shot.vel.x, -shot.vel.z); }
};

struct SplitCase {
  std::string name;
  int stacks;
  std::string shot;  // "cannon", "missile", "split", "ricochet" or "split again"
  size_t side_shots;
};

class SplitTest : public ImpactCardTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitTest, SideShots) {
  const SplitCase& c = GetParam();
  game->upgrade_stacks[size_t(Card::FissionRounds)] = c.stacks;
  const EnemyId struck = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f}).id;
  const size_t index = struck_shot({0.0f, 0.0f, -19.0f}, struck);
  // Usable only up to the next card call, which may grow `bullets`.
  BulletRecord& parent = game->bullets[index];
  parent.homing = c.shot == "missile";
  parent.split_child = c.shot == "split";
  parent.returning = c.shot == "ricochet";
  // Spends the shot's one split first. `before` is taken after it, so the two shots made here are
  // not counted.
  if (c.shot == "split again") combat::_split_cannon_round(*game, index);
  const size_t before = game->bullets.size();
  combat::_split_cannon_round(*game, index);
  ASSERT_EQ(game->bullets.size() - before, c.side_shots);
  for (size_t i = before; i < game->bullets.size(); ++i) {
    const BulletRecord& side = game->bullets[i];
    // Power grows with the stacks while the number of shots does not: one stack gives 2.0 × 0.45 =
    // 0.9 for each side shot, three give 2.7.
    EXPECT_NEAR(side.power, 2.0 * 0.45 * c.stacks, 1e-9);
    EXPECT_TRUE(side.split_child);
    EXPECT_EQ(side.pierce, 0);
    EXPECT_EQ(side.hits, std::vector<EnemyId>{struck});
    EXPECT_LE(side.life, 0.9);
    EXPECT_NEAR(glm::length(side.vel), 105.0f, 1e-3f);
  }
  if (c.side_shots == 2) {
    // Side −1 first, which turns toward +x, then side +1; 0.27 rad off the parent's heading.
    EXPECT_NEAR(heading(game->bullets[before]), 0.27f, 1e-5f);
    EXPECT_NEAR(heading(game->bullets[before + 1]), -0.27f, 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    ::testing::Values(SplitCase{"OneStack", 1, "cannon", 2}, SplitCase{"ThreeStacks", 3, "cannon", 2},
                      SplitCase{"NoCard", 0, "cannon", 0}, SplitCase{"NeverAMissile", 1, "missile", 0},
                      SplitCase{"NeverASplitShot", 1, "split", 0}, SplitCase{"NeverARicochet", 1, "ricochet", 0},
                      SplitCase{"OnlyOnce", 1, "split again", 0}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

// A piercing shot flies on through two bastions; answers how many side and ricochet shots it left.
std::pair<int, int> shots_left_by_a_piercing_round(CombatTest& test, Card card) {
  Flight& game = *test.game;
  game.upgrade_stacks[size_t(card)] = 1;
  game.upgrade_stacks[size_t(Card::PiercingRounds)] = 3;
  for (float z : {-20.0f, -24.0f}) test.place_enemy(HostileKind::Bastion, {0.0f, 0.0f, z}).hp = 100.0;
  test.place_shot({0.0f, 0.0f, -17.0f}, {0.0f, 0.0f, -105.0f});
  int splits = 0, ricochets = 0;
  // A step covers 1.75 m, so six take the round from z −17 to −27.5, past both bastions.
  for (int i = 0; i < 6; ++i) {
    game._update_bullets(STEP);
    // A shot made in this step has not been walked yet: its life and age are still the first ones.
    for (const BulletRecord& shot : game.bullets) {
      splits += shot.split_child && shot.life == 0.9 ? 1 : 0;
      ricochets += shot.ricochet_child && shot.return_age == 0.0 ? 1 : 0;
    }
  }
  return {splits, ricochets};
}

TEST_F(ImpactCardTest, APiercingShotSplitsOnItsFirstHitOnly) {
  // Two hits that each split the round would have left four side shots.
  EXPECT_EQ(shots_left_by_a_piercing_round(*this, Card::FissionRounds), std::make_pair(2, 0));
}

TEST_F(ImpactCardTest, APiercingShotRicochetsOnItsFirstHitOnly) {
  EXPECT_EQ(shots_left_by_a_piercing_round(*this, Card::SmartRicochet), std::make_pair(0, 1));
}

struct RicochetCase {
  std::string name;
  std::vector<glm::vec3> others;  // hostiles besides the struck one at (0, 0, -20)
  std::string mode;
  int target;  // index into `enemies`, -1 for none
  float speed;
};

class RicochetTest : public ImpactCardTest, public ::testing::WithParamInterface<RicochetCase> {};

// Measured from the struck hostile, the first case has neighbours at 13 m and 10 m, so record 2
// wins although it was added later. The second case has one at 19 m, past the 18 m search, and
// loops.
TEST_P(RicochetTest, ModeTargetAndSpeed) {
  const RicochetCase& c = GetParam();
  game->upgrade_stacks[size_t(Card::SmartRicochet)] = 2;
  const EnemyId struck = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f}).id;
  for (glm::vec3 at : c.others) place_enemy(HostileKind::Razor, at);
  const size_t index = struck_shot({0.0f, 0.0f, -19.0f}, struck);
  combat::_trigger_impact_cards(*game, index);
  ASSERT_EQ(game->bullets.size(), index + 2);
  const BulletRecord& ricochet = game->bullets.back();
  EXPECT_TRUE(ricochet.returning);
  EXPECT_TRUE(ricochet.ricochet_child);
  EXPECT_EQ(ricochet.ricochet_mode, c.mode);
  // A loop keeps the struck hostile, record 0, as its target; a bounce takes another.
  EXPECT_EQ(ricochet.ricochet_target, c.target < 0 ? NO_ENEMY : game->enemies[size_t(c.target)].id);
  EXPECT_NEAR(glm::length(ricochet.vel), c.speed, 1e-3f);
  // With two stacks this is 2.0 × 0.6 × 2 = 2.4, more than the 2.0 of the shot it came from.
  EXPECT_NEAR(ricochet.power, 2.0 * 0.6 * 2, 1e-9);
  EXPECT_NEAR(ricochet.life, c.mode == "bounce" ? 0.68 : 0.78, 1e-9);
  EXPECT_EQ(ricochet.hits, std::vector<EnemyId>{struck});
  EXPECT_FALSE(ricochet.synergy_source);
  if (c.mode == "bounce") {
    const glm::vec3 to_target = game->enemies[size_t(c.target)].position - ricochet.position;
    EXPECT_GT(glm::dot(glm::normalize(ricochet.vel), glm::normalize(to_target)), 0.999f);
  }
}

// 0.72 × 105 m/s clamps to 68; a loop leaves at 38.
INSTANTIATE_TEST_SUITE_P(
    Cases, RicochetTest,
    ::testing::Values(RicochetCase{"BouncesToTheNearestNeighbour", {{0, 0, -33}, {10, 0, -20}}, "bounce", 2, 68.0f},
                      RicochetCase{"LoopsBackWithNoNeighbourWithinEighteenMetres", {{0, 0, -39}}, "loop", 0, 38.0f},
                      RicochetCase{"LoopsBackToALoneTarget", {}, "loop", 0, 38.0f}),
    [](const ::testing::TestParamInfo<RicochetCase>& info) { return info.param.name; });

TEST_F(ImpactCardTest, ASlowShotsRicochetIsRaisedToFortyTwoMetresASecond) {
  game->upgrade_stacks[size_t(Card::SmartRicochet)] = 1;
  const EnemyId struck = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f}).id;
  // Close enough to make the shot bounce, since a loop leaves at 38 and would not show the floor:
  // 0.72 × 30 = 21.6 is raised to 42.
  place_enemy(HostileKind::Razor, {6.0f, 0.0f, -20.0f});
  combat::_trigger_impact_cards(*game, struck_shot({0.0f, 0.0f, -19.0f}, struck, 30.0f));
  EXPECT_NEAR(glm::length(game->bullets.back().vel), 42.0f, 1e-3f);
}

TEST_F(ImpactCardTest, ConsecutiveLoopsCurveToAlternateSidesAndARicochetNeverRicochetsAgain) {
  game->upgrade_stacks[size_t(Card::SmartRicochet)] = 1;
  const EnemyId struck = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f}).id;
  combat::_trigger_impact_cards(*game, struck_shot({0.0f, 0.0f, -19.0f}, struck));
  const float first = heading(game->bullets.back());
  // This is a new shot, yet it turns the other way, so the side must be remembered outside the
  // shot itself.
  combat::_trigger_impact_cards(*game, struck_shot({0.0f, 0.0f, -19.0f}, struck));
  const float second = heading(game->bullets.back());
  EXPECT_NEAR(first, -0.92f, 1e-4f);  // turned toward −x first: the side starts at +1
  EXPECT_NEAR(second, 0.92f, 1e-4f);
  EXPECT_EQ(game->bullets.back().return_side, -1.0);

  // The last shot is itself a ricochet, so neither card may act on it.
  const size_t count = game->bullets.size();
  combat::_trigger_impact_cards(*game, count - 1);
  combat::_split_cannon_round(*game, count - 1);
  EXPECT_EQ(game->bullets.size(), count);
}

TEST_F(ImpactCardTest, AFissionShotRicochetsOnlyUnderRicStormAndThenCountsAsSynergy) {
  game->upgrade_stacks[size_t(Card::SmartRicochet)] = 1;
  const EnemyId struck = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f}).id;
  size_t index = struck_shot({0.0f, 0.0f, -19.0f}, struck);
  game->bullets[index].split_child = true;
  combat::_trigger_impact_cards(*game, index);
  EXPECT_EQ(game->bullets.size(), index + 1);

  // The refusal above must not use up the shot's one ricochet: the same shot gets it as soon as
  // the second card is there.
  game->upgrade_stacks[size_t(Card::FissionRounds)] = 1;
  ASSERT_TRUE(game->has_synergy("ric_storm"));
  combat::_trigger_impact_cards(*game, index);
  ASSERT_EQ(game->bullets.size(), index + 2);
  EXPECT_TRUE(game->bullets.back().synergy_source);
  combat::_trigger_impact_cards(*game, index);  // once per projectile
  EXPECT_EQ(game->bullets.size(), index + 2);
}

TEST_F(ImpactCardTest, ALoopingRicochetStrikesItsFirstTargetAgainOnceRearmed) {
  game->upgrade_stacks[size_t(Card::SmartRicochet)] = 1;
  EnemyRecord& razor = place_enemy(HostileKind::Bastion, {0.0f, 0.0f, -20.0f});
  razor.hp = 100.0;
  place_shot({0.0f, 0.0f, -16.0f}, {0.0f, 0.0f, -105.0f}).power = 1.0;
  // The direct hit gives 1.0 and the ricochet 0.6. The second part lands only if the bastion,
  // listed in the ricochet's `hits` from the start, can be struck again.
  const double both = (1.0 + 0.6) * game->combat_multiplier();
  // Stops as soon as both hits are in, with 1e-6 of slack for rounding. Fifty steps are 0.83 s, a
  // little over the 0.78 s life of a loop.
  for (int i = 0; i < 50 && game->enemies[0].hp > 100.0 - both + 1e-6; ++i) game->_update_bullets(STEP);
  EXPECT_NEAR(game->enemies[0].hp, 100.0 - both, 1e-9);
}

TEST_F(ImpactCardTest, ABounceShotWhoseTargetIsGoneFliesOnStraight) {
  game->upgrade_stacks[size_t(Card::SmartRicochet)] = 1;
  const EnemyId struck = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f}).id;
  place_enemy(HostileKind::Razor, {10.0f, 0.0f, -20.0f});
  combat::_trigger_impact_cards(*game, struck_shot({0.0f, 0.0f, -19.0f}, struck));
  // The bounce target was added last, so this removes it alone; the shot still holds an id that no
  // longer finds a record.
  game->enemies.pop_back();
  BulletRecord& bounce = game->bullets.back();
  const glm::vec3 velocity = bounce.vel;
  combat::_guide_ricochet_round(*game, bounce, STEP);
  EXPECT_EQ(bounce.vel, velocity);
}

TEST_F(ImpactCardTest, AegisSplitAndRicochetShotsFlyTwelvePercentFaster) {
  game->selected_fighter = Fighter::Aegis;
  game->upgrade_stacks[size_t(Card::FissionRounds)] = 1;
  game->upgrade_stacks[size_t(Card::SmartRicochet)] = 1;
  const EnemyId struck = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f}).id;
  const size_t index = struck_shot({0.0f, 0.0f, -19.0f}, struck, 50.0f);
  // The order of the two calls fixes the places: side shots from `index + 1`, the ricochet last.
  // The side shots keep the parent's 50, which gives 56; the loop's 38 gives 42.56.
  combat::_split_cannon_round(*game, index);
  combat::_trigger_impact_cards(*game, index);
  EXPECT_NEAR(glm::length(game->bullets[index + 1].vel), 50.0f * 1.12f, 1e-3f);
  EXPECT_NEAR(glm::length(game->bullets.back().vel), 38.0f * 1.12f, 1e-3f);
}

struct RemnantCase {
  std::string name;
  bool thermo;
  float distance;  // of a second hostile from the blast
  double damage;   // it takes, in units of the remnant's power
  DamageSource source;
};

class RemnantTest : public ImpactCardTest, public ::testing::WithParamInterface<RemnantCase> {};

TEST_P(RemnantTest, Blast) {
  const RemnantCase& c = GetParam();
  game->upgrade_stacks[size_t(Card::EmberWarhead)] = 2;
  if (c.thermo) game->upgrade_stacks[size_t(Card::FusionWarhead)] = 1;
  ASSERT_EQ(game->has_synergy("thermo_cluster"), c.thermo);
  place_enemy(HostileKind::Bastion, {0.0f, 0.0f, -20.0f}).hp = 100.0;
  place_enemy(HostileKind::Bastion, {c.distance, 0.0f, -20.0f}).hp = 100.0;
  game->launch_missile(1);
  BulletRecord& missile = game->bullets.back();
  // Puts the missile on the first hostile, which therefore sits at the centre and takes the full
  // blast.
  missile.position = {0.0f, 0.0f, -20.0f};
  missile.power = 5.0;
  combat::_trigger_impact_cards(*game, game->bullets.size() - 1);
  ASSERT_EQ(game->missile_remnants.size(), 1u);
  // At a multiplier of 1 this is 4.0, and the thermo cluster's factor of 1.65 raises the blast to
  // 6.6.
  const double power = 5.0 * game->combat_multiplier() * 0.4 * 2;
  EXPECT_NEAR(game->missile_remnants[0].power, power, 1e-9);

  for (int i = 0; i < 40 && !game->missile_remnants.empty(); ++i) combat::_update_missile_remnants(*game, STEP);
  EXPECT_TRUE(game->missile_remnants.empty());
  const double factor = c.thermo ? 1.65 : 1.0;
  EXPECT_NEAR(100.0 - game->enemies[0].hp, power * factor, 1e-9);
  EXPECT_NEAR(100.0 - game->enemies[1].hp, power * factor * c.damage, 1e-9);
  // The total that grows shows which source was credited. It holds one full share for the first
  // hostile and `damage` shares for the second: at a multiplier of 1, the plain case at 3.5 m adds
  // up to 4.0 + 4.0 = 8.0.
  const double counted = c.source == DamageSource::Synergy ? game->stage_dmg_synergy : game->stage_dmg_missile;
  EXPECT_NEAR(counted, power * factor * (1.0 + c.damage), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemnantTest,
    ::testing::Values(RemnantCase{"PlainWithinFourMetres", false, 3.5f, 1.0, DamageSource::Missile},
                      RemnantCase{"PlainNotBeyondFour", false, 4.5f, 0.0, DamageSource::Missile},
                      // The pull draws the second hostile in from 9 m before the blast.
                      RemnantCase{"ThermoReachesNinePointTwo", true, 9.0f, 1.0, DamageSource::Synergy},
                      RemnantCase{"ThermoNotBeyond", true, 12.0f, 0.0, DamageSource::Synergy}),
    [](const ::testing::TestParamInfo<RemnantCase>& info) { return info.param.name; });

TEST_F(ImpactCardTest, OnlyTheThermoClusterPullsAndNeverABoss) {
  // The 0.45 s delay outlasts the two steps run here, so no blast comes between and a change of
  // position is due to the pull.
  game->missile_remnants.push_back({.position = {0.0f, 0.0f, -20.0f}, .delay = 0.45, .power = 1.0});
  place_enemy(HostileKind::Razor, {5.0f, 0.0f, -20.0f});
  combat::_update_missile_remnants(*game, STEP);
  EXPECT_EQ(game->enemies[0].position.x, 5.0f);

  game->upgrade_stacks[size_t(Card::EmberWarhead)] = 1;
  game->upgrade_stacks[size_t(Card::FusionWarhead)] = 1;
  game->boss_max = 400.0;
  // At the same distance on the other side, so that only its kind can explain why it stays put.
  place_enemy(HostileKind::Boss, {-5.0f, 0.0f, -20.0f});
  combat::_update_missile_remnants(*game, STEP);
  // The pull is 6.5 m/s toward the remnant, so one step brings x from 5.0 to about 4.892.
  EXPECT_NEAR(game->enemies[0].position.x, 5.0f - 6.5f * STEP, 1e-5f);
  EXPECT_EQ(game->enemies[1].position.x, -5.0f);
}

}  // namespace
