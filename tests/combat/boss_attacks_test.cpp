// The bosses' signature attacks: the laser's warn, fire and rest cycle and where its beams pass;
// the gravity ring's and the magnetic cross's live geometry over time; the field's bend of hostile
// shots; and each telegraph showing for exactly its lead time before its attack goes live.
#include <cmath>

#include "combat/boss.h"
#include "scenes/vfx/boss_arena_vfx.h"
#include "tests/combat/boss_fixture.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

struct BossAttacksTest : BossTest {
  void SetUp() override {
    BossTest::SetUp();
    game->_build_boss_beams();
    game->boss_arena_vfx = std::make_unique<BossArenaVfx>(game->scene.root());
    game->boss_arena_vfx->bind_scissor_beam(game->boss_beam_2, game->boss_beam_2_core, game->boss_charge_2);
  }

  void spawn_boss(int stage, int phase = 1, int round = 0) {
    BossTest::spawn_boss(stage);
    game->boss_phase = phase;
    game->boss_special_round = round;
  }

  void put_ship(glm::vec3 at) {
    game->ship->position = at;
    game->invulnerable = 0.0;
    game->phase_dash_iframe = 0.0;
    game->phase_dash_perfect_triggered = false;
  }

  // One laser step that ends at `clock` seconds into the cycle.
  void laser_at(double clock) {
    game->boss_laser_clock = clock - kStep;
    combat::_update_boss_laser(*game, boss(), kStep);
  }

  // One special-attack step that ends at `clock` seconds into the cycle, the cycle opened first.
  void special_at(double clock) {
    game->boss_special_clock = 0.0;
    combat::_update_boss_special(*game, 0.0);
    game->boss_special_clock = clock - kStep;
    combat::_update_boss_special(*game, kStep);
  }

  bool shown(const engine::Handle<engine::Node>& node) const { return node.get() && node->is_visible_in_tree(); }
  bool rails_shown(bool secondary) const {
    const auto& pair = secondary ? game->boss_arena_vfx->secondary_rails : game->boss_arena_vfx->primary_rails;
    return pair[0].get() && pair[0]->visible;
  }
};

TEST_F(BossAttacksTest, TheLaserWarnsFiresAndRestsThroughItsCycle) {
  struct Case {
    int stage;
    int phase;
    double clock;
    bool beam, live, core, rails, second_beam;
  };
  const Case cases[] = {
      {1, 1, 0.5, true, false, false, true, false},  {1, 1, 1.59, true, false, false, true, false},
      {1, 1, 1.62, true, true, true, false, false},  {1, 1, 3.2, true, true, true, false, false},
      {1, 1, 3.3, false, false, false, false, false}, {1, 1, 9.5, false, false, false, false, false},
      {4, 1, 0.5, true, false, false, true, true},   {4, 1, 2.0, true, true, true, false, true},
      {4, 3, 6.0, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " at " << c.clock);
    game->enemies.clear();
    spawn_boss(c.stage, c.phase);
    put_ship({15.0f, 0.0f, -8.0f});
    laser_at(c.clock);
    EXPECT_EQ(game->_boss_beam_visible(), c.beam);
    EXPECT_EQ(game->boss_laser_active, c.live);
    EXPECT_EQ(shown(game->boss_beam_core), c.core);
    EXPECT_EQ(rails_shown(false), c.rails);
    EXPECT_EQ(shown(game->boss_beam_2), c.second_beam);
    EXPECT_EQ(rails_shown(true), c.second_beam && c.rails);
  }
}

TEST_F(BossAttacksTest, TheLaserCycleWrapsByPhaseAndCountsARound) {
  for (auto [phase, cycle] : {std::pair{1, 9.6}, {2, 7.6}, {3, 6.4}}) {
    game->enemies.clear();
    spawn_boss(1, phase);
    game->boss_laser_clock = cycle - 0.5 * kStep;
    combat::_update_boss_laser(*game, boss(), kStep);
    EXPECT_EQ(game->boss_laser_clock, 0.0) << phase;
    EXPECT_EQ(game->boss_special_round, 1) << phase;
    EXPECT_TRUE(game->_boss_beam_visible()) << "the next warning begins at once, phase " << phase;
  }
}

TEST_F(BossAttacksTest, EachChargeOrbSitsAtItsBeamsOriginAtItsWorldSize) {
  // Warning at 1.0 s: orbs of 0.28 + 0.2 × 1.0; live at 2.0 s they pulse about 0.52.
  struct Case {
    double clock, size_min, size_max;
  };
  for (const Case c : {Case{1.0, 0.479, 0.481}, Case{2.0, 0.44, 0.60}}) {
    SCOPED_TRACE(c.clock);
    game->enemies.clear();
    spawn_boss(4);
    laser_at(c.clock);
    const glm::vec3 boss_at = boss().position;
    const glm::vec3 origins[2] = {{boss_at.x - 4.2f, 0.0f, boss_at.z + 3.2f}, {boss_at.x + 4.2f, 0.0f, boss_at.z + 3.2f}};
    const engine::Handle<engine::Node>* orbs[2] = {&game->boss_charge, &game->boss_charge_2};
    for (int i = 0; i < 2; ++i) {
      const engine::Node& orb = *orbs[i]->get();
      ASSERT_TRUE(orb.is_visible_in_tree()) << i;
      EXPECT_LT(glm::distance(orb.global_position(), origins[i]), 0.5f) << i;  // 2 % of the way in
      const float size = glm::length(orb.to_global({1.0f, 0.0f, 0.0f}) - orb.global_position());
      EXPECT_GE(size, c.size_min) << i;
      EXPECT_LE(size, c.size_max) << i;
    }
  }
}

TEST_F(BossAttacksTest, LiveBeamsStrikeTheShipWhereTheyPass) {
  // Sweep: x = −16.5 + 33 p along z 16 from the boss's nose; mirrored in odd rounds from phase 2.
  // Scissors: the far ends open from ±2.4 (odd rounds) or close from ±17.5 to ±3.5.
  struct Case {
    int stage, phase, round;
    double clock;
    glm::vec3 ship;
    bool hit;
  };
  const Case cases[] = {
      {1, 1, 0, 1.6 + 0.825, {0.0f, 0.0f, 4.0f}, true},     // p 0.5: the beam crosses the middle
      {1, 1, 0, 1.6 + 0.825, {6.0f, 0.0f, 4.0f}, false},
      {1, 1, 0, 1.0, {-13.9f, 0.0f, 4.0f}, false},          // a warning beam never hurts
      // p 0.25: the far end at x ∓8.25, so the beam crosses z 4 at x ∓5.05.
      {1, 1, 1, 1.6 + 0.4125, {-5.05f, 0.0f, 4.0f}, true},  // phase 1 always sweeps left to right
      {1, 2, 1, 1.6 + 0.4125, {5.05f, 0.0f, 4.0f}, true},   // mirrored
      {1, 2, 1, 1.6 + 0.4125, {-5.05f, 0.0f, 4.0f}, false},
      {4, 1, 0, 3.24, {-3.77f, 0.0f, 4.0f}, true},          // closed in: the left beam
      {4, 1, 0, 3.24, {3.77f, 0.0f, 4.0f}, true},           // and the right
      {4, 1, 0, 3.24, {0.0f, 0.0f, 4.0f}, false},           // the safe lane between them
      {4, 1, 1, 1.62, {-2.6f, 0.0f, 4.0f}, true},           // opening: still near the middle
      {4, 1, 1, 1.62, {-10.0f, 0.0f, 4.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " phase " << c.phase << " round " << c.round << " at "
                                    << c.clock << " ship x " << c.ship.x);
    game->enemies.clear();
    spawn_boss(c.stage, c.phase, c.round);
    put_ship(c.ship);
    const int hits = game->stage_hits_taken;
    laser_at(c.clock);
    EXPECT_EQ(game->stage_hits_taken - hits, c.hit ? 1 : 0);
    if (c.hit) {
      EXPECT_NEAR(glm::length(game->damage_direction), 1.0f, 1e-4f);
      EXPECT_GT(game->damage_direction.y, 0.0f) << "the hit comes from the boss's side";
    }
  }
}

TEST_F(BossAttacksTest, DashingThroughALiveBeamIsOnePerfectDodgeAndNoHit) {
  spawn_boss(1);
  put_ship({1.5f, 0.0f, 4.0f});  // within 2.6 of the beam at p 0.5, outside its hit reach
  game->phase_dash_iframe = 0.2;
  const int hits = game->stage_hits_taken;
  laser_at(1.6 + 0.825);
  EXPECT_TRUE(game->phase_dash_perfect_triggered);
  EXPECT_EQ(game->stage_hits_taken, hits);
  // Later contact in the same dash is shrugged off by the dash's invulnerability.
  game->ship->position = {0.0f, 0.0f, 4.0f};
  laser_at(1.6 + 0.825);
  EXPECT_EQ(game->stage_hits_taken, hits);
}

TEST_F(BossAttacksTest, TheGravityRingSweepsAndOnlyTheLiveRingHurts) {
  // Stage 2, the ship at the origin: centre (0, 0, −0.8). Outward rings run 3.2 → 16.5, inward
  // ones 15.7 → 2.4; phase 3 adds a second ring 1.05 s into the live time.
  struct Case {
    int phase, round;
    double clock;
    bool visible, live, inward;
    double radius, second;
  };
  const Case cases[] = {
      {1, 0, 1.0, true, false, false, 3.2, -1.0},
      {1, 0, 2.0 + 1.7, true, true, false, 3.2 + 0.5 * 13.3, -1.0},
      {1, 0, 6.0, false, false, false, 3.2, -1.0},
      {2, 2, 2.0 + 1.55, true, true, true, 15.7 - 0.5 * 13.3, -1.0},
      {2, 4, 2.0 + 1.55, true, true, false, 3.2 + 0.5 * 13.3, -1.0},
      {3, 0, 1.65 + 1.0, true, true, false, 3.2 + 13.3 / 3.1, -1.0},
      {3, 0, 1.65 + 1.05 + 1.375, true, true, false, 3.2 + 13.3 * (1.05 + 1.375) / 3.1, 3.2 + 0.5 * 13.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " round " << c.round << " at " << c.clock);
    game->enemies.clear();
    spawn_boss(2, c.phase, c.round);
    put_ship({0.0f, 0.0f, 0.0f});
    special_at(c.clock);
    EXPECT_EQ(game->boss_zone_visible, c.visible);
    EXPECT_EQ(game->boss_zone_active, c.live);
    EXPECT_EQ(game->boss_zone_inward, c.inward);
    EXPECT_NEAR(game->boss_zone_radius, c.radius, 1e-3);
    EXPECT_NEAR(game->boss_zone_secondary_radius, c.second, 1e-3);
    EXPECT_EQ(game->boss_arena_vfx->ring_plane->visible, c.visible);

    const glm::vec3 centre = game->boss_zone_center;
    EXPECT_TRUE(combat::boss_special_hits(*game, centre + glm::vec3{float(c.radius) + 0.88f, 0.0f, 0.0f}));
    EXPECT_FALSE(combat::boss_special_hits(*game, centre + glm::vec3{float(c.radius) + 0.9f, 0.0f, 0.0f}));
    if (c.second > 0.25) {
      EXPECT_TRUE(combat::boss_special_hits(*game, centre + glm::vec3{0.0f, 0.0f, float(c.second)}));
    }

    // A ship on the ring is struck only while it is live.
    put_ship(centre + glm::vec3{0.0f, 0.0f, float(game->boss_zone_radius)});
    const int hits = game->stage_hits_taken;
    game->boss_special_clock -= kStep;
    combat::_update_boss_special(*game, kStep);
    EXPECT_EQ(game->stage_hits_taken - hits, c.live ? 1 : 0);
  }
}

TEST_F(BossAttacksTest, StageTwoAlternatesRingsWithAFiveSecondLaserCycle) {
  spawn_boss(2);
  put_ship({15.0f, 0.0f, -8.0f});
  game->boss_special_clock = 8.8 - 0.5 * kStep;
  combat::_update_boss_special(*game, kStep);
  ASSERT_EQ(game->boss_special_round, 1);
  EXPECT_FALSE(game->boss_arena_vfx->ring_plane->visible);

  int steps = 0;
  bool beam_at_start = false, beam_at_end = true;
  while (game->boss_special_round == 1 && steps < 1000) {
    combat::_update_boss_special(*game, kStep);
    ++steps;
    if (steps == 1) beam_at_start = game->_boss_beam_visible();
    if (steps == 290) beam_at_end = game->_boss_beam_visible();
    EXPECT_FALSE(game->boss_zone_visible);
  }
  EXPECT_TRUE(beam_at_start) << "the laser cycle warns at once";
  EXPECT_FALSE(beam_at_end) << "dark after 3.25 s";
  EXPECT_NEAR(steps * kStep, 5.0, 1.5 * kStep) << "its own laser clock never wraps inside it";
  combat::_update_boss_special(*game, kStep);
  EXPECT_TRUE(game->boss_zone_visible) << "then a ring again";
}

TEST_F(BossAttacksTest, TheCrossSpinsStallsAndReversesAcrossItsCycle) {
  struct Case {
    int phase, round;
    double clock;
    bool live;
    double rate;  // rad/s of the step ending at clock
    double flash_min, flash_max;
  };
  const Case cases[] = {
      {1, 0, 1.0, false, 0.0, 0.0, 0.0},
      {1, 0, 2.0, true, 0.42, 0.0, 0.0},
      {1, 1, 2.0, true, -0.42, 0.0, 0.0},
      {1, 0, 1.55 + 2.0, true, 0.42, 0.0, 0.0},  // phase 1 never stalls
      {2, 0, 1.35 + 1.0, true, 0.48, 0.0, 0.0},
      {2, 0, 1.35 + 1.8, true, 0.48 * 0.16, 0.72, 1.0},
      {2, 0, 1.35 + 2.5, true, -1.28 * 0.48, 0.64 - 1e-6, 0.64 + 1e-6},
      {3, 1, 1.35 + 3.0, true, 1.28 * 0.56, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " round " << c.round << " at " << c.clock);
    game->enemies.clear();
    spawn_boss(3, c.phase, c.round);
    put_ship({20.0f, 0.0f, 3.0f});
    special_at(c.clock);
    const double before = game->boss_zone_angle;
    game->boss_special_clock -= kStep;
    combat::_update_boss_special(*game, kStep);
    EXPECT_EQ(game->boss_zone_active, c.live);
    EXPECT_NEAR((game->boss_zone_angle - before) / kStep, c.rate, 1e-6);
    EXPECT_GE(game->boss_mag_reverse_flash, c.flash_min);
    EXPECT_LE(game->boss_mag_reverse_flash, c.flash_max);
  }
}

TEST_F(BossAttacksTest, TheCrossHurtsAlongItsDrawnArmsEvenFarOutside) {
  spawn_boss(3);
  game->boss_zone_center = {2.0f, 0.0f, -1.0f};
  BossArenaVfx& arena = *game->boss_arena_vfx;
  for (double angle : {0.0, 0.35, 1.1, -2.4}) {
    SCOPED_TRACE(angle);
    game->boss_zone_angle = angle;
    arena.update_mag_cross(true, game->boss_zone_center, angle, true, 1.0, 0.0, 0.0);
    // Points on the drawn beams, in the scene as the renderer places them.
    for (const auto& beam : {arena.beam_a, arena.beam_b}) {
      const glm::vec3 across = beam->to_global({0.0f, 0.0f, 1.2f}) - beam->global_position();
      for (float along : {-30.0f, -6.0f, 0.0f, 9.0f, 40.0f}) {
        glm::vec3 point = beam->to_global({along, 0.0f, 0.0f});
        point.y = 0.0f;
        EXPECT_TRUE(combat::boss_special_hits(*game, point)) << along;
        if (std::abs(along) > 5.0f) {
          EXPECT_FALSE(combat::boss_special_hits(*game, point + across)) << along;
        }
      }
    }
    // Halfway between the arms, well away from the centre, is safe.
    const glm::vec3 between = arena.beam_a->to_global({7.0f, 0.0f, 0.0f}) + arena.beam_b->to_global({7.0f, 0.0f, 0.0f}) -
                              2.0f * arena.beam_a->global_position();
    EXPECT_FALSE(combat::boss_special_hits(*game, arena.beam_a->global_position() + 0.5f * between));
  }
}

TEST_F(BossAttacksTest, TheMagneticFieldBendsHostileShotsNearTheLiveCross) {
  spawn_boss(3, 2);
  game->boss_zone_center = {0.0f, 0.0f, -1.0f};
  const glm::vec3 forward{0.0f, 0.0f, 10.0f};
  const double delta = 0.5;
  struct Case {
    int stage;
    bool live;
    double spin, special_clock;
    glm::vec3 at;
    double turn;  // rad, positive turns +z toward +x
  };
  const Case cases[] = {
      {3, true, 1.0, 2.0, {0.0f, 0.0f, 0.0f}, 0.21},
      {3, true, -1.0, 2.0, {0.0f, 0.0f, 0.0f}, -0.21},
      {3, true, 1.0, 3.7, {0.0f, 0.0f, 0.0f}, -0.21},  // from phase 2 the pull flips late in the cycle
      {3, true, 1.0, 2.0, {0.0f, 0.0f, 6.5f}, 0.0},    // past z 6
      {3, true, 1.0, 2.0, {17.0f, 0.0f, -8.0f}, 0.0},  // beyond 18 of the centre
      {3, false, 1.0, 2.0, {0.0f, 0.0f, 0.0f}, 0.0},
      {2, true, 1.0, 2.0, {0.0f, 0.0f, 0.0f}, 0.0},
  };
  for (const Case& c : cases) {
    game->stage = c.stage;
    game->boss_zone_active = c.live;
    game->boss_mag_spin_dir = c.spin;
    game->boss_special_clock = c.special_clock;
    const glm::vec3 bent = combat::magnetic_bullet_velocity(*game, c.at, forward, delta);
    EXPECT_NEAR(bent.x, 10.0 * std::sin(c.turn), 1e-4) << c.stage << " " << c.at.z;
    EXPECT_NEAR(bent.z, 10.0 * std::cos(c.turn), 1e-4) << c.stage << " " << c.at.z;
  }
}

TEST_F(BossAttacksTest, EveryTelegraphShowsForItsLeadTimeBeforeItsAttack) {
  // Through the boss step itself, from a fresh fight: when the warning first shows and when the
  // attack first goes live.
  struct Case {
    int stage;
    double lead;
  };
  for (Case c : {Case{1, 1.6}, Case{2, 2.0}, Case{3, 1.55}, Case{4, 1.6}}) {
    SCOPED_TRACE(c.stage);
    game->enemies.clear();
    game->BossState::begin_stage(game->boss_base_hp());
    game->boss_arena_vfx->hide_all();
    game->_hide_beams();
    spawn_boss(c.stage);
    put_ship({15.0f, 0.0f, -8.0f});
    double warned = -1.0, live = -1.0;
    for (double t = kStep; t < 12.0 && live < 0.0; t += kStep) {
      game->invulnerable = 1e9;
      game->_update_boss(boss(), kStep);
      BossArenaVfx& arena = *game->boss_arena_vfx;
      const bool telegraph =
          arena.primary_rails[0]->visible || arena.ring_plane->visible || arena.cross_root->visible;
      const bool attack = game->boss_laser_active || game->boss_zone_active;
      if (telegraph && warned < 0.0) warned = t;
      if (attack) live = t;
    }
    ASSERT_GT(warned, 0.0);
    ASSERT_GT(live, 0.0);
    EXPECT_NEAR(live - warned, c.lead, 1.5 * kStep);
  }
}

TEST_F(BossAttacksTest, ACoreExposureStandsEveryAttackDown) {
  spawn_boss(4);
  laser_at(2.0);
  ASSERT_TRUE(game->_boss_beam_visible());
  for (BossTurretRecord& turret : boss().turrets) turret.hp = 0.0;
  game->_update_boss(boss(), kStep);
  EXPECT_FALSE(game->_boss_beam_visible());
  EXPECT_FALSE(game->boss_beam_2->visible);
  EXPECT_FALSE(game->boss_laser_active);
  EXPECT_EQ(game->boss_laser_clock, 0.0);
  EXPECT_FALSE(rails_shown(false));
}

}  // namespace
