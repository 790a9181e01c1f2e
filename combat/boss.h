// combat/boss.h: the boss rigs and special attacks the boss step drives: turrets, the core bay, lasers,
// the magnetic field, the turret craters and fittings, and the hits turrets take.
#pragma once

#include <glm/vec3.hpp>

#include "combat/combat_records.h"

class Flight;

namespace combat {

void _update_turret_rig(Flight& game, EnemyRecord& boss, BossTurretRecord& turret, glm::vec3 ship, double charge,
                        double delta);
void _trigger_turret_recoil(Flight& game, BossTurretRecord& turret);
void _update_core_rig(Flight& game, EnemyRecord& boss, bool exposed, double exposure, double delta);
void _update_boss_laser(Flight& game, EnemyRecord& boss, double delta);
void _update_boss_special(Flight& game, double delta);
glm::vec3 magnetic_bullet_velocity(const Flight& game, const BulletRecord& shot);
void _set_turret_crater_active(Flight& game, BossTurretRecord& turret, bool active);
void _build_turret_fitting(Flight& game, EnemyRecord& boss, BossTurretRecord& turret);
void _build_core_fitting(Flight& game, EnemyRecord& boss, glm::vec3 core_point);
// A turret takes `amount` straight off its hit points; at zero it falls and leaves its crater.
void _hit_turret(Flight& game, EnemyRecord& boss, BossTurretRecord& turret, double amount);

}  // namespace combat
