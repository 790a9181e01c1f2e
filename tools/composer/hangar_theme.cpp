// The hangar theme: 80 beats a minute, 40 bars (two minutes), two bars to a chord in a bright,
// unhurried C major: electric piano and a slow pad, a bell melody, a soft pulse.
#include "tools/composer/patterns.h"
#include "tools/composer/presets.h"
#include "tools/composer/soundtrack.h"

namespace composer {

using presets::drum;

Piece hangar_theme() {
  Piece piece{
      .bpm = 80.0, .bars = 40, .echo_beats = 1.5, .echo_feedback = 0.4f, .reverb_room = 0.84f, .loudness_db = -21.0f};
  // Nothing ties the three progressions to each other: eight chords of two bars fill bars 0 to 15,
  // eight more bars 16 to 31, and four bars 32 to 39. Lengthening one means moving the first bar
  // of the next, or their figures overlap.
  const Changes opening{0, progression("Fmaj7 Em7 Dm9 Cmaj7 Fmaj7 Em7 Am9 Gsus4"), 2};
  const Changes middle{16, progression("Dm9 Em7 Fmaj7 G6 Am9 Em7 Fmaj7 Gsus4"), 2};
  const Changes closing{32, progression("Fmaj7 Em7 Dm9 Gsus4"), 2};

  Part& pad = piece.part({.instrument = presets::pad(1000.0f, 1.4f), .gain_db = -11.0f, .reverb = 0.6f});
  // Each chord is held 7.95 of its 8 beats, and the pad's 1.4 second release then carries it under
  // the next one.
  for (const Changes* c : {&opening, &middle, &closing}) held_chords(pad, *c, 55.0, 0.8f);

  Part& keys = piece.part(
      {.instrument = presets::electric_piano(), .gain_db = -9.0f, .pan = -0.2f, .reverb = 0.4f, .echo = 0.2f});
  for (const Changes* c : {&opening, &middle, &closing}) chord_hits(keys, *c, 60.0, "x.........o.....", 1.6);

  Part& bass =
      piece.part({.instrument = Synth{.wave = Wave::Triangle,
                                      .amp = {.attack = 0.02f, .decay = 0.8f, .sustain = 0.6f, .release = 0.5f},
                                      .cutoff_hz = 600.0f},
                  .gain_db = -5.0f});
  for (const Changes* c : {&opening, &middle, &closing}) bass_line(bass, *c, 36.0, "x.......x.....o.");

  Part& twinkle = piece.part(
      {.instrument = presets::bell(3.01f, 2.0f), .gain_db = -21.0f, .pan = 0.45f, .reverb = 0.6f, .echo = 0.5f});
  // Two notes a bar, from steps 0 and 8 of the figure. A four-note chord makes a ladder of eight
  // with a period of 14, so step 8 plays index 14 - 8 = 6, already on the way down.
  arpeggio(twinkle, opening, 79.0, "x.......x.......");

  Part& melody = piece.part(
      {.instrument = presets::bell(2.0f, 1.8f), .gain_db = -13.0f, .pan = 0.2f, .reverb = 0.5f, .echo = 0.35f});
  // The lengths add up to 64, eight to each two-bar chord of the middle section, with the closing
  // rest included.
  melody.phrase(16 * 4.0,
                "A5:3 G5:1 F5:2 E5:2 G5:3 B5:1 E5:4 A5:2 C6:2 E6:2 C6:2 B5:3 A5:1 G5:4 "
                "C6:3 B5:1 A5:2 E5:2 G5:4 B5:4 A5:2 G5:2 F5:2 E5:2 D5:6 r:2",
                0.85f);

  Part& shaker = piece.part({.instrument = drum(DrumKind::Shaker), .gain_db = -22.0f, .pan = -0.35f});
  shaker.steps(16, 16, "o.x.o.x.o.x.o.x.");
  Part& rim = piece.part({.instrument = drum(DrumKind::Rim), .gain_db = -20.0f, .pan = 0.3f, .reverb = 0.4f});
  rim.steps(8, 28, "............o...");
  // At tune 0.9 the body falls from 135 to 41.4 Hz; at decay 1.3 the note lasts 0.585 seconds.
  Part& kick = piece.part({.instrument = drum(DrumKind::Kick, 0.9f, 1.3f), .gain_db = -14.0f});
  kick.steps(16, 16, "x.........x.....");
  return piece;
}

}  // namespace composer
