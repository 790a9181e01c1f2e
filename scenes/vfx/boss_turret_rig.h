// scenes/vfx/boss_turret_rig: the destructible gun turrets on a boss's hull. A mount (barbette,
// gussets, a head that yaws toward the player, a recoil pivot carrying the turret model and two
// charge-glow strips) and, under it, the crater that takes its place when it falls (rim, bowl,
// torn ribs, heat decal, flickering arcs, venting vapour). Stateless: the shared meshes and
// materials are built once; every per-turret value lives in the turret's record. It takes no
// gameplay decision: the boss step animates it and the damage entry switches the crater.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "combat/combat_records.h"
#include "engine/rng/rng.h"

class BossTurretRig {
 public:
  // Builds the mount under `boss_node` at `mount_pos` (boss frame) and moves `turret_model` under
  // its recoil pivot at position zero.
  static TurretMountRecord build_turret_mount(engine::Node& boss_node, engine::Node& turret_model,
                                              glm::vec3 mount_pos);
  // Builds the crater under `boss_node`, hidden; no vapour on touch devices or headless displays.
  static CraterRecord build_crater(engine::Node& boss_node, glm::vec3 mount_pos, bool mobile_mode, bool headless);
  // Live (the turret fell: ribs, arcs, vapour, heat 1) or cold (rebuilt over it: heat 0.05).
  static void set_crater_active(CraterRecord& crater, bool active);
  static void trigger_recoil(BossTurretRecord& turret);
  // One simulation step: aim, recoil and glow of a shown mount, and the live crater's heat and
  // arcs. `frame_ms` (frame time) drives the first arc's flicker; `rng` places the arc flashes.
  static void update_turret(BossTurretRecord& turret, const engine::Node& boss_node, glm::vec3 player_world_pos,
                            double charge_ratio, double delta, uint64_t frame_ms, engine::Rng& rng);
};
