/*
 * Turns chord symbols into a root and intervals, and those into MIDI notes. A progression is cut
 * at its spaces and each symbol parsed on its own; octaves are chosen only later, when a voicing
 * or a root is asked for with a lower bound.
 */
#include "tools/composer/harmony.h"

#include <algorithm>
#include <cmath>

namespace composer {
namespace {

struct Quality {
  std::string_view suffix;
  std::vector<int> intervals;
};

const std::vector<Quality>& qualities() {
  // Longest suffixes first, so "m7" is not read as "m".
  static const std::vector<Quality> list = {
      {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},     {"m9", {0, 3, 7, 10, 14}},
      {"m7", {0, 3, 7, 10}},   {"add9", {0, 4, 7, 14}}, {"m", {0, 3, 7}},
      {"6", {0, 4, 7, 9}},     {"7", {0, 4, 7, 10}},    {"", {0, 4, 7}},
  };
  return list;
}

// The bound is inclusive: from 55, pitch class 7 gives 55 itself and pitch class 0 gives 60.
double lowest_at_or_above(int pitch_class, double low) {
  const double steps = std::ceil((low - double(pitch_class)) / 12.0);
  return double(pitch_class) + 12.0 * steps;
}

}  // namespace

// Needs a non-empty symbol starting with a capital A to G, which indexes the table. A suffix that
// equals no entry leaves the intervals empty, and voicing() then returns no notes.
Chord chord(std::string_view symbol) {
  static constexpr int LETTERS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  Chord result;
  result.root = LETTERS[symbol[0] - 'A'];
  size_t at = 1;
  if (at < symbol.size() && (symbol[at] == '#' || symbol[at] == 'b')) {
    // A flat adds 11 instead of taking 1 away, so Cb gives 11 and not -1.
    result.root = (result.root + (symbol[at] == '#' ? 1 : 11)) % 12;
    ++at;
  }
  const std::string_view suffix = symbol.substr(at);
  for (const Quality& quality : qualities()) {
    if (suffix == quality.suffix) {
      result.intervals = quality.intervals;
      break;
    }
  }
  return result;
}

std::vector<Chord> progression(std::string_view symbols) {
  std::vector<Chord> list;
  size_t at = 0;
  while (at < symbols.size()) {
    const size_t start = symbols.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const size_t end = std::min(symbols.find(' ', start), symbols.size());
    list.push_back(chord(symbols.substr(start, end - start)));
    at = end;
  }
  return list;
}

std::vector<double> voicing(const Chord& c, double low) {
  std::vector<double> notes;
  // Folding into one octave loses the rising order: Fmaj7 from 55 comes out as 65, 57, 60, 64,
  // hence the sort.
  for (int interval : c.intervals) notes.push_back(lowest_at_or_above((c.root + interval) % 12, low));
  std::sort(notes.begin(), notes.end());
  notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
  return notes;
}

double root_note(const Chord& c, double low) { return lowest_at_or_above(c.root, low); }

}  // namespace composer
