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

void place_ship_at_home(Flight& game) {
  const glm::vec3 home(0.0f, 0.0f, float(PLAYER_HOME_Z));
  game.previous_ship_position = home;
  if (!game.ship) return;
  game.ship->position = home;
  game.ship->rotation = glm::vec3(0.0f);
}

void reset_stage_scene(Flight& game) {
  if (game.hangar_showcase) game.hangar_showcase->set_active(false);
  if (game.ship) game.ship->visible = true;
  game.ClearSequenceState::begin_stage();
  if (auto* camera = game.cam.get()) camera->fov_degrees = STAGE_FOV;
  if (auto* planet = game.jupiter.get()) planet->visible = false;
  if (auto* ring = game.clear_ring.get()) ring->visible = false;
  if (auto* stars = game.star_field.get()) stars->visible = true;
  for (auto& rock : game.distant_scenery) {
    if (auto* node = rock.get()) node->visible = true;
  }
  if (auto* planet = game.backdrop_planet.get()) planet->visible = true;
  game._apply_stage_backdrop();
  place_ship_at_home(game);
}

void reset_stage_story(Flight& game) {
  game.StoryState::begin_stage();
  if (!game.tutorial_mode && !game.endless_mode) game.trigger_chapter_banner();
  if (game.selected_fighter == Fighter::Vanguard) game.unlock_story_log("log_04", false);
  if (game.selected_fighter == Fighter::Aegis) game.unlock_story_log("log_05", false);
}

// A fresh run rebuilds the build from the selected fighter's loadout and the meta protocols.
void start_fresh_build(Flight& game) {
  const FighterDef& fighter = game.current_fighter();
  game.upgrade_stacks.assign(UPGRADE_COUNT, 0);
  game.upgrade_stacks[size_t(Card::MissileRack)] = fighter.start_missiles;
  if (fighter.start_electric > 0) game.upgrade_stacks[size_t(Card::ArcLaser)] = fighter.start_electric;
  game.evolution_route.clear();
  game.recent_upgrades.clear();
  game.rerolls = 1 + game.meta_protocol_level(REROLL_PROTOCOL);
  game.attack_type = AttackType::Bullets;
  game.max_health = fighter.max_hp;
  game.defense = fighter.start_defense;
  game.health = game.max_health;
  game.run_time = 0.0;
  game.score = 0;
  game.kills = 0;
  game.weapon = 1;
  game.laser_tutorial_seen = false;
  game.bombs = fighter.start_bombs + (game.meta_protocol_level(CONTINGENCY_PROTOCOL) >= 1 ? 1 : 0);
  game.damage_multiplier = 1.0;
  game.fire_multiplier = 1.0;
  game.run_dmg_cannon = game.run_dmg_missile = game.run_dmg_laser = game.run_dmg_synergy = 0.0;
}

// Every combat topic back to its stage-start values, then what depends on the build and the
// stage: the shields the build grants, the first draft's time, the boss's full health.
void reset_stage_combat(Flight& game, bool carry) {
  game.CombatEntities::begin_stage();
  game.AbilityState::begin_stage();
  game.BountyState::begin_stage();
  game.SortieStatsState::begin_stage();
  game.BossState::begin_stage(game.boss_base_hp());
  game.WeaponState::begin_stage();
  game.DraftState::begin_stage();

  game.contingency_save_ready = game.meta_protocol_level(CONTINGENCY_PROTOCOL) >= 3;
  game.fortress_shield_ready = game.has_synergy("aegis_fortress");
  game.aegis_shield_ready = game.selected_fighter == Fighter::Aegis;
  game.invulnerable = STAGE_START_INVULNERABILITY;

  game.next_upgrade_at = game.run_time + (game.short_mission ? 24.0 : FIRST_DRAFT_DELAY);
  if (!carry) game.run_upgrades = 0;
  game.upgrade_xp_needed = game.next_upgrade_xp();
}

// The children that keep per-stage pictures or sounds forget them.
void reset_stage_children(Flight& game) {
  if (game.boss_arena_vfx) game.boss_arena_vfx->hide_all();
  game._reset_emp_wave();
  game._hide_boss_laser_set(1);
  game._hide_boss_laser_set(0);
  game._hide_player_laser();
  game.clear_arcs();
  if (game.phase_dash_vfx) game.phase_dash_vfx->reset();
  if (game.space_feedback) game.space_feedback->reset();
  if (game.flight_trails) game.flight_trails->reset();
  if (game.enemy_tactics) game.enemy_tactics->reset();
  game.last_cannon_sound_at = -1.0;
  if (game.combat_mix) game.combat_mix->stop_combat();
}

void reset_stage_leftovers(Flight& game) {
  free_all(game.particles);
  free_all(game.enemies);
  free_all(game.bullets);
  if (auto* holder = game.vfx_root.get()) {
    while (holder->child_count() > 0) holder->child(0)->free_now();
  }
}

void reset_stage_input(Flight& game) {
  game.SettingsState::begin_stage();
  game.InputDeviceState::begin_stage();
  if (game.mobile_gyro_aim_enabled) game.calibrate_gyro_aim();
}
}  // namespace

void Flight::_begin_stage(bool carry) {
  reset_stage_scene(*this);
  _reset_stage_hazards();
  reset_stage_story(*this);
  _stop_beam_audio();
  if (!carry) start_fresh_build(*this);
  FlightCoreState::begin_stage(score, kills);
  reset_stage_combat(*this, carry);
  reset_stage_children(*this);
  reset_stage_leftovers(*this);
  reset_stage_input(*this);
  mode = GameMode::Play;
  place_ship_at_home(*this);
  if (auto* camera = cam.get()) {
    camera->position = CAMERA_HOME;
    camera->look_at(CAMERA_FOCUS);
  }

  prepare_display();

  char title[192];
  std::snprintf(title, sizeof title, "第 %d 关 / %s", stage, stage_title().c_str());
  announce(title);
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
