// The laser in a running stage: picking card 9 must never leave the player without a weapon.
#include "tests/flight/flight_fixture.h"

namespace {

class LaserRunTest : public FlightTest {};

TEST_F(LaserRunTest, WithCardNinePickedHostilesTakeDamageEverySecond) {
  Flight& game = boot(headless_display());
  game.start();
  ASSERT_EQ(game.mode, GameMode::Play);
  game.upgrade_options = {Card::ArcLaser, Card::SmartRicochet, Card::PiercingRounds};
  game.upgrades_pending = 1;
  game.mode = GameMode::Upgrade;
  game.choose_upgrade(0);
  ASSERT_EQ(game.mode, GameMode::Play);
  EXPECT_EQ(game.attack_type, AttackType::Laser);

  auto dealt = [&] { return game.stage_dmg_laser + game.stage_dmg_cannon; };
  bool overheated_once = false;
  // Long enough to overheat, fall back to the cannon and come through it.
  for (int second = 0; second < 8; ++second) {
    game.spawn_enemy(HostileKind::Bastion, -18.0);
    EnemyRecord& target = game.enemies.back();
    target.position.x = game.ship_position().x;
    target.x = target.position.x;
    target.hp = target.max_hp = 1e6;
    game.invulnerable = 1e9;
    const double before = dealt();
    for (int frame = 0; frame < 60; ++frame) {
      game.process(1.0 / 60.0);
      overheated_once = overheated_once || game.overheated;
    }
    ASSERT_EQ(game.mode, GameMode::Play);
    EXPECT_GT(dealt(), before) << "second " << second;
  }
  EXPECT_TRUE(overheated_once);
  EXPECT_GT(game.stage_dmg_laser, 0.0);
  EXPECT_GT(game.stage_dmg_cannon, 0.0);
}

}  // namespace
