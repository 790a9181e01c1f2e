// combat/combat_records: the records of the fight, one struct per kind with the documented keys.
//   EnemyRecord (+ BossTurretRecord, ShieldPodRecord)   one live hostile in `enemies`
//   SquadRecord                                         one formation's survivors in `active_squads`
//   BulletRecord                                        a shot of either side or a missile in `bullets`
//   ParticleRecord                                      a spark or chip in `particles`
//   SupplyCrateRecord                                   a supply crate in `supplies`
//
// Placement lives in the record (`position`, `yaw`, `roll`); the record's scene node mirrors it and
// is written back after every step that moves it. Records refer to hostiles by `EnemyId`, a number
// never reused; `Flight::find_enemy` answers null for a hostile that has been removed.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "combat/combat_tables.h"
#include "combat/scene_link.h"
#include "engine/mesh/aabb.h"
#include "scenes/vfx/boss_rig_records.h"

using EnemyId = uint64_t;
inline constexpr EnemyId NO_ENEMY = 0;

// One destructible turret of a boss, in mount order.
struct BossTurretRecord {
  glm::vec3 offset{0.0f};  // in the boss's own frame
  NodeHandle node{};       // the mount; hidden while destroyed
  NodeHandle head{};
  NodeHandle recoil_pivot{};
  std::shared_ptr<engine::StandardMaterial> charge_mat{};  // the glow strips' own material
  NodeHandle scar{};                                       // crater root; hidden until first destroyed
  CraterRecord crater_data{};
  double recoil = 0.0;  // 0..1
  double hp = 0.0;
  double max_hp = 0.0;
  double hit = 0.0;  // hit flash left, s
};

// One shield pod of the bounty flagship, left first.
struct ShieldPodRecord {
  NodeHandle node{};
  NodeHandle link{};
  glm::vec3 offset{0.0f};  // in the flagship's frame
  double hp = 0.0;
  double max_hp = 0.0;
};

// The ellipsoid around a hostile's visual, in the hostile's frame, with the placement it was built
// for (the body test reuses it while that placement holds).
struct EnemyHitShape {
  glm::mat4 world_to_local{1.0f};
  glm::vec3 centre{0.0f};
  glm::vec3 radii{1.0f};
  float reach = 0.0f;  // world-space radius on the x–z plane that encloses the whole shape
  bool built = false;
  glm::vec3 built_position{0.0f};
  glm::vec3 built_visual_scale{0.0f};
  double built_yaw = 0.0, built_roll = 0.0, built_scale = 0.0;
};

struct EnemyRecord {
  EnemyId id = NO_ENEMY;
  NodeHandle node{};         // the hostile's root, child of the game root
  glm::vec3 position{0.0f};  // on the play plane, y 0
  double yaw = 0.0;          // rad; π faces the player
  double roll = 0.0;         // rad
  double scale = 1.0;        // uniform scale of the root (an elite flies larger)
  HostileKind kind = HostileKind::Razor;
  double hp = 0.0;  // at 0 or below: a kill, processed by the next enemy update
  double max_hp = 0.0;
  double timer = 0.0;  // s to the next regular volley
  double phase = 0.0;  // rad, side-sway phase
  double x = 0.0;      // side-sway centre
  EnemyPath path = EnemyPath::Weave;
  double age = 0.0;  // s alive
  double hit = 0.0;  // s of hit flash left
  int squad_id = 0;  // 0: none
  double sway_origin_age = 0.0;
  double origin_y = 0.0;
  double entry_z = 0.0;
  double start_x = 0.0;
  double start_z = 0.0;
  NodeHandle visual{};  // the model shown
  glm::vec3 visual_scale{1.0f};
  glm::vec3 visual_position{0.0f};
  engine::Aabb hit_bounds;          // the visual's box in the hostile's own frame
  glm::vec3 motion{0.0f};           // units/s over the last step
  mutable EnemyHitShape hit_shape;  // cache of enemy_hit_shape
  NodeHandle beacon{};
  glm::vec3 beacon_base_scale{1.0f};
  int salvo = 0;
  int volley = 0;

  // Charger.
  double charge_time = 0.0;
  glm::vec3 charge_target{0.0f};
  glm::vec3 charge_velocity{0.0f};

  // Boss.
  std::vector<BossTurretRecord> turrets;
  NodeHandle core{};  // hidden until the core is exposed
  CoreUnitRecord core_data{};
  CoreBayRecord core_bay_data{};
  int boss_slot = 0;  // 0 single, −1 left twin, 1 right twin

  // Role.
  EnemyRole role = EnemyRole::Fighter;
  double role_clock = 0.0;
  glm::vec3 lock_point{0.0f};
  int summons = 0;
  NodeHandle guide{};

  // Bounty flagship.
  bool is_bounty = false;
  double bounty_timer = 0.0;
  double elite_fire_cd = 0.0;
  int elite_salvo = 0;
  bool half_hp_triggered = false;
  double shield_break_time = 0.0;
  std::vector<ShieldPodRecord> shield_pods;
  NodeHandle shield_barrier{};
  double shield_hit_age = 10.0;

  // Drone swarm.
  bool is_swarm = false;
  int swarm_idx = 0;
  int swarm_stage = 0;
  double swarm_hold_x = 0.0;
  double swarm_hold_z = 0.0;
  double swarm_lock_t = 0.0;
  glm::vec3 dive_target{0.0f};
  glm::vec3 dive_vel{0.0f};
  double dive_age = 0.0;
};

struct SquadRecord {
  int remaining = 0;
  int total = 0;
  bool escaped = false;
  bool is_swarm = false;
};

// A cannon shot, a hostile shot or (with `homing`) a player missile.
struct BulletRecord {
  NodeHandle node{};
  glm::vec3 position{0.0f};
  glm::vec3 vel{0.0f};  // m/s, y 0
  bool friendly = false;
  bool is_lance = false;
  double life = 0.0;  // s left
  double power = 0.0;
  bool homing = false;
  bool guided = false;
  int pierce = 0;
  bool ap_splash = false;
  bool arc_pulse = false;
  std::vector<EnemyId> hits;  // hostiles this shot has already hit

  bool synergy_source = false;
  bool thermo_cluster = false;
  bool split_child = false;
  bool split_done = false;
  bool impact_card_done = false;
  bool returning = false;
  std::string ricochet_mode;
  EnemyId ricochet_target = NO_ENEMY;
  double return_age = 0.0;
  double return_side = 1.0;  // ±1, the side of a looping shot's curve
  bool loop_rearmed = false;
  bool ricochet_child = false;

  // Missile only.
  double age = 0.0;
  EnemyId target = NO_ENEMY;
  glm::vec3 launch_position{0.0f};
  double travelled = 0.0;
  bool guidance_spent = false;

  bool has_hit(EnemyId id) const {
    for (EnemyId h : hits)
      if (h == id) return true;
    return false;
  }
};

// A short-lived spark or chip in `particles`; its node drifts and shrinks until its life is spent.
struct ParticleRecord {
  NodeHandle node{};
  glm::vec3 vel{0.0f};
  double life = 0.0;
};

// A supply crate on the field; the interface labels it by `kind`.
struct SupplyCrateRecord {
  NodeHandle node{};
  glm::vec3 position{0.0f};
  double roll = 0.0;
  int kind = 0;  // 0 repair, 1 EMP charge, 2 firepower, 3 shield
};

// A short electric arc between two world points in `pulse_arcs`; the HUD draws it while it lives.
struct PulseArcRecord {
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  double life = 0.0;  // s left
};

// A shard of a broken hazard rock in `rock_fragments`: it flies off, tumbling, and strikes the
// first hostile its step crosses.
struct RockFragmentRecord {
  NodeHandle node{};     // a small prism, child of the game root
  glm::vec3 vel{0.0f};   // m/s; may leave the play plane
  double life = 1.5;     // s left
  glm::vec3 spin{0.0f};  // rad/s about each axis: the flight direction x 8
};

// One minelayer mine in the enemy tactics' `mines`: it drifts toward the player, arms after 0.9 s
// and blows on contact; player weapons can shoot it down.
struct MineRecord {
  NodeHandle node{};
  glm::vec3 position{0.0f};  // on the play plane
  double age = 0.0;          // s since it was laid
  bool armed = false;
  double hp = 2.5;
};
// A missile's delayed blast in `missile_remnants` (card 29).
struct MissileRemnantRecord {
  glm::vec3 position{0.0f};  // where the missile hit
  double delay = 0.45;       // s to the blast
  double power = 0.0;        // the blast's damage, every factor applied
};
// One swarm drone's dive warning while it locks on; rebuilt at every hostile update.
struct SwarmDiveLineRecord {
  glm::vec3 from{0.0f};  // the drone
  glm::vec3 to{0.0f};    // 22 units along the dive
  double alpha = 0.25;   // 0.25..1, firming up as the lock closes
};

// One weapon family's part of the damage dealt: "主炮", "导弹", "激光电弧" or "共振", pct 0..1.
struct DamageShareRecord {
  std::string name;
  double pct = 0.0;
};

// The grade of the last sortie for the debrief.
struct SortieRankRecord {
  std::string grade = "A";
  std::string label = "精锐突击";
  std::vector<std::string> highlights;
};

// What building a hostile's body gives back: the root placed on the play plane and the model
// shown under it, with the model's placement and box in the root's frame.
struct EnemyBody {
  NodeHandle root{};
  NodeHandle visual{};
  glm::vec3 visual_scale{1.0f};
  glm::vec3 visual_position{0.0f};
  engine::Aabb bounds;
};

// The two shapes of spark a particle can be.
enum class ParticleShape { MicroSpark, StoneChip };

// A hostile's reach on the play plane for one projectile update: no weapon segment farther than
// `reach` from (x, z) can touch the hostile, its turrets or its pods.
struct ReachCircle {
  float x = 0.0f;
  float z = 0.0f;
  float reach = 0.0f;
};

// A hazard rock a weapon may strike during one update: its frame and hit half-axes, worked out once.
// Nothing in a weapon update moves a rock or brings one back, so they hold for the whole update; a
// rock broken meanwhile is hidden, and passed over.
struct RockTarget {
  NodeHandle rock{};
  glm::mat4 to_local{1.0f};
  glm::vec3 radii{1.0f};
  // A circle on the play plane around the whole rock, with room for rounding: a segment that
  // misses it misses the rock, and its frame is not worked through.
  glm::vec3 centre{0.0f};
  float reach = 0.0f;
};

// The hostiles' places on the play plane for one projectile update, in `enemies` order, one column
// per axis so that a round's target search runs over several hostiles at a time, and the box
// around them all. The columns run on past the last hostile to a whole number of lanes, with
// places far beyond any round's reach, so the search never ends on a part-filled lane.
struct HostilePlaces {
  static constexpr size_t LANES = 8;
  static constexpr float BEYOND_REACH = 1e9f;  // m

  std::vector<float> x;
  std::vector<float> z;
  size_t count = 0;  // hostiles; x and z hold them, then the padding
  glm::vec2 low{0.0f};
  glm::vec2 high{0.0f};

  void clear() {
    x.clear();
    z.clear();
    count = 0;
  }
  void add(glm::vec2 place) {
    low = count == 0 ? place : glm::min(low, place);
    high = count == 0 ? place : glm::max(high, place);
    if (count == x.size()) {
      x.resize(count + LANES, BEYOND_REACH);
      z.resize(count + LANES, BEYOND_REACH);
    }
    x[count] = place.x;
    z[count] = place.y;
    ++count;
  }
};
