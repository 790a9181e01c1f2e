// Formations between the set pieces of a stage: the section clock, the population cap, the cadence
// and the six patterns in a fixed rotation. A formation of four or more becomes a squad.
#include <algorithm>
#include <cmath>
#include <optional>

#include "audio/combat_mix.h"
#include "audio/space_feedback.h"
#include "combat/combat_tables.h"
#include "combat/enemy_tactics.h"
#include "combat/kill_rewards.h"
#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"

namespace {
constexpr double FULL_FIELD_RETRY = 0.8;
constexpr int SQUAD_MINIMUM = 4;

// One formation member as the pattern lays it out.
struct FormationSlot {
  HostileKind kind;
  double x;
  double z;
  EnemyPath path;
  double timer;
  // An empty phase or yaw leaves what spawn_enemy chose: a random phase from 0 to 2π and a yaw of
  // π.
  std::optional<double> phase;
  std::optional<double> yaw;
  EnemyRole role;
};
// Spawns one member and places it as its slot says.
EnemyRecord& spawn_member(Flight& game, const FormationSlot& slot) {
  // spawn_enemy appends to `enemies`, so back() is the new member. Its random x is replaced below
  // in position, x and start_x together, which must agree.
  game.spawn_enemy(slot.kind, slot.z);
  EnemyRecord& member = game.enemies.back();
  member.x = slot.x;
  member.start_x = slot.x;
  member.start_z = slot.z;
  member.position = {float(slot.x), 0.0f, float(slot.z)};
  member.path = slot.path;
  member.timer = slot.timer;
  if (slot.phase) member.phase = *slot.phase;
  if (slot.yaw) member.yaw = *slot.yaw;
  if (game.enemy_tactics) game.enemy_tactics->assign_role(member, slot.role);
  // spawn_enemy has already synced the node once, at the random x; this second sync carries over
  // the slot's placement. The returned reference holds only until the next spawn, which may
  // reallocate `enemies`.
  game._sync_enemy_node(member);
  return member;
}

// Expects at least one free place: _spawn_encounter returns early on a full field, and the gunship
// and elite patterns spawn their first member without checking the cap.
void spawn_formation(Flight& game, int pattern, int section, int cap) {
  const double entry = ENEMY_ENTRY_Z;
  // Counted once, before anything spawns. Patterns that place members in several steps ask live()
  // again instead.
  int room = cap - int(game.enemies.size());
  int base_count = game.difficulty == 0 ? 4 : 5;
  auto live = [&] { return int(game.enemies.size()); };
  auto role = [&](int index, HostileKind kind) {
    return game.enemy_tactics ? game.enemy_tactics->role_for(game.stage, section, index, kind) : EnemyRole::Fighter;
  };

  switch (pattern) {
    case 0: {  // V wedge: the point leads, the arms trail
      int n = std::min(base_count, room);
      double lead_x = game.rng.randf_range(-6.5, 6.5);
      for (int i = 0; i < n; ++i) {
        // Ranks are centred on zero. Five members get -2 to 2, so the outer ones start 5.6 behind
        // the point with a timer of 1.25; four get -1.5 to 1.5, and two share the lead.
        double rank = i - (n - 1) / 2.0;
        // Index n / 2 is the point of an odd wedge, and one of the two leaders of an even one.
        HostileKind kind = game.stage > 1 && i == n / 2 ? HostileKind::Flanker : HostileKind::Razor;
        spawn_member(game, {.kind = kind,
                            .x = std::clamp(lead_x + 3.8 * rank, -16.5, 16.5),
                            .z = entry - 2.8 * std::abs(rank),
                            .path = EnemyPath::VWedge,
                            .timer = 0.75 + 0.25 * std::abs(rank),
                            .phase = 0.7 * game.formation_index + 0.35 * i,
                            .yaw = std::nullopt,
                            .role = role(i, kind)});
      }
      break;
    }
    case 1:
    case 2: {  // swoops from one side, facing inward
      int n = std::min(base_count, room);
      double side = pattern == 1 ? -1.0 : 1.0;
      double base_z = game.rng.randf_range(-30.0, -24.0);
      // Each further member starts farther out, farther back and with a longer timer, so they
      // arrive in a string: the fifth starts at 44.4 to the side with a timer of 2.11.
      for (int i = 0; i < n; ++i) {
        // From section 2 on, a string of five has flankers at 0, 1 and 3, and razors at 2 and 4.
        bool flanker = i == 0 || (section >= 2 && i % 2 == 1);
        spawn_member(game, {.kind = flanker ? HostileKind::Flanker : HostileKind::Razor,
                            .x = side * (30.0 + 3.6 * i),
                            .z = base_z - 1.4 * i,
                            .path = side < 0 ? EnemyPath::SwoopLeft : EnemyPath::SwoopRight,
                            .timer = 1.15 + 0.24 * i,
                            .phase = 0.28 * i,
                            .yaw = side < 0 ? -engine::PI / 2 : engine::PI / 2,
                            .role = EnemyRole::Fighter});
      }
      break;
    }
    case 3: {  // pincer: both sides at once, toward the player
      // Half the room goes to each side, from 1 to 3 members: room for 5 gives 2 a side. Room for
      // 1 still gives 1 a side, and the live() test in the loop then keeps the second side out.
      int per_side = std::min(3, std::max(1, room / 2));
      for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < per_side && live() < cap; ++i) {
          spawn_member(game, {.kind = i == 0 && section >= 1 ? HostileKind::Flanker : HostileKind::Razor,
                              .x = side * (31.0 + 3.5 * i),
                              .z = -34.0 - 2.8 * i,
                              .path = side < 0 ? EnemyPath::PincerLeft : EnemyPath::PincerRight,
                              .timer = 1.1 + 0.28 * i,
                              .phase = 0.35 * i,
                              .yaw = std::atan2(12.0 * side, -9.5),
                              .role = EnemyRole::Fighter});
        }
      }
      break;
    }
    case 4: {  // gunship with swooping escorts in pairs
      spawn_member(game, {.kind = HostileKind::Bastion,
                          .x = game.rng.randf_range(-5.5, 5.5),
                          .z = entry,
                          .path = EnemyPath::Gunship,
                          .timer = 1.15,
                          .phase = std::nullopt,
                          .yaw = std::nullopt,
                          .role = role(0, HostileKind::Bastion)});
      // Counted after the gunship has taken its place, so it can be zero. With four escorts the
      // formation has five members and qualifies as a squad.
      int escorts = std::min(4, cap - live());
      for (int i = 0; i < escorts; ++i) {
        // Escorts 0 and 1 are the inner pair, left and right; 2 and 3 follow 3.8 farther out and
        // 2.6 farther back. An odd count leaves the last pair with its left escort alone.
        int pair = i / 2;
        bool left = i % 2 == 0;
        spawn_member(game, {.kind = pair == 0 ? HostileKind::Flanker : HostileKind::Razor,
                            .x = (left ? -1.0 : 1.0) * (30.0 + 3.8 * pair),
                            .z = -27.5 - 2.6 * pair,
                            .path = left ? EnemyPath::SwoopLeft : EnemyPath::SwoopRight,
                            .timer = 1.2 + 0.35 * pair,
                            .phase = std::nullopt,
                            .yaw = left ? -engine::PI / 2 : engine::PI / 2,
                            .role = EnemyRole::Fighter});
      }
      break;
    }
    default: {  // elite with a wing on each side; never a squad
      // This reference is used only until the wings spawn, because their push_back may move the
      // records.
      EnemyRecord& elite = spawn_member(game, {.kind = HostileKind::Bastion,
                                               .x = game.rng.randf_range(-6.0, 6.0),
                                               .z = entry,
                                               .path = EnemyPath::Elite,
                                               .timer = 1.05,
                                               .phase = std::nullopt,
                                               .yaw = std::nullopt,
                                               .role = EnemyRole::Fighter});
      // Replaces the health spawn_enemy took from the kind table, so the difficulty scale has to
      // be applied again: in section 2 it is 31 times the scale. max_hp follows, so the elite
      // starts at full health.
      elite.hp = (26.0 + 2.5 * section) * game.enemy_health_scale();
      elite.max_hp = elite.hp;
      elite.scale = 1.28;
      // The scale changed after spawn_member had synced the node.
      game._sync_enemy_node(elite);
      for (double side : {-1.0, 1.0}) {
        // The elite and at most two wings make three, which stays below SQUAD_MINIMUM.
        if (live() >= cap) break;
        if (section >= 1) {
          spawn_member(game, {.kind = HostileKind::Charger,
                              .x = 14.0 * side,
                              .z = entry - 3.0,
                              .path = EnemyPath::Formation,
                              .timer = 1.1,
                              .phase = std::nullopt,
                              .yaw = std::nullopt,
                              .role = EnemyRole::Interceptor});
        } else {
          spawn_member(game, {.kind = HostileKind::Flanker,
                              .x = 29.0 * side,
                              .z = -32.0,
                              .path = side < 0 ? EnemyPath::PincerLeft : EnemyPath::PincerRight,
                              .timer = 1.1,
                              .phase = std::nullopt,
                              .yaw = std::nullopt,
                              .role = EnemyRole::Fighter});
        }
      }
      break;
    }
  }
}

}  // namespace

namespace combat {

double upgrade_xp_reward(const EnemyRecord& enemy) {
  // Tested first, so a boss or bounty gives zero here whatever its other flags say.
  if (enemy.kind == HostileKind::Boss || enemy.is_bounty) return 0.0;
  if (enemy.is_swarm) return 0.4;
  // Indexed by the enum value, so the table must keep the order of HostileKind.
  double reward = combat::ENEMY_KINDS[size_t(enemy.kind)].upgrade_xp;
  return enemy.path == EnemyPath::Elite ? reward + 1.8 : reward;
}

int elite_supply_kind(const Flight& game) {
  // Exactly half health still gives firepower: 50 of 100 does, 49 gives repair.
  return game.health < 0.5 * game.max_health ? combat::SUPPLY_REPAIR : combat::SUPPLY_FIREPOWER;
}

}  // namespace combat

double Flight::combat_multiplier() const {
  double factor = damage_multiplier * current_fighter().dmg_mult;
  return overdrive_time > 0.0 ? factor * 1.3 : factor;
}

int Flight::encounter_section(double arrival) const {
  // The floor avoids a division by zero. An arrival of 60 makes sections of 10 s, so 25 s is
  // section 2, and anything from 50 s on stays in section 5.
  double section_length = std::max(arrival, 1e-6) / 6.0;
  return std::clamp(int(std::floor(stage_elapsed() / section_length)), 0, 5);
}

void Flight::_spawn_encounter(double arrival) {
  int section = encounter_section(arrival);
  const combat::EncounterSectionDef& def = combat::ENCOUNTER_SECTIONS[size_t(section)];
  // Runs before the cap test, so a new section is named and announced even when the field is full.
  // During a ring storm only the announcement differs; stage_name still takes the section's name.
  if (section != encounter_index) {
    encounter_index = section;
    stage_name = std::string(def.name);
    announce(in_ring_storm() ? "密集陨石带" : std::string(def.name));
  }

  int cap = enemy_population_cap(section);
  if (int(enemies.size()) >= cap) {
    // formation_index is left alone here, so the pattern that found no room is the next one tried.
    spawn_timer = FULL_FIELD_RETRY;
    return;
  }
  double difficulty_factor = combat::ENCOUNTER_DIFFICULTY_FACTOR[size_t(std::clamp(difficulty, 0, 2))];
  // A higher tempo shortens the wait: a tempo of 2 halves it. _tick_endless multiplies this timer
  // again after the call.
  spawn_timer = def.cadence / enemy_tempo() * difficulty_factor;

  // An index rather than a reference, since spawning may reallocate. New members go to the end, so
  // everything from here on belongs to this formation.
  size_t first_member = enemies.size();
  spawn_formation(*this, formation_index % 6, section, cap);
  int spawned = int(enemies.size() - first_member);
  // Counts what really spawned: a wedge of five cut to three by the cap forms no squad.
  if (spawned >= SQUAD_MINIMUM) {
    ++squad_counter;
    active_squads[squad_counter] = SquadRecord{.remaining = spawned, .total = spawned};
    for (size_t i = first_member; i < enemies.size(); ++i) enemies[i].squad_id = squad_counter;
  }
  // Grows without wrapping; the modulo is taken at the call. The wedge also uses the full value to
  // shift its phase by 0.7 per formation.
  ++formation_index;
}
