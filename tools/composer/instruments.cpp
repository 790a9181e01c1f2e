/*
 * Renders one note at a time into a fresh mono buffer, choosing the synth, bell or drum renderer
 * by the type the instrument variant holds. Oscillator phases, filter and noise live inside the
 * call, so notes share no state and can be rendered in any order. The synth runs its oscillators
 * through a filter, drive and envelope; the bell modulates one sine with another; a drum first
 * becomes a table of numbers, then a falling tone mixed with filtered noise.
 */
#include "tools/composer/instruments.h"

#include <algorithm>
#include <cmath>

namespace composer {
namespace {

constexpr int FILTER_UPDATE = 32;  // samples between cutoff updates: tan() per sample is costly

float oscillator(Wave wave, double phase, double dt) {
  switch (wave) {
    case Wave::Sine: return sine_wave(phase);
    case Wave::Triangle: return triangle_wave(phase);
    case Wave::Saw: return saw_wave(phase, dt);
    case Wave::Square: return square_wave(phase, dt);
  }
  return 0.0f;
}

// Expects a phase that is not negative. The floor removes several whole cycles at once, as a step
// can exceed 1 when a high note meets a large modulator ratio.
double wrap(double phase) { return phase >= 1.0 ? phase - std::floor(phase) : phase; }

// The factor a sample that makes a level fall to 1/e in `seconds`.
double falloff(double seconds) { return std::exp(-1.0 / (RATE * seconds)); }

std::vector<float> synth_note(const Synth& s, double pitch, double held, float velocity, uint64_t seed) {
  const size_t count = size_t((held + s.amp.release) * RATE);
  std::vector<float> out(count);
  const double base_hz = midi_hz(pitch);
  const int voices = std::max(1, s.voices);
  std::vector<double> phases(static_cast<size_t>(voices)), ratios(static_cast<size_t>(voices));
  Noise start(seed);
  for (int v = 0; v < voices; ++v) {
    // Voices spread evenly around the pitch: three voices at 22 cents sit at -11, 0 and +11. The
    // single voice is handled apart because voices - 1 would be zero.
    const double spread = voices == 1 ? 0.0 : (double(v) / double(voices - 1) - 0.5) * s.detune_cents;
    ratios[size_t(v)] = std::pow(2.0, spread / 1200.0);
    // Noise in -1 to 1 becomes a phase in 0 to 1, so unison voices do not all start at the same
    // point. A single voice starts at 0 whatever the seed.
    phases[size_t(v)] = voices == 1 ? 0.0 : 0.5 + 0.5 * start.next();
  }
  double sub_phase = 0.0;
  // Voices at scattered phases add up by power, not amplitude, so the sum is divided by the square
  // root of their number.
  const float level = 1.0f / std::sqrt(float(voices));
  StateVariableFilter filter;
  double bend = 1.0;
  // Scales the driven signal so that a filter output of 1 still comes out as 1 at any drive.
  const float drive_norm = s.drive > 0.0f ? 1.0f / saturate(1.0f + s.drive) : 1.0f;
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / RATE;
    // The filter and the vibrato move slowly enough to be updated once a millisecond.
    if (i % FILTER_UPDATE == 0) {
      // Softer notes open the filter less, as velocity scales the sweep as well as the final
      // level. The floor on the decay keeps a zero from dividing.
      const double sweep = s.sweep_hz * velocity * std::exp(-t / std::max(0.001f, s.sweep_decay));
      filter.set(s.cutoff_hz + sweep, s.resonance);
      if (s.vibrato_cents > 0.0f) {
        // The vibrato fades in over the first 0.4 seconds. One bend serves all voices and the sub
        // octave, so they stay in tune with each other.
        bend = std::exp2(s.vibrato_cents / 1200.0 * sine_wave(s.vibrato_hz * t) * std::min(1.0, t / 0.4));
      }
    }
    float mixed = 0.0f;
    for (int v = 0; v < voices; ++v) {
      const double dt = base_hz * bend * ratios[size_t(v)] / RATE;
      mixed += oscillator(s.wave, phases[size_t(v)], dt);
      phases[size_t(v)] = wrap(phases[size_t(v)] + dt);
    }
    mixed *= level;
    if (s.sub_octave > 0.0f) {
      const double dt = base_hz * bend * 0.5 / RATE;
      mixed += s.sub_octave * square_wave(sub_phase, dt);
      sub_phase = wrap(sub_phase + dt);
    }
    float y = filter.process(mixed).low;
    if (s.drive > 0.0f) y = saturate(y * (1.0f + s.drive)) * drive_norm;
    out[i] = y * s.amp.at(t, held) * velocity;
  }
  return out;
}

std::vector<float> bell_note(const Bell& b, double pitch, double held, float velocity) {
  const size_t count = size_t((held + b.amp.release) * RATE);
  std::vector<float> out(count);
  const double hz = midi_hz(pitch);
  double carrier = 0.0, modulator = 0.0;
  // Velocity sets brightness too: at 0.5 the modulation starts at 0.7 of its full depth.
  double index = b.index * (0.4 + 0.6 * velocity);
  const double index_fall = falloff(b.index_decay);
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / RATE;
    // The index is in radians and phases are in cycles, hence the division by TAU.
    out[i] = sine_wave(carrier + index / TAU * sine_wave(modulator)) * b.amp.at(t, held) * velocity;
    index *= index_fall;
    carrier = wrap(carrier + hz / RATE);
    modulator = wrap(modulator + hz * b.ratio / RATE);
  }
  return out;
}

// A pitched body whose frequency falls from `from_hz` to `to_hz`, with its own decay.
struct Thump {
  // Frequencies in Hz; fall and decay are the seconds in which the pitch drop and the level shrink
  // to 1/e.
  double to_hz, from_hz, fall, decay;
};

struct DrumShape {
  double seconds;
  Thump body;
  float body_level;
  float noise_level;
  double noise_decay;
  double noise_cutoff;  // band-pass centre (or high-pass corner for hats and crash)
  bool noise_high;      // high-pass instead of band-pass
};

// Kinds with no tone give the body a level of 0 but times of 1, because falloff() divides by them
// even when the body is silent.
DrumShape drum_shape(const Drum& d, double pitch, double held) {
  const double k = d.decay;
  switch (d.kind) {
    case DrumKind::Kick: return {0.45 * k, {46 * d.tune, 150 * d.tune, 0.028, 0.3 * k}, 1.0f, 0.22f, 0.004, 3000, true};
    case DrumKind::Snare:
      return {0.32 * k, {185 * d.tune, 260 * d.tune, 0.02, 0.07}, 0.5f, 0.75f, 0.13 * k, 1800, true};
    case DrumKind::Clap: return {0.35 * k, {0, 0, 1, 1}, 0.0f, 1.0f, 0.12 * k, 1300, false};
    case DrumKind::ClosedHat: return {0.09 * k, {0, 0, 1, 1}, 0.0f, 0.55f, 0.022 * k, 7500 * d.tune, true};
    case DrumKind::OpenHat: return {0.45 * k, {0, 0, 1, 1}, 0.0f, 0.45f, 0.18 * k, 7000 * d.tune, true};
    case DrumKind::Shaker: return {0.12 * k, {0, 0, 1, 1}, 0.0f, 0.5f, 0.04 * k, 6000 * d.tune, false};
    case DrumKind::Tom: {
      const double hz = midi_hz(pitch);
      return {0.5 * k, {hz, hz * 1.7, 0.05, 0.28 * k}, 0.9f, 0.12f, 0.03, 2000, false};
    }
    case DrumKind::Rim: return {0.06, {820 * d.tune, 900 * d.tune, 0.01, 0.012}, 0.6f, 0.4f, 0.008, 3500, false};
    case DrumKind::Crash: return {2.6 * k, {0, 0, 1, 1}, 0.0f, 0.5f, 0.9 * k, 4200 * d.tune, true};
    case DrumKind::Riser: return {held + 0.05, {0, 0, 1, 1}, 0.0f, 0.6f, 1.0, 0, false};
  }
  return {};
}

std::vector<float> drum_note(const Drum& d, double pitch, double held, float velocity, uint64_t seed) {
  const DrumShape shape = drum_shape(d, pitch, held);
  const size_t count = size_t(shape.seconds * RATE);
  std::vector<float> out(count);
  Noise noise(seed);
  StateVariableFilter filter;
  filter.set(shape.noise_cutoff > 0 ? shape.noise_cutoff : 400.0, d.kind == DrumKind::Shaker ? 1.4 : 0.9);
  double phase = 0.0;
  double drop = 1.0, body = 1.0, hiss = 1.0;
  const double drop_fall = falloff(shape.body.fall), body_fall = falloff(shape.body.decay);
  const double hiss_fall = falloff(shape.noise_decay);
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / RATE;
    float value = 0.0f;
    if (shape.body_level > 0.0f) {
      // The distance to the final pitch shrinks, not the pitch itself: an untuned kick starts at
      // 150 Hz and after 0.028 seconds is at 46 + 104 / e, about 84 Hz.
      const double hz = shape.body.to_hz + (shape.body.from_hz - shape.body.to_hz) * drop;
      value += shape.body_level * float(sine_wave(phase) * body);
      phase = wrap(phase + hz / RATE);
      drop *= drop_fall;
      body *= body_fall;
    }
    double envelope = hiss;
    hiss *= hiss_fall;
    if (d.kind == DrumKind::Clap) {
      // Three quick slaps, then the room.
      const double slap = std::fmod(std::min(t, 0.03), 0.01);
      // The slap time restarts every 10 ms, so bursts begin at 0, 10 and 20 ms, each falling to
      // about 0.08 before the next. From 30 ms a single tail starts at 0.7.
      envelope = t < 0.03 ? std::exp(-slap / 0.004) : 0.7 * std::exp(-(t - 0.03) / shape.noise_decay);
    } else if (d.kind == DrumKind::Shaker) {
      envelope *= std::min(1.0, t / 0.012);
    } else if (d.kind == DrumKind::Riser) {
      const double rise = std::clamp(t / held, 0.0, 1.0);
      // Squaring keeps the swell low until late: halfway through it is at 0.25. The last factor
      // fades to zero over the 0.05 seconds that drum_shape() adds past the held time.
      envelope = rise * rise * std::max(0.0, 1.0 - (t - held) / 0.05);
      // The first pass replaces the 400 Hz stand-by cutoff set above; the centre then climbs from
      // 300 to 7300 Hz.
      if (i % FILTER_UPDATE == 0) filter.set(300.0 + 7000.0 * rise * rise, 2.5);
    }
    const StateVariableFilter::Out bands = filter.process(noise.next());
    value += shape.noise_level * float(envelope) * (shape.noise_high ? bands.high : bands.band);
    // Clipped before velocity is applied, so a soft kick is quieter but keeps the same shape.
    if (d.kind == DrumKind::Kick) value = saturate(1.6f * value);
    out[i] = value * velocity;
  }
  return out;
}

}  // namespace

// Drum is taken as what remains, so a new alternative in the variant needs its own test before the
// last line, where std::get would throw. The bell uses no noise and ignores the seed.
std::vector<float> render_note(const Instrument& instrument, double pitch, double held, float velocity, uint64_t seed) {
  if (const Synth* synth = std::get_if<Synth>(&instrument)) return synth_note(*synth, pitch, held, velocity, seed);
  if (const Bell* bell = std::get_if<Bell>(&instrument)) return bell_note(*bell, pitch, held, velocity);
  return drum_note(std::get<Drum>(instrument), pitch, held, velocity, seed);
}

}  // namespace composer
