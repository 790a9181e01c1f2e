// Effect budgets: live light explosions, impact sparks and their spacing, sparks per call.
#include "scenes/vfx/explosion_burst.h"
#include "tests/combat/combat_fixture.h"

namespace {

// Checks the effect limits by counting: `live` gives the members of a group under `vfx_root`, and
// the tests compare that number after calls to `destroy_effect`, `impact_effect` or `explode`. Two
// clocks matter. `frame` advances the scene, on which blasts age and free themselves, while
// `game->clock` spaces the cannon sparks and moves here only when a test adds to it. The particles
// from `explode` have a list and a limit of their own and age through `_age_particles`.
struct HitEffectsTest : CombatTest {
  size_t live(const char* group) { return engine::group_members(*game->vfx_root.get(), group).size(); }
  // Frame time passes for the self-timed effects; the simulation clock does not.
  void frame(double seconds) { game->scene.advance(seconds); }
};

TEST_F(HitEffectsTest, TheSeventhLightExplosionShowsNothingButStillSounds) {
  // The blasts are 10 m apart, so the spacing rule cannot swallow one and only the limit of six is
  // at work.
  for (int i = 0; i < 7; ++i) game->destroy_effect({float(i) * 10.0f, 0.0f, -20.0f}, false);
  EXPECT_EQ(live(ExplosionBurst::GROUP), 6u);
  game->destroy_effect({0.0f, 0.0f, 30.0f}, true);  // heavy blasts are never limited
  EXPECT_EQ(live(ExplosionBurst::GROUP), 7u);
}

TEST_F(HitEffectsTest, FromTheThirdLiveBlastOnTheyAreCompact) {
  std::vector<bool> compact;
  for (int i = 0; i < 5; ++i) game->destroy_effect({float(i) * 10.0f, 0.0f, -20.0f}, false);
  for (engine::Node* node : engine::group_members(*game->vfx_root.get(), ExplosionBurst::GROUP))
    compact.push_back(node->as<ExplosionBurst>()->compact);
  // The fourth is the first compact one: three were already live when it was made.
  EXPECT_EQ(compact, (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(HitEffectsTest, KillsCloseTogetherShowOneBlastUnlessAnEmpChainTightensTheSpacing) {
  // 1.5 m apart: inside the 2.6 m spacing, outside the EMP chain's 1.34 m.
  game->destroy_effect({0.0f, 0.0f, -20.0f}, false);
  game->destroy_effect({1.5f, 0.0f, -20.0f}, false);
  EXPECT_EQ(live(ExplosionBurst::GROUP), 1u);
  frame(0.11);  // older than 0.1 s: no longer suppresses
  game->destroy_effect({1.5f, 0.0f, -20.0f}, false);
  EXPECT_EQ(live(ExplosionBurst::GROUP), 2u);

  game->emp_detonation_window = 0.5;
  // Both of these show: 1.5 m exceeds the 1.34 m in force while the window is open, so the count
  // goes from 2 to 4.
  game->destroy_effect({20.0f, 0.0f, -20.0f}, false);
  game->destroy_effect({21.5f, 0.0f, -20.0f}, false);
  EXPECT_EQ(live(ExplosionBurst::GROUP), 4u);
  game->destroy_effect({22.5f, 0.0f, -20.0f}, false);  // 1 m from the last: still too close
  EXPECT_EQ(live(ExplosionBurst::GROUP), 4u);
}

TEST_F(HitEffectsTest, BlastsFreeThemselvesOnFrameTime) {
  game->destroy_effect({0.0f, 0.0f, -20.0f}, false);
  frame(0.5);
  EXPECT_EQ(live(ExplosionBurst::GROUP), 1u);
  frame(0.5);
  EXPECT_EQ(live(ExplosionBurst::GROUP), 0u);
}

TEST_F(HitEffectsTest, AHeavyBlastFreezesForHitStop) {
  game->destroy_effect({0.0f, 0.0f, -20.0f}, true);
  EXPECT_GE(game->hit_stop_timer, 0.035);
  EXPECT_GE(game->shake, 0.48);
}

TEST_F(HitEffectsTest, TenCannonHitsInOneStepMakeOneSparkAndMissileHitsFillToTheLimit) {
  for (int i = 0; i < 10; ++i) game->impact_effect({0.0f, 0.0f, -20.0f}, DamageSource::Kinetic);
  EXPECT_EQ(live("impact_spark_vfx"), 1u);
  // Gets past the spacing of cannon sparks. Only the simulation clock moves, so the first spark
  // stays live and the count becomes 2. The missile hits below come in one step and are not
  // spaced: 14 of the 30 fill the budget of 16.
  game->clock += 0.05;
  game->impact_effect({0.0f, 0.0f, -20.0f}, DamageSource::Kinetic);
  EXPECT_EQ(live("impact_spark_vfx"), 2u);
  for (int i = 0; i < 30; ++i) game->impact_effect({0.0f, 0.0f, -20.0f}, DamageSource::Missile);
  EXPECT_EQ(live("impact_spark_vfx"), 16u);
}

TEST_F(HitEffectsTest, TouchDevicesKeepSmallerBudgets) {
  game->mobile_controls = true;
  for (int i = 0; i < 7; ++i) game->destroy_effect({float(i) * 10.0f, 0.0f, -20.0f}, false);
  EXPECT_EQ(live(ExplosionBurst::GROUP), 4u);
  for (int i = 0; i < 30; ++i) game->impact_effect({0.0f, 0.0f, -20.0f}, DamageSource::Missile);
  EXPECT_EQ(live("impact_spark_vfx"), 10u);
  EXPECT_EQ(game->particle_limit(), 64);
}

TEST_F(HitEffectsTest, ExplodeMakesAtMostFourSparksAndStopsAtTheParticleLimit) {
  game->explode({0.0f, 0.0f, -20.0f}, Color(1.0f), 14);
  EXPECT_EQ(game->particles.size(), 4u);
  while (int(game->particles.size()) < game->particle_limit() - 2) game->explode({0.0f, 0.0f, -20.0f}, Color(1.0f), 4);
  // The fill loop ends on the limit or within two of it, so this call has room for two sparks at
  // most and must add just what fits.
  game->explode({0.0f, 0.0f, -20.0f}, Color(1.0f), 4);
  EXPECT_EQ(int(game->particles.size()), game->particle_limit());
  game->impact_effect({0.0f, 0.0f, -20.0f}, DamageSource::Stone);  // still sparks, but no chip
  EXPECT_EQ(int(game->particles.size()), game->particle_limit());
  EXPECT_EQ(live("impact_spark_vfx"), 1u);
}

TEST_F(HitEffectsTest, SparksAgeDriftAndFreeTheirNodes) {
  game->explode({0.0f, 0.0f, -20.0f}, Color(1.0f), 4);
  // The handle can be asked about a node that is gone, which shows that an expired spark frees its
  // node as well as its record.
  NodeHandle first = game->particles[0].node;
  game->_age_particles(0.1);
  EXPECT_EQ(game->particles.size(), 4u);
  game->_age_particles(0.2);
  EXPECT_TRUE(game->particles.empty());
  EXPECT_FALSE(first.alive());
}

}  // namespace
