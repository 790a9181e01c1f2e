// world/flight_trails.h: the fading ribbons behind swooping hostiles and homing missiles. One node
// under the game root; every simulation sub-step the game root hands it the sources it collected
// (`_update_flight_trails`), and it samples them and rebuilds one camera-facing ribbon mesh. Its
// clock runs on sub-step time only, so the trails freeze in pause, drafts and hit-stop.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <vector>

#include "engine/mesh/mesh.h"
#include "engine/scene/node.h"

// One source for one step; `id` is its scene node's id and keys its track.
struct TrailSourceRecord {
  uint64_t id = 0;
  glm::vec3 point{0.0f};  // world point sampled this step
  float width = 0.1f;     // half the ribbon's width, m
  glm::vec4 color{1.0f};
};

struct TrailSampleRecord {
  glm::vec3 point{0.0f};
  double time = 0.0;  // `elapsed` when taken
};

struct TrailTrackRecord {
  std::vector<TrailSampleRecord> samples;  // oldest first
  double last = -1.0;                      // `elapsed` of the last sample; -1 when new
  glm::vec4 color{1.0f};                   // fixed when the track is made
  float width = 0.1f;
};

class FlightTrails : public engine::Node {
 public:
  static constexpr double SAMPLE_INTERVAL = 0.055;
  static constexpr double LIFETIME = 0.5;

  explicit FlightTrails(int track_limit);

  // Takes new samples of the sources and rebuilds the ribbon facing `camera`; seconds.
  void tick(const std::vector<TrailSourceRecord>& sources, glm::vec3 camera, double delta);
  // Drops every track and the ribbon: stage start and hangar entry.
  void reset();

  const int max_tracks;  // 48, or 20 on touch devices
  std::map<uint64_t, TrailTrackRecord> tracks;
  double elapsed = 0.0;
  std::shared_ptr<engine::Mesh> ribbon = std::make_shared<engine::Mesh>();
};
