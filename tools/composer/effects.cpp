#include "tools/composer/effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace composer {
namespace {

// Seconds of the loop's end an effect runs through before it runs over the whole loop: by then
// every echo and reverb tail that reaches round to the start rings already (the longest falls
// below -50 dB in about eight seconds).
constexpr size_t WARM_UP_FRAMES = size_t(RATE) * 10;

// Calls step(frame, keep) over the loop's last frames with keep false (priming the effect's
// state), then over every frame with keep true.
template <typename Step>
void around_the_loop(size_t count, Step step) {
  for (size_t i = count - std::min(count, WARM_UP_FRAMES); i < count; ++i) step(i, false);
  for (size_t i = 0; i < count; ++i) step(i, true);
}

class Comb {
 public:
  Comb(int length, float feedback, float damping) : line_(size_t(length)), feedback_(feedback), damping_(damping) {}
  float process(float in) {
    const float out = line_[at_];
    low_ = out + damping_ * (low_ - out);
    line_[at_] = in + low_ * feedback_;
    at_ = at_ + 1 == line_.size() ? 0 : at_ + 1;
    return out;
  }

 private:
  std::vector<float> line_;
  size_t at_ = 0;
  float feedback_, damping_, low_ = 0.0f;
};

class AllPass {
 public:
  explicit AllPass(int length) : line_(size_t(length)) {}
  float process(float in) {
    const float delayed = line_[at_];
    line_[at_] = in + delayed * 0.5f;
    at_ = at_ + 1 == line_.size() ? 0 : at_ + 1;
    return delayed - in;
  }

 private:
  std::vector<float> line_;
  size_t at_ = 0;
};

struct ReverbSide {
  std::vector<Comb> combs;
  std::vector<AllPass> passes;
  float process(float in) {
    float sum = 0.0f;
    for (Comb& comb : combs) sum += comb.process(in);
    for (AllPass& pass : passes) sum = pass.process(sum);
    return sum;
  }
};

ReverbSide reverb_side(int spread, float room) {
  ReverbSide side;
  for (int length : {1116, 1188, 1277, 1356, 1491, 1617}) {
    side.combs.emplace_back(length * RATE / 44100 + spread, room, 0.35f);
  }
  for (int length : {556, 441, 341}) side.passes.emplace_back(length * RATE / 44100 + spread);
  return side;
}

// A gentle high-pass near 20 Hz: decaying drum bodies leave the loop a little off centre.
void remove_offset(std::vector<float>& side) {
  constexpr float POLE = 0.996f;
  float previous_in = 0.0f, previous_out = 0.0f;
  around_the_loop(side.size(), [&](size_t i, bool keep) {
    const float in = side[i];
    previous_out = in - previous_in + POLE * previous_out;
    previous_in = in;
    if (keep) side[i] = previous_out;
  });
}

}  // namespace

void add_echo(const std::vector<float>& send, int delay_frames, float feedback, Stereo& out) {
  std::vector<float> left(static_cast<size_t>(delay_frames)), right(static_cast<size_t>(delay_frames));
  float dark_left = 0.0f, dark_right = 0.0f;
  size_t at = 0;
  around_the_loop(send.size(), [&](size_t i, bool keep) {
    const float from_left = left[at], from_right = right[at];
    dark_left += 0.45f * (from_right - dark_left);
    dark_right += 0.45f * (from_left - dark_right);
    // The dry send enters on the left; each repeat crosses to the other side.
    left[at] = send[i] + dark_left * feedback;
    right[at] = dark_right * feedback;
    at = at + 1 == left.size() ? 0 : at + 1;
    if (keep) {
      out.left[i] += from_left;
      out.right[i] += from_right;
    }
  });
}

void add_reverb(const std::vector<float>& send, float room, Stereo& out) {
  ReverbSide left = reverb_side(0, room), right = reverb_side(23, room);
  constexpr float WET = 0.06f;
  around_the_loop(send.size(), [&](size_t i, bool keep) {
    const float l = left.process(send[i]) * WET, r = right.process(send[i]) * WET;
    if (keep) {
      out.left[i] += l;
      out.right[i] += r;
    }
  });
}

void master(Stereo& out, float loudness_db) {
  remove_offset(out.left);
  remove_offset(out.right);
  double power = 0.0;
  for (size_t i = 0; i < out.left.size(); ++i)
    power += double(out.left[i]) * out.left[i] + double(out.right[i]) * out.right[i];
  const double rms = std::sqrt(power / std::max<double>(1.0, 2.0 * double(out.left.size())));
  const float gain = rms > 0.0 ? float(db_gain(loudness_db) / rms) : 0.0f;
  // Soft above the knee, never past the ceiling.
  constexpr float KNEE = 0.7f, CEILING = 0.89f;
  const auto limit = [&](float x) {
    const float a = std::abs(x);
    if (a <= KNEE) return x;
    return std::copysign(KNEE + (CEILING - KNEE) * std::tanh((a - KNEE) / (CEILING - KNEE)), x);
  };
  for (size_t i = 0; i < out.left.size(); ++i) {
    out.left[i] = limit(out.left[i] * gain);
    out.right[i] = limit(out.right[i] * gain);
  }
}

}  // namespace composer
