// The trail sources of one sub-step: hostiles on swooping and pincer paths and homing missiles.
// On touch devices the same walk also enlarges distant hostiles so they stay readable.
#include <algorithm>

#include "flight/flight.h"
#include "world/flight_trails.h"

namespace {

constexpr glm::vec3 HOSTILE_TAIL{0.0f, 0.0f, 1.4f};
constexpr float HOSTILE_TRAIL_WIDTH = 0.09f;
constexpr glm::vec4 HOSTILE_TRAIL_COLOR{0.95f, 0.62f, 0.34f, 0.22f};
constexpr glm::vec3 MISSILE_TAIL{0.0f, 0.0f, 0.85f};
constexpr float MISSILE_TRAIL_WIDTH = 0.11f;
constexpr glm::vec4 MISSILE_TRAIL_COLOR{1.0f, 0.74f, 0.44f, 0.36f};

bool trails_behind(EnemyPath path) {
  return path == EnemyPath::SwoopLeft || path == EnemyPath::SwoopRight || path == EnemyPath::PincerLeft ||
         path == EnemyPath::PincerRight;
}

// Up to 28 % larger from z -25 out to z -85; recomputed from the base scale, so it never builds up.
float readability_factor(float z) { return 1.0f + 0.28f * std::clamp((-z - 25.0f) / 60.0f, 0.0f, 1.0f); }

TrailSourceRecord source_at(const engine::Node& node, glm::vec3 tail, float width, glm::vec4 color) {
  return {.id = node.id(), .point = node.to_global(tail), .width = width, .color = color};
}

}  // namespace

void Flight::_update_flight_trails(double delta) {
  std::vector<TrailSourceRecord> sources;
  if (mode == GameMode::Play) {
    for (const EnemyRecord& enemy : enemies) {
      if (enemy.kind == HostileKind::Boss) continue;
      if (engine::Node* visual = enemy.visual.get()) {
        const float factor = mobile_controls ? readability_factor(enemy.position.z) : 1.0f;
        visual->scale = enemy.visual_scale * factor;
        visual->position = enemy.visual_position * factor;
      }
      const engine::Node* node = enemy.node.get();
      if (node && trails_behind(enemy.path))
        sources.push_back(source_at(*node, HOSTILE_TAIL, HOSTILE_TRAIL_WIDTH, HOSTILE_TRAIL_COLOR));
    }
    // Only missiles trail: the other rounds' nodes are not looked up at all.
    for (const BulletRecord& shot : bullets) {
      if (!shot.homing) continue;
      if (const engine::Node* node = shot.node.get())
        sources.push_back(source_at(*node, MISSILE_TAIL, MISSILE_TRAIL_WIDTH, MISSILE_TRAIL_COLOR));
    }
  }
  const engine::CameraNode* camera = cam.get();
  flight_trails->tick(sources, camera ? camera->global_position() : glm::vec3(0.0f), delta);
}
