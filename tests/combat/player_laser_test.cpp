// The player laser: damage along the whole beam, heat, overheat and the fall back to the cannon,
// and its loop sound.
#include "tests/combat/laser_fixture.h"

namespace {

struct BeamTest : LaserTest {
  double beam_step_amount() const { return LASER_DPS * game->combat_multiplier() * STEP; }
  // Steps until the laser overheats or `limit` seconds pass; answers the seconds it fired.
  double fire_until_overheat(double limit) {
    double fired = 0.0;
    while (!game->overheated && fired < limit) {
      game->_update_player_laser(STEP);
      fired += STEP;
    }
    return fired;
  }
  double cool_until_clear(double limit) {
    double waited = 0.0;
    while (game->overheated && waited < limit) {
      game->_update_player_laser(STEP);
      waited += STEP;
    }
    return waited;
  }
};

TEST_F(BeamTest, TheBeamDamagesEveryHostileAlongItAndFlaresOnTheNearest) {
  for (float z : {-40.0f, -10.0f, -25.0f}) place_enemy(HostileKind::Bastion, {0.0f, 0.0f, z}).hp = 100.0;
  place_enemy(HostileKind::Bastion, {9.0f, 0.0f, -20.0f}).hp = 100.0;  // beside the beam
  game->_update_player_laser(STEP);

  for (int i = 0; i < 3; ++i) EXPECT_NEAR(game->enemies[size_t(i)].hp, 100.0 - beam_step_amount(), 1e-9) << i;
  EXPECT_EQ(game->enemies[3].hp, 100.0);
  EXPECT_NEAR(game->stage_dmg_laser, 3.0 * beam_step_amount(), 1e-9);
  EXPECT_TRUE(game->beam->visible);
  EXPECT_TRUE(game->beam_impact->visible);
  EXPECT_NEAR(game->beam_impact->position.z, -10.0f, 1e-3f);
  // 48 m from 2.2 m ahead of the nose.
  EXPECT_NEAR(game->beam_start.z, float(PLAYER_HOME_Z) - 2.2f, 1e-5f);
  EXPECT_NEAR(glm::length(game->beam_end - game->beam_start), 48.0f, 1e-4f);
  EXPECT_NEAR(game->beam->scale.z, 24.0f, 1e-4f);
}

TEST_F(BeamTest, ATurretAndAShieldPodAbsorbTheBeamBeforeTheHull) {
  game->boss_max = 400.0;
  EnemyRecord& boss = place_enemy(HostileKind::Boss, {4.7f, 0.0f, -20.0f});
  boss.hp = 400.0;
  for (BossTurretRecord& turret : boss.turrets) turret.hp = turret.max_hp = 50.0;
  EnemyRecord& cruiser = place_enemy(HostileKind::Bastion, {-3.45f, 0.0f, -30.0f});
  cruiser.is_bounty = true;
  cruiser.hp = 500.0;
  ShieldPodRecord pod;
  pod.offset = {-3.45f, 0.1f, 0.0f};  // turned π: at world x 0, on the beam
  pod.hp = pod.max_hp = 5.0;
  cruiser.shield_pods = {pod, pod};
  cruiser.shield_pods[1].offset.x = 3.45f;
  game->bounty_pods_alive = 2;

  game->_update_player_laser(STEP);
  const EnemyRecord& boss_after = game->enemies[0];
  EXPECT_EQ(boss_after.hp, 400.0);
  EXPECT_NEAR(boss_after.turrets[0].hp + boss_after.turrets[1].hp, 100.0 - beam_step_amount(), 1e-9);
  const EnemyRecord& cruiser_after = game->enemies[1];
  EXPECT_EQ(cruiser_after.hp, 500.0);
  EXPECT_NEAR(cruiser_after.shield_pods[0].hp + cruiser_after.shield_pods[1].hp, 10.0 - beam_step_amount(), 1e-9);
}

TEST_F(BeamTest, RocksNeverBlockTheBeamAndOnlyTheNearestRockIsBurnt) {
  auto add_rock = [&](float z) -> engine::Node& {
    auto node = std::make_shared<engine::Node>("HazardRock");
    node->position = {0.0f, 0.0f, z};
    node->set_meta("radius", 1.0);
    node->set_meta("hazard_kind", std::string("meteor"));
    node->set_meta("hp", 10.0);
    engine::Node* rock = game->scene.root().add_child(node);
    game->scenery.emplace_back(rock);
    return *rock;
  };
  engine::Node& near = add_rock(-8.0f);
  engine::Node& far = add_rock(-16.0f);
  place_enemy(HostileKind::Bastion, {0.0f, 0.0f, -30.0f}).hp = 100.0;
  game->_update_player_laser(STEP);
  EXPECT_NEAR(near.meta<double>("hp", 0.0), 10.0 - beam_step_amount(), 1e-9);
  EXPECT_EQ(far.meta<double>("hp", 0.0), 10.0);
  EXPECT_NEAR(game->enemies[0].hp, 100.0 - beam_step_amount(), 1e-9);
}

TEST_F(BeamTest, FullHeatOverheatsAndHandsOverToTheCannonUntilCooledToFifteen) {
  game->fire_timer = 0.3;
  // 32 heat a second for fighter 0 without heat sinks.
  EXPECT_NEAR(fire_until_overheat(10.0), 100.0 / 32.0, STEP);
  EXPECT_EQ(game->attack_type, AttackType::Bullets);
  EXPECT_LE(game->fire_timer, 0.05);
  EXPECT_FALSE(game->beam->visible);
  EXPECT_FALSE(game->beam_impact->visible);

  // The weapon switch refuses the laser while it is locked.
  game->switch_weapon();
  EXPECT_EQ(game->attack_type, AttackType::Bullets);
  // 1.4 s of delay, then 85 heat at 24 a second.
  EXPECT_NEAR(cool_until_clear(20.0), 1.4 + 85.0 / 24.0, 2.0 * STEP);
  EXPECT_LE(game->heat, 15.0);
  EXPECT_EQ(game->attack_type, AttackType::Bullets);  // the laser never comes back by itself
  game->switch_weapon();
  EXPECT_EQ(game->attack_type, AttackType::Laser);
}

TEST_F(BeamTest, HeatSinksSlowTheHeatAndSpeedTheCooling) {
  game->upgrade_stacks[size_t(Card::LaserHeatSink)] = 2;
  const double heat_rate = 32.0 / 1.16, cooling_rate = 24.0 * 1.3;
  EXPECT_NEAR(fire_until_overheat(10.0), 100.0 / heat_rate, STEP);
  EXPECT_NEAR(cool_until_clear(20.0), 1.4 + 85.0 / cooling_rate, 2.0 * STEP);
}

TEST_F(BeamTest, StoppingBeforeOverheatCoolsAfterTheSameDelayAndTheLaserMayComeBack) {
  for (int i = 0; i < 60; ++i) game->_update_player_laser(STEP);
  const double fired_heat = game->heat;
  EXPECT_NEAR(fired_heat, 32.0, 0.1);
  game->switch_weapon();
  ASSERT_EQ(game->attack_type, AttackType::Bullets);
  for (int i = 0; i < 60; ++i) game->_update_player_laser(STEP);  // within the delay
  EXPECT_EQ(game->heat, fired_heat);
  for (int i = 0; i < 30; ++i) game->_update_player_laser(STEP);
  EXPECT_NEAR(game->heat, fired_heat - 24.0 * (1.5 - 1.4), 0.05);
  game->switch_weapon();
  EXPECT_EQ(game->attack_type, AttackType::Laser);  // above 15 heat, but it never overheated
}

// With the sound players, on a mixer that opens no device.
struct BeamSoundTest : BeamTest {
  void SetUp() override {
    flags.display_name = "headless";
    BeamTest::SetUp();
    game->_create_sound_players();
  }
};

// The loop of the weapon in use plays while it fires; a switch or an overheat silences it at once.
TEST_F(BeamSoundTest, TheLoopFollowsTheWeaponAndStopsOnASwitchOrAnOverheat) {
  const auto loop_is = [&](const char* tag, float volume_db) {
    EXPECT_TRUE(game->beam_audio.playing()) << tag;
    EXPECT_TRUE(game->beam_audio.stream().same_data(game->sounds.at(tag))) << tag;
    EXPECT_FLOAT_EQ(game->beam_audio.volume_db(), volume_db) << tag;
  };
  game->_update_player_laser(STEP);
  loop_is("beam", -18.0f);
  game->upgrade_stacks[size_t(Card::ArcLaser)] = 1;
  game->_update_player_laser(STEP);
  loop_is("electric", -16.0f);

  game->switch_weapon();
  EXPECT_FALSE(game->beam_audio.playing()) << "switched to the cannon";
  game->switch_weapon();
  game->heat = 99.9;
  game->_update_player_laser(STEP);
  EXPECT_TRUE(game->overheated);
  EXPECT_FALSE(game->beam_audio.playing()) << "overheated";
}

TEST_F(BeamTest, FocusAndTheDamageMultiplierScaleTheBeam) {
  game->upgrade_stacks[size_t(Card::LaserFocus)] = 2;
  game->damage_multiplier = 1.5;
  place_enemy(HostileKind::Bastion, {0.0f, 0.0f, -20.0f}).hp = 100.0;
  game->_update_player_laser(STEP);
  EXPECT_NEAR(game->enemies[0].hp, 100.0 - 6.5 * 1.5 * 1.3 * STEP, 1e-9);
}

}  // namespace
