// engine/audio: the effects a bus runs on its mix, in order, and their parameters.
// Parameters are plain values; the mixer owns the running state of each effect and changes it
// smoothly when a parameter changes (the low-pass cutoff may change every frame without clicks).
#pragma once

#include <variant>

namespace engine {

// Two-pole low-pass filter. resonance 0.5 is the flattest response (Q = resonance * sqrt 2).
struct LowPassFilter {
  float cutoff_hz = 18000.0f;
  float resonance = 0.5f;
};

// Peak limiter: levels above threshold_db bend smoothly toward ceiling_db, and the output never
// goes above ceiling_db. A threshold above the ceiling limits hard at the ceiling.
struct Limiter {
  float ceiling_db = -0.1f;
  float threshold_db = 0.0f;
};

// Downward compressor on the stereo-linked peak level: above threshold_db the level rises by
// 1/ratio dB per dB. attack_us and release_ms are the time constants of the gain change.
struct Compressor {
  float threshold_db = 0.0f;
  float ratio = 4.0f;
  float attack_us = 20.0f;
  float release_ms = 250.0f;
};

// Freeverb-style room: eight damped combs and four all-passes per channel. room_size and
// damping 0 to 1; spread is the stereo width of the tail (0 mono, 1 full); wet and dry are
// linear gains of the tail and of the untouched input.
struct Reverb {
  float room_size = 0.8f;
  float damping = 0.5f;
  float spread = 1.0f;
  float wet = 0.5f;
  float dry = 1.0f;
};

using BusEffect = std::variant<LowPassFilter, Limiter, Compressor, Reverb>;

}  // namespace engine
