/*
 * Measures how close a round's step came to the ship, and starts a whoosh and two timers when it
 * was a near miss. graze sets the timers, tick runs them down, and reset clears them and silences
 * both voices. Without a mixer the voices are never created, so they are tested with valid()
 * before they are played or stopped.
 */
#include "audio/space_feedback.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <string>

#include "audio/synthesized_tones.h"
#include "engine/maths/maths.h"
#include "engine/rng/rng.h"

namespace {

constexpr double GRAZE_MARGIN = 0.85;
constexpr double GRAZE_MARK = 0.18;
constexpr double GRAZE_SPACING = 0.12;
constexpr double FLYBY_REACH = 14.0;
constexpr uint64_t WHOOSH_SEED = 9137;

}  // namespace

SpaceFeedback::SpaceFeedback(engine::Mixer* mixer) {
  if (!mixer) return;
  voice = mixer->create_player(
      {.stream = whoosh(0.16, 2800.0), .volume_db = -18.0f, .bus = std::string(engine::MASTER_BUS)});
  flyby_voice = mixer->create_player(
      {.stream = whoosh(0.48, 850.0), .volume_db = -21.0f, .bus = std::string(engine::MASTER_BUS)});
}

SpaceFeedback::~SpaceFeedback() {
  reset();
  voice.destroy();
  flyby_voice.destroy();
}

double SpaceFeedback::crossing_distance(glm::vec3 from, glm::vec3 to, glm::vec3, glm::vec3 player) {
  const glm::vec2 a{from.x, from.z}, b{to.x, to.z}, p{player.x, player.z};
  const glm::vec2 step = b - a;
  const float length_squared = glm::dot(step, step);
  // Projects the ship onto the step and clamps to its ends. For a step from x = 0 to 10 and a ship
  // at x = 12 on the same line, t is 1 and the distance 2. A round that did not move has t = 0,
  // which avoids dividing by zero.
  const float t = length_squared > 0.0f ? std::clamp(glm::dot(p - a, step) / length_squared, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + step * t));
}

bool SpaceFeedback::graze(glm::vec3 from, glm::vec3 to, glm::vec3 old_player, glm::vec3 player, double hit_radius) {
  // Positions are floats, so the edges are too: a pass 0.6 m out is 0.6f, a hair above the double.
  const float distance = float(crossing_distance(from, to, old_player, player));
  // With a hit radius of 0.6 a graze lies above 0.6 and up to 1.45; at 0.6 or less it is a hit.
  // The cooldown is shared by all rounds, so a second one within it does not count.
  if (distance <= float(hit_radius) || distance > float(hit_radius + GRAZE_MARGIN) || cooldown > 0.0) return false;
  graze_time = GRAZE_MARK;
  const float side = to.x - player.x;
  graze_side = side > 0.0f ? 1.0 : side < 0.0f ? -1.0 : 0.0;
  cooldown = GRAZE_SPACING;
  if (voice.valid()) voice.play();
  return true;
}

void SpaceFeedback::flyby(double distance) {
  // A whoosh already sounding is left to finish, so several hostiles passing together give one
  // sound.
  if (distance > FLYBY_REACH || !flyby_voice.valid() || flyby_voice.playing()) return;
  // The level falls evenly with distance: -15 dB at 0, -20 at 7 and -25 at 14.
  flyby_voice.set_volume_db(float(-15.0 - 10.0 * std::clamp(distance / FLYBY_REACH, 0.0, 1.0)));
  flyby_voice.play();
}

void SpaceFeedback::tick(double delta) {
  graze_time = std::max(0.0, graze_time - delta);
  cooldown = std::max(0.0, cooldown - delta);
}

void SpaceFeedback::reset() {
  graze_time = 0.0;
  cooldown = 0.0;
  if (voice.valid()) voice.stop();
  if (flyby_voice.valid()) flyby_voice.stop();
}

engine::AudioStream SpaceFeedback::whoosh(double duration, double frequency) {
  const int count = int(duration * synth::SYNTH_RATE);
  engine::Rng noise(WHOOSH_SEED);
  synth::Pcm16 samples(size_t(std::max(count, 0)));
  double low = 0.0, phase = 0.0;
  for (int i = 0; i < count; ++i) {
    const double p = double(i) / count;
    const double n = noise.randf_range(-1.0, 1.0);
    low += 0.12 * (n - low);
    // The phase is summed sample by sample so that the falling frequency causes no jumps; 850 Hz
    // glides from 1062.5 down to 425.
    phase += engine::TAU * frequency * (1.25 - 0.75 * p) / synth::SYNTH_RATE;
    // The squared sine starts at zero and returns close to it, so the whoosh swells and fades
    // without a click.
    const double envelope = std::sin(engine::PI * p) * std::sin(engine::PI * p);
    samples[size_t(i)] = synth::to_sample((0.25 * (n - low) + 0.08 * std::sin(phase)) * envelope);
  }
  return engine::AudioStream::from_mono16(std::move(samples), synth::SYNTH_RATE);
}
