// The boss theme: 150 beats a minute, 64 bars in E minor with a Phrygian F and a B major
// dominant; a galloping driven bass, brass stabs, a choir and a lead over a heavy kit.
#include "tools/composer/patterns.h"
#include "tools/composer/presets.h"
#include "tools/composer/soundtrack.h"

namespace composer {
namespace {

using presets::drum;

// Sixteen symbols, one for each bar, so the four strings together fill bars 0 to 63. Each string
// ends on B, which pulls back to the E minor of the opening.
constexpr std::string_view SECTION_A = "Em Em C D Em Em C B Em Em C D Em Em C B";
constexpr std::string_view SECTION_B = "Am Am Em Em C D B B Am Am Em Em C D B B";
constexpr std::string_view SECTION_C = "Em F Em F C D B B Em F Em F C D B B";
constexpr std::string_view SECTION_D = "Am C Em D Am C B B Em Em Em Em C C B B";

Synth choir() {
  Synth voice = presets::pad(1100.0f, 0.7f);
  voice.wave = Wave::Triangle;
  voice.vibrato_hz = 4.6f;
  voice.vibrato_cents = 12.0f;
  return voice;
}

}  // namespace

Piece boss_theme() {
  Piece piece{.bpm = 150.0, .bars = 64, .echo_beats = 0.5, .loudness_db = -25.0f};
  // The number is the absolute first bar. Brass and arpeggio take sections 0 and 2, the choir 1
  // and 3, so the two textures alternate every sixteen bars.
  const std::vector<Changes> sections = {{0, progression(SECTION_A)},
                                         {16, progression(SECTION_B)},
                                         {32, progression(SECTION_C)},
                                         {48, progression(SECTION_D)}};

  Part& kick = piece.part({.instrument = drum(DrumKind::Kick, 0.95f, 1.1f), .gain_db = -4.0f});
  // The three calls cover bars 0 to 31, 32 to 47 and 48 to 63; the middle one doubles the hits
  // from four to eight a bar.
  kick.steps(0, 32, "x.....x.x.....x.");
  kick.steps(32, 16, "x.x.x.x.x.x.x.x.");
  kick.steps(48, 16, "x.....x.x.....x.");
  Part& snare = piece.part({.instrument = drum(DrumKind::Snare, 0.9f, 1.2f), .gain_db = -7.0f, .reverb = 0.35f});
  snare.steps(0, 64, "....x.......x...");
  Part& hats = piece.part({.instrument = drum(DrumKind::ClosedHat), .gain_db = -14.0f, .pan = 0.3f});
  hats.steps(0, 64, "x.xox.xox.xox.xo");
  Part& crash = piece.part({.instrument = drum(DrumKind::Crash, 0.9f), .gain_db = -14.0f, .reverb = 0.35f});
  for (int bar = 0; bar < 64; bar += 8) crash.add(bar * 4.0, 0.2, 60.0);
  Part& toms = piece.part({.instrument = drum(DrumKind::Tom), .gain_db = -8.0f, .reverb = 0.25f});
  // Beats are absolute, four to a bar. The fill lasts two beats and closes every fourth bar: for
  // bar 3 it runs from beat 14 to the downbeat at 16.
  for (int bar = 3; bar < 64; bar += 4) toms.phrase(bar * 4.0 + 2.0, "E3:0.5 B2:0.5 G2:0.5 E2:0.25 E2:0.25");
  Part& riser = piece.part({.instrument = drum(DrumKind::Riser), .gain_db = -15.0f, .reverb = 0.4f});
  // Four beats fill the bar before each new section, and the last one ends with the piece at beat
  // 256.
  for (int bar : {15, 31, 47, 63}) riser.add(bar * 4.0, 4.0, 60.0);

  Part& bass = piece.part({.instrument = presets::bass(2.0f, 520.0f), .gain_db = -7.0f});
  for (const Changes& s : sections) bass_line(bass, s, 28.0, "x.xxx.xxx.xxx.x^");

  Part& brass = piece.part({.instrument = presets::stab(1300.0f), .gain_db = -12.0f, .pan = -0.15f, .reverb = 0.35f});
  chord_hits(brass, sections[0], 59.0, "x.....x.....x...", 1.2);
  chord_hits(brass, sections[2], 59.0, "x.....x.....x.x.", 1.2);

  Part& voices = piece.part({.instrument = choir(), .gain_db = -10.0f, .pan = 0.1f, .reverb = 0.6f});
  held_chords(voices, sections[1], 55.0, 0.8f);
  held_chords(voices, sections[3], 55.0, 0.8f);

  Part& arp = piece.part({.instrument = presets::pluck(1200.0f), .gain_db = -16.0f, .pan = 0.35f, .echo = 0.35f});
  arpeggio(arp, sections[0], 64.0, "xoxoxoxoxoxoxoxo");
  arpeggio(arp, sections[2], 64.0, "xoxoxoxoxoxoxoxo");

  Synth lead_voice = presets::lead(3000.0f);
  lead_voice.drive = 0.6f;
  Part& lead = piece.part({.instrument = lead_voice, .gain_db = -13.0f, .reverb = 0.3f, .echo = 0.3f});
  // Adds up to 32 beats, or eight bars, after which SECTION_B repeats its chords, so two passes
  // fill bars 16 to 31. The D#6 lands on a B chord as its major third.
  const std::string_view call =
      "E5:1 A5:1 C6:1 B5:0.5 A5:0.5 E5:3 r:1 G5:1 B5:1 E6:1 D6:0.5 B5:0.5 G5:3 r:1 "
      "E5:1 G5:1 C6:1.5 B5:0.5 A5:1 F#5:1 D5:1.5 E5:0.5 F#5:1 A5:1 D#6:2 B5:4";
  lead.phrase(16 * 4.0, call, 0.9f, 2);
  // Another 32 beats, so the lead rests from bar 56 on.
  lead.phrase(48 * 4.0,
              "A5:2 C6:1 B5:1 G5:2 E5:2 B5:1.5 A5:0.5 G5:1 E5:1 F#5:2 D5:2 "
              "A5:1 B5:1 C6:1 E6:1 D6:1 C6:1 G5:2 F#5:1 D#5:1 F#5:1 A5:1 B5:4",
              0.9f);

  Part& tubular =
      piece.part({.instrument = presets::bell(3.5f, 2.5f), .gain_db = -14.0f, .pan = -0.4f, .reverb = 0.6f});
  // E4 every four bars, but B4 in bars 12, 28, 44 and 60, the last strike of each section.
  for (int bar = 0; bar < 64; bar += 4) tubular.add(bar * 4.0, 1.0, bar % 16 == 12 ? 71.0 : 64.0, 0.8f);
  return piece;
}

}  // namespace composer
