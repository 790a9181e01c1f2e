/*
 * Supplies the sample-level pieces of the synthesiser: pitch and gain conversion, oscillators,
 * soft clipping, envelope, filter and noise. The oscillators keep no phase; the caller passes it
 * in, with dt as the phase step for each sample. Filter and noise do carry state from one call to
 * the next, so each independent voice needs its own.
 */
#include "tools/composer/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace composer {
namespace {

// The polyBLEP residual: smooths a unit jump at phase 0 over one sample either side.
float blep(double t, double dt) {
  if (t < dt) {
    const double x = t / dt;
    return float(x + x - x * x - 1.0);
  }
  if (t > 1.0 - dt) {
    const double x = (t - 1.0) / dt;
    return float(x * x + x + x + 1.0);
  }
  return 0.0f;
}

}  // namespace

double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

float db_gain(float db) { return std::pow(10.0f, db / 20.0f); }

float saw_wave(double phase, double dt) { return float(2.0 * phase - 1.0) - blep(phase, dt); }

float square_wave(double phase, double dt) {
  const float raw = phase < 0.5 ? 1.0f : -1.0f;
  // The falling edge sits at phase 0.5; shifting by half a cycle brings it to 0, where blep
  // expects a jump.
  return raw + blep(phase, dt) - blep(std::fmod(phase + 0.5, 1.0), dt);
}

float triangle_wave(double phase) { return float(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase); }

float sine_wave(double phase) {
  constexpr int SIZE = 4096;
  // The extra entry lets index + 1 stay in range when index is 4095.
  static const std::array<float, SIZE + 1> table = [] {
    std::array<float, SIZE + 1> values{};
    for (int i = 0; i <= SIZE; ++i) values[size_t(i)] = float(std::sin(TAU * i / SIZE));
    return values;
  }();
  const double at = (phase - std::floor(phase)) * SIZE;
  const size_t index = size_t(at);
  const float frac = float(at - double(index));
  return table[index] + frac * (table[index + 1] - table[index]);
}

float saturate(float x) {
  // The curve below reaches exactly 1 at 3 (3 * 36 / 108), so the clamp joins without a step.
  if (x >= 3.0f) return 1.0f;
  if (x <= -3.0f) return -1.0f;
  const float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

float Adsr::at(double t, double held) const {
  const auto holding = [&](double s) -> double {
    // With a zero attack or decay its branch is never taken, which avoids dividing by zero.
    if (s < attack) return s / attack;
    if (s < attack + decay) return 1.0 - (1.0 - sustain) * (s - attack) / decay;
    return sustain;
  };
  if (t < held) return float(holding(t));
  // Release starts from the level reached at held, even mid-attack.
  if (release <= 0.0f) return 0.0f;
  const double left = 1.0 - (t - held) / release;
  // A squared fall sounds like a natural decay and still reaches zero exactly.
  return left <= 0.0 ? 0.0f : float(holding(held) * left * left);
}

void StateVariableFilter::set(double cutoff_hz, double resonance_q) {
  // The clamp keeps tan away from its pole at half the sample rate.
  const double g = std::tan(3.141592653589793 * std::clamp(cutoff_hz, 20.0, RATE * 0.45) / RATE);
  k_ = float(1.0 / std::max(0.5, resonance_q));
  a1_ = float(1.0 / (1.0 + g * (g + k_)));
  a2_ = float(g) * a1_;
  a3_ = float(g) * a2_;
}

StateVariableFilter::Out StateVariableFilter::process(float in) {
  const float v3 = in - ic2_;
  const float v1 = a1_ * ic1_ + a2_ * v3;
  const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  return {v2, v1, in - k_ * v1 - v2};
}

float Noise::next() {
  // The state must not be zero, since these shifts would keep it there.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  return float(double(state_ >> 11) * (2.0 / 9007199254740992.0) - 1.0);
}

}  // namespace composer
