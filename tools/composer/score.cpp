/*
 * Turns written note text and drum rows into timed notes, then mixes a piece's parts into one
 * stereo loop. Part::phrase and Part::steps store their notes in beats; render converts beats to
 * frames, wraps each sound round the loop, and adds it to the dry output and, scaled, to the echo
 * and reverb sends. The effects read those sends, so they run once all notes are mixed, and
 * mastering comes last because it works on the finished sum.
 */
#include "tools/composer/score.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "tools/composer/effects.h"

namespace composer {
namespace {

// The words are views into `text`, which must outlive the list. Runs of spaces give no empty
// words.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> list;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const size_t end = std::min(text.find(' ', start), text.size());
    list.push_back(text.substr(start, end - start));
    at = end;
  }
  return list;
}

double number(std::string_view text) { return std::strtod(std::string(text).c_str(), nullptr); }

}  // namespace

double note_number(std::string_view name) {
  static constexpr int STEPS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  // The name must open with a capital A to G. Semitones count from C, where the octave number
  // changes: "A#4" gives 9 + 1 = 10, then 12 x (4 + 1) + 10 = 70.
  int semitone = STEPS[name[0] - 'A'];
  size_t at = 1;
  for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at) semitone += name[at] == '#' ? 1 : -1;
  return 12.0 * (number(name.substr(at)) + 1.0) + semitone;
}

double Part::phrase(double beat, std::string_view notes_text, float velocity, int repeat) {
  const std::vector<std::string_view> list = words(notes_text);
  for (int r = 0; r < repeat; ++r) {
    for (std::string_view word : list) {
      const size_t colon = word.find(':');
      const double beats = number(word.substr(colon + 1));
      const std::string_view name = word.substr(0, colon);
      // A note is held for 95% of its slot while `beat` moves on by all of it, so neighbours stay
      // apart without the timing drifting.
      if (name != "r") add(beat, beats * 0.95, note_number(name), velocity);
      beat += beats;
    }
  }
  return beat;
}

void Part::steps(int bar, int bars, std::string_view row, double pitch) {
  for (int b = bar; b < bar + bars; ++b) {
    for (size_t step = 0; step < row.size(); ++step) {
      if (row[step] == '.') continue;
      // Step 5 of bar 2 starts at beat 2 x 4 + 5 x 0.25 = 9.25.
      add(b * 4.0 + double(step) * 0.25, 0.2, pitch, row[step] == 'x' ? 1.0f : 0.55f);
    }
  }
}

Stereo render(const Piece& piece) {
  const int64_t frames = piece.frames();
  const size_t count = size_t(frames);
  Stereo out{std::vector<float>(count), std::vector<float>(count)};
  std::vector<float> reverb_send(count), echo_send(count);
  const double beat_frames = piece.beat_frames();
  const double beat_seconds = 60.0 / piece.bpm;
  uint64_t seed = 1;
  for (const Part& part : piece.parts) {
    const float gain = db_gain(part.gain_db);
    // Constant power: a centred part sits 3 dB down on each side.
    const float angle = (part.pan + 1.0f) * 0.25f * 3.14159265f;
    const float to_left = gain * std::cos(angle), to_right = gain * std::sin(angle);
    for (const Note& note : part.notes) {
      const std::vector<float> sound =
          render_note(part.instrument, note.pitch, note.beats * beat_seconds, note.velocity, seed++);
      // `%` keeps the sign of a negative start, hence the second round: in a loop of 100 frames,
      // -5 becomes 95. The piece needs at least one frame.
      size_t at = size_t((std::llround(note.beat * beat_frames) % frames + frames) % frames);
      for (size_t i = 0; i < sound.size(); ++i, at = at + 1 == count ? 0 : at + 1) {
        out.left[at] += sound[i] * to_left;
        out.right[at] += sound[i] * to_right;
        reverb_send[at] += sound[i] * gain * part.reverb;
        echo_send[at] += sound[i] * gain * part.echo;
      }
    }
  }
  add_echo(echo_send, int(std::lround(piece.echo_beats * beat_frames)), piece.echo_feedback, out);
  add_reverb(reverb_send, piece.reverb_room, out);
  master(out, piece.loudness_db);
  return out;
}

}  // namespace composer
