// combat/boss.h: the boss rigs and special attacks the boss step drives: turrets, the core bay, lasers,
// the gravity ring and magnetic cross, the turret craters and fittings, and the hits turrets take.
#pragma once

#include <glm/vec3.hpp>

#include "combat/combat_records.h"

class Flight;

namespace combat {

// Rigs (combat/boss_rigs.cpp).
void _update_turret_rig(Flight& game, EnemyRecord& boss, BossTurretRecord& turret, glm::vec3 ship, double charge,
                        double delta);
void _trigger_turret_recoil(Flight& game, BossTurretRecord& turret);
void _update_core_rig(Flight& game, EnemyRecord& boss, bool exposed, double exposure, double delta);
void _set_turret_crater_active(Flight& game, BossTurretRecord& turret, bool active);
void _build_turret_fitting(Flight& game, EnemyRecord& boss, BossTurretRecord& turret);
void _build_core_fitting(Flight& game, EnemyRecord& boss, glm::vec3 core_point);

// The sweeping laser and the scissor beams (combat/boss_laser.cpp).
void _update_boss_laser(Flight& game, EnemyRecord& boss, double delta);

// The gravity ring and the magnetic cross (combat/boss_special.cpp).
void _update_boss_special(Flight& game, double delta);
// Whether a point lies on the ring or cross geometry; callers test that the zone is live.
bool boss_special_hits(const Flight& game, glm::vec3 point);
// The magnetic field's bend of a hostile shot over one step.
glm::vec3 magnetic_bullet_velocity(const Flight& game, glm::vec3 position, glm::vec3 velocity, double delta);

// A turret takes `amount` straight off its hit points; at zero it falls and leaves its crater.
void _hit_turret(Flight& game, EnemyRecord& boss, BossTurretRecord& turret, double amount);

}  // namespace combat
