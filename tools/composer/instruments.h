// tools/composer: the instruments a score names, and how one note of each sounds.
//   Synth  subtractive: unison saws or squares, a sub octave, a swept low-pass, drive, vibrato
//   Bell   two-operator FM: electric piano, bells, chimes
//   Drum   the kit, made of noise and tones: kick, snare, clap, hats, shaker, tom, rim, crash, riser
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "tools/composer/dsp.h"

namespace composer {

enum class Wave { Sine, Triangle, Saw, Square };

struct Synth {
  Wave wave = Wave::Saw;
  int voices = 1;             // unison oscillators
  float detune_cents = 0.0f;  // spread across the unison, edge to edge
  float sub_octave = 0.0f;    // level of a square one octave down
  Adsr amp{};
  float cutoff_hz = 8000.0f;
  float sweep_hz = 0.0f;     // added to the cutoff at the note's start, falling away
  float sweep_decay = 0.2f;  // seconds for the sweep to fall to a third
  float resonance = 0.7f;    // filter Q
  float vibrato_hz = 0.0f;
  float vibrato_cents = 0.0f;
  float drive = 0.0f;  // 0 clean; above 0 soft saturation after the filter
};

struct Bell {
  float ratio = 1.0f;        // modulator frequency over the carrier's
  float index = 1.0f;        // modulation depth at the start
  float index_decay = 0.5f;  // seconds for the depth to fall to a third
  Adsr amp{};
};

enum class DrumKind { Kick, Snare, Clap, ClosedHat, OpenHat, Shaker, Tom, Rim, Crash, Riser };

struct Drum {
  DrumKind kind = DrumKind::Kick;
  float tune = 1.0f;   // pitch factor
  float decay = 1.0f;  // length factor
};

using Instrument = std::variant<Synth, Bell, Drum>;

// One note: a MIDI pitch (drums other than the tom and the riser ignore it), the seconds the key
// is held, a velocity 0 to 1, and the seed of its noise. The result runs past the held time by
// the instrument's release.
std::vector<float> render_note(const Instrument& instrument, double pitch, double held, float velocity, uint64_t seed);

}  // namespace composer
