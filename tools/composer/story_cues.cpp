// The story's seven cues: one opening per radio channel (the ship's computer, an intercepted
// wreck, Earth's old relay, a tactical alert), the close of a message, the archive's telegraph
// tick and the chapter banner's swell: short mono clips at one loudness.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/composer/presets.h"
#include "tools/composer/soundtrack.h"
#include "tools/composer/wav_file.h"

namespace composer {
namespace {

using Clip = std::vector<float>;

void mix(Clip& out, const Clip& sound, double at_seconds, float gain) {
  const size_t start = size_t(at_seconds * RATE);
  if (out.size() < start + sound.size()) out.resize(start + sound.size());
  for (size_t i = 0; i < sound.size(); ++i) out[start + i] += sound[i] * gain;
}

Clip note(const Instrument& instrument, double pitch, double held, float velocity = 1.0f, uint64_t seed = 7) {
  return render_note(instrument, pitch, held, velocity, seed);
}

// Through a band-pass, as a small radio speaker would give it.
Clip band_limited(Clip clip, double centre_hz, double q) {
  StateVariableFilter filter;
  filter.set(centre_hz, q);
  for (float& sample : clip) sample = filter.process(sample).band;
  return clip;
}

// Brought to one loudness, so no channel's opening jumps out, its peaks held at -3 dBFS; a
// millisecond of fade in and a few of fade out keep the edges from clicking.
Clip levelled(Clip clip) {
  float peak = 0.0f;
  double power = 0.0;
  for (float sample : clip) {
    peak = std::max(peak, std::abs(sample));
    power += double(sample) * sample;
  }
  const float rms = float(std::sqrt(power / double(std::max<size_t>(clip.size(), 1))));
  const float gain = peak > 0.0f ? std::min(db_gain(-16.0f) / rms, db_gain(-3.0f) / peak) : 0.0f;
  for (float& sample : clip) sample *= gain;
  const size_t fade_in = std::min<size_t>(clip.size(), RATE / 1000);
  for (size_t i = 0; i < fade_in; ++i) clip[i] *= float(i) / float(fade_in);
  const size_t fade_out = std::min<size_t>(clip.size(), RATE / 200);
  for (size_t i = 0; i < fade_out; ++i) clip[clip.size() - 1 - i] *= float(i) / float(fade_out);
  return clip;
}

Synth blip(Wave wave, float release = 0.03f) {
  return {.wave = wave,
          .amp = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.6f, .release = release},
          .cutoff_hz = 6000.0f};
}

// VAZAZ-9: a burble of data, then a clean rising two-note chime.
Clip orion_open() {
  Clip clip;
  const double data[] = {91, 86, 94, 89};
  for (int i = 0; i < 4; ++i) mix(clip, note(blip(Wave::Square, 0.01f), data[i], 0.025), i * 0.035, 0.25f);
  mix(clip, note(presets::bell(2.0f, 0.35f), 88.0, 0.12), 0.15, 0.8f);  // E6
  mix(clip, note(presets::bell(2.0f, 0.45f), 95.0, 0.2), 0.27, 0.9f);   // B6
  mix(clip, note(blip(Wave::Sine, 0.3f), 83.0, 0.1, 0.5f), 0.27, 0.4f);
  return clip;
}

// A wreck's intercepted signal: static, and a tone that warbles and breaks up.
Clip intercept_open() {
  Clip clip;
  Noise noise(31);
  Clip tone(size_t(0.7 * RATE));
  double phase = 0.0;
  for (size_t i = 0; i < tone.size(); ++i) {
    const double t = double(i) / RATE;
    const double hz = 820.0 * (1.0 + 0.035 * std::sin(TAU * 7.0 * t));
    phase += hz / RATE;
    const bool broken = int(t * 50.0) % 5 == 3;  // the carrier drops out in short gaps
    const double ring = std::sin(TAU * 53.0 * t);
    const double envelope = std::min(1.0, t / 0.02) * std::exp(-t / 0.5);
    tone[i] = broken ? 0.0f : float(square_wave(phase - std::floor(phase), hz / RATE) * ring * envelope);
  }
  mix(clip, band_limited(tone, 1400.0, 1.2), 0.08, 0.8f);
  Clip crackle(size_t(0.45 * RATE));
  for (size_t i = 0; i < crackle.size(); ++i) {
    const double t = double(i) / RATE;
    const float burst = noise.next();
    crackle[i] = (std::abs(burst) > 0.93f ? burst * 2.0f : burst * 0.25f) * float(std::exp(-t / 0.18));
  }
  mix(clip, band_limited(crackle, 2200.0, 0.9), 0.0, 0.7f);
  return clip;
}

// Earth's old relay: a falling three-note chime through a worn line, with tape wow and hiss.
Clip earth_open() {
  Clip clip;
  const double notes[] = {79.0, 76.0, 72.0};  // G5 E5 C5
  for (int i = 0; i < 3; ++i) {
    Clip chime = note(presets::bell(1.0f, 0.5f), notes[i] + 0.15 * std::sin(i * 2.1), 0.16);
    mix(clip, chime, i * 0.17, 0.8f);
  }
  Noise hiss(57);
  Clip bed(size_t(0.95 * RATE));
  for (size_t i = 0; i < bed.size(); ++i) {
    const double t = double(i) / RATE;
    bed[i] = hiss.next() * 0.05f * float(std::min(1.0, t / 0.05) * std::min(1.0, (0.95 - t) / 0.2));
  }
  mix(clip, bed, 0.0, 1.0f);
  return band_limited(clip, 1100.0, 0.8);
}

// A tactical alert: two urgent high-low klaxon calls.
Clip alert_open() {
  Clip clip;
  Synth horn = blip(Wave::Square, 0.02f);
  horn.drive = 1.2f;
  horn.cutoff_hz = 3500.0f;
  for (int call = 0; call < 2; ++call) {
    mix(clip, note(horn, 81.0, 0.1), call * 0.26, 0.6f);         // A5
    mix(clip, note(horn, 76.0, 0.1), call * 0.26 + 0.12, 0.6f);  // E5
  }
  return clip;
}

// The end of a message: a squelch of noise and a low falling blip.
Clip radio_close() {
  Clip clip;
  mix(clip, band_limited(note(presets::drum(DrumKind::Snare, 1.0f, 0.35f), 60.0, 0.05), 2500.0, 0.8), 0.0, 0.9f);
  Synth drop = blip(Wave::Triangle, 0.05f);
  drop.vibrato_hz = 0.0f;
  mix(clip, note(drop, 62.0, 0.05), 0.05, 0.7f);
  mix(clip, note(drop, 55.0, 0.06), 0.1, 0.6f);
  return clip;
}

// A telegraph relay: a click, a short ring of the armature, and its softer bounce.
Clip telegraph_tick() {
  Clip clip;
  mix(clip, note(presets::drum(DrumKind::Rim, 2.4f), 60.0, 0.01), 0.0, 1.0f);
  mix(clip, note(presets::drum(DrumKind::ClosedHat, 0.6f, 0.4f), 60.0, 0.01), 0.0, 0.8f);
  mix(clip, note(presets::drum(DrumKind::Rim, 2.0f), 60.0, 0.01, 0.4f), 0.018, 0.5f);
  return clip;
}

// A chapter opens: noise and a chord swelling together into a low hit and a bell.
Clip chapter_swell() {
  Clip clip;
  mix(clip, note(presets::drum(DrumKind::Riser), 60.0, 1.6), 0.0, 0.5f);
  Synth swell = presets::pad(1800.0f, 1.5f);
  swell.amp.release = 1.0f;
  for (double pitch : {57.0, 64.0, 69.0, 71.0, 72.0}) mix(clip, note(swell, pitch, 1.6), 0.0, 0.35f);  // A minor, add 9
  mix(clip, note(presets::drum(DrumKind::Kick, 0.6f, 2.0f), 60.0, 0.1), 1.6, 0.9f);
  mix(clip, note(presets::bell(3.5f, 1.2f), 81.0, 0.3), 1.6, 0.45f);
  return clip;
}

}  // namespace

bool write_story_cues(const std::filesystem::path& assets) {
  const struct {
    const char* key;
    Clip (*make)();
  } cues[] = {{"radio_open_orion", orion_open}, {"radio_open_intercept", intercept_open},
              {"radio_open_earth", earth_open}, {"radio_open_alert", alert_open},
              {"radio_close", radio_close},     {"telegraph_tick", telegraph_tick},
              {"chapter_swell", chapter_swell}};
  bool ok = true;
  for (const auto& cue : cues) {
    ok = write_wav(assets / "audio" / "story" / (std::string(cue.key) + ".wav"), levelled(cue.make())) && ok;
  }
  return ok;
}

}  // namespace composer
