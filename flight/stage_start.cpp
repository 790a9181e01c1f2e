// The stage reset: every stage of every run kind begins here. It puts the scene, the hazards,
// the story beats and the whole combat state back to a stage's opening and sets "play"; a fresh
// run (carry false) also rebuilds the build from the selected fighter's loadout.
#include <cstdio>

#include "audio/combat_mix.h"
#include "audio/space_feedback.h"
#include "combat/enemy_tactics.h"
#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "scenes/player_ship_rig.h"
#include "scenes/vfx/boss_arena_vfx.h"
#include "scenes/vfx/phase_dash_vfx.h"
#include "world/flight_trails.h"

namespace {
constexpr float STAGE_FOV = 38.0f;
constexpr int REROLL_PROTOCOL = 0;
constexpr int CONTINGENCY_PROTOCOL = 4;
constexpr double FIRST_DRAFT_DELAY = 44.0;  // 24 on a short mission
constexpr double STAGE_START_INVULNERABILITY = 2.0;

// Empties a list of records, freeing the scene node of each record that owns one.
template <class Record>
void free_all(std::vector<Record>& records) {
  if constexpr (requires(Record & record) { record.node.get(); }) {
    for (size_t i = records.size(); i-- > 0;) {
      if (auto* node = records[i].node.get()) node->free_now();
    }
  }
  records.clear();
}
}  // namespace

void Flight::_begin_stage(bool carry) {
  _reset_stage_scene();
  _reset_boss_attacks();
  _reset_stage_hazards();
  _reset_stage_story();
  _stop_beam_audio();
  damage_direction = glm::vec2(0.0f);
  if (!carry) _start_fresh_build();
  FlightCoreState::begin_stage(score, kills);
  _reset_stage_combat(carry);
  _reset_stage_leftovers();
  _reset_stage_input();
  _open_stage_play();

  char title[192];
  std::snprintf(title, sizeof title, "第 %d 关 / %s", stage, stage_title().c_str());
  announce(title);
}

void Flight::_reset_stage_scene() {
  if (hangar_showcase) hangar_showcase->set_active(false);
  if (ship) ship->visible = true;
  ClearSequenceState::begin_stage();
  if (auto* camera = cam.get()) camera->fov_degrees = STAGE_FOV;
  if (auto* planet = jupiter.get()) planet->visible = false;
  if (auto* ring = clear_ring.get()) ring->visible = false;
  if (auto* stars = star_field.get()) stars->visible = true;
  for (auto& rock : distant_scenery) {
    if (auto* node = rock.get()) node->visible = true;
  }
  if (auto* planet = backdrop_planet.get()) planet->visible = true;
  _apply_stage_backdrop();
  _place_ship_at_home();
}

void Flight::_reset_boss_attacks() {
  boss_zone_visible = false;
  boss_zone_active = false;
  boss_zone_inward = false;
  boss_zone_secondary_radius = -1.0;
  boss_zone_charge = 0.0;
  boss_mag_spin_dir = 1.0;
  boss_mag_reverse_flash = 0.0;
  boss_special_clock = 0.0;
  boss_special_round = 0;
  boss_zone_angle = 0.0;
  boss_phase = 1;
  boss_core_pulse_timer = 0.0;
  boss_core_pulse_idx = 0;
  if (boss_arena_vfx) boss_arena_vfx->hide_all();
  _reset_emp_wave();
  _hide_boss_laser_set(1);
}

void Flight::_reset_stage_hazards() {
  free_all(rock_fragments);
  const int enabled = asteroid_count();
  for (size_t i = 0; i < scenery.size(); ++i) {
    engine::Node* rock = scenery[i].get();
    if (!rock) continue;
    _set_hazard_kind(*rock, _stage_hazard_kind(int(i)));
    const bool in_stage = int(i) < enabled;
    rock->set_meta("stage_enabled", in_stage);
    rock->visible = in_stage;
    rock->position = rock->meta<glm::vec3>("initial_position", rock->position);
    rock->set_meta("hp", rock->meta<double>("max_hp", 0.0));
    rock->set_meta("respawn", 0.0);
    rock->set_meta("hit_time", 0.0);
    _hit_overlay(*rock, false);
  }
  free_all(supplies);
}

void Flight::_reset_stage_story() {
  StoryState::begin_stage();
  if (!tutorial_mode && !endless_mode) trigger_chapter_banner();
  if (selected_fighter == Fighter::Vanguard) unlock_story_log("log_04", false);
  if (selected_fighter == Fighter::Aegis) unlock_story_log("log_05", false);
}

void Flight::_start_fresh_build() {
  const FighterDef& fighter = current_fighter();
  upgrade_stacks.assign(UPGRADE_COUNT, 0);
  upgrade_stacks[size_t(Card::MissileRack)] = fighter.start_missiles;
  if (fighter.start_electric > 0) upgrade_stacks[size_t(Card::ArcLaser)] = fighter.start_electric;
  evolution_route.clear();
  recent_upgrades.clear();
  rerolls = 1 + meta_protocol_level(REROLL_PROTOCOL);
  attack_type = "bullets";
  max_health = fighter.max_hp;
  defense = fighter.start_defense;
  health = max_health;
  run_time = 0.0;
  score = 0;
  kills = 0;
  weapon = 1;
  laser_tutorial_seen = false;
  bombs = fighter.start_bombs + (meta_protocol_level(CONTINGENCY_PROTOCOL) >= 1 ? 1 : 0);
  damage_multiplier = 1.0;
  fire_multiplier = 1.0;
  run_dmg_cannon = run_dmg_missile = run_dmg_laser = run_dmg_synergy = 0.0;
}

void Flight::_reset_stage_combat(bool carry) {
  AbilityState::begin_stage();
  stage_boss_killed = false;
  contingency_save_ready = meta_protocol_level(CONTINGENCY_PROTOCOL) >= 3;

  stage_dmg_cannon = stage_dmg_missile = stage_dmg_laser = stage_dmg_synergy = 0.0;
  stage_max_combo = stage_grazes = stage_perfect_dodges = stage_hits_taken = 0;
  stage_bounty_killed = false;

  phase_dash_time = phase_dash_iframe = phase_dash_cd = phase_dash_reject_time = phase_dash_ghost_cd = 0.0;
  phase_dash_perfect_triggered = false;
  perfect_dodge_ring_time = perfect_slowmo_time = perfect_dodge_callout_time = 0.0;
  perfect_dodge_cleared_count = 0;

  cannon_volley_counter = 0;
  fortress_shield_ready = has_synergy("aegis_fortress");
  fortress_shield_cd = 0.0;
  resonance_banner_time = 0.0;

  bounty_spawned = bounty_active = false;
  bounty_timer = 0.0;
  bounty_hp = 0.0;
  bounty_max_hp = 1.0;
  bounty_pods_alive = 0;
  bounty_shield_break_time = 0.0;
  bounty_draft_active = false;
  swarm_waves_triggered = 0;
  swarm_dive_lines.clear();
  break_gauge = 0.0;
  break_burst_ring_time = 0.0;

  if (phase_dash_vfx) phase_dash_vfx->reset();
  electric_target = NO_ENEMY;
  clear_arcs();

  supply_timer = 16.0;
  supply_index = 0;
  overdrive_time = 0.0;
  shield_time = 0.0;
  aegis_shield_ready = selected_fighter == Fighter::Aegis;
  aegis_shield_cd = 0.0;
  pulse_arcs.clear();

  upgrade_options = {Card::FirepowerBoost, Card::FanCannons, Card::EmergencySupply};
  missile_timer = 0.0;

  encounter_index = -1;
  formation_index = 0;
  squad_counter = 0;
  active_squads.clear();
  boss_exposure = 0.0;
  hit_stop_timer = 0.0;

  if (space_feedback) space_feedback->reset();
  if (flight_trails) flight_trails->reset();
  if (enemy_tactics) enemy_tactics->reset();
  last_cannon_sound_at = -1.0;
  if (combat_mix) combat_mix->stop_combat();

  graze_charge = 0;
  missile_remnants.clear();

  next_upgrade_at = run_time + (short_mission ? 24.0 : FIRST_DRAFT_DELAY);
  upgrade_xp = 0.0;
  if (!carry) run_upgrades = 0;
  upgrade_xp_needed = next_upgrade_xp();

  laser_tutorial_time = 0.0;
  heat = 0.0;
  heat_cooldown_delay = 0.0;
  overheated = false;
  _hide_player_laser();
  _hide_boss_laser_set(0);
  boss_laser_clock = 0.0;
  boss_laser_active = false;
  boss_sway_phase = 0.0;
  boss_sweep = true;
  escort_timer = 12.0;
}

void Flight::_reset_stage_leftovers() {
  free_all(particles);
  if (auto* holder = vfx_root.get()) {
    while (holder->child_count() > 0) holder->child(0)->free_now();
  }
}

void Flight::_reset_stage_input() {
  SettingsState::begin_stage();
  InputDeviceState::begin_stage();
  if (mobile_gyro_aim_enabled) calibrate_gyro_aim();
  last_impact_at = -1.0;
  upgrades_pending = 0;
  boss_enraged = false;
}

void Flight::_open_stage_play() {
  free_all(enemies);
  free_all(bullets);
  mode = GameMode::Play;
  combo = 0;
  combo_timer = 0.0;
  combo_burst_time = 0.0;
  fire_timer = 0.0;
  spawn_timer = 0.4;
  boss_spawned = false;
  boss_max = boss_base_hp();
  boss_health = boss_max;
  boss_hit_notice.clear();
  boss_hit_notice_time = 0.0;
  invulnerable = STAGE_START_INVULNERABILITY;
  _place_ship_at_home();
  if (auto* camera = cam.get()) {
    camera->position = CAMERA_HOME;
    camera->look_at(CAMERA_FOCUS);
  }
}

void Flight::_place_ship_at_home() {
  const glm::vec3 home(0.0f, 0.0f, float(PLAYER_HOME_Z));
  previous_ship_position = home;
  if (!ship) return;
  ship->position = home;
  ship->rotation = glm::vec3(0.0f);
}
