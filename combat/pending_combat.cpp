// Stand-ins for the combat topics the hostile and projectile updates already call: boss attacks.
// Each does nothing, or the least its callers rely on, so a stage plays end to end; building a
// topic replaces its lines here.
#include <string>

#include "combat/boss.h"
#include "flight/flight.h"

// Not built yet, owned by combat/: the boss attacks (lasers and special attacks stand still, and
// hostile rounds fly straight).
namespace combat {

void _update_boss_laser(Flight&, EnemyRecord&, double) {}
void _update_boss_special(Flight&, double) {}
glm::vec3 magnetic_bullet_velocity(const Flight&, const BulletRecord& shot) { return shot.vel; }

}  // namespace combat

