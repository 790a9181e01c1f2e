// The boss rigs as the scene shows them: a turret's aim, recoil and glow and its crater's heat and
// arcs; the core bay's doors and seams and the core unit's lift and spin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/scene.h"
#include "scenes/vfx/boss_core_rig.h"
#include "scenes/vfx/boss_turret_rig.h"
#include "world/colour.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr float PI = std::numbers::pi_v<float>;

// The angle of the turn that takes one orientation to the other.
float turn_between(const glm::mat3& before, const glm::mat3& after) {
  // For pure rotations the transpose is the inverse, so this is the turn still needed after the
  // first one; a scaled basis would spoil it. The trace of a turn by t is 1 + 2 cos t: a quarter
  // turn has trace 1, giving acos 0. The clamp keeps rounding from pushing acos outside its domain
  // into NaN.
  const glm::mat3 step = after * glm::transpose(before);
  return std::acos(std::clamp((step[0][0] + step[1][1] + step[2][2] - 1.0f) / 2.0f, -1.0f, 1.0f));
}

// The turret record is filled from the rig's builders and then driven by hand, without a flight.
// The fixed seed makes the crater's random arcs repeat from run to run, and the boss reference
// stays valid because the scene holds the node.
struct TurretRig : ::testing::Test {
  engine::Scene scene;
  engine::Rng rng{7};
  engine::Node& boss = *scene.root().add_child(std::make_shared<engine::Node>("Boss"));
  BossTurretRecord turret;

  void SetUp() override {
    boss.rotation.y = PI;  // facing the player, as every boss does
    engine::Node& model = *scene.root().add_child(std::make_shared<engine::Node>("TurretModel"));
    // Under the boss's half turn this offset lands at world x = -4.7, so an aim worked out without
    // undoing the boss's yaw would point the wrong way.
    turret.offset = {4.7f, 0.3f, 0.0f};
    TurretMountRecord mount = BossTurretRig::build_turret_mount(boss, model, turret.offset);
    // The update works on the turret record alone, so the handles have to be copied out of the
    // local mount record.
    turret.node = mount.mount;
    turret.head = mount.head;
    turret.recoil_pivot = mount.recoil_pivot;
    turret.charge_mat = mount.charge_mat;
    turret.crater_data = BossTurretRig::build_crater(boss, turret.offset, false, true);
    turret.scar = turret.crater_data.root;
  }
  // A delta of 0 applies the inputs without letting time pass, which lets tests read a value
  // before it decays.
  void step(glm::vec3 player, double charge = 0.0, double delta = kStep, uint64_t ms = 0) {
    BossTurretRig::update_turret(turret, boss, player, charge, delta, ms, rng);
  }
  // Where the head's barrels (−z) point, on the play plane.
  glm::vec3 aim() const {
    glm::vec3 forward = turret.head->to_global({0.0f, 0.0f, -1.0f}) - turret.head->global_position();
    forward.y = 0.0f;
    return glm::normalize(forward);
  }
};

TEST_F(TurretRig, TheHeadTurnsToThePlayerInTheBossFrameEvenWhileTheBossSpins) {
  const glm::vec3 player{-3.0f, 0.0f, 6.0f};
  // Worked out afresh on every call, because the mount is carried around as the boss spins.
  const auto toward = [&] {
    const glm::vec3 mount = turret.node->global_position();
    return glm::normalize(glm::vec3(player.x - mount.x, 0.0f, player.z - mount.z));
  };
  // Four seconds of spin, about 1.76 rad in all. A dot product of 0.98 allows the head to trail by
  // roughly 11 degrees; after two seconds at rest 0.9999 allows less than one.
  for (int i = 0; i < 240; ++i) {
    boss.rotation.y += float(0.44 * kStep);  // the Saturn boss's spin
    step(player);
  }
  EXPECT_GT(glm::dot(aim(), toward()), 0.98f) << "following, a little behind the spin";
  for (int i = 0; i < 120; ++i) step(player);
  EXPECT_GT(glm::dot(aim(), toward()), 0.9999f);

  // Right over the mount the head keeps the yaw it has.
  const float yaw = turret.head->rotation.y;
  // The point is only about 0.14 from the mount on the plane. The step has its normal delta, so a
  // head that still followed would change its yaw and fail the exact comparison.
  step(turret.node->global_position() + glm::vec3(0.1f, 0.0f, 0.1f));
  EXPECT_EQ(turret.head->rotation.y, yaw);
}

TEST_F(TurretRig, AKickSlidesTheBarrelBackAndRecoversInAFifthOfASecond) {
  BossTurretRig::trigger_recoil(turret);
  step({0.0f, 0.0f, 4.0f}, 0.0, 0.0);
  EXPECT_FLOAT_EQ(turret.recoil_pivot->position.z, 0.42f);
  step({0.0f, 0.0f, 4.0f}, 0.0, 0.1);
  // The kick fades by 4.8 a second: 1 - 4.8 × 0.1 = 0.52, and the slide is 0.42 times that. It
  // would be over after about 0.21 s, so the 0.25 s step below overshoots and must stop at exactly
  // 0.
  EXPECT_NEAR(turret.recoil, 0.52, 1e-9);
  EXPECT_NEAR(turret.recoil_pivot->position.z, 0.42 * 0.52, 1e-6);
  BossTurretRig::trigger_recoil(turret);  // a volley during the kick restarts it
  EXPECT_EQ(turret.recoil, 1.0);
  step({0.0f, 0.0f, 4.0f}, 0.0, 0.25);
  EXPECT_EQ(turret.recoil, 0.0);
}

TEST_F(TurretRig, TheGlowShowsTheVolleyChargeOrAFreshHitInItsColours) {
  struct Case {
    double charge, hit;
    float level;
    glm::vec3 emission;
  };
  // The level is the larger of the charge and 4.25 times the hit: 0.18 gives 0.765, 0.03 gives
  // 0.1275. The colour is chosen by the hit alone, so in the fourth row the charge sets the level
  // while the glow keeps the hit colour.
  const Case cases[] = {
      {0.0, 0.0, 0.0f, hex_rgb("ffca66")},  {0.6, 0.0, 0.6f, hex_rgb("ffca66")},
      {0.2, 0.18, 0.765f, hex_rgb("ff5828")}, {0.95, 0.18, 0.95f, hex_rgb("ff5828")},  // the stronger wins
      {0.0, 0.03, 0.1275f, hex_rgb("ffca66")},                                         // a fading hit glow
  };
  for (const Case& c : cases) {
    turret.hit = c.hit;
    step({0.0f, 0.0f, 4.0f}, c.charge, 0.0);
    EXPECT_NEAR(turret.charge_mat->emission_energy, 6.5f * c.level, 1e-5f) << c.charge << " " << c.hit;
    EXPECT_NEAR(turret.charge_mat->albedo_color.a, 0.95f * c.level, 1e-5f);
    EXPECT_EQ(turret.charge_mat->emission, c.emission);
  }
}

TEST_F(TurretRig, ALiveCraterCoolsAndArcsEvenUnderAHiddenMount) {
  CraterRecord& crater = turret.crater_data;
  EXPECT_FALSE(crater.vapor.alive()) << "no vapour on a headless display";
  // The mount is hidden while its crater shows, so the update must not return early for a hidden
  // mount: the aim stops, but heat and arcs go on.
  turret.node->visible = false;
  crater.root->visible = true;
  BossTurretRig::set_crater_active(crater, true);
  EXPECT_TRUE(crater.ribs->visible);
  EXPECT_EQ(crater.heat, 1.0);

  const float yaw = turret.head->rotation.y;
  bool flashed = false;
  for (int i = 0; i < 60; ++i) {
    step({-8.0f, 0.0f, 4.0f}, 0.0, kStep, 1000 + 16 * uint64_t(i));
    // This arc lights only in short flashes at random times, so it is sampled every frame instead
    // of once at the end.
    flashed = flashed || crater.arc_nodes[1]->visible;
  }
  EXPECT_EQ(turret.head->rotation.y, yaw) << "a hidden mount is not aimed";
  // Sixty steps make one second at 0.14 a second. The ten-second step that follows would take off
  // 1.4, far below zero, and is held at the floor of 0.28.
  EXPECT_NEAR(crater.heat, 1.0 - 0.14, 1e-6);
  EXPECT_TRUE(flashed);
  step({0.0f, 0.0f, 4.0f}, 0.0, 10.0);
  EXPECT_EQ(crater.heat, 0.28) << "it cools to its floor and stays";
  EXPECT_EQ(std::get<float>(*crater.decal_mat->param("heat_level")), 0.28f);

  // The first arc flickers on the wall clock: lit for 65 % of each twelfth of a second.
  crater.arc_flash = 0.0;
  // Ends the current flash and puts the next one a second away; otherwise a flash could light the
  // arcs and mask the flicker being tested.
  crater.arc_timer = 1.0;
  step({0.0f, 0.0f, 4.0f}, 0.0, 0.0, 50);  // 0.6 of the period
  EXPECT_TRUE(crater.arc_nodes[0]->visible);
  EXPECT_FALSE(crater.arc_nodes[1]->visible);
  step({0.0f, 0.0f, 4.0f}, 0.0, 0.0, 57);  // 0.684
  EXPECT_FALSE(crater.arc_nodes[0]->visible);

  BossTurretRig::set_crater_active(crater, false);
  EXPECT_FALSE(crater.ribs->visible);
  EXPECT_FALSE(crater.arcs_group->visible);
  // A crater switched off drops straight to 0.05, below the floor that a live one cools to.
  EXPECT_EQ(crater.heat, 0.05);
}

struct CoreRig : ::testing::Test {
  engine::Scene scene;
  engine::Node& boss = *scene.root().add_child(std::make_shared<engine::Node>("Boss"));
  CoreBayRecord bay = BossCoreRig::build_core_bay(boss, {0.0f, 0.4f, 0.0f});
  CoreUnitRecord core = BossCoreRig::build_core_unit(boss, {0.0f, 0.4f, 0.0f});
};

TEST_F(CoreRig, TheDoorsSlideOpenOverAThirdOfASecondAndTheSeamsGoOut) {
  EXPECT_FALSE(core.root->visible);
  struct Case {
    bool exposed;
    double delta;
    double open_t;
    bool seams;
  };
  // The rows run on from one another. The doors move 3.1 a second either way, held between 0 and
  // 1: the third row would reach about 1.14 and stops at 1, the fourth takes off 0.155 to leave
  // 0.845, and the last closes them fully.
  const Case cases[] = {{true, kStep, 3.1 * kStep, true}, {true, 0.05, 3.1 * kStep + 0.155, true},
                        {true, 0.3, 1.0, false},          {false, 0.05, 0.845, false},
                        {false, 1.0, 0.0, true}};
  for (const Case& c : cases) {
    BossCoreRig::update_core(bay, core, c.exposed, 6.0, c.delta, 0);
    EXPECT_NEAR(bay.open_t, c.open_t, 1e-9);
    EXPECT_EQ(bay.seams->visible, c.seams) << bay.open_t;
  }
  BossCoreRig::update_core(bay, core, true, 6.0, 1.0, 0);
  const glm::vec3 d = bay.door_dirs[2];
  EXPECT_NEAR(glm::length(bay.doors[2]->position - (1.44f * d + glm::vec3(0.0f, 0.16f, 0.0f))), 0.0f, 1e-5f);
  // Tipped 0.45 rad with the outer edge up.
  const glm::vec3 outward = bay.doors[2]->basis() * d;
  // The door's turned outward direction has unit length, so the arcsine of its height is the tilt;
  // a positive result means the outer edge is the raised one.
  EXPECT_NEAR(std::asin(outward.y), 0.45f, 1e-4f);
}

TEST_F(CoreRig, TheCoreRisesWithTheDoorsAndSpinsUpInTheLastSeconds) {
  // The unit is built hidden and the rings turn only while it is shown, so the test shows it
  // first.
  core.root->visible = true;
  BossCoreRig::update_core(bay, core, true, 6.0, kStep, 0);
  EXPECT_LT(core.lift_root->position.y, -0.2f);
  EXPECT_LT(core.light->energy, 0.1f) << "dark while the doors begin to part";

  BossCoreRig::update_core(bay, core, true, 5.0, 1.0, 0);
  EXPECT_FLOAT_EQ(core.lift_root->position.y, 0.14f);
  EXPECT_FLOAT_EQ(core.lift_root->scale.x, 1.0f);
  EXPECT_FLOAT_EQ(std::get<float>(*core.plasma_mat->param("urgency")), 0.0f);
  EXPECT_FLOAT_EQ(core.light->energy, 10.5f);

  struct Case {
    double left;
    float urgency;
  };
  // Urgency climbs over the last 1.8 seconds as 1 - left / 1.8, so 0.9 s left gives 0.5.
  for (Case c : {Case{1.8, 0.0f}, Case{0.9, 0.5f}, Case{0.0, 1.0f}}) {
    const glm::mat3 before = core.outer_ring->basis();
    // The short delta keeps the turns about the two axes small enough to combine as a hypotenuse:
    // about 0.023 rad at urgency 0 and 0.055 at 1, where the speed is 2.4 times as high.
    BossCoreRig::update_core(bay, core, true, c.left, 0.01, 0);
    EXPECT_FLOAT_EQ(std::get<float>(*core.plasma_mat->param("urgency")), c.urgency);
    // 2.1 rad/s about y and 0.9 about x, both faster by 1 + 1.4 u.
    EXPECT_NEAR(turn_between(before, core.outer_ring->basis()),
                0.01f * std::hypot(2.1f, 0.9f) * (1.0f + 1.4f * c.urgency), 1e-3f)
        << c.left;
  }

  // Hidden, the rings keep the orientation they had while the doors close.
  core.root->visible = false;
  const glm::mat3 held = core.outer_ring->basis();
  BossCoreRig::update_core(bay, core, false, 0.0, 0.1, 0);
  EXPECT_EQ(core.outer_ring->basis(), held);
  EXPECT_LT(bay.open_t, 1.0);
}

}  // namespace
