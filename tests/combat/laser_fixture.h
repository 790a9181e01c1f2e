// A fight with the laser selected and its beam and contact flare in the scene.
#pragma once

#include "scenes/vfx/laser_impact.h"
#include "scenes/vfx/player_laser.h"
#include "tests/combat/combat_fixture.h"

struct LaserTest : CombatTest {
  static constexpr double STEP = 1.0 / 60.0;

  void SetUp() override {
    CombatTest::SetUp();
    game->beam = std::make_shared<PlayerLaser>();
    game->scene.root().add_child(game->beam);
    game->beam_impact = std::make_shared<LaserImpact>(false, true);
    game->scene.root().add_child(game->beam_impact);
    game->attack_type = AttackType::Laser;
  }
};
