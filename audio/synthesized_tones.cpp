/*
 * Builds short PCM buffers by formula. Each generator turns its length into a sample count,
 * evaluates sines or noise at every step, shapes the result with fades or a pulse and stores it
 * through to_sample. No generator keeps state between calls: explosion, beam_hum and impact seed a
 * local Rng on entry, so repeated calls give equal buffers. Only noise_burst advances a generator
 * owned by its caller.
 */
#include "audio/synthesized_tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/rng/rng.h"

namespace synth {
namespace {

constexpr double TAU = 2.0 * std::numbers::pi;
constexpr uint64_t EXPLOSION_SEED = 8341;
constexpr uint64_t ELECTRIC_HUM_SEED = 7821;
constexpr uint64_t PLAIN_HUM_SEED = 4219;

int sample_count(double seconds) { return int(SYNTH_RATE * seconds); }

double noise(engine::Rng& rng) { return rng.randf_range(-1.0, 1.0); }

}  // namespace

int16_t to_sample(double value) { return int16_t(std::trunc(value * 32767.0)); }

uint64_t tag_seed(std::string_view tag) {
  uint64_t hash = 14695981039346656037ull;
  // Read as unsigned, so that bytes above 127 are not sign-extended into the upper bits of the
  // hash.
  for (unsigned char c : tag) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

Pcm16 noise_burst(engine::Rng& rng) {
  const int count = sample_count(0.35);
  Pcm16 out(count);
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / SYNTH_RATE;
    out[i] = to_sample(rng.randf_range(-0.22, 0.22) * (1.0 - t / 0.35));
  }
  return out;
}

Pcm16 rising_tone() {
  const int count = sample_count(0.35);
  Pcm16 out(count);
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / SYNTH_RATE;
    // The bracket is not the momentary pitch. That is the derivative of the whole phase, 330 +
    // 2000t, which ends near 1030 Hz.
    out[i] = to_sample(std::sin(TAU * (330.0 + 1000.0 * t) * t) * (1.0 - t / 0.35) * 0.13);
  }
  return out;
}

Pcm16 explosion() {
  engine::Rng rng(EXPLOSION_SEED);
  const double length = 0.72;
  const int count = sample_count(length);
  Pcm16 out(count);
  double low = 0.0;
  double phase = 0.0;
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / SYNTH_RATE;
    const double n = noise(rng);
    low += 0.065 * (n - low);
    // The phase is summed step by step because the pitch falls from 143 Hz toward 48 Hz;
    // multiplying the current pitch by t would distort the sweep.
    phase += TAU * (48.0 + 95.0 * std::exp(-28.0 * t)) / SYNTH_RATE;
    const double body = std::sin(phase) * std::exp(-10.0 * t) * 0.48;
    const double rumble = low * std::exp(-5.0 * t) * 1.7;
    const double crack = n * std::exp(-90.0 * t) * 0.32;
    const double debris = n * std::pow(std::max(0.0, std::sin(165.0 * t)), 8.0) * std::exp(-16.0 * t) * 0.09;
    const double attack = std::min(1.0, t / 0.002);
    const double release = std::min(1.0, (length - t) / 0.06);
    out[i] = to_sample(std::tanh((body + rumble + crack + debris) * attack) * 0.8 * release);
  }
  return out;
}

Pcm16 beam_hum(bool electric) {
  engine::Rng rng(electric ? ELECTRIC_HUM_SEED : PLAIN_HUM_SEED);
  constexpr int PARTIALS = 36;
  int frequency[PARTIALS];
  double offset[PARTIALS];
  for (int k = 0; k < PARTIALS; ++k) {
    // Cycles per buffer, not hertz: 350 cycles in half a second sound at 700 Hz. They must stay
    // whole, as must throb, or the loop would click where its end meets its start.
    frequency[k] = int(rng.randi_range(350, 3200));
    offset[k] = rng.randf_range(0.0, TAU);
  }
  const int count = sample_count(0.5);
  const double throb = electric ? 17.0 : 7.0;
  Pcm16 out(count);
  for (int i = 0; i < count; ++i) {
    const double theta = TAU * i / count;
    double sum = 0.0;
    for (int k = 0; k < PARTIALS; ++k) sum += std::sin(theta * frequency[k] + offset[k]);
    const double pulse = 0.65 + 0.35 * std::pow(0.5 + 0.5 * std::sin(theta * throb), 4.0);
    // The pulse peaks at 1.0, so 36 aligned partials reach at most 0.648 and need no clamp.
    out[i] = to_sample(0.018 * sum * pulse);
  }
  return out;
}

Pcm16 impact(std::string_view tag) {
  engine::Rng rng(tag_seed(tag));
  const double length = 0.18;
  const int count = sample_count(length);
  Pcm16 out(count);
  double low = 0.0;
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / SYNTH_RATE;
    const double n = noise(rng);
    low += 0.16 * (n - low);
    double value;
    if (tag == "metal") {
      value = (0.18 * std::sin(TAU * 1730.0 * t) + 0.08 * std::sin(TAU * 2719.0 * t) + 0.12 * n) * std::exp(-38.0 * t);
    } else if (tag == "electric_hit") {
      value = 0.3 * (n - low) * std::exp(-35.0 * t) * (0.6 + 0.4 * std::sin(1250.0 * t));
    } else if (tag == "stone") {
      value = (0.8 * low + 0.1 * n) * std::exp(-23.0 * t);
    } else {
      // The pitch is the derivative, 360 - 1100t, so it drops to about 162 Hz by the end.
      value = (0.22 * std::sin(TAU * (360.0 * t - 550.0 * t * t)) + 0.14 * n) * std::exp(-42.0 * t);
    }
    value *= std::min(1.0, t / 0.001) * std::min(1.0, (length - t) / 0.02);
    out[i] = to_sample(std::clamp(value, -0.9, 0.9));
  }
  return out;
}

}  // namespace synth
