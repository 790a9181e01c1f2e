// Stand-ins for the combat topics the hostile and projectile updates already call: boss rigs and
// attacks. Each does nothing, or the least its callers rely on, so a
// stage plays end to end; building a topic replaces its lines here.
#include <algorithm>
#include <string>

#include "combat/boss.h"
#include "flight/flight.h"

// Not built yet, owned by combat/: the boss rigs and attacks (turrets only recoil; the core bay,
// lasers and special attacks stand still, and hostile rounds fly straight).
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

}  // namespace combat

