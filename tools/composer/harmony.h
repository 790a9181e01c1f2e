// tools/composer: chords by their symbols ("Am", "Fmaj7", "Gsus4", "F#m9") and the voicings the
// pieces lay out from them.
#pragma once

#include <string_view>
#include <vector>

namespace composer {

struct Chord {
  int root = 0;                // pitch class, C = 0
  std::vector<int> intervals;  // semitones above the root, the root's 0 first
};

Chord chord(std::string_view symbol);
// Chord symbols separated by spaces, one per bar (or per whatever span the piece gives them).
std::vector<Chord> progression(std::string_view symbols);

// Each tone of the chord at its lowest MIDI number at or above `low`, in rising order: a close
// voicing inside one octave.
std::vector<double> voicing(const Chord& chord, double low);
// The root at its lowest MIDI number at or above `low`.
double root_note(const Chord& chord, double low);

}  // namespace composer
