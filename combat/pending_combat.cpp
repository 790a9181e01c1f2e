// Operations of combat topics still to be built (boss rigs and attacks, bounty cruiser and
// swarm, impact cards, laser and arcs, fighter traits, graze and break gauge, phase dash, hazard
// rocks as targets) that the hostile and projectile updates already call. Each does nothing, or
// the least its callers rely on, so a stage plays end to end. Whoever builds a topic replaces its
// lines here.
#include "flight/flight.h"

// Boss rigs and attacks: turrets only recoil; the core bay, lasers and special attacks are still.
void Flight::_update_turret_rig(EnemyRecord&, BossTurretRecord& turret, glm::vec3, double, double delta) {
  turret.recoil = std::max(0.0, turret.recoil - delta);
}
void Flight::_trigger_turret_recoil(BossTurretRecord& turret) { turret.recoil = 1.0; }
void Flight::_update_core_rig(EnemyRecord&, bool, double, double) {}
void Flight::_update_boss_laser(EnemyRecord&, double) {}
void Flight::_update_boss_special(double) {}

// Boss lasers: hostile rounds fly straight.
glm::vec3 Flight::magnetic_bullet_velocity(const BulletRecord& shot) const { return shot.vel; }

// Bounty cruiser and drone swarm movement: straight in.
void Flight::_move_bounty_flagship(EnemyRecord& enemy, double delta) { enemy.position.z += float(6.0 * delta); }
void Flight::_move_swarm_drone(EnemyRecord& enemy, double delta) { enemy.position.z += float(9.0 * delta); }
void Flight::_set_barrier_hit(EnemyRecord&, glm::vec3) {}

// Impact cards: ricochet, split rounds, missile remnants.
void Flight::_guide_ricochet_round(BulletRecord&, double) {}
void Flight::_split_cannon_round(size_t, EnemyId) {}
void Flight::_trigger_impact_cards(size_t, EnemyId) {}
void Flight::_update_missile_remnants(double) {}

// Fighter traits, graze and the break gauge.
void Flight::_trigger_fighter_weapon_trait(size_t, EnemyId) {}
void Flight::_charge_from_graze() {}
void Flight::_add_break_gauge(double) {}
void Flight::_add_pulse_arc(glm::vec3, glm::vec3, double life) { pulse_arcs.push_back({.life = life}); }
// Ends every hostile round within radius of pos (the sparks come with the effect's own issue).
void Flight::_shatter_cleared_bullets(glm::vec3 pos, double radius, Color, int) {
  for (BulletRecord& shot : bullets)
    if (!shot.friendly && glm::length(shot.position - pos) <= float(radius)) shot.life = 0.0;
}

// Phase dash.
void Flight::_trigger_perfect_phase_dodge() { phase_dash_perfect_triggered = true; }

// Laser beams and the rail lance effect.
void Flight::_spawn_rail_lance(glm::vec3, glm::vec3, std::string_view, double) {}
void Flight::_set_turret_crater_active(BossTurretRecord&, bool) {}
void Flight::_build_turret_fitting(EnemyRecord&, BossTurretRecord&) {}
void Flight::_build_core_fitting(EnemyRecord&, glm::vec3) {}

// Endless cycles of the flight core, until their owner lands them.
void Flight::_complete_endless_cycle() {}
