// Shared helpers of the audio tests: test tones and level measurements on offline renders.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/audio/mixer.h"

namespace audio_test {

constexpr int RATE = 44100;

// A mono sine at full scale times amplitude.
inline engine::AudioStream sine(double hz, double seconds, int rate = 22050, double amplitude = 1.0) {
  std::vector<int16_t> samples(size_t(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = int16_t(std::lround(32767.0 * amplitude * std::sin(2.0 * std::numbers::pi * hz * double(i) / rate)));
  return engine::AudioStream::from_mono16(std::move(samples), rate);
}

inline engine::Mixer offline_mixer() { return engine::Mixer({.open_device = false, .mix_rate = RATE}); }

// Interleaved stereo of a render.
struct Render {
  std::vector<float> samples;

  static Render of(engine::Mixer& mixer, double seconds) {
    Render render;
    render.samples.resize(2 * size_t(seconds * mixer.mix_rate()));
    mixer.render(render.samples);
    return render;
  }
  size_t frames() const { return samples.size() / 2; }
  float left(size_t frame) const { return samples[2 * frame]; }

  // Largest magnitude over frames [from, to) of both channels.
  float peak(size_t from = 0, size_t to = SIZE_MAX) const {
    float peak = 0.0f;
    for (size_t i = 2 * from; i < std::min(samples.size(), 2 * to); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
  }
  // Root mean square of the left channel over frames [from, to).
  double rms(size_t from = 0, size_t to = SIZE_MAX) const {
    to = std::min(to, frames());
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += double(left(i)) * left(i);
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
  }
  // The largest change between neighbouring frames of the left channel: a click shows as a jump.
  float largest_step(size_t from = 0, size_t to = SIZE_MAX) const {
    to = std::min(to, frames());
    float step = 0.0f;
    for (size_t i = from + 1; i < to; ++i) step = std::max(step, std::abs(left(i) - left(i - 1)));
    return step;
  }
  // The last frame above the threshold, or 0.
  size_t last_sound(float threshold = 1e-3f) const {
    for (size_t i = frames(); i-- > 0;) {
      if (std::abs(left(i)) > threshold) return i;
    }
    return 0;
  }
};

inline double db(double linear) { return 20.0 * std::log10(linear); }

}  // namespace audio_test
