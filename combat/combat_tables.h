// combat/combat_tables: the constant rows of hostiles, stage sections and supply crates, indexed by
// id in their documented order. Nothing writes them.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string_view>

// The kinds of hostile, in the rows of combat::ENEMY_KINDS.
enum class HostileKind : int { Razor, Flanker, Bastion, Boss, Charger };

// A formation member's tactical role on top of its path (combat/enemy_tactics.cpp).
enum class EnemyRole : int { Fighter, Interceptor, Escort, Sniper, Minelayer, Summoner };

// How a hostile moves: weave is the common side-sway; the others are set by the pattern that
// spawned it. Left and right pairs mirror each other.
enum class EnemyPath : int {
  Weave,
  VWedge,
  SwoopLeft,
  SwoopRight,
  PincerLeft,
  PincerRight,
  Gunship,
  Elite,
  Formation,
  Bounty,
  Flank,
  SwarmLeft,
  SwarmRight,
};

// The selected main weapon: the auto-cannon's bullets or the laser.
enum class AttackType : int { Bullets, Laser };

// What dealt a hit: it picks the impact's colour and sound, the bounty barrier's factor and
// the damage share it is counted in.
enum class DamageSource : int { Kinetic, Penetrate, Missile, Synergy, Beam, Electric, Stone };

namespace combat {

inline constexpr int ENEMY_KIND_COUNT = 5;

struct EnemyKindDef {
  std::string_view model;  // asset name under assets/
  double model_size;       // fitted size, m
  double base_hp;          // before the enemy health scale; a boss takes boss_max instead
  int score;               // base score of a kill
  double upgrade_xp;       // draft experience of a kill (a boss pays none)
};

inline constexpr std::array<EnemyKindDef, ENEMY_KIND_COUNT> ENEMY_KINDS{{
    {.model = "enemy_razor", .model_size = 3.6, .base_hp = 5.5, .score = 100, .upgrade_xp = 1.0},
    {.model = "enemy_flanker_k12", .model_size = 4.1, .base_hp = 8.0, .score = 200, .upgrade_xp = 1.8},
    {.model = "enemy_bastion", .model_size = 5.2, .base_hp = 14.0, .score = 300, .upgrade_xp = 3.0},
    {.model = "boss_rift", .model_size = 14.8, .base_hp = 0.0, .score = 400, .upgrade_xp = 0.0},
    {.model = "enemy_escort_e07", .model_size = 3.8, .base_hp = 8.5, .score = 200, .upgrade_xp = 1.8},
}};

// Boss bodies of stages 2 to 4 (stage variant above 0); stage 1 flies "boss_rift".
struct BossBodyDef {
  std::string_view model;
  double model_size;
  double pitch;      // turn of the fitted model about x, rad
  double y_stretch;  // factor on the fitted model's y scale
};

inline constexpr std::array<BossBodyDef, 3> BOSS_BODIES{{
    {.model = "boss_kronos", .model_size = 14.5, .pitch = 1.5707963, .y_stretch = 1.0},
    {.model = "boss_trident", .model_size = 14.8, .pitch = 0.0, .y_stretch = 0.62},
    {.model = "boss_neptune", .model_size = 15.0, .pitch = 0.0, .y_stretch = 1.0},
}};

// Models put on a hostile after its spawn: swarm drones (and the tutorial's practice drone), the
// bounty flagship and its shield pods. The role models are rows of ENEMY_KINDS.
inline constexpr std::array<std::string_view, 3> RESKIN_MODELS{"enemy_drone_v04", "enemy_elite_aegis",
                                                               "enemy_shield_pod"};

// The head every boss turret wears, and its fitted size.
inline constexpr std::string_view BOSS_TURRET_MODEL = "rift_turret";
inline constexpr double BOSS_TURRET_MODEL_SIZE = 3.0;

// Turret sockets and the fixed mounts used when a boss model carries none, by stage 1 to 4.
struct BossMountDef {
  std::array<std::string_view, 4> sockets;
  std::array<glm::vec3, 4> fixed_mounts;
  int count;
};

inline constexpr std::array<BossMountDef, 4> BOSS_MOUNTS{{
    {.sockets = {"Turret_L", "Turret_R"},
     .fixed_mounts = {glm::vec3{-4.7f, 0.3f, 0.0f}, {4.7f, 0.3f, 0.0f}},
     .count = 2},
    {.sockets = {"Turret_0", "Turret_1", "Turret_2", "Turret_3"},
     .fixed_mounts = {glm::vec3{-6.0f, 0.0f, 0.0f}, {0.0f, 6.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, {0.0f, -6.0f, 0.0f}},
     .count = 4},
    {.sockets = {"Turret_0", "Turret_1", "Turret_2"},
     .fixed_mounts = {glm::vec3{-5.0f, -2.0f, -1.0f}, {0.0f, 4.0f, -1.0f}, {5.0f, -2.0f, -1.0f}},
     .count = 3},
    {.sockets = {"Turret_0", "Turret_1"},
     .fixed_mounts = {glm::vec3{-5.5f, -1.5f, -2.0f}, {5.5f, 1.5f, -2.0f}},
     .count = 2},
}};

// The six sections of a stage, each a sixth of the time to the boss.
struct EncounterSectionDef {
  std::string_view name;  // stage_name and the notice
  int population_base;
  double cadence;  // s between formations before tempo and difficulty
};

inline constexpr std::array<EncounterSectionDef, 6> ENCOUNTER_SECTIONS{{
    {.name = "编队突袭", .population_base = 12, .cadence = 3.1},
    {.name = "双翼包抄", .population_base = 15, .cadence = 2.7},
    {.name = "重装拦截", .population_base = 20, .cadence = 2.5},
    {.name = "交叉夹击", .population_base = 20, .cadence = 2.3},
    {.name = "精英巡洋", .population_base = 20, .cadence = 2.1},
    {.name = "母舰前哨", .population_base = 20, .cadence = 1.95},
}};

// Cadence factor by difficulty 0 to 2.
inline constexpr std::array<double, 3> ENCOUNTER_DIFFICULTY_FACTOR{1.2, 1.0, 0.88};

enum SupplyKind : int { SUPPLY_REPAIR = 0, SUPPLY_EMP = 1, SUPPLY_FIREPOWER = 2, SUPPLY_SHIELD = 3 };

struct SupplyKindDef {
  std::string_view notice;
  std::string_view flash_color;
};

inline constexpr std::array<SupplyKindDef, 4> SUPPLY_KINDS{{
    {.notice = "维修补给 / 装甲 +20", .flash_color = "62efb0"},
    {.notice = "脉冲充能 / EMP 冲击波 +1", .flash_color = "ffd16a"},
    {.notice = "火力补给 / 全武器伤害 +30% · 8秒", .flash_color = "81baff"},
    {.notice = "护盾补给 / 75%减伤 · 7秒", .flash_color = "ffe56b"},
}};

}  // namespace combat
