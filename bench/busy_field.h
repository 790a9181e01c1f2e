// A field kept at a fixed load through the game's own spawns, for the benches that need a busy
// fight frame after frame: hostiles that never die among them a drone swarm, friendly and hostile
// rounds, rock shards and sparks at their limits. Topping up holds the stage too: nothing ends it, opens a draft or
// brings the boss while a bench runs. Header-only; bench programs are one .cpp each.
#pragma once

#include <algorithm>

#include "flight/flight.h"
#include "scenes/player_ship_rig.h"

struct FieldLoad {
  int hostiles = 40;
  int friendly_rounds = 600;
  int hostile_rounds = 250;
  bool swarm = true;
  size_t rock_shards = 96;  // the most that fly at once
};

inline void hold_stage_open(Flight& game, double stage_time) {
  game.invulnerable = 1e9;
  game.health = game.max_health;
  game.next_upgrade_at = game.run_time + 1e6;
  game.stage_started_at = game.run_time - stage_time;
  game.upgrade_xp = 0.0;
}

inline void top_up_field(Flight& game, const FieldLoad& load) {
  if (load.swarm &&
      std::none_of(game.enemies.begin(), game.enemies.end(), [](const EnemyRecord& enemy) { return enemy.is_swarm; }))
    game._spawn_drone_swarm();
  // Breaking the same rock again and again: each break throws up to 12 shards.
  engine::Node* rock = game.scenery.empty() ? nullptr : game.scenery.front().get();
  for (int breaks = 0; rock && breaks < 8 && game.rock_fragments.size() < load.rock_shards; ++breaks) {
    rock->visible = true;
    game._damage_asteroid(*rock, std::max(rock->meta<double>("hp", 0.0), 0.0) + 1.0);
  }
  while (int(game.enemies.size()) < load.hostiles) {
    game.spawn_enemy(HostileKind(game.rng.randi_range(0, 2)), -40.0);  // razor, flanker or bastion
    EnemyRecord& enemy = game.enemies.back();
    enemy.position = {float(game.rng.randf_range(-15.0, 15.0)), 0.0f, float(game.rng.randf_range(-40.0, -8.0))};
    enemy.x = enemy.position.x;
    enemy.hp = enemy.max_hp = 1e9;
  }
  int friendly = 0, hostile = 0;
  for (const BulletRecord& b : game.bullets) (b.friendly ? friendly : hostile) += 1;
  const glm::vec3 ship = game.ship->position;
  for (; friendly < load.friendly_rounds; ++friendly) {
    const glm::vec3 from{float(game.rng.randf_range(-15.0, 15.0)), 0.0f, float(game.rng.randf_range(-30.0, ship.z))};
    game.shoot(from, {0.0f, 0.0f, -105.0f}, true);
  }
  for (; hostile < load.hostile_rounds; ++hostile) {
    const glm::vec3 from{float(game.rng.randf_range(-20.0, 20.0)), 0.0f, float(game.rng.randf_range(-45.0, 10.0))};
    game.shoot(from, {float(game.rng.randf_range(-3.0, 3.0)), 0.0f, 16.0f}, false);
  }
  while (int(game.particles.size()) < game.particle_limit())
    game.explode({float(game.rng.randf_range(-15.0, 15.0)), 0.0f, -20.0f}, Color(1.0f, 0.8f, 0.5f, 1.0f), 4);
}
