#include "tools/composer/patterns.h"

namespace composer {
namespace {

// Calls mark(beat, step, level) for every mark of the row in every bar of the progression, with
// the chord in force.
template <typename Mark>
void each_mark(const Changes& changes, std::string_view row, Mark mark) {
  for (size_t c = 0; c < changes.chords.size(); ++c) {
    for (int b = 0; b < changes.bars_each; ++b) {
      const int bar = changes.first_bar + int(c) * changes.bars_each + b;
      for (size_t step = 0; step < row.size(); ++step) {
        if (row[step] == '.') continue;
        mark(changes.chords[c], bar * 4.0 + double(step) * 0.25, step, row[step]);
      }
    }
  }
}

float level(char mark, float velocity) { return mark == 'o' ? velocity * 0.55f : velocity; }

// Sixteenths from one mark of the row to the next (or to the bar's end).
double span_to_next(std::string_view row, size_t step) {
  size_t next = step + 1;
  while (next < row.size() && row[next] == '.') ++next;
  return double(next - step) * 0.25;
}

}  // namespace

void held_chords(Part& part, const Changes& changes, double low, float velocity) {
  for (size_t c = 0; c < changes.chords.size(); ++c) {
    const double beat = (changes.first_bar + int(c) * changes.bars_each) * 4.0;
    for (double pitch : voicing(changes.chords[c], low))
      part.add(beat, changes.bars_each * 4.0 - 0.05, pitch, velocity);
  }
}

void chord_hits(Part& part, const Changes& changes, double low, std::string_view row, double beats, float velocity) {
  each_mark(changes, row, [&](const Chord& chord, double beat, size_t, char mark) {
    for (double pitch : voicing(chord, low)) part.add(beat, beats, pitch, level(mark, velocity));
  });
}

void arpeggio(Part& part, const Changes& changes, double low, std::string_view row, float velocity) {
  each_mark(changes, row, [&](const Chord& chord, double beat, size_t step, char mark) {
    std::vector<double> ladder = voicing(chord, low);
    const size_t size = ladder.size();
    for (size_t i = 0; i < size; ++i) ladder.push_back(ladder[i] + 12.0);
    // Up the ladder and back down, so the figure turns instead of jumping.
    const size_t period = 2 * ladder.size() - 2;
    const size_t at = step % period;
    const double pitch = ladder[at < ladder.size() ? at : period - at];
    part.add(beat, 0.22, pitch, level(mark, velocity));
  });
}

void bass_line(Part& part, const Changes& changes, double low, std::string_view row, float velocity) {
  each_mark(changes, row, [&](const Chord& chord, double beat, size_t step, char mark) {
    const double pitch = root_note(chord, low) + (mark == '^' ? 12.0 : 0.0);
    part.add(beat, span_to_next(row, step) * 0.9, pitch, level(mark, velocity));
  });
}

}  // namespace composer
