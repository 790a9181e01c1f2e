// combat/combat_records.h: the records of live combat entities and sortie results.
// Each holds the keys its users read so far; the combat code adds the rest beside them.
#pragma once

#include <map>
#include <string>
#include <vector>

// One destructible boss turret.
struct BossTurretRecord {
  double hp = 0.0;
  double max_hp = 0.0;
};

// One live hostile in `enemies`: kind 0 razor, 1 flanker, 2 bastion, 3 boss, 4 charger.
struct EnemyRecord {
  int kind = 0;
  double hp = 0.0;
  double max_hp = 0.0;
  std::vector<BossTurretRecord> turrets;
};

// One projectile of either side in `bullets`; a homing player missile is marked by `homing`.
struct BulletRecord {
  bool friendly = false;
  bool homing = false;
  bool guided = false;
  bool synergy_source = false;
  double power = 1.0;
  double life = 0.0;  // seconds left
};

// A short-lived spark in `particles`.
struct ParticleRecord {
  double life = 0.0;
};

// An electric arc flash in `pulse_arcs`.
struct PulseArcRecord {
  double life = 0.0;
};

struct RockFragmentRecord {};
struct MissileRemnantRecord {};
struct SwarmDiveLineRecord {};
// The survivors of one formation or swarm, in `active_squads` by squad id.
struct SquadRecord {};

// The grade of the last sortie for the debrief.
struct SortieRankRecord {
  std::string grade = "A";
  std::string label = "精锐突击";
  std::vector<std::string> highlights;
};
