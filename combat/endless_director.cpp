// The endless director: within a cycle it keeps formations coming, sends two drone swarms, one or
// two bounty cruisers and at 50 s the cycle's mothership (twins from the third cycle on); then
// nothing more until the boss kill completes the cycle. Pacing tightens with the cycle.
#include <algorithm>

#include "flight/flight.h"
#include "ui/text_format.h"

namespace {

constexpr double NEAR_EMPTY_SPAWN_DELAY = 0.45;
constexpr size_t NEAR_EMPTY_HOSTILES = 2;
constexpr double FIRST_SWARM_AT = 10.0;
constexpr double SWARM_INTERVAL = 22.0;
constexpr double SURGE_SWARM_INTERVAL = 14.0;
constexpr int SWARM_DRONES = 8;
constexpr int SURGE_SWARM_DRONES = 10;
constexpr double FIRST_BOUNTY_AT = 26.0;
constexpr double SECOND_BOUNTY_AT = 38.0;
constexpr double BOSS_AT = 50.0;
constexpr double FORMATION_ARRIVAL = 60.0;
constexpr int TWIN_CYCLE = 3;
constexpr double TWIN_SHARE = 0.68;
constexpr float TWIN_OFFSET_X = 8.0f;

// The boss just spawned takes its slot, its share of the pool and its side of the arena.
void place_twin(Flight& game, int slot) {
  EnemyRecord& twin = game.enemies.back();
  twin.boss_slot = slot;
  twin.hp *= TWIN_SHARE;
  twin.max_hp = twin.hp;
  twin.position.x = float(slot) * TWIN_OFFSET_X;
  twin.x = twin.start_x = twin.position.x;
  game._sync_enemy_node(twin);
}

void spawn_cycle_boss(Flight& game) {
  game.endless_boss_spawned = true;
  game.boss_spawned = true;
  if (game.endless_cycle >= TWIN_CYCLE) {
    game.spawn_enemy(HostileKind::Boss, ENEMY_ENTRY_Z - 5.0);
    place_twin(game, -1);
    const double left_max = game.enemies.back().max_hp;
    game.spawn_enemy(HostileKind::Boss, ENEMY_ENTRY_Z - 7.0);
    place_twin(game, 1);
    game.boss_max = left_max + game.enemies.back().max_hp;
    game.boss_health = game.boss_max;
    game.stage_name = ui::format_text("双母舰决战 · 周期 %02d", {game.endless_cycle});
    game.announce(ui::format_text("警告 // ∞ 双母舰联合作战降临 · 周期 %02d", {game.endless_cycle}));
    game.trigger_story_radio("endless_twin", true);
    return;
  }
  game.spawn_enemy(HostileKind::Boss, ENEMY_ENTRY_Z - 5.0);
  game.enemies.back().boss_slot = 0;
  game.stage_name = ui::format_text("周期母舰 · 周期 %02d", {game.endless_cycle});
  game.announce("警告 / " + game.boss_title() + "进入环带");
}

}  // namespace

void Flight::_tick_endless(double delta) {
  spawn_timer -= delta;
  if (endless_boss_spawned) return;
  endless_cycle_clock += delta;
  if (enemies.size() <= NEAR_EMPTY_HOSTILES && spawn_timer > NEAR_EMPTY_SPAWN_DELAY)
    spawn_timer = NEAR_EMPTY_SPAWN_DELAY;

  const bool surge = endless_affix_id == EndlessAffix::SwarmSurge;
  const double second_swarm_at = FIRST_SWARM_AT + (surge ? SURGE_SWARM_INTERVAL : SWARM_INTERVAL);
  if ((swarm_waves_triggered == 0 && endless_cycle_clock >= FIRST_SWARM_AT) ||
      (swarm_waves_triggered == 1 && endless_cycle_clock >= second_swarm_at)) {
    swarm_waves_triggered += 1;
    _spawn_drone_swarm(surge ? SURGE_SWARM_DRONES : SWARM_DRONES);
  }

  if (!endless_elite_spawned && endless_cycle_clock >= FIRST_BOUNTY_AT) {
    endless_elite_spawned = true;
    _spawn_bounty_cruiser();
  }
  const bool second_bounty_due = endless_affix_id == EndlessAffix::TwinBounty || endless_cycle >= TWIN_CYCLE;
  if (second_bounty_due && !endless_bounty_second_spawned && endless_cycle_clock >= SECOND_BOUNTY_AT &&
      !bounty_active) {
    endless_bounty_second_spawned = true;
    _spawn_bounty_cruiser();
  }

  if (endless_cycle_clock >= BOSS_AT) {
    spawn_cycle_boss(*this);
    return;
  }
  if (spawn_timer <= 0.0) {
    _spawn_encounter(FORMATION_ARRIVAL);
    spawn_timer *= std::max(0.58, 1.0 - 0.08 * double(endless_cycle - 1));
  }
}
