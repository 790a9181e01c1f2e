// The combat music: 128 beats a minute, 64 bars (two minutes) in A minor. The base layer is the
// harmony, a bass, an arpeggio and a melody over light time-keeping; the tension layer, faded in
// with the combo, is a full kit, a pulsing bass and chord stabs over the same changes.
#include "tools/composer/patterns.h"
#include "tools/composer/presets.h"
#include "tools/composer/soundtrack.h"

namespace composer {
namespace {

using presets::drum;

// Both layers take their tempo and length from here. They must stay equal, or the tension layer
// would drift against the base.
constexpr double BPM = 128.0;
constexpr int BARS = 64;

// Four sections of sixteen bars; the last turns back to the first.
constexpr std::string_view SECTION_A = "Am F C G Am F C G Am F C G Dm F E E";
// Like the other two strings this holds sixteen symbols, one for each bar; a different count would
// no longer match the start bars in all_sections.
constexpr std::string_view SECTION_B = "F G Am Am F G C E F G Am Am Dm E Am Am";
constexpr std::string_view SECTION_D = "Am Am F F C C G G Dm Dm F F E E E E";

Changes section(int first_bar, std::string_view symbols) { return {first_bar, progression(symbols)}; }

// The form is A B A D. Both pieces pick sections by index, so a change of order here also moves
// the parts that name sections[1], [2] or [3].
std::vector<Changes> all_sections() {
  return {section(0, SECTION_A), section(16, SECTION_B), section(32, SECTION_A), section(48, SECTION_D)};
}

// The notes add up to 64 beats, sixteen bars, and follow SECTION_A: G#5 and E5 at the end sit on
// its two closing E chords. Over another section the line would clash.
void melody(Part& lead, double beat) {
  lead.phrase(beat,
              "E5:1.5 D5:0.5 C5:1 B4:1 A4:1.5 C5:0.5 F5:2 E5:1.5 G5:0.5 E5:1 D5:1 D5:3 r:1 "
              "E5:1.5 D5:0.5 C5:1 E5:1 A5:2 G5:1 F5:1 E5:1 G5:1 C6:1 B5:1 B5:2 G5:2 "
              "A5:1.5 G5:0.5 E5:1 C5:1 F5:1.5 E5:0.5 C5:1 A4:1 G4:1 C5:1 E5:1 G5:1 F5:2 D5:2 "
              "D5:1.5 F5:0.5 A5:2 C6:1 A5:1 F5:1 A5:1 G#5:3 B5:1 E5:4");
}

}  // namespace

Piece combat_base() {
  Piece piece{.bpm = BPM, .bars = BARS, .loudness_db = -22.0f};
  const std::vector<Changes> sections = all_sections();

  Part& pad = piece.part({.instrument = presets::pad(1500.0f), .gain_db = -9.0f, .reverb = 0.5f});
  for (const Changes& s : sections) held_chords(pad, s, 55.0, 0.8f);

  Part& bass = piece.part({.instrument = presets::bass(), .gain_db = -6.0f});
  // The first three sections share a steady pulse; the last gets a sparser pattern of its own
  // below.
  for (int i = 0; i < 3; ++i) bass_line(bass, sections[size_t(i)], 33.0, "x.x.x.x.x.x.x.^.");
  bass_line(bass, sections[3], 33.0, "x.......x.....^.");

  Part& arp =
      piece.part({.instrument = presets::pluck(), .gain_db = -15.0f, .pan = 0.3f, .reverb = 0.3f, .echo = 0.4f});
  // The arpeggio stays out of the first section, enters at bar 16 and doubles its density at bar
  // 32.
  arpeggio(arp, sections[1], 64.0, "x.o.x.o.x.o.x.o.");
  arpeggio(arp, sections[2], 64.0, "xoxoxoxoxoxoxoxo");
  // These are only the first eight chords of SECTION_D, so the arpeggio stops after bar 55.
  arpeggio(arp, {48, progression("Am Am F F C C G G")}, 64.0, "x...o...x...o...");

  Part& bells =
      piece.part({.instrument = presets::bell(), .gain_db = -17.0f, .pan = -0.35f, .reverb = 0.5f, .echo = 0.3f});
  // The figure lasts one bar and starts every second bar, leaving a bar for its echo to ring.
  for (int bar = 0; bar < 16; bar += 2) bells.phrase(bar * 4.0, "A5:1.5 E5:1 C6:1.5", 0.7f);
  // Each note holds for two bars, as the chords do here, and belongs to its chord: E over Am, C
  // over F, G over C, B over G.
  bells.phrase(48 * 4.0, "E6:8 C6:8 G5:8 B5:8", 0.6f);

  Part& lead =
      piece.part({.instrument = presets::lead(), .gain_db = -14.0f, .pan = -0.1f, .reverb = 0.35f, .echo = 0.3f});
  melody(lead, 32 * 4.0);

  Part& kick = piece.part({.instrument = drum(DrumKind::Kick), .gain_db = -9.0f});
  // The arguments are first bar and bar count. Kick and shaker end with bar 47 and the hat with
  // bar 55, so pad and bass alone carry the last eight bars.
  kick.steps(0, 48, "x.......x.......");
  Part& hat = piece.part({.instrument = drum(DrumKind::ClosedHat), .gain_db = -16.0f, .pan = 0.25f});
  hat.steps(0, 56, "..x...x...x...x.");
  Part& shaker = piece.part({.instrument = drum(DrumKind::Shaker), .gain_db = -22.0f, .pan = -0.3f});
  shaker.steps(16, 32, "oxoooxoooxoooxoo");
  return piece;
}

Piece combat_tension() {
  Piece piece{.bpm = BPM, .bars = BARS, .loudness_db = -23.0f};
  const std::vector<Changes> sections = all_sections();

  Part& kick = piece.part({.instrument = drum(DrumKind::Kick, 1.05f), .gain_db = -4.0f});
  kick.steps(0, 48, "x...x...x...x...");
  // The kick halves for eight bars, then returns to four hits a bar to drive into the end.
  kick.steps(48, 8, "x.......x.......");
  kick.steps(56, 8, "x...x...x...x...");
  Part& clap = piece.part({.instrument = drum(DrumKind::Clap), .gain_db = -9.0f, .reverb = 0.25f});
  clap.steps(0, 64, "....x.......x...");
  Part& snare = piece.part({.instrument = drum(DrumKind::Snare), .gain_db = -10.0f, .reverb = 0.2f});
  snare.steps(0, 48, "....x.......x..o");
  Part& hats = piece.part({.instrument = drum(DrumKind::ClosedHat), .gain_db = -13.0f, .pan = 0.3f});
  hats.steps(0, 64, "xoxoxoxoxoxoxoxo");
  Part& open = piece.part({.instrument = drum(DrumKind::OpenHat), .gain_db = -18.0f, .pan = -0.3f});
  open.steps(16, 32, "..x...x...x...x.");
  Part& crash = piece.part({.instrument = drum(DrumKind::Crash), .gain_db = -15.0f, .reverb = 0.3f});
  for (int bar : {0, 16, 32, 48}) crash.add(bar * 4.0, 0.2, 60.0);
  Part& toms = piece.part({.instrument = drum(DrumKind::Tom), .gain_db = -9.0f, .reverb = 0.2f});
  // Four quarter-beat notes fill the last beat of every eighth bar: for bar 7, beat 31 up to 32.
  for (int bar = 7; bar < BARS; bar += 8) toms.phrase(bar * 4.0 + 3.0, "D3:0.25 A2:0.25 F2:0.25 D2:0.25");
  Part& riser = piece.part({.instrument = drum(DrumKind::Riser), .gain_db = -16.0f, .reverb = 0.4f});
  for (int bar : {15, 31, 47, 63}) riser.add(bar * 4.0, 4.0, 60.0);

  Part& drive = piece.part({.instrument = presets::bass(0.8f, 600.0f), .gain_db = -9.0f});
  // 45.0 lies twelve semitones above the 33.0 given to the base layer's bass, which sets this line
  // an octave higher.
  for (const Changes& s : sections) bass_line(drive, s, 45.0, "xoxo^oxoxoxo^oxo");

  Part& stabs =
      piece.part({.instrument = presets::stab(), .gain_db = -15.0f, .pan = 0.15f, .reverb = 0.3f, .echo = 0.25f});
  // The stabs play only in bars 16 to 47, the same span as the open hat.
  chord_hits(stabs, sections[1], 60.0, "..x..x....x..x..", 0.3);
  chord_hits(stabs, sections[2], 60.0, "x..x..x...x..x..", 0.3);
  return piece;
}

}  // namespace composer
