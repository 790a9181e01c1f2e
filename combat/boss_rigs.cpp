// The boss's fittings on its scene object: a turret rig (mount and crater) at every turret and
// the core bay and unit at the core point, built at the spawn and animated on every boss step.
#include "combat/boss.h"
#include "combat/combat_tables.h"
#include "flight/flight.h"
#include "scenes/vfx/boss_core_rig.h"
#include "scenes/vfx/boss_turret_rig.h"

namespace combat {

// Fills the turret's node handles and crater record from its offset on the boss's body. Without a
// body it returns early and leaves the record as it was.
void _build_turret_fitting(Flight& game, EnemyRecord& boss, BossTurretRecord& turret) {
  engine::Node* body = boss.node.get();
  if (!body) return;
  engine::Node& model = *game.model(std::string(BOSS_TURRET_MODEL), BOSS_TURRET_MODEL_SIZE);
  TurretMountRecord mount = BossTurretRig::build_turret_mount(*body, model, turret.offset);
  turret.node = mount.mount;
  turret.head = mount.head;
  turret.recoil_pivot = mount.recoil_pivot;
  turret.charge_mat = mount.charge_mat;
  turret.crater_data = BossTurretRig::build_crater(*body, turret.offset, game.mobile_controls, game.headless());
  // The scar is the crater's root node, while crater_data stays the record that
  // _set_turret_crater_active works on.
  turret.scar = turret.crater_data.root;
}

void _build_core_fitting(Flight&, EnemyRecord& boss, glm::vec3 core_point) {
  engine::Node* body = boss.node.get();
  if (!body) return;
  boss.core_bay_data = BossCoreRig::build_core_bay(*body, core_point);
  boss.core_data = BossCoreRig::build_core_unit(*body, core_point);
  // This handle is the core unit's root, which the boss step shows and hides as the core opens and
  // shuts. The bay is kept in a record of its own.
  boss.core = boss.core_data.root;
}

void _update_turret_rig(Flight& game, EnemyRecord& boss, BossTurretRecord& turret, glm::vec3 ship, double charge,
                        double delta) {
  // The frame clock is passed as whole thousandths, so 12.3456 becomes 12345.
  if (const engine::Node* body = boss.node.get())
    BossTurretRig::update_turret(turret, *body, ship, charge, delta, uint64_t(game.frame_clock * 1e3), game.visual_rng);
}

void _trigger_turret_recoil(Flight&, BossTurretRecord& turret) { BossTurretRig::trigger_recoil(turret); }

// Switches the crater's state without touching the turret's node; a rebuild passes false here and
// shows the turret separately.
void _set_turret_crater_active(Flight&, BossTurretRecord& turret, bool active) {
  BossTurretRig::set_crater_active(turret.crater_data, active);
}

// Runs while the core is shut too, with `exposed` false and an exposure of 0, so the rig also gets
// the steps after closing.
void _update_core_rig(Flight& game, EnemyRecord& boss, bool exposed, double exposure, double delta) {
  BossCoreRig::update_core(boss.core_bay_data, boss.core_data, exposed, exposure, delta,
                           uint64_t(game.frame_clock * 1e3));
}

}  // namespace combat
