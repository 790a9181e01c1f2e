// The damage entry of player weapons: turrets and pods absorb before the hull; bosses and the
// bounty cruiser scale what reaches it; flashes are limited, damage is not.
#include "combat/combat_visuals.h"
#include "combat/enemy_frame.h"
#include "combat/swept_hits.h"
#include "tests/combat/combat_fixture.h"

namespace {

// A short segment through a point along z, as callers that want a sure hit pass.
std::pair<glm::vec3, glm::vec3> through(glm::vec3 p) { return {p + glm::vec3{0, 0, 2}, p - glm::vec3{0, 0, 2}}; }

// Builds a pod at full health for a cruiser put together by hand. It gets no node or tether, and
// the caller must set bounty_pods_alive to match the pods it adds.
ShieldPodRecord pod_at(glm::vec3 offset, double hp) {
  ShieldPodRecord pod;
  pod.offset = offset;
  pod.hp = pod.max_hp = hp;
  return pod;
}

// A stage 1 boss with 400 health and 50 on each turret, so that a hit of 10 gives losses that are
// easy to read.
struct BossDamageTest : CombatTest {
  // Valid as long as the boss is the last enemy placed.
  EnemyRecord& boss() { return game->enemies.back(); }
  void SetUp() override {
    CombatTest::SetUp();
    game->boss_max = 400.0;
    place_enemy(HostileKind::Boss, {0.0f, 0.0f, -20.0f});
    boss().hp = 400.0;
    for (BossTurretRecord& turret : boss().turrets) turret.hp = turret.max_hp = 50.0;
  }
};

TEST_F(BossDamageTest, TurretsAbsorbInFullThenTheArmouredHullTakesThirtyTwoPercent) {
  ASSERT_EQ(boss().turrets.size(), 2u);                            // stage 1 falls back to its two fixed mounts
  glm::vec3 left = boss().position + glm::vec3{4.7f, 0.0f, 0.0f};  // turned π, its −x mount is at world +x
  auto [a, b] = through(left);
  EXPECT_TRUE(game->_apply_segment_hit(boss(), a, b, 10.0));
  // The sum shows that one turret took the whole 10 without the test having to know which of the
  // two it was.
  double turret_hp_sum = boss().turrets[0].hp + boss().turrets[1].hp;
  EXPECT_NEAR(turret_hp_sum, 90.0, 1e-9);
  EXPECT_EQ(boss().hp, 400.0);

  // Through the middle of the hull, 4.7 m from either mount, so no turret catches it and 10 × 0.32
  // = 3.2 gets through.
  auto [c, d] = through(boss().position + glm::vec3{0.0f, 0.0f, 0.0f});
  EXPECT_TRUE(game->_apply_segment_hit(boss(), c, d, 10.0));
  EXPECT_NEAR(boss().hp, 400.0 - 3.2, 1e-9);
  EXPECT_EQ(game->boss_hit_notice, "装甲命中 · 32%伤害");
}

TEST_F(BossDamageTest, AnExposedCorePassesOverTheTurretsAndTakesOneHundredFortyPercent) {
  game->boss_exposure = 3.0;
  // 0.7 m from a mount, where a standing turret would normally absorb the hit. With the core
  // exposed it goes to the hull at 10 × 1.4 = 14, and both turrets keep their 50.
  auto [a, b] = through(boss().position + glm::vec3{4.0f, 0.0f, 0.0f});
  EXPECT_TRUE(game->_apply_segment_hit(boss(), a, b, 10.0));
  EXPECT_NEAR(boss().hp, 386.0, 1e-9);
  EXPECT_EQ(boss().turrets[0].hp + boss().turrets[1].hp, 100.0);
  EXPECT_EQ(game->boss_hit_notice, "核心暴击 ×1.4");
}

TEST_F(BossDamageTest, AMissileOnATurretIsRecordedInFullAndOnTheHullScaled) {
  auto [a, b] = through(boss().position + glm::vec3{4.7f, 0.0f, 0.0f});
  game->_apply_segment_hit(boss(), a, b, 10.0, DamageSource::Missile);
  EXPECT_NEAR(game->stage_dmg_missile, 10.0, 1e-9);
  auto [c, d] = through(boss().position);
  game->_apply_segment_hit(boss(), c, d, 10.0, DamageSource::Missile);
  // The turret hit counted its full 10 and the hull hit only the 3.2 that got through, so the
  // statistic follows the damage really dealt.
  EXPECT_NEAR(game->stage_dmg_missile, 13.2, 1e-9);
}

// Segments along z passing just inside and just outside each catch radius, on the side of the
// catch point away from the hostile's centre: what the hit test catches lies within the reach.
TEST_F(CombatTest, TheBroadPhaseReachCoversEveryCatchOfTheHitTest) {
  struct Case {
    const char* name;
    float radius;
    // Places the hostile; answers the catch point and whether a hit there landed on what catches.
    std::function<glm::vec3(CombatTest&)> place;
    // Tells a catch by the health lost on the part in question, since a hit that misses the part
    // may still land elsewhere on the hostile.
    std::function<bool(const EnemyRecord&)> caught;
  };
  const Case cases[] = {
      {"turret", TURRET_CATCH_RADIUS,
       [](CombatTest& t) {
         EnemyRecord& boss = t.place_enemy(HostileKind::Boss, {0.0f, 0.0f, -20.0f});
         for (BossTurretRecord& turret : boss.turrets) turret.hp = turret.max_hp = 50.0;
         return enemy_point_to_world(boss, boss.turrets[0].offset);
       },
       [](const EnemyRecord& boss) { return boss.turrets[0].hp < 50.0; }},
      {"shield pod", POD_CATCH_RADIUS,
       [](CombatTest& t) {
         EnemyRecord& cruiser = t.place_enemy(HostileKind::Bastion, {0.0f, 0.0f, -20.0f});
         cruiser.is_bounty = true;
         cruiser.shield_pods.push_back(pod_at({6.0f, 0.0f, 0.0f}, 50.0));
         // This cruiser did not come from the bounty spawn, so the game's count of living pods is
         // set by hand to agree with its record.
         t.game->bounty_pods_alive = 1;
         return enemy_point_to_world(cruiser, cruiser.shield_pods[0].offset);
       },
       [](const EnemyRecord& cruiser) { return cruiser.shield_pods[0].hp < 50.0; }},
      {"boss body", BOSS_BODY_RADIUS,
       [](CombatTest& t) {
         EnemyRecord& boss = t.place_enemy(HostileKind::Boss, {0.0f, 0.0f, -20.0f});
         // Fallen turrets absorb nothing, which leaves the body as the only thing that can catch
         // the segment.
         for (BossTurretRecord& turret : boss.turrets) turret.hp = 0.0;
         boss.hp = 400.0;
         return boss.position;
       },
       [](const EnemyRecord& boss) { return boss.hp < 400.0; }},
  };
  for (const Case& c : cases) {
    // One centimetre inside the radius must hit and one centimetre outside must not, which fixes
    // the radius from both sides.
    for (const auto& [miss, hits] : {std::pair{c.radius - 0.01f, true}, std::pair{c.radius + 0.01f, false}}) {
      SetUp();
      const glm::vec3 point = c.place(*this);
      EnemyRecord& enemy = game->enemies.back();
      // Steps away from the hostile's centre, which is the hardest case for the reach: a mount 4.7
      // m out is passed at 4.7 m plus almost its whole catch radius. A catch point at the centre
      // itself goes to +x.
      const float outward = point.x >= enemy.position.x ? 1.0f : -1.0f;
      auto [a, b] = through(point + glm::vec3(outward * miss, 0.0f, 0.0f));
      game->_apply_segment_hit(enemy, a, b, 10.0);
      EXPECT_EQ(c.caught(enemy), hits) << c.name << " at " << miss;
      if (hits) {
        // The broad phase may skip a hostile whose distance from the segment exceeds its reach. If
        // the reach were shorter than a catch, a shot that should land would be dropped before the
        // hit test. Misses need no such cover.
        EXPECT_LE(combat::segment_distance_flat(a, b, enemy.position),
                  enemy_hit_reach(enemy, combat::_visual_scale_now(enemy)))
            << c.name;
      }
    }
  }
}

TEST_F(BossDamageTest, ADestroyedTurretStopsAbsorbingAndTheHullBehindItTakesTheHit) {
  // 0.7 m inside the mount: within the turret's catch and within the hull's 4.5 m.
  auto [a, b] = through(boss().position + glm::vec3{4.0f, 0.0f, 0.0f});
  // 60 against a turret with 50 left. The surplus of 10 is lost: the hull's final 396.8 contains
  // only the 3.2 from the second shot.
  game->_apply_segment_hit(boss(), a, b, 60.0);
  // Picks whichever turret fell, so the test does not depend on which side the shot came down on.
  BossTurretRecord& hit = boss().turrets[0].hp <= 0.0 ? boss().turrets[0] : boss().turrets[1];
  EXPECT_LE(hit.hp, 0.0);
  EXPECT_NEAR(hit.hit, 0.18, 1e-9);
  game->_apply_segment_hit(boss(), a, b, 10.0);
  EXPECT_NEAR(boss().hp, 396.8, 1e-9);  // the hull behind the fallen turret
}

TEST_F(CombatTest, TenHitsWithinTheFlashTimeAllDealDamageButFlashOnce) {
  EnemyRecord& bastion = place_enemy(HostileKind::Bastion, {0.0f, 0.0f, -20.0f});
  bastion.hp = 100.0;
  auto [a, b] = through(bastion.position);
  // No time passes between the hits, so all ten fall within one flash. Each still returns true and
  // takes its 1.0; only the flash and its spark are held back.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(game->_apply_segment_hit(game->enemies.back(), a, b, 1.0));
  EXPECT_NEAR(game->enemies.back().hp, 90.0, 1e-9);
  EXPECT_NEAR(game->enemies.back().hit, 0.12, 1e-9);
  EXPECT_EQ(engine::group_members(*game->vfx_root.get(), "impact_spark_vfx").size(), 1u);
}

TEST_F(CombatTest, ASegmentBesideTheHullMissesAndADeadHostileTakesNothing) {
  EnemyRecord& razor = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f});
  EXPECT_FALSE(game->_apply_segment_hit(razor, {8.0f, 0.0f, -18.0f}, {8.0f, 0.0f, -22.0f}, 1.0));
  // The same razor is now aimed at through its centre, so the refusal can only come from its
  // having no health left.
  razor.hp = 0.0;
  auto [a, b] = through(razor.position);
  EXPECT_FALSE(game->_apply_segment_hit(razor, a, b, 1.0));
}

// One state of the cruiser's shield, the weapon used and the share of damage the hull should take.
// A shield_break_time above zero stands for the seconds after a break.
struct BountyCase {
  const char* name;
  bool pods_alive;
  double shield_break_time;
  DamageSource source;
  double factor;
};

class BountyHullTest : public CombatTest, public ::testing::WithParamInterface<BountyCase> {};

TEST_P(BountyHullTest, HullDamageFactor) {
  const BountyCase& c = GetParam();
  EnemyRecord& cruiser = place_enemy(HostileKind::Bastion, {0.0f, 0.0f, -20.0f});
  cruiser.is_bounty = true;
  cruiser.hp = 500.0;
  // Set on the record directly, so a broken shield can be tried without first shooting the pods
  // down.
  cruiser.shield_break_time = c.shield_break_time;
  if (c.pods_alive) {
    // Pods out of the shot's reach, so the hull takes the hit.
    cruiser.shield_pods.push_back(pod_at({12.0f, 0.0f, 0.0f}, 10.0));
    cruiser.shield_pods.push_back(pod_at({-12.0f, 0.0f, 0.0f}, 10.0));
  }
  game->bounty_pods_alive = c.pods_alive ? 2 : 0;
  auto [a, b] = through(cruiser.position);
  EXPECT_TRUE(game->_apply_segment_hit(cruiser, a, b, 10.0, c.source));
  // With a hit of 10 the hull is left at 497.2 when deflected (0.28) and at 485.5 when the shield
  // is broken (1.45).
  EXPECT_NEAR(game->enemies.back().hp, 500.0 - 10.0 * c.factor, 1e-9) << c.name;
}

// The last case keeps its pods alive while the break time runs: the 1.45 must win over the 0.28 a
// kinetic hit would otherwise get.
INSTANTIATE_TEST_SUITE_P(Factors, BountyHullTest,
                         ::testing::Values(BountyCase{"kinetic deflected", true, 0.0, DamageSource::Kinetic, 0.28},
                                           BountyCase{"piercing", true, 0.0, DamageSource::Penetrate, 0.75},
                                           BountyCase{"missile", true, 0.0, DamageSource::Missile, 0.75},
                                           BountyCase{"pods down", false, 0.0, DamageSource::Kinetic, 1.0},
                                           BountyCase{"shield broken", true, 3.0, DamageSource::Kinetic, 1.45}));

TEST_F(CombatTest, AShieldPodTakesTheWholeHitAndTheLastOneBreaksTheShield) {
  EnemyRecord& cruiser = place_enemy(HostileKind::Bastion, {0.0f, 0.0f, -20.0f});
  cruiser.is_bounty = true;
  cruiser.hp = 500.0;
  cruiser.bounty_timer = 20.0;
  // Each pod has 5 health and is hit for 6. The surplus must not reach the hull, which is why its
  // 500 is checked unchanged below.
  cruiser.shield_pods.push_back(pod_at({3.45f, 0.1f, -1.1f}, 5.0));
  cruiser.shield_pods.push_back(pod_at({-3.45f, 0.1f, -1.1f}, 5.0));
  game->bounty_pods_alive = 2;
  // Loops over a copy, because the hits change the cruiser's own pod list while the loop is
  // running.
  for (const ShieldPodRecord& pod : std::vector<ShieldPodRecord>(cruiser.shield_pods)) {
    glm::vec3 at = enemy_point_to_world(game->enemies.back(), pod.offset);
    auto [a, b] = through(at);
    EXPECT_TRUE(game->_apply_segment_hit(game->enemies.back(), a, b, 6.0));
  }
  EnemyRecord& after = game->enemies.back();
  EXPECT_EQ(after.hp, 500.0);
  EXPECT_EQ(game->bounty_pods_alive, 0);
  EXPECT_EQ(after.shield_break_time, 6.0);
  EXPECT_EQ(game->bounty_shield_break_time, 6.0);
  // Only the fall of the last pod adds the 4 s: 20 + 4 = 24. No update runs here, so nothing is
  // counted down in between.
  EXPECT_EQ(after.bounty_timer, 24.0);
  EXPECT_EQ(game->notice, "AEGIS-G9 护盾过载崩溃 · 易伤 ×1.45 · 跃迁暂停");
}

}  // namespace
