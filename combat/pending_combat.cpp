// Stand-ins for the combat topics the hostile and projectile updates already call: boss rigs and
// attacks, the bounty cruiser and swarm, and enemy roles. Each does nothing, or the least its callers rely on, so a
// stage plays end to end; building a topic replaces its lines here.
#include <algorithm>
#include <string>

#include "combat/boss.h"
#include "combat/bounty.h"
#include "combat/enemy_tactics.h"
#include "flight/flight.h"

// Not built yet, owned by combat/: the boss rigs and attacks (turrets only recoil; the core bay,
// lasers and special attacks stand still, and hostile rounds fly straight), the bounty cruiser and
// swarm (straight in) and enemy roles (every hostile flies as a plain fighter, no mines).
namespace combat {

void _update_turret_rig(Flight&, EnemyRecord&, BossTurretRecord& turret, glm::vec3, double, double delta) {
  turret.recoil = std::max(0.0, turret.recoil - delta);
}
void _trigger_turret_recoil(Flight&, BossTurretRecord& turret) { turret.recoil = 1.0; }
void _update_core_rig(Flight&, EnemyRecord&, bool, double, double) {}
void _update_boss_laser(Flight&, EnemyRecord&, double) {}
void _update_boss_special(Flight&, double) {}
glm::vec3 magnetic_bullet_velocity(const Flight&, const BulletRecord& shot) { return shot.vel; }
void _set_turret_crater_active(Flight&, BossTurretRecord&, bool) {}
void _build_turret_fitting(Flight&, EnemyRecord&, BossTurretRecord&) {}
void _build_core_fitting(Flight&, EnemyRecord&, glm::vec3) {}

void _move_bounty_flagship(Flight&, EnemyRecord& enemy, double delta) { enemy.position.z += float(6.0 * delta); }
void _move_swarm_drone(Flight&, EnemyRecord& enemy, double delta) { enemy.position.z += float(9.0 * delta); }
void _set_barrier_hit(Flight&, EnemyRecord&, glm::vec3) {}

}  // namespace combat

void EnemyTactics::reset() {}
std::string EnemyTactics::role_for(int, int, int, HostileKind kind) const {
  return kind == HostileKind::Charger ? "interceptor" : "fighter";
}
void EnemyTactics::assign_role(EnemyRecord& enemy, const std::string& role) const { enemy.role = role; }
bool EnemyTactics::has_escort_leader(const EnemyRecord&) const { return false; }
bool EnemyTactics::update_enemy(EnemyRecord&, double) { return false; }
void EnemyTactics::tick_mines(double) {}
bool EnemyTactics::hit_mine_segment(glm::vec3, glm::vec3, double) { return false; }

// Endless cycles of the flight core, until their owner lands them.
void Flight::_complete_endless_cycle() {}
