// A combat fixture with one boss of a chosen stage at its holding line, escorts held off.
#pragma once

#include "tests/combat/combat_fixture.h"

struct BossTest : CombatTest {
  EnemyId boss_id = NO_ENEMY;
  EnemyRecord& boss() { return *game->find_enemy(boss_id); }

  void spawn_boss(int stage) {
    game->stage = stage;
    game->boss_max = game->boss_base_hp();
    game->boss_health = game->boss_max;
    game->escort_timer = 1000.0;  // escorts have their own test
    place_enemy(HostileKind::Boss, {0.0f, 0.0f, -18.5f});
    boss_id = game->enemies.back().id;
  }
};
