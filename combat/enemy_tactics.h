// combat/enemy_tactics.h: enemy roles and minelayer mines.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "combat/combat_records.h"

class Flight;

// Not built yet: the roles' own rules and the mines; until then every hostile flies as a plain
// fighter and no mine is laid (the bodies are in combat/pending_combat.cpp).
class EnemyTactics {
 public:
  explicit EnemyTactics(Flight& game) : game(game) {}
  // At every stage start: forgets every mine.
  void reset();
  Flight& game;

  // The role of formation member `index` of `kind` in a stage section.
  std::string role_for(int stage, int section, int index, HostileKind kind) const;
  void assign_role(EnemyRecord& enemy, const std::string& role) const;
  bool has_escort_leader(const EnemyRecord& enemy) const;
  // One step of the hostile's role; true when the role replaces its regular fire.
  bool update_enemy(EnemyRecord& enemy, double delta);
  void tick_mines(double delta);
  // A player hit along a segment; true when it struck a mine.
  bool hit_mine_segment(glm::vec3 from, glm::vec3 to, double amount);
};
