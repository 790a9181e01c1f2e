// combat/enemy_tactics.h: enemy roles and minelayer mines. The roles' own rules are still to be
// built; until then every hostile flies as a plain fighter and no mine is laid.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "combat/combat_records.h"

class Flight;

class EnemyTactics {
 public:
  explicit EnemyTactics(Flight& game) : game(game) {}
  // At every stage start: forgets every mine.
  void reset() {}
  Flight& game;

  // The role of formation member `index` of `kind` in a stage section.
  std::string role_for(int /*stage*/, int /*section*/, int /*index*/, HostileKind kind) const {
    return kind == HostileKind::Charger ? "interceptor" : "fighter";
  }
  void assign_role(EnemyRecord& enemy, const std::string& role) const { enemy.role = role; }
  bool has_escort_leader(const EnemyRecord& /*enemy*/) const { return false; }
  // One step of the hostile's role; true when the role replaces its regular fire.
  bool update_enemy(EnemyRecord& /*enemy*/, double /*delta*/) { return false; }
  void tick_mines(double /*delta*/) {}
  // A player hit along a segment; true when it struck a mine.
  bool hit_mine_segment(glm::vec3 /*from*/, glm::vec3 /*to*/, double /*amount*/) { return false; }
};
