// tools/composer: the instrument voices the pieces share, each tuned once here.
#pragma once

#include "tools/composer/instruments.h"

namespace composer::presets {

// A wide, slow string-machine pad.
inline Synth pad(float cutoff_hz = 1600.0f, float attack = 0.5f) {
  return {.wave = Wave::Saw,
          .voices = 3,
          .detune_cents = 22.0f,
          .amp = {.attack = attack, .decay = 0.6f, .sustain = 0.8f, .release = 1.4f},
          .cutoff_hz = cutoff_hz,
          .resonance = 0.8f};
}

// A short plucked square for arpeggios.
inline Synth pluck(float cutoff_hz = 900.0f) {
  return {.wave = Wave::Square,
          .amp = {.attack = 0.002f, .decay = 0.22f, .sustain = 0.0f, .release = 0.12f},
          .cutoff_hz = cutoff_hz,
          .sweep_hz = 3200.0f,
          .sweep_decay = 0.07f,
          .resonance = 1.1f};
}

// A round saw bass with a sub octave; drive > 0 growls.
inline Synth bass(float drive = 0.4f, float cutoff_hz = 420.0f) {
  return {.wave = Wave::Saw,
          .sub_octave = 0.55f,
          .amp = {.attack = 0.003f, .decay = 0.18f, .sustain = 0.65f, .release = 0.07f},
          .cutoff_hz = cutoff_hz,
          .sweep_hz = 1100.0f,
          .sweep_decay = 0.09f,
          .resonance = 1.0f,
          .drive = drive};
}

// A singing square lead.
inline Synth lead(float cutoff_hz = 2600.0f) {
  return {.wave = Wave::Square,
          .voices = 2,
          .detune_cents = 9.0f,
          .amp = {.attack = 0.015f, .decay = 0.3f, .sustain = 0.7f, .release = 0.25f},
          .cutoff_hz = cutoff_hz,
          .sweep_hz = 1200.0f,
          .sweep_decay = 0.15f,
          .resonance = 0.9f,
          .vibrato_hz = 5.2f,
          .vibrato_cents = 14.0f};
}

// Brassy saw chord stabs.
inline Synth stab(float cutoff_hz = 1100.0f) {
  return {.wave = Wave::Saw,
          .voices = 3,
          .detune_cents = 16.0f,
          .amp = {.attack = 0.006f, .decay = 0.25f, .sustain = 0.35f, .release = 0.16f},
          .cutoff_hz = cutoff_hz,
          .sweep_hz = 2600.0f,
          .sweep_decay = 0.12f,
          .resonance = 1.0f,
          .drive = 0.3f};
}

// A Rhodes-like electric piano.
inline Bell electric_piano() {
  return {.ratio = 1.0f,
          .index = 1.3f,
          .index_decay = 0.5f,
          .amp = {.attack = 0.004f, .decay = 1.4f, .sustain = 0.25f, .release = 0.7f}};
}

// A glassy bell; ratio 3.5 rings like a tubular bell.
inline Bell bell(float ratio = 3.01f, float release = 1.6f) {
  return {.ratio = ratio,
          .index = 1.8f,
          .index_decay = 0.35f,
          .amp = {.attack = 0.002f, .decay = 1.6f, .sustain = 0.0f, .release = release}};
}

inline Drum drum(DrumKind kind, float tune = 1.0f, float decay = 1.0f) {
  return {.kind = kind, .tune = tune, .decay = decay};
}

}  // namespace composer::presets
