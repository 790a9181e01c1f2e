// combat/enemy_tactics.h: enemy roles and minelayer mines.
#pragma once

class Flight;

class EnemyTactics {
 public:
  explicit EnemyTactics(Flight& game) : game(game) {}
  Flight& game;
};
