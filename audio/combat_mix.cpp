#include "audio/combat_mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/synthesized_tones.h"
#include "audio/sound_files.h"
#include "engine/audio/mixer.h"
#include "engine/rng/rng.h"

namespace {

constexpr uint64_t MIX_SYNTH_SEED = 88731;
constexpr double TAU = 2.0 * std::numbers::pi;

double rhythm_note(double t) {
  static constexpr double NOTES[] = {220.0, 261.6256, 329.6276, 293.6648};
  return NOTES[int(std::floor(t / 0.5)) % 4];
}

double synth_value(const std::string& kind, double t, double n, double low, double duration) {
  const double hiss = n - low;
  if (kind == "cannon") {
    return 0.35 * std::sin(TAU * (190.0 * t - 550.0 * t * t)) * std::exp(-55.0 * t) + 0.22 * hiss * std::exp(-100.0 * t);
  }
  if (kind == "missile") return (1.7 * low + 0.14 * hiss) * std::pow(std::sin(std::numbers::pi * t / duration), 1.4);
  if (kind == "boss") {
    return (0.18 * std::sin(TAU * 73.0 * t) + 0.1 * std::sin(TAU * 146.0 * t) + 0.13 * hiss) *
           (0.8 + 0.2 * std::sin(TAU * 13.0 * t));
  }
  if (kind == "ambience") {
    return (0.16 * std::sin(TAU * 55.0 * t) + 0.08 * std::sin(TAU * 82.5 * t) + 0.04 * std::sin(TAU * 110.0 * t)) *
           (0.7 + 0.3 * std::cos(TAU * t / 8.0));
  }
  if (kind == "rhythm") {
    const double beat = std::fmod(t, 0.5);
    const double hat = std::fmod(t, 0.25);
    return 0.32 * std::sin(TAU * (60.0 * beat + 3.0 * (1.0 - std::exp(-25.0 * beat)))) * std::exp(-22.0 * beat) +
           0.1 * hiss * std::exp(-95.0 * hat) + 0.13 * std::sin(TAU * rhythm_note(t) * beat) * std::exp(-12.0 * beat);
  }
  return 0.0;
}

}  // namespace

CombatMix::CombatMix(engine::Mixer& mixer) : mixer_(mixer) {
  ensure_buses();
  load_cannon_streams();
}

void CombatMix::ensure_buses() {
  if (!mixer_.has_bus(MUSIC_BUS)) {
    mixer_.add_bus(MUSIC_BUS);
    mixer_.add_bus_effect(MUSIC_BUS, engine::LowPassFilter{.cutoff_hz = 18000.0f, .resonance = 0.55f});
    mixer_.add_bus_effect(MUSIC_BUS, engine::Limiter{.ceiling_db = -0.6f, .threshold_db = -2.0f});
  }
  if (!mixer_.has_bus(SFX_BUS)) {
    mixer_.add_bus(SFX_BUS);
    mixer_.add_bus_effect(SFX_BUS, engine::Compressor{
                                       .threshold_db = -11.0f, .ratio = 3.0f, .attack_us = 4000.0f, .release_ms = 90.0f});
    mixer_.add_bus_effect(SFX_BUS, engine::Reverb{
                                       .room_size = 0.28f, .damping = 0.58f, .spread = 0.65f, .wet = 0.075f, .dry = 0.95f});
  }
}

void CombatMix::load_cannon_streams() {
  cannon_stream = load_effect_file("sfx_cannon_0.wav", false);
  if (!cannon_stream) cannon_stream = synthesize("cannon", 0.09, false);
  cannon_variants = {cannon_stream};
  for (const char* variant : {"sfx_cannon_1.wav", "sfx_cannon_2.wav"}) {
    if (engine::AudioStream extra = load_effect_file(variant, false)) cannon_variants.push_back(extra);
  }
  cannon_heavy_stream = load_effect_file("sfx_cannon_heavy.wav", false);
  if (!cannon_heavy_stream) cannon_heavy_stream = cannon_stream;
  cannon_pulse_stream = load_effect_file("sfx_cannon_pulse.wav", false);
  if (!cannon_pulse_stream) cannon_pulse_stream = cannon_stream;
}

engine::AudioStream CombatMix::synthesize(const std::string& kind, double duration, bool looping) {
  engine::Rng rng(MIX_SYNTH_SEED);
  const int count = int(synth::SYNTH_RATE * duration);
  synth::Pcm16 pcm(std::max(0, count));
  double low = 0.0;
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / synth::SYNTH_RATE;
    const double n = rng.randf_range(-1.0, 1.0);
    low += 0.07 * (n - low);
    const double fade = std::min(1.0, std::min(t, duration - t) / 0.004);
    pcm[i] = synth::to_sample(std::clamp(synth_value(kind, t, n, low, duration) * fade, -0.95, 0.95));
  }
  engine::AudioStream stream = engine::AudioStream::from_mono16(std::move(pcm), synth::SYNTH_RATE);
  if (looping) stream.loop_whole();
  return stream;
}
