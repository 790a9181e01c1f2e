// The electric arc of card 9: its target, twin arcs, chain jumps with their falloff, the closing
// loop, the lock, and the pooled segments that draw it.
#include <string>
#include <vector>

#include "tests/combat/laser_fixture.h"

namespace {

// Exercises the electric arc one laser step at a time and measures it by the hit points its
// targets lose. The fixture switches the arc on with one stack of its card, places hostiles with
// 1000 hit points, and expresses expected losses as multiples of a single arc's damage in one
// step. A table covers targeting, jumps, twins and loops; separate tests cover what persists
// between steps, namely the lock and the segment pool, and the special cases of bosses, touch
// devices and synergy.
struct ArcTest : LaserTest {
  void SetUp() override {
    LaserTest::SetUp();
    game->upgrade_stacks[size_t(Card::ArcLaser)] = 1;
  }
  // Reads the multiplier at the time of the call, so it follows the cards a test has set by then.
  // The twin prism factors are not part of it.
  double arc_amount() const { return ELECTRIC_DPS * game->combat_multiplier() * STEP; }
  void place_targets(const std::vector<glm::vec3>& positions) {
    for (glm::vec3 at : positions) place_enemy(HostileKind::Bastion, at).hp = 1000.0;
  }
  // Counts what is drawn, not what the pool holds: hidden segments stay in the list, and an empty
  // handle is skipped before its flag is read.
  int visible_segments() const {
    int shown = 0;
    for (const NodeHandle& segment : game->arc_segments) shown += segment.get() && segment->visible ? 1 : 0;
    return shown;
  }
};

// The name becomes part of the test's name, so it may hold only letters and digits. Damage is
// listed in the order the hostiles are placed.
struct ArcCase {
  std::string name;
  int chain = 0, range = 0, twin = 0, loop = 0;  // stacks of cards 10, 11, 24 and 30
  std::vector<glm::vec3> hostiles;
  std::vector<double> damage;  // per hostile, in units of one arc's amount
};

class ArcChainTest : public ArcTest, public ::testing::WithParamInterface<ArcCase> {};

// A single step per case, so losses read directly as arcs. With one twin card, the second hostile
// takes 0.7 from the primary's jump and 1.0 from the twin, 1.7 together. With a closed loop over
// three, 1.0, 0.8 and 0.8 each gain one more full strike and become 2.0, 1.8 and 1.8.
TEST_P(ArcChainTest, DamagePerHostile) {
  const ArcCase& c = GetParam();
  game->upgrade_stacks[size_t(Card::ChainConduction)] = c.chain;
  game->upgrade_stacks[size_t(Card::ConductionRange)] = c.range;
  game->upgrade_stacks[size_t(Card::TwinArc)] = c.twin;
  game->upgrade_stacks[size_t(Card::ClosedCircuit)] = c.loop;
  place_targets(c.hostiles);
  game->_update_player_laser(STEP);
  // Indexing by placement order works because 1000 hit points let nobody die and leave the list.
  for (size_t i = 0; i < c.damage.size(); ++i)
    EXPECT_NEAR(1000.0 - game->enemies[i].hp, c.damage[i] * arc_amount(), 1e-9) << "hostile " << i;
}

// The ship's nose is at z 1.8; the plain range is 46 m and a jump reaches below 6 m.
INSTANTIATE_TEST_SUITE_P(
    Targets, ArcChainTest,
    ::testing::Values(
        ArcCase{.name = "NearestAheadIsThePrimaryNeverOneBehind",
                .hostiles = {{0, 0, -20}, {3, 0, -10}, {0, 0, 3}},
                .damage = {0.0, 1.0, 0.0}},
        ArcCase{.name = "NothingBeyondTheRange", .hostiles = {{0, 0, -45}}, .damage = {0.0}},
        ArcCase{.name = "OneJumpAtSeventyPercent", .hostiles = {{0, 0, -20}, {0, 0, -25}}, .damage = {1.0, 0.7}},
        ArcCase{.name = "AJumpNeedsLessThanSixMetres", .hostiles = {{0, 0, -20}, {0, 0, -26}}, .damage = {1.0, 0.0}},
        ArcCase{.name = "RangeCardLengthensTheJump",
                .range = 1,
                .hostiles = {{0, 0, -20}, {0, 0, -27.5f}},
                .damage = {1.0, 0.7}},
        ArcCase{.name = "RangeCardLengthensTheReach", .range = 1, .hostiles = {{0, 0, -54}}, .damage = {1.0}},
        ArcCase{.name = "ChainCardAddsAJumpAtEightyPercent",
                .chain = 1,
                .hostiles = {{0, 0, -20}, {0, 0, -25}, {0, 0, -30}, {0, 0, -35}},
                .damage = {1.0, 0.8, 0.8, 0.0}},
        ArcCase{.name = "TwinArcTakesTheNextHostileWhichMayBeChained",
                .twin = 1,
                .hostiles = {{0, 0, -20}, {5, 0, -20}},
                .damage = {1.0, 1.7}},
        ArcCase{.name = "TwinArcOnASingleHostileStrikesItTwice", .twin = 1, .hostiles = {{0, 0, -20}}, .damage = {2.0}},
        ArcCase{.name = "LoopClosesOverThreeAndStrikesEachOnceMore",
                .chain = 1,
                .loop = 1,
                .hostiles = {{0, 0, -20}, {0, 0, -24}, {0, 0, -27}},
                .damage = {2.0, 1.8, 1.8}},
        ArcCase{.name = "LoopNeedsTwoJumps", .loop = 1, .hostiles = {{0, 0, -20}, {0, 0, -24}}, .damage = {1.0, 0.7}},
        ArcCase{.name = "LoopNeedsTheEndNearTheContact",
                .chain = 1,
                .loop = 1,
                .hostiles = {{0, 0, -20}, {0, 0, -25}, {0, 0, -30}},
                .damage = {1.0, 0.8, 0.8}}),
    [](const ::testing::TestParamInfo<ArcCase>& info) { return info.param.name; });

TEST_F(ArcTest, TheLockHoldsBehindTheShipAndDropsWhenTheLaserStops) {
  place_targets({{0, 0, -20}});
  game->_update_player_laser(STEP);
  const EnemyId locked = game->enemies[0].id;
  EXPECT_EQ(game->electric_target, locked);
  EXPECT_TRUE(game->beam_impact->visible);
  EXPECT_FALSE(game->beam->visible);  // the arc replaces the beam

  game->enemies[0].position = {0.0f, 0.0f, 12.0f};  // behind the ship and out of the forward cone
  // A hostile straight ahead that a fresh search would prefer; the arc must still stay with the
  // locked one.
  place_targets({{0, 0, -10}});
  game->_update_player_laser(STEP);
  EXPECT_EQ(game->electric_target, locked);
  // Two steps, both on the locked hostile, make two arcs' worth.
  EXPECT_NEAR(1000.0 - game->enemies[0].hp, 2.0 * arc_amount(), 1e-9);
  EXPECT_NEAR(game->beam_impact->position.z, 12.0f, 1e-4f);

  // Switching weapons has to clear both the lock and the drawing, or the arc would stay on screen
  // with no laser behind it.
  game->switch_weapon();
  EXPECT_EQ(game->electric_target, NO_ENEMY);
  EXPECT_EQ(visible_segments(), 0);
}

TEST_F(ArcTest, AnIdleArcReachesStraightAheadOverTheRangeAndDealsNothing) {
  place_targets({{0, 0, 10}});  // behind
  game->_update_player_laser(STEP);
  EXPECT_EQ(game->electric_target, NO_ENEMY);
  EXPECT_EQ(game->enemies[0].hp, 1000.0);
  EXPECT_EQ(game->arc_count, 12);
  EXPECT_EQ(visible_segments(), 12);
  EXPECT_FALSE(game->beam_impact->visible);
  // Index 11 is the last of the twelve segments, and local z +1 is its far tip.
  const engine::Node& last = *game->arc_segments[11].get();
  // The last segment ends on the arc's far end, the range ahead of the nose.
  EXPECT_NEAR(last.to_global({0.0f, 0.0f, 1.0f}).z, game->beam_start.z - 46.0f, 1e-3f);
}

TEST_F(ArcTest, ABossWithAShutCoreIsStruckOnItsFirstStandingTurretOrItsHullWhenNoneStands) {
  game->boss_max = 400.0;
  EnemyRecord& boss = place_enemy(HostileKind::Boss, {0.0f, 0.0f, -20.0f});
  boss.hp = 400.0;
  // Known hit points on every turret let the first check see exactly one arc's loss on turret 0,
  // with the hull still at 400.
  for (BossTurretRecord& turret : boss.turrets) turret.hp = turret.max_hp = 50.0;
  game->_update_player_laser(STEP);
  const EnemyRecord& struck = game->enemies[0];
  EXPECT_NEAR(struck.turrets[0].hp, 50.0 - arc_amount(), 1e-9);
  EXPECT_EQ(struck.hp, 400.0);
  const glm::vec3 turret_point = enemy_point_to_world(struck, struck.turrets[0].offset);
  EXPECT_LT(glm::length(game->beam_impact->position - turret_point), 1e-4f);

  // With every turret at zero the hull is struck instead, but at 0.32 of the arc. The earlier step
  // left the hull untouched, so only this one counts against the 400.
  for (BossTurretRecord& turret : game->enemies[0].turrets) turret.hp = 0.0;
  game->_update_player_laser(STEP);
  EXPECT_NEAR(game->enemies[0].hp, 400.0 - 0.32 * arc_amount(), 1e-9);
  EXPECT_LT(glm::length(game->beam_impact->position - game->enemies[0].position), 1e-4f);
}

TEST_F(ArcTest, TheSegmentPoolOnlyGrowsAndIsReused) {
  game->upgrade_stacks[size_t(Card::TwinArc)] = 1;
  place_targets({{0, 0, -20}, {0, 0, -25}});
  game->_update_player_laser(STEP);
  // The primary, its twin and one jump: three arcs of twelve segments.
  EXPECT_EQ(game->arc_count, 36);
  EXPECT_EQ(game->arc_segments.size(), 36u);
  // With no hostile left only the idle arc is drawn: 12 of the 36 pooled segments are reused and
  // the other 24 stay in the pool, hidden.
  game->enemies.clear();
  game->_update_player_laser(STEP);
  EXPECT_EQ(game->arc_count, 12);
  EXPECT_EQ(game->arc_segments.size(), 36u);
  EXPECT_EQ(visible_segments(), 12);
}

TEST_F(ArcTest, TouchDevicesDrawAtMostOneHundredTwentySegments) {
  game->mobile_controls = true;
  // Twelve twins and the primary make 13 arcs, which at twelve segments each would need 156;
  // drawing stops at 120 while all 13 still deal damage.
  game->upgrade_stacks[size_t(Card::TwinArc)] = 12;
  place_targets({{0, 0, -20}});
  game->_update_player_laser(STEP);
  EXPECT_EQ(game->arc_count, 120);
  EXPECT_NEAR(1000.0 - game->enemies[0].hp, 13.0 * arc_amount(), 1e-9);  // the cap limits drawing only
}

TEST_F(ArcTest, ElectricThicknessGrowsWithTheElectricCards) {
  game->upgrade_stacks[size_t(Card::LaserHeatSink)] = 1;
  game->upgrade_stacks[size_t(Card::TwinArc)] = 2;
  place_targets({{0, 0, -20}});
  game->_update_player_laser(STEP);
  // The factor comes to 1.9, so the primary is 0.12 × 1.9 = 0.228 thick and the twin 0.072 × 1.9 =
  // 0.1368. The primary fills segments 0 to 11, which puts the twin's first at 12.
  const double scale = 1.0 + 0.18 * 5.0;
  EXPECT_NEAR(game->arc_segments[0]->scale.x, 0.12 * scale, 1e-5);
  EXPECT_NEAR(game->arc_segments[12]->scale.x, 0.072 * scale, 1e-5);  // a twin arc's first segment
}

TEST_F(ArcTest, TwinPrismSynergyRaisesTheArc) {
  game->upgrade_stacks[size_t(Card::TwinArc)] = 1;
  game->upgrade_stacks[size_t(Card::LaserFocus)] = 1;
  ASSERT_TRUE(game->has_synergy("twin_prism"));
  place_targets({{0, 0, -20}});
  game->_update_player_laser(STEP);
  // Primary and twin both strike the lone hostile, and the two factors raise their sum to 2 × 1.15
  // × 1.35 = 3.105 plain arcs.
  EXPECT_NEAR(1000.0 - game->enemies[0].hp, 2.0 * arc_amount() * 1.15 * 1.35, 1e-9);
}

}  // namespace
