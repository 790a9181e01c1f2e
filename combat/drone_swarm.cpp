// The drone swarm: a pincer of small drones from both sides that gather at hold points near the
// top of the field, lock onto the ship behind a red warning line, then dive through where it was.
#include <algorithm>
#include <cmath>

#include "combat/bounty.h"
#include "combat/enemy_tactics.h"
#include "combat/swept_hits.h"
#include "engine/maths/maths.h"
#include "flight/flight.h"

namespace {

constexpr double GATHER_X_SPEED = 18.5;
constexpr double GATHER_Z_SPEED = 11.5;
constexpr double GATHER_MAX_AGE = 1.1;
constexpr float HOLD_REACHED = 0.8f;
constexpr double LOCK_FOLLOW = 0.28;
constexpr double LOCK_TIME = 0.58;
constexpr float DIVE_LINE_LENGTH = 22.0f;
constexpr double DIVE_RAMP = 0.22;

enum SwarmStage : int { GATHERING = 0, LOCKING = 1, DIVING = 2 };

// Height is dropped so that the lock and the dive stay on the play plane.
glm::vec3 ship_on_plane(const Flight& game) {
  const glm::vec3 ship = game.ship_position();
  return {ship.x, 0.0f, ship.z};
}

}  // namespace

namespace combat {

void _move_swarm_drone(Flight& game, EnemyRecord& drone, double delta) {
  switch (drone.swarm_stage) {
    case GATHERING: {
      drone.position.x = move_toward(drone.position.x, float(drone.swarm_hold_x), float(GATHER_X_SPEED * delta));
      drone.position.z = move_toward(drone.position.z, float(drone.swarm_hold_z), float(GATHER_Z_SPEED * delta));
      drone.position.y = 0.0f;
      const bool held = std::abs(drone.position.x - float(drone.swarm_hold_x)) <= HOLD_REACHED &&
                        std::abs(drone.position.z - float(drone.swarm_hold_z)) <= HOLD_REACHED;
      // Age ends the gathering for drones with too far to go: 1.1 s covers about 20 units in x,
      // while rank 4 starts 32.8 from its hold point and so locks on the way.
      if (drone.age >= GATHER_MAX_AGE || held) {
        drone.swarm_stage = LOCKING;
        drone.swarm_lock_t = 0.0;
        // Set here as well as in the next stage, because a first step of 0.28 s or longer would
        // skip the follow and leave no target.
        drone.dive_target = ship_on_plane(game);
      }
      break;
    }
    case LOCKING: {
      drone.swarm_lock_t += delta;
      // The target then freezes, which leaves the ship 0.3 s to get off the line before the dive
      // at 0.58 s.
      if (drone.swarm_lock_t < LOCK_FOLLOW) drone.dive_target = ship_on_plane(game);
      // A drone almost on top of its target has no usable direction, so it aims straight along +z.
      const glm::vec3 aim = glm::length(drone.dive_target - drone.position) <= 0.1f
                                ? glm::vec3{0.0f, 0.0f, 1.0f}
                                : flat_direction(drone.position, drone.dive_target, {0.0f, 0.0f, 1.0f});
      // Yaw 0 faces -z, hence the two minus signs. An aim along +x gives -PI/2, the yaw that the
      // left wing spawns with.
      const float facing = std::atan2(-aim.x, -aim.z);
      drone.yaw += angle_difference(float(drone.yaw), facing) * engine::ease_factor(10.0, delta);
      // Pushed on every locking step, the last one included; the line brightens from 0.25 to full
      // as the lock completes.
      game.swarm_dive_lines.push_back({.from = drone.position,
                                       .to = drone.position + aim * DIVE_LINE_LENGTH,
                                       .alpha = std::clamp(drone.swarm_lock_t / LOCK_TIME, 0.25, 1.0)});
      if (drone.swarm_lock_t < LOCK_TIME) break;
      drone.swarm_stage = DIVING;
      // Fixed for the whole dive, which never turns towards the ship again. At stage 3 the speed
      // is 27.
      drone.dive_vel = aim * float(22.5 + 1.5 * game.stage);
      drone.dive_age = 0.0;
      // Every second drone fires as it goes.
      if (drone.swarm_idx % 2 == 0)
        game.shoot(drone.position + aim * 1.4f, aim * float(19.5 + 1.2 * game.stage), false, 0.9);
      break;
    }
    default: {
      drone.dive_age += delta;
      // The dive starts at a fifth of its speed and reaches all of it after 0.22 s; at 0.11 s it
      // is at half.
      drone.position += drone.dive_vel * float(std::clamp(drone.dive_age / DIVE_RAMP, 0.2, 1.0) * delta);
      drone.position.y = 0.0f;
      break;
    }
  }
}

}  // namespace combat

void Flight::_spawn_drone_swarm(int count_override, double origin_z) {
  const int count = count_override > 0 ? count_override : (difficulty == 0 ? 8 : 10);
  const int squad = ++squad_counter;
  for (int i = 0; i < count; ++i) {
    // Even indices form the left wing and odd ones the right, in pairs of equal rank. Drone 5 is
    // on the right at rank 2: it starts at x 31.3 and holds at x 7.9, z -18.5. The shot for even
    // indices at the dive therefore comes from the left wing.
    const bool left = i % 2 == 0;
    const int rank = i / 2;
    const double z = origin_z - 1.4 * rank;
    spawn_enemy(HostileKind::Razor, z);
    // Taken anew after each spawn, since growth of the list can invalidate an earlier reference.
    EnemyRecord& drone = enemies.back();
    _reskin_enemy(drone, "enemy_drone_v04", 3.0);
    const double side = left ? -1.0 : 1.0;
    const double x = side * (26.5 + 2.4 * rank);
    drone.position = {float(x), 0.0f, float(z)};
    drone.x = drone.start_x = x;
    drone.start_z = z;
    drone.yaw = left ? -engine::PI / 2 : engine::PI / 2;
    drone.hp = drone.max_hp = 3.5 * enemy_health_scale();
    drone.is_swarm = true;
    drone.swarm_idx = i;
    drone.swarm_stage = 0;
    drone.swarm_hold_x = side * (12.5 - 2.3 * rank);
    drone.swarm_hold_z = -18.5 + 3.0 * (rank % 2);
    drone.path = left ? EnemyPath::SwarmLeft : EnemyPath::SwarmRight;
    drone.phase = 0.42 * i;
    drone.timer = 999.0;
    drone.squad_id = squad;
    if (enemy_tactics) enemy_tactics->assign_role(drone, EnemyRole::Fighter);
    // Comes last so that the node takes the position and yaw set above, not those of the plain
    // spawn.
    _sync_enemy_node(drone);
  }
  active_squads[squad] = SquadRecord{.remaining = count, .total = count, .is_swarm = true};
  // Only a call that leaves the count to the difficulty is announced.
  if (count_override <= 0) announce("V-04 蜂群钳形突袭 · 注意红色俯冲锁定线");
}
