// tools/composer: the accompaniment figures the pieces lay over a chord progression. Rows are
// one bar of sixteenths: "x" a full note, "o" a soft one, "^" (bass) a full note an octave up,
// "." nothing. A progression gives one chord per `bars_each` bars from `first_bar`.
#pragma once

#include <string_view>
#include <vector>

#include "tools/composer/harmony.h"
#include "tools/composer/score.h"

namespace composer {

struct Changes {
  int first_bar = 0;
  std::vector<Chord> chords;
  int bars_each = 1;
};

// Each chord held for its whole span, voiced close from `low`.
void held_chords(Part& part, const Changes& changes, double low, float velocity = 1.0f);
// Each chord struck at the marks of the row, held `beats`.
void chord_hits(Part& part, const Changes& changes, double low, std::string_view row, double beats,
                float velocity = 1.0f);
// A sixteenth-note figure climbing through two octaves of each chord at the marks of the row.
void arpeggio(Part& part, const Changes& changes, double low, std::string_view row, float velocity = 1.0f);
// The root of each chord at the marks of the row, held to the next mark.
void bass_line(Part& part, const Changes& changes, double low, std::string_view row, float velocity = 1.0f);

}  // namespace composer
