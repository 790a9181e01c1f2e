// A game root with no window, ready to fight: stage 1 in "play", the ship at its home position,
// an effect root, a seeded generator and no cards.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "combat/enemy_frame.h"
#include "combat/enemy_tactics.h"
#include "engine/scene/scene.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"
#include "tests/support/scratch_data_folder.h"

struct CombatTest : ::testing::Test {
  ScratchDataFolder data_folder{"rovavedur_combat_test"};
  engine::PlatformFlags flags;
  engine::Input input;
  std::unique_ptr<Flight> game;

  void SetUp() override {
    game = std::make_unique<Flight>(flags, input);
    game->rng.seed_with(1234);
    game->ship = std::make_unique<PlayerShipRig>();
    game->ship->position = {0.0f, 0.0f, float(PLAYER_HOME_Z)};
    game->previous_ship_position = game->ship->position;
    game->upgrade_stacks.assign(UPGRADE_COUNT, 0);
    game->vfx_root =
        engine::Handle<engine::Node>(game->scene.root().add_child(std::make_shared<engine::Node>("VfxRoot")));
    game->mode = GameMode::Play;
    game->persist_results = false;
  }

  // The enemy tactics (roles and mines), made on first use.
  EnemyTactics& tactics() {
    if (!game->enemy_tactics) game->enemy_tactics = std::make_unique<EnemyTactics>(*game);
    return *game->enemy_tactics;
  }

  // A hostile of `kind` placed at `at`, facing the player; returns it by reference (valid until
  // the next change of `enemies`).
  EnemyRecord& place_enemy(HostileKind kind, glm::vec3 at) {
    game->spawn_enemy(kind, at.z);
    EnemyRecord& enemy = game->enemies.back();
    enemy.position = at;
    enemy.x = at.x;
    game->_sync_enemy_node(enemy);
    return enemy;
  }

  // A hostile round standing at `at` with time to live.
  BulletRecord& place_hostile_round(glm::vec3 at) {
    game->shoot(at, {0.0f, 0.0f, 0.0f}, false);
    BulletRecord& round = game->bullets.back();
    round.vel = {0.0f, 0.0f, 0.0f};
    round.life = 10.0;
    return round;
  }

  // A friendly round already in flight from `from` with velocity `vel`.
  BulletRecord& place_shot(glm::vec3 from, glm::vec3 vel) {
    game->shoot(from, vel, true);
    BulletRecord& shot = game->bullets.back();
    shot.vel = vel;
    return shot;
  }
};
