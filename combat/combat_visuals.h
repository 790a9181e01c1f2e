// combat/combat_visuals.h: the scene side of the fight that several combat files share: freeing record nodes, syncing
// them to their records and building hostile bodies, rounds, crates and sparks.
#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

#include "combat/combat_records.h"
#include "flight/flight_state.h"

class Flight;

namespace combat {

glm::vec3 _visual_scale_now(const EnemyRecord& enemy);
void _set_beacon_scale(const EnemyRecord& enemy, glm::vec3 scale);
void _sync_bullet_node(const BulletRecord& bullet, bool turn = true);
void _sync_supply_node(const SupplyCrateRecord& crate);
EnemyBody _build_enemy_body(Flight& game, std::string_view asset, double size, double pitch, double y_stretch);
NodeHandle _build_enemy_beacon(Flight& game, const NodeHandle& body, glm::vec3 position, glm::vec3 scale, bool shown);
std::optional<glm::vec3> _find_socket_in_frame(const NodeHandle& body, std::string_view name);
NodeHandle _build_cannon_bolt(Flight& game, bool overdrive);
NodeHandle _build_hostile_bullet(Flight& game, bool is_lance);
NodeHandle _build_missile(Flight& game);
void _spawn_particle(Flight& game, ParticleShape shape, glm::vec3 pos, glm::vec3 velocity, double life, Color color);
void _trigger_muzzle_flash(Flight& game, bool overdrive);

}  // namespace combat
