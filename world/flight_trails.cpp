/*
 * Remembers recent points of each source and draws them as one ribbon mesh. A tick advances the
 * clock, samples the sources, drops expired points and then rebuilds all the geometry. A source
 * that is no longer passed in needs no notice: its track gets no new points, fades and is erased.
 * The mesh object itself stays the same, since the child node shows it.
 */
#include "world/flight_trails.h"

#include <algorithm>

#include "engine/scene/visual_nodes.h"
#include "world/art_resources.h"

namespace {
constexpr double JUMP_DISTANCE = 6.0;  // a source that moved further was re-placed: start afresh
}  // namespace

FlightTrails::FlightTrails(int track_limit) : engine::Node("FlightTrails"), max_tracks(track_limit) {
  auto shown = std::make_shared<engine::MeshInstanceNode>("TrailRibbon", ribbon);
  auto material = game_shader_material("shaders/flight_trail");
  material->set_param("hdr_boost", 2.2f);
  shown->material_override = std::move(material);
  shown->cast_shadow = false;
  add_child(std::move(shown));
}

void FlightTrails::tick(const std::vector<TrailSourceRecord>& sources, glm::vec3 camera, double delta) {
  elapsed += delta;
  for (const TrailSourceRecord& source : sources) {
    auto found = tracks.find(source.id);
    if (found == tracks.end()) {
      // A source beyond the limit is tried again on the next tick; a slot frees up when a track
      // runs out of samples below.
      if (int(tracks.size()) >= max_tracks) continue;
      found = tracks.emplace(source.id, TrailTrackRecord{.samples = {}, .color = source.color, .width = source.width}).first;
    }
    TrailTrackRecord& track = found->second;
    // A new track has last = -1, so it passes at once. At this spacing at most ten samples fit
    // into LIFETIME.
    if (elapsed - track.last < SAMPLE_INTERVAL) continue;
    // Without the clear, a ribbon would be drawn across the jump. At 0.055 s between samples the
    // limit is reached at about 109 m/s.
    if (!track.samples.empty() && glm::distance(track.samples.back().point, source.point) > JUMP_DISTANCE)
      track.samples.clear();
    track.samples.push_back({source.point, elapsed});
    track.last = elapsed;
  }

  ribbon->clear_surfaces();
  engine::MeshBuilder builder;
  for (auto it = tracks.begin(); it != tracks.end();) {
    std::vector<TrailSampleRecord>& samples = it->second.samples;
    const auto fresh = std::find_if(samples.begin(), samples.end(),
                                    [&](const TrailSampleRecord& sample) { return elapsed - sample.time <= LIFETIME; });
    // Samples are oldest first, so everything before the first fresh one has expired; with no
    // fresh one the whole list goes.
    samples.erase(samples.begin(), fresh);
    if (samples.empty()) {
      it = tracks.erase(it);
      continue;
    }
    const TrailTrackRecord& track = it->second;
    builder.set_color(track.color);
    for (size_t i = 1; i < samples.size(); ++i) {
      const glm::vec3 a = samples[i - 1].point, b = samples[i].point;
      // Perpendicular to both the segment and the line to the camera, which turns the ribbon's
      // flat side to the viewer.
      const glm::vec3 across = glm::cross(b - a, camera - b);
      // Seen exactly along its length the pair has no width to draw.
      if (glm::dot(across, across) < 0.000001f) continue;
      const glm::vec3 side = glm::normalize(across) * track.width;
      // The age goes out as v, 0 when new and 1 at the end of life: a sample 0.125 s old gets
      // 0.25.
      const float age_a = float(std::clamp((elapsed - samples[i - 1].time) / LIFETIME, 0.0, 1.0));
      const float age_b = float(std::clamp((elapsed - samples[i].time) / LIFETIME, 0.0, 1.0));
      const auto corner = [&](glm::vec3 at, float u, float age) { builder.set_uv({u, age}).add_vertex(at); };
      corner(a - side, 0.0f, age_a);
      corner(a + side, 1.0f, age_a);
      corner(b + side, 1.0f, age_b);
      corner(a - side, 0.0f, age_a);
      corner(b + side, 1.0f, age_b);
      corner(b - side, 0.0f, age_b);
    }
    ++it;
  }
  if (builder.vertex_count() > 0) builder.commit(*ribbon);
}

void FlightTrails::reset() {
  tracks.clear();
  ribbon->clear_surfaces();
  // The clock may only go back together with the tracks: an old track's `last` would lie in the
  // future and block sampling until the clock caught up.
  elapsed = 0.0;
}
