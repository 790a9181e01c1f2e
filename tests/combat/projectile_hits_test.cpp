// Swept hits of friendly rounds: segments, one hostile per step, removed hostiles.
#include "tests/combat/combat_fixture.h"

namespace {

TEST_F(CombatTest, AFastShotThatPassesThroughAHostileBetweenStepsHitsItOnce) {
  EnemyRecord& razor = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f});
  // Copied before the step, because razor.hp is the value the hit changes.
  double full = razor.hp;
  // 600 m/s covers 10 m per 1/60 s step: the shot starts 4 m in front and ends 6 m behind.
  place_shot({0.0f, 0.0f, -16.0f}, {0.0f, 0.0f, -600.0f});
  // With a power of 1 the expected loss is the combat multiplier alone.
  game->bullets.back().power = 1.0;
  game->_update_bullets(1.0 / 60.0);
  ASSERT_EQ(game->enemies.size(), 1u);
  EXPECT_NEAR(game->enemies[0].hp, full - 1.0 * game->combat_multiplier(), 1e-9);
  EXPECT_TRUE(game->bullets.empty());  // no pierce: the hit ends it
}

// The round covers 1200 / 60 = 20 m, from z -15 to -35, and so crosses both hostiles. The one at
// -30 was placed first and takes the hit although the other is nearer: list order decides, not
// distance. Pierce drops from 3 to 2, and the second hostile has to wait for a later step.
TEST_F(CombatTest, AShotHitsOnlyTheFirstHostileInListOrderInOneStep) {
  place_enemy(HostileKind::Razor, {0.0f, 0.0f, -30.0f});
  place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f});
  game->upgrade_stacks[size_t(Card::PiercingRounds)] = 3;  // pierce left after the hit
  place_shot({0.0f, 0.0f, -15.0f}, {0.0f, 0.0f, -1200.0f});
  game->_update_bullets(1.0 / 60.0);
  EXPECT_LT(game->enemies[0].hp, game->enemies[0].max_hp);
  EXPECT_EQ(game->enemies[1].hp, game->enemies[1].max_hp);
  ASSERT_EQ(game->bullets.size(), 1u);
  EXPECT_EQ(game->bullets[0].pierce, 2);
  EXPECT_EQ(game->bullets[0].hits, std::vector<EnemyId>{game->enemies[0].id});
}

// The round moves 300 / 60 = 5 m, from z -18 to -23, through the hostile at -20. The hit uses up
// its one pierce, yet the round flies on with pierce 0. It is a hit made with no pierce left that
// ends a round, as in the first test.
TEST_F(CombatTest, APiercingShotTagsItsHitsPenetrateUntilTheLastOne) {
  game->upgrade_stacks[size_t(Card::PiercingRounds)] = 1;
  EnemyRecord& first = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f});
  first.hp = 100.0;
  place_shot({0.0f, 0.0f, -18.0f}, {0.0f, 0.0f, -300.0f});
  game->bullets.back().power = 1.0;
  game->_update_bullets(1.0 / 60.0);
  EXPECT_NEAR(game->stage_dmg_cannon, game->combat_multiplier(), 1e-9);  // "penetrate" counts as cannon
  ASSERT_EQ(game->bullets.size(), 1u);
  EXPECT_EQ(game->bullets[0].pierce, 0);
}

TEST_F(CombatTest, AShotNeverHitsTheSameHostileTwice) {
  // The id list in hits is what prevents repeats. The round moves 30 / 60 = 0.5 m a step, so four
  // steps take it from z -19 to -21, inside the hull throughout. If each step struck again, pierce
  // would fall from 5 to 1 instead of 4.
  EnemyRecord& bastion = place_enemy(HostileKind::Bastion, {0.0f, 0.0f, -20.0f});
  bastion.hp = 100.0;
  game->upgrade_stacks[size_t(Card::PiercingRounds)] = 5;
  place_shot({0.0f, 0.0f, -19.0f}, {0.0f, 0.0f, -30.0f});  // stays inside the hull for steps
  for (int i = 0; i < 4; ++i) game->_update_bullets(1.0 / 60.0);
  ASSERT_EQ(game->bullets.size(), 1u);
  EXPECT_EQ(game->bullets[0].hits.size(), 1u);
  EXPECT_EQ(game->bullets[0].pierce, 4);
}

TEST_F(CombatTest, AMissileNeverTakesARemovedHostileForALiveOne) {
  EnemyRecord& first = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f});
  EnemyId first_id = first.id;
  game->launch_missile(1);
  BulletRecord& missile = game->bullets.back();
  // The lock is an id, not a list position. That matters here, because the replacement below takes
  // the same slot and the same place as the hostile that left.
  missile.target = first_id;

  // The target leaves the field; a new hostile takes its place in the list.
  game->enemies.clear();
  place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f});
  EXPECT_EQ(game->find_enemy(first_id), nullptr);
  EXPECT_NE(game->enemies.back().id, first_id);

  // The old id finds nothing, so guidance drops the lock and picks a target again within this same
  // call.
  game->_guide_missile(game->bullets.back(), 1.0 / 60.0);
  EXPECT_EQ(game->bullets.back().target, game->enemies.back().id);  // locked afresh, on the new one
}

TEST_F(CombatTest, AMissileKeepsItsLockWhileTheTargetStaysEligible) {
  // This hostile is more than 30 m out, while the one added later is about 5 m from the origin.
  // Choosing afresh on each step would make the missile swing over to the near one.
  place_enemy(HostileKind::Razor, {10.0f, 0.0f, -30.0f});
  EnemyId far_id = game->enemies.back().id;
  game->launch_missile(1);
  game->bullets.back().target = far_id;
  place_enemy(HostileKind::Razor, {2.0f, 0.0f, -5.0f});  // nearer, but the lock holds
  game->_guide_missile(game->bullets.back(), 1.0 / 60.0);
  EXPECT_EQ(game->bullets.back().target, far_id);
}

TEST_F(CombatTest, AMissileWithNoHostileFliesStraightAndExpiresAfterItsTravel) {
  game->launch_missile(-1);
  glm::vec3 launch_velocity = game->bullets.back().vel;
  game->_update_bullets(0.1);
  // Compared exactly, not within a tolerance: with no target, guidance must leave the velocity
  // alone rather than rebuild it.
  EXPECT_EQ(game->bullets.back().vel, launch_velocity);
  // Sets the distance directly instead of flying it. Reaching the limit does not remove the
  // missile at once: it stays in the list, its guidance is spent and its remaining life is cut to
  // 0.35 s at most.
  game->bullets.back().travelled = MISSILE_TRAVEL_LIMIT;
  game->_update_bullets(0.01);
  EXPECT_TRUE(game->bullets.back().guidance_spent);
  EXPECT_LE(game->bullets.back().life, 0.35);
}

TEST_F(CombatTest, AMissileAimsAtABossWithNoTurretStandingLikeABossWithoutTurrets) {
  game->boss_max = 400.0;
  EnemyRecord& boss = place_enemy(HostileKind::Boss, {0.0f, 0.0f, -20.0f});
  // The turret records are still in the list here, with no hit points. Aiming has to look at their
  // hit points and not at whether the list is empty; the second half of the test empties it for
  // comparison.
  for (BossTurretRecord& turret : boss.turrets) turret.hp = 0.0;
  EXPECT_EQ(game->_missile_aim_point(boss), boss.position);
  boss.turrets.clear();
  EXPECT_EQ(game->_missile_aim_point(game->enemies.back()), game->enemies.back().position);
}

TEST_F(CombatTest, HostileShotsHurtTheShipAndEndEvenDuringInvulnerability) {
  // Covers 600 / 60 = 10 m in the step, from z 0 to 10, so neither end lies on the ship and the
  // sweep alone finds it.
  game->shoot({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 600.0f}, false);  // crosses the ship at z 4
  double before = game->health;
  game->_update_bullets(1.0 / 60.0);
  EXPECT_LT(game->health, before);
  EXPECT_TRUE(game->bullets.empty());
  // The shot comes from ahead, at lower z, and a y of 1 stands for a hit from the front.
  EXPECT_FLOAT_EQ(game->damage_direction.y, 1.0f);

  game->shoot({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 600.0f}, false);
  double after_first = game->health;
  game->_update_bullets(1.0 / 60.0);  // still invulnerable from the first hit
  EXPECT_EQ(game->health, after_first);
  // The shot is used up by the contact, not by the damage, so it cannot wait inside the ship until
  // the invulnerability ends.
  EXPECT_TRUE(game->bullets.empty());
}

TEST_F(CombatTest, HostileShotSpeedsGrowWithTheStageAndFriendlyOnesWithFighterTwo) {
  game->stage = 4;
  game->shoot({}, {0.0f, 0.0f, 10.0f}, false);
  // At stage 4 the hostile speed is multiplied by 1.12.
  EXPECT_NEAR(game->bullets.back().vel.z, 11.2f, 1e-4f);
  game->selected_fighter = Fighter::Aegis;
  game->upgrade_stacks[size_t(Card::MagneticAccelerator)] = 1;
  game->shoot({}, {0.0f, 0.0f, -100.0f}, true);
  // The two bonuses multiply: 100 × 1.06 × 1.12 = 118.72 m/s.
  EXPECT_NEAR(game->bullets.back().vel.z, -100.0f * 1.06f * 1.12f, 1e-3f);
}

}  // namespace

namespace {

TEST_F(CombatTest, AGuidedRoundCurvesTowardAHostileInItsConeAndIgnoresOneBehind) {
  game->upgrade_stacks[size_t(Card::HomingRounds)] = 1;
  // This one is 10 m away and the other about 26 m, so a search by distance alone would choose the
  // wrong hostile.
  place_enemy(HostileKind::Razor, {0.0f, 0.0f, 10.0f});   // behind the round
  place_enemy(HostileKind::Razor, {8.0f, 0.0f, -25.0f});  // ahead and to the right
  place_shot({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -105.0f});
  ASSERT_TRUE(game->bullets.back().guided);
  game->_update_bullets(1.0 / 60.0);
  const BulletRecord& round = game->bullets.back();
  EXPECT_GT(round.vel.x, 0.0f);
  // Steering turns the velocity without changing its length, so a homing round is no faster or
  // slower than a straight one.
  EXPECT_NEAR(glm::length(round.vel), 105.0f, 1e-3f);
}

}  // namespace

namespace {

TEST_F(CombatTest, ABeamSpansItsTwoPointsAlongItsLengthAxis) {
  engine::Node beam;
  glm::vec3 from{1.0f, 0.0f, 2.0f}, to{4.0f, 0.0f, -2.0f};
  game->_place_beam(beam, from, to, 0.3);
  // The points differ by (3, 0, -4), a length of 5. The node sits at their midpoint, and its z
  // scale is half the length, 2.5, because the local axis runs from -1 to +1.
  EXPECT_EQ(beam.position, glm::vec3(2.5f, 0.0f, 0.0f));
  EXPECT_NEAR(beam.scale.z, 2.5f, 1e-5f);
  glm::vec3 far_end = beam.to_global({0.0f, 0.0f, 1.0f});
  glm::vec3 near_end = beam.to_global({0.0f, 0.0f, -1.0f});
  // The length axis points at `to`: +1 lands there, −1 on `from`.
  EXPECT_LT(glm::length(far_end - to), 1e-4f);
  EXPECT_LT(glm::length(near_end - from), 1e-4f);
}

}  // namespace

namespace {

TEST_F(CombatTest, HostileRoundsNearTheShipAreCountedOnThePlane) {
  glm::vec3 ship = game->ship_position();
  game->shoot(ship + glm::vec3{3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, false);    // 9
  game->shoot(ship + glm::vec3{0.0f, 0.0f, -12.0f}, {0.0f, 0.0f, 1.0f}, false);  // 144
  game->shoot(ship + glm::vec3{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, true);    // friendly
  // The limit is a squared distance. 120 reaches about 10.95 m and takes in the shot at 3 m, while
  // 182 reaches about 13.49 m and adds the one at 12 m. The friendly round is the nearest at 1 m
  // and counts in neither.
  EXPECT_EQ(game->_hostile_rounds_near_ship(120.0), 1);
  EXPECT_EQ(game->_hostile_rounds_near_ship(182.0), 2);
}

}  // namespace
