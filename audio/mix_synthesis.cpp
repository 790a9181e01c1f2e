// The music mix's synthesized stand-bys: one fixed seed for every kind, so each sounds the same
// on every run.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/combat_mix.h"
#include "audio/synthesized_tones.h"

namespace {

constexpr uint64_t MIX_SYNTH_SEED = 88731;
constexpr double TAU = 2.0 * std::numbers::pi;

double rhythm_note(double t) {
  static constexpr double NOTES[] = {220.0, 261.6256, 329.6276, 293.6648};
  // Each note lasts half a second: t = 1.2 gives floor(2.4) = 2, so 329.6 Hz. The pattern repeats
  // every 2 s, and an 8 s loop holds four full rounds.
  return NOTES[int(std::floor(t / 0.5)) % 4];
}

double synth_value(const std::string& kind, double t, double n, double low, double duration) {
  // Taking the smoothed noise away from the raw noise leaves its high part.
  const double hiss = n - low;
  if (kind == "cannon") {
    // The tone's pitch falls as 190 - 1100 * t Hz, from 190 to 91 Hz over 0.09 s.
    return 0.35 * std::sin(TAU * (190.0 * t - 550.0 * t * t)) * std::exp(-55.0 * t) +
           0.22 * hiss * std::exp(-100.0 * t);
  }
  // The sine stays at or above zero for t within the duration, which pow needs with the fractional
  // exponent 1.4.
  if (kind == "missile") return (1.7 * low + 0.14 * hiss) * std::pow(std::sin(std::numbers::pi * t / duration), 1.4);
  if (kind == "boss") {
    return (0.18 * std::sin(TAU * 73.0 * t) + 0.1 * std::sin(TAU * 146.0 * t) + 0.13 * hiss) *
           (0.8 + 0.2 * std::sin(TAU * 13.0 * t));
  }
  if (kind == "ambience") {
    // Over 8 s the partials make 440, 660 and 880 whole cycles and the swell exactly one, so the
    // end of the loop meets its start in phase.
    return (0.16 * std::sin(TAU * 55.0 * t) + 0.08 * std::sin(TAU * 82.5 * t) + 0.04 * std::sin(TAU * 110.0 * t)) *
           (0.7 + 0.3 * std::cos(TAU * t / 8.0));
  }
  if (kind == "rhythm") {
    const double beat = std::fmod(t, 0.5);
    const double hat = std::fmod(t, 0.25);
    // The drum's pitch drops from 135 Hz toward 60 within each half-second beat.
    return 0.32 * std::sin(TAU * (60.0 * beat + 3.0 * (1.0 - std::exp(-25.0 * beat)))) * std::exp(-22.0 * beat) +
           0.1 * hiss * std::exp(-95.0 * hat) + 0.13 * std::sin(TAU * rhythm_note(t) * beat) * std::exp(-12.0 * beat);
  }
  // An unknown kind yields silence of the requested length.
  return 0.0;
}

}  // namespace

engine::AudioStream CombatMix::synthesize(const std::string& kind, double duration, bool looping) {
  engine::Rng rng(MIX_SYNTH_SEED);
  const int count = int(synth::SYNTH_RATE * duration);
  synth::Pcm16 pcm(std::max(0, count));
  double low = 0.0;
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / synth::SYNTH_RATE;
    const double n = rng.randf_range(-1.0, 1.0);
    low += 0.07 * (n - low);
    // Ramps the first and last 4 ms from and to zero, so neither the ends nor the loop's seam
    // click; at t = 0.002 the factor is 0.5.
    const double fade = std::min(1.0, std::min(t, duration - t) / 0.004);
    pcm[i] = synth::to_sample(std::clamp(synth_value(kind, t, n, low, duration) * fade, -0.95, 0.95));
  }
  engine::AudioStream stream = engine::AudioStream::from_mono16(std::move(pcm), synth::SYNTH_RATE);
  if (looping) stream.loop_whole();
  return stream;
}
