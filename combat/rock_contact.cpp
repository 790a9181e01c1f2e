// The ship against the hazard rocks: a swept contact test in each rock's own frame, and the
// per-step collision that hurts the ship and breaks the rock it struck.
#include <algorithm>

#include "combat/swept_hits.h"
#include "flight/flight.h"

namespace {

// The rock's hit half-axes widened by the ship's radius, measured in the frame of `transform`,
// whose scale differs per axis.
glm::vec3 widened_radii(glm::vec3 radii, const glm::mat4& transform) {
  glm::vec3 axis_scale(glm::length(glm::vec3(transform[0])), glm::length(glm::vec3(transform[1])),
                       glm::length(glm::vec3(transform[2])));
  return radii + glm::vec3(float(PLAYER_HIT_RADIUS)) / glm::max(axis_scale, glm::vec3(1e-6f));
}

// A world point in the frame of `transform`, divided by the widened radii there.
glm::vec3 unit_space_point(const glm::mat4& transform, glm::vec3 radii, glm::vec3 world_point) {
  glm::vec3 local = glm::vec3(glm::inverse(transform) * glm::vec4(world_point, 1.0f));
  return local / widened_radii(radii, transform);
}

}  // namespace

bool Flight::asteroid_hits_player(const engine::Node& rock) const {
  if (!rock.visible || !rock.meta<bool>("stage_enabled", true)) return false;
  const glm::vec3 radii = _hazard_radii(rock);
  const glm::mat4 current = rock.global_transform();
  // The rock moved this step as well: the ship's start is judged where the rock was then.
  const glm::mat4 previous = rock.meta<glm::mat4>("previous_transform", current);
  const glm::vec3 start = unit_space_point(previous, radii, previous_ship_position);
  const glm::vec3 end = unit_space_point(current, radii, ship_position());
  return combat::segment_origin_distance_sq(start, end) <= 1.0f;
}

void Flight::_update_asteroid_collisions() {
  if (mode != GameMode::Play || invulnerable > 0.0 || phase_dash_iframe > 0.0) return;
  for (const engine::Handle<engine::Node>& handle : scenery) {
    engine::Node* rock = handle.get();
    if (!rock || !asteroid_hits_player(*rock)) continue;
    const glm::vec3 rock_position(rock->global_transform()[3]);
    const glm::vec3 direction = combat::flat_direction(rock_position, ship_position(), {0.0f, 0.0f, 1.0f});
    damage_direction = {direction.x, direction.z};
    damage(std::clamp(10.0 + 3.0 * rock->meta<double>("radius", 0.0), 12.0, 20.0));
    // A shield may absorb the hit; the rock breaks all the same.
    _damage_asteroid(*rock, rock->meta<double>("hp", 0.0));
    return;
  }
}
