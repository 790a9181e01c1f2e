// tools/composer: the signal pieces every instrument is built from: band-limited oscillators,
// envelopes, a state-variable filter and a noise source. Everything is deterministic: the same
// calls give the same samples on every run.
#pragma once

#include <cstdint>

namespace composer {

inline constexpr int RATE = 32000;  // frames a second of everything the composer writes
inline constexpr double TAU = 6.283185307179586;

// The frequency of a MIDI note number (69 is A4, 440 Hz); fractions are fine.
double midi_hz(double note);
float db_gain(float db);

// One cycle is phase 0 to 1; dt is the phase step a sample (frequency / RATE). The saw and the
// square are corrected at their jumps (polyBLEP), so high notes do not alias into hiss.
float saw_wave(double phase, double dt);
float square_wave(double phase, double dt);
float triangle_wave(double phase);
// From a table: any phase, whole cycles ignored.
float sine_wave(double phase);
// A soft clip shaped like tanh (a Padé fit, exact at 0 and at ±3 and beyond), at a fraction of
// its cost: the drive of basses, stabs and kicks runs it on every sample.
float saturate(float x);

// Attack, decay to sustain while the key is held, then release; seconds and a level 0 to 1.
struct Adsr {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 1.0f;
  float release = 0.1f;

  // The level t seconds after the note starts, for a key held `held` seconds.
  float at(double t, double held) const;
};

// Zavalishin's state-variable filter: low, band and high pass at once, stable while its cutoff
// moves.
class StateVariableFilter {
 public:
  void set(double cutoff_hz, double resonance_q);
  struct Out {
    float low, band, high;
  };
  Out process(float in);

 private:
  float a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
  float ic1_ = 0, ic2_ = 0;
};

// White noise in -1 to 1 from a fixed seed (a xorshift generator: fast enough per sample).
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  float next();

 private:
  uint64_t state_;
};

}  // namespace composer
