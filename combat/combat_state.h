// combat/combat_state.h: the combat simulation's fields of the game root, by topic.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/combat_records.h"
#include "combat/hostile_grid.h"
#include "engine/mesh/material.h"
#include "engine/scene/world_nodes.h"
#include "flight/catalogues.h"

// Entity lists; walks that remove entries go from the last to the first.
struct CombatEntities {
  std::vector<EnemyRecord> enemies;
  std::vector<BulletRecord> bullets;
  std::vector<ParticleRecord> particles;
  std::vector<RockFragmentRecord> rock_fragments;
  std::vector<MissileRemnantRecord> missile_remnants;
  std::vector<PulseArcRecord> pulse_arcs;
  std::vector<SwarmDiveLineRecord> swarm_dive_lines;
  std::vector<SupplyCrateRecord> supplies;
  std::map<int, SquadRecord> active_squads;
  int squad_counter = 0;
  EnemyId enemy_id_counter = NO_ENEMY;  // the last id handed out; ids are never reused
  // Scratch of the projectile and rock shard updates, kept to spare allocations: the hostiles'
  // reach circles and places in list order, their grid, one round's candidates and the rocks in view.
  std::vector<ReachCircle> reach_circles;
  HostilePlaces hostile_places;
  std::vector<RockTarget> rock_targets;
  HostileGrid hostile_grid;
  std::vector<uint32_t> sweep_candidates;

  // Lists whose records own no scene node start each stage empty; the others are freed with
  // their nodes by the stage reset.
  void begin_stage() {
    missile_remnants.clear();
    pulse_arcs.clear();
    swarm_dive_lines.clear();
    active_squads.clear();
    squad_counter = 0;
  }
};

// The abilities' values that every stage starts from.
struct AbilityStageStart {
  // The clock time of the last splash impact effect; −1 when none this stage.
  double last_splash_vfx_at = -1.0;

  double aegis_shield_cd = 0.0;
  double phase_dash_time = 0.0;
  double phase_dash_iframe = 0.0;
  double phase_dash_cd = 0.0;
  double phase_dash_reject_time = 0.0;
  double phase_dash_ghost_cd = 0.0;
  bool phase_dash_perfect_triggered = false;
  double perfect_dodge_ring_time = 0.0;
  double perfect_slowmo_time = 0.0;
  double perfect_dodge_callout_time = 0.0;
  int perfect_dodge_cleared_count = 0;

  int cannon_volley_counter = 0;
  double fortress_shield_cd = 0.0;
  double resonance_banner_time = 0.0;

  double break_gauge = 0.0;
  double break_burst_ring_time = 0.0;
  int graze_charge = 0;  // grazes toward the graze capacitor's next overdrive

  double overdrive_time = 0.0;
  double shield_time = 0.0;
  double hit_stop_timer = 0.0;  // only the camera moves while it runs
  glm::vec2 damage_direction{0.0f};
};

// Player abilities: dash, perfect dodge, EMP, graze, break gauge, shields, overdrive.
struct AbilityState : AbilityStageStart {
  bool aegis_shield_ready = false;

  glm::vec2 phase_dash_dir{0.0f};
  double phase_dash_roll_sign = 1.0;
  glm::vec2 last_move_dir{1.0f, 0.0f};

  double emp_detonation_window = 0.0;
  bool emp_wave_active = false;
  glm::vec3 emp_wave_origin{0.0f};
  double emp_wave_clock = 0.0;
  double emp_wave_duration = 0.56;
  double emp_wave_radius = 0.0;
  double emp_wave_max_radius = 56.0;
  std::vector<EnemyId> emp_wave_hit_ids;
  // The shockwave rig, built once at start-up and shown while a wave runs.
  NodeHandle emp_wave_mesh{};
  std::shared_ptr<engine::ShaderMaterial> emp_wave_mat;
  engine::Handle<engine::OmniLightNode> emp_wave_light{};

  bool fortress_shield_ready = false;
  std::string resonance_banner_title;
  std::string resonance_banner_sub;

  double invulnerable = 0.0;
  int bombs = 3;
  bool contingency_save_ready = false;

  bool phase_dash_ready() const { return phase_dash_cd <= PHASE_DASH_READY_COOLDOWN; }

  void begin_stage() { static_cast<AbilityStageStart&>(*this) = {}; }
};

// Bounty cruiser and drone swarms; every stage starts without them.
struct BountyState {
  bool bounty_spawned = false;
  bool bounty_active = false;
  double bounty_timer = 0.0;
  double bounty_hp = 0.0;
  double bounty_max_hp = 1.0;
  int bounty_pods_alive = 0;
  double bounty_shield_break_time = 0.0;
  bool bounty_draft_active = false;
  int swarm_waves_triggered = 0;

  void begin_stage() { *this = {}; }
};

// This stage's damage shares and tallies, zero when it starts.
struct SortieStageStats {
  double stage_dmg_cannon = 0.0;
  double stage_dmg_missile = 0.0;
  double stage_dmg_laser = 0.0;
  double stage_dmg_synergy = 0.0;
  int stage_max_combo = 0;
  int stage_grazes = 0;
  int stage_perfect_dodges = 0;
  int stage_hits_taken = 0;
  bool stage_bounty_killed = false;
  bool stage_boss_killed = false;
};

// Damage shares, sortie statistics and grades.
struct SortieStatsState : SortieStageStats {
  double run_dmg_cannon = 0.0;
  double run_dmg_missile = 0.0;
  double run_dmg_laser = 0.0;
  double run_dmg_synergy = 0.0;
  SortieRankRecord last_sortie_rank;

  void begin_stage() { static_cast<SortieStageStats&>(*this) = {}; }
};

// What the boss, its special attacks and lasers start each stage from.
struct BossStageStart {
  bool boss_spawned = false;
  int boss_phase = 1;
  bool boss_enraged = false;
  double boss_exposure = 0.0;
  std::string boss_hit_notice;
  double boss_hit_notice_time = 0.0;

  double boss_special_clock = 0.0;
  bool boss_zone_visible = false;
  bool boss_zone_active = false;
  double boss_zone_secondary_radius = -1.0;
  bool boss_zone_inward = false;
  double boss_zone_charge = 0.0;
  double boss_zone_angle = 0.0;
  double boss_mag_spin_dir = 1.0;
  double boss_mag_reverse_flash = 0.0;
  int boss_special_round = 0;
  double boss_core_pulse_timer = 0.0;
  int boss_core_pulse_idx = 0;

  double boss_laser_clock = 0.0;
  bool boss_laser_active = false;
  double boss_sway_phase = 0.0;
  double escort_timer = 12.0;
};

// The boss, its special attacks and lasers.
struct BossState : BossStageStart {
  double boss_health = 400.0;  // summed over both twins in endless mode
  double boss_max = 400.0;
  glm::vec3 boss_zone_center{0.0f};
  double boss_zone_radius = 0.0;
  glm::vec3 boss_beam_origin{0.0f};

  // The stage's boss starts at full health: `full_health` for this stage and difficulty.
  void begin_stage(double full_health) {
    static_cast<BossStageStart&>(*this) = {};
    boss_max = full_health;
    boss_health = full_health;
  }
};

// What the weapons, the combo and the spawning start each stage from.
struct WeaponStageStart {
  int combo = 0;
  double combo_timer = 0.0;
  double combo_burst_time = 0.0;

  double fire_timer = 0.0;
  double spawn_timer = 0.4;
  int encounter_index = -1;
  int formation_index = 0;

  double heat = 0.0;
  double heat_cooldown_delay = 0.0;
  bool overheated = false;
  EnemyId electric_target = NO_ENEMY;  // the hostile the electric arc clings to

  double missile_timer = 0.0;
  double supply_timer = 16.0;
  int supply_index = 0;

  double laser_tutorial_time = 0.0;
  double last_impact_at = -1.0;
};

// Score, combo, weapons, drafts and spawning.
struct WeaponState : WeaponStageStart {
  int score = 0;
  int kills = 0;
  int weapon = 1;  // 1..3, raised by each timed or experience draft

  double ricochet_alt = 1.0;  // the side of the next ricochet, ±1; it flips with each one

  AttackType attack_type = AttackType::Bullets;
  glm::vec3 beam_start{0.0f};
  glm::vec3 beam_end{0.0f};
  std::vector<NodeHandle> arc_segments;  // the pool of electric arc segments; it only grows
  int arc_count = 0;                     // segments in use in this step

  bool laser_tutorial_seen = false;
  double last_impact_vfx_at = -1.0;

  void begin_stage() { static_cast<WeaponStageStart&>(*this) = {}; }
};

// What the draft economy starts each stage from.
struct DraftStageStart {
  std::array<Card, 3> upgrade_options{Card::FirepowerBoost, Card::FanCannons, Card::EmergencySupply};
  int upgrades_pending = 0;
  double upgrade_xp = 0.0;
};

// The run's card build and its draft economy.
struct DraftState : DraftStageStart {
  std::vector<int> upgrade_stacks;    // 31 entries, by card number; sized at start-up
  std::string evolution_route;        // "", "electric", "missile" or "bullets"
  std::vector<Card> recent_upgrades;  // the last two cards taken
  int rerolls = 1;
  int run_upgrades = 0;
  double damage_multiplier = 1.0;
  double fire_multiplier = 1.0;
  double upgrade_xp_needed = 16.0;
  double next_upgrade_at = 20.0;  // run time of the next timed draft

  void begin_stage() { static_cast<DraftStageStart&>(*this) = {}; }
};

struct CombatState : CombatEntities, AbilityState, BountyState, SortieStatsState, BossState, WeaponState, DraftState {};
