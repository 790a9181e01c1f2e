// combat/enemy_tactics.h: enemy roles and minelayer mines. The tactics keep no state but the
// mines; a hostile's role and its clock live in its record.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "combat/combat_records.h"

class Flight;

class EnemyTactics {
 public:
  static constexpr int MAX_MINES = 12;

  explicit EnemyTactics(Flight& game) : game(game) {}
  // At every stage start, tutorial step, EMP, hangar entry and sortie end: frees every mine.
  void reset();
  Flight& game;
  std::vector<MineRecord> mines;  // at most MAX_MINES

  // The role of formation member `index` of `kind` in stage section `section`.
  EnemyRole role_for(int stage, int section, int index, HostileKind kind) const;
  // Sets the role with a fresh clock; snipers, minelayers and summoners put on their own model.
  void assign_role(EnemyRecord& enemy, EnemyRole role) const;
  // The first other live sniper, minelayer or summoner in `enemies`; null when there is none.
  const EnemyRecord* find_escort_leader(const EnemyRecord& enemy) const;
  bool has_escort_leader(const EnemyRecord& enemy) const { return find_escort_leader(enemy) != nullptr; }
  // One step of the hostile's role after its movement; true when the role replaces its regular
  // fire. A summoner may append hostiles: `enemy` is not to be used by the caller afterwards.
  bool update_enemy(EnemyRecord& enemy, double delta);
  // Lays a mine on the play plane unless MAX_MINES are live.
  void drop_mine(glm::vec3 pos);
  void tick_mines(double delta);
  // A player hit along a segment; true when it struck a mine (the one nearest `from`).
  bool hit_mine_segment(glm::vec3 from, glm::vec3 to, double amount);
};
