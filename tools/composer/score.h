// tools/composer: a piece as notes on parts, and its rendering to a seamless stereo loop.
// A piece lasts a whole number of bars at one tempo. Rendering wraps every note's tail and the
// echo and reverb tails past the end round to the start, so the last frame flows into the first
// exactly as any frame flows into the next: the loop has no seam.
#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "tools/composer/instruments.h"

namespace composer {

struct Note {
  double beat;   // start, in beats from the piece's start
  double beats;  // how long the key is held
  double pitch;  // MIDI note number
  float velocity = 1.0f;
};

struct Part {
  Instrument instrument;
  float gain_db = 0.0f;
  float pan = 0.0f;     // -1 left to 1 right
  float reverb = 0.0f;  // send levels 0 to 1
  float echo = 0.0f;
  std::vector<Note> notes{};

  void add(double beat, double beats, double pitch, float velocity = 1.0f) {
    notes.push_back({beat, beats, pitch, velocity});
  }
  // Notes written as "E4:1 G4:0.5 r:0.5 A#4:2" (name, octave and beats; r is a rest), laid one
  // after another from `beat`, `repeat` times. Returns the beat after the last note.
  double phrase(double beat, std::string_view notes, float velocity = 1.0f, int repeat = 1);
  // A drum row of one bar in sixteenths ("x" full, "o" soft, "." rest), from `bar` for `bars` bars.
  void steps(int bar, int bars, std::string_view row, double pitch = 60.0);
};

struct Stereo {
  std::vector<float> left, right;
};

struct Piece {
  double bpm = 120.0;
  int bars = 32;
  double echo_beats = 0.75;  // the echo's delay
  float echo_feedback = 0.35f;
  float reverb_room = 0.8f;    // comb feedback: a bigger room rings longer
  float loudness_db = -18.0f;  // the RMS the piece is brought to
  std::deque<Part> parts{};    // a deque: a part handed out stays put as more are added

  double beat_frames() const { return RATE * 60.0 / bpm; }
  int64_t frames() const { return int64_t(std::llround(beat_frames() * 4.0 * bars)); }
  Part& part(Part p) {
    parts.push_back(std::move(p));
    return parts.back();
  }
};

// The stereo loop, at the piece's loudness, its peaks held below -1 dBFS.
Stereo render(const Piece& piece);

// The MIDI number of a note name such as "C4", "F#3" or "Bb5".
double note_number(std::string_view name);

}  // namespace composer
