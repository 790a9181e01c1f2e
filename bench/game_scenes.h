// The game's own scenes for the renderer bench, built through Flight's operations on a window with
// desktop settings: the hangar showcase, a busy stretch of stage 1 and the busiest boss fight the
// game can stage so far. A scene sets the game up once; before every frame `keep_busy` holds its
// load steady, so each measured frame draws the same crowd. A new attack or effect joins the boss
// fight by starting it in `arm_boss_fight` (once) or `keep_boss_fight_busy` (every frame).
#pragma once

#include <array>
#include <cmath>
#include <memory>

#include "bench/busy_field.h"
#include "combat/combat_tables.h"
#include "engine/scene/world_nodes.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"

namespace game_scenes {

struct GameScene {
  const char* name;
  void (*set_up)(Flight& game);
  void (*keep_busy)(Flight& game, int frame);
};

constexpr int FIGHT_LIGHTS = 16;

// Picks the first card of every open draft, as a player hurrying on would: the opening drafts,
// and those a supply crate caught mid-fight opens, which would otherwise pause the field.
inline void pick_drafts(Flight& game) {
  for (int guard = 0; game.mode == GameMode::Upgrade && guard < 64; ++guard) game.choose_upgrade(0);
}

// The ship sweeps across the lane and back every four seconds, firing its own cannon.
inline void sweep_ship(Flight& game, int frame) {
  game.ship->position.x = float(11.0 * std::sin(double(frame) / 60.0 * 1.57));
}

// Explosions and impact sparks asked for every frame at hostiles' positions: the game's own
// budgets decide how many stand, so the field holds them at their limits.
inline void keep_effects_at_budget(Flight& game, int frame) {
  if (game.enemies.empty()) return;
  const auto at = [&game](int pick) { return game.enemies[size_t(pick) % game.enemies.size()].position; };
  game.destroy_effect(at(frame * 7), false);
  if (frame % 20 == 0) game.destroy_effect(at(frame * 3), false, false, true);
  for (int i = 0; i < 3; ++i) game.impact_effect(at(frame * 5 + i), i == 0 ? DamageSource::Kinetic : DamageSource::Missile);
}

inline int lit_omni_lights(const engine::Node& node) {
  if (!node.visible) return 0;
  const auto* light = node.as<engine::OmniLightNode>();
  int lit = light && light->energy > 0.0f && light->range > 0.0f ? 1 : 0;
  for (const auto& child : node.children()) lit += lit_omni_lights(*child);
  return lit;
}

// The fight's effects light the field only in flashes, and the scissor beams carry no light. These
// lamps over the hostiles make up the difference, so every frame of the fight has FIGHT_LIGHTS omni
// lights.
class FightLamps {
 public:
  void hang(Flight& game) {
    auto rig = std::make_shared<engine::Node>("BenchFightLamps");
    for (int i = 0; i < FIGHT_LIGHTS; ++i) {
      auto lamp = std::make_shared<engine::OmniLightNode>("BenchLamp");
      lamp->color = i % 2 ? glm::vec3(1.0f, 0.94f, 0.83f) : glm::vec3(0.5f, 0.85f, 1.0f);
      lamp->energy = 7.0f;
      lamp->range = 11.5f;
      lamp->attenuation = 1.6f;
      lamps_[size_t(i)] = rig->add_child(std::move(lamp));
    }
    rig_ = game.scene.root().add_child(std::move(rig));
  }
  void keep_lit(Flight& game) {
    rig_->visible = false;
    const int missing = FIGHT_LIGHTS - lit_omni_lights(game.scene.root());
    rig_->visible = true;
    for (int i = 0; i < FIGHT_LIGHTS; ++i) {
      engine::OmniLightNode& lamp = *lamps_[size_t(i)];
      lamp.visible = i < missing && !game.enemies.empty();
      if (lamp.visible) lamp.position = game.enemies[size_t(i * 5) % game.enemies.size()].position + glm::vec3(0, 2, 0);
    }
  }

 private:
  engine::Node* rig_ = nullptr;
  std::array<engine::OmniLightNode*, FIGHT_LIGHTS> lamps_{};
};

inline void set_up_hangar(Flight& game) { (void)game; }
inline void keep_hangar_busy(Flight& game, int frame) { (void)game, (void)frame; }

// Stage 1 half a minute in with the opening drafts picked: the stage's own encounters topped up to
// its population cap, their fire, the ship's cannon and the kills and explosions it makes.
inline void set_up_stage_one(Flight& game) {
  game.start();
  pick_drafts(game);
}
inline void keep_stage_one_busy(Flight& game, int frame) {
  hold_stage_open(game, 30.0);
  pick_drafts(game);
  while (int(game.enemies.size()) < game.enemy_population_cap())
    game.spawn_enemy(HostileKind(game.rng.randi_range(0, 2)), -40.0);
  sweep_ship(game, frame);
}

// The last stage's boss, arrived through the stage timeline with its turrets standing, its core
// risen out of the open bay and its scissor beams live, among 40 hostiles, 600 guided friendly and
// 250 hostile rounds, sparks at the particle limit, explosions and impact sparks at their budgets,
// a heavy blast every two seconds and 16 omni lights.
inline FightLamps boss_fight_lamps;

inline void arm_boss_fight(Flight& game) {
  game.start_at_stage(MAX_STAGE);
  pick_drafts(game);
  game.upgrade_stacks[size_t(Card::HomingRounds)] = 1;    // smart-shot guidance on every friendly round
  game.upgrade_stacks[size_t(Card::PiercingRounds)] = 2;  // pierce, so rounds fly on through the crowd
  hold_stage_open(game, BOSS_ARRIVAL);
  for (int step = 0; step < 8 && !game.boss_spawned; ++step) game._simulate_step(1.0 / 60.0);
  boss_fight_lamps.hang(game);
}
inline EnemyRecord* boss_of(Flight& game) {
  for (EnemyRecord& enemy : game.enemies)
    if (enemy.kind == HostileKind::Boss) return &enemy;
  return nullptr;
}
inline void keep_boss_fight_busy(Flight& game, int frame) {
  // The bounty cruiser's kill opens a draft, which would freeze the fight behind its cards.
  pick_drafts(game);
  hold_stage_open(game, BOSS_ARRIVAL + 20.0);
  pick_drafts(game);
  if (EnemyRecord* boss = boss_of(game)) {
    boss->hp = boss->max_hp = 1e9;
    // The game stands every attack down while the core is exposed, so the core is held risen and
    // the bay open by hand, the turrets unbroken, and the laser inside its live time.
    for (BossTurretRecord& turret : boss->turrets) turret.hp = turret.max_hp = 1e9;
    boss->core_bay_data.open_t = 1.0;
    game.set_node_visible(boss->core, true);
    game.boss_laser_clock = 2.0;
    if (frame % 120 == 0) game.destroy_effect(boss->position, true);
  }
  top_up_field(game, {});  // the boss counts among the 40 hostiles
  sweep_ship(game, frame);
  keep_effects_at_budget(game, frame);
  boss_fight_lamps.keep_lit(game);
}

inline const GameScene SCENES[] = {
    {.name = "hangar", .set_up = set_up_hangar, .keep_busy = keep_hangar_busy},
    {.name = "stage1_busy", .set_up = set_up_stage_one, .keep_busy = keep_stage_one_busy},
    {.name = "boss_fight", .set_up = arm_boss_fight, .keep_busy = keep_boss_fight_busy},
};

}  // namespace game_scenes
