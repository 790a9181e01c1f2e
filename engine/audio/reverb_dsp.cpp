// A Freeverb-style room: per channel eight parallel low-passed feedback combs into four series
// all-passes, the right channel's delays a little longer so the tail spreads in stereo.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/audio/effect_dsp.h"

namespace engine {
namespace {

// Delay lengths in frames at 44100 Hz, scaled to the mix rate.
constexpr std::array<int, 8> COMB_FRAMES = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> ALLPASS_FRAMES = {556, 441, 341, 225};
// Added to each right-channel delay before scaling; 23 frames are about 0.5 ms at the reference
// rate.
constexpr int RIGHT_CHANNEL_OFFSET = 23;
constexpr float REFERENCE_RATE = 44100.0f;
// Keeps the input low because the combs build it up: at the highest feedback, 0.98, a steady input
// settles at 1 / (1 - 0.98) = 50 times its level in each of the eight.
constexpr float INPUT_GAIN = 0.015f;
constexpr float WET_SCALE = 3.0f;
constexpr float ALLPASS_FEEDBACK = 0.5f;

// A ring buffer whose read() returns the value written one full length earlier, provided each
// frame reads before it writes. At least one frame is allocated, so at_ is always a valid index.
class DelayLine {
 public:
  explicit DelayLine(int frames) : buffer_(size_t(std::max(frames, 1)), 0.0f) {}
  float read() const { return buffer_[at_]; }
  void write_and_advance(float value) {
    buffer_[at_] = value;
    at_ = at_ + 1 == buffer_.size() ? 0 : at_ + 1;
  }

 private:
  std::vector<float> buffer_;
  size_t at_ = 0;
};

struct Comb {
  DelayLine delay;
  float store = 0.0f;

  // The low-pass sits inside the feedback loop, so each pass round loses more treble than the
  // last. With damp 0 the output feeds back unfiltered.
  float process(float input, float feedback, float damp) {
    const float output = delay.read();
    store = output * (1.0f - damp) + store * damp;
    delay.write_and_advance(input + store * feedback);
    return output;
  }
};

struct AllPass {
  DelayLine delay;

  // An impulse of 1 comes out as -1 at once, then 1 after one delay, 0.5 after two, and half as
  // much each time after that.
  float process(float input) {
    const float delayed = delay.read();
    delay.write_and_advance(input + delayed * ALLPASS_FEEDBACK);
    return delayed - input;
  }
};

struct ReverbChannel {
  std::vector<Comb> combs;
  std::vector<AllPass> allpasses;

  ReverbChannel(float scale, int offset) {
    // At 48000 Hz the first comb gets 1116 * 1.088 = 1214 frames on the left and 1139 * 1.088 =
    // 1239 on the right, fractions dropped.
    for (int frames : COMB_FRAMES) combs.push_back(Comb{DelayLine(int(float(frames + offset) * scale))});
    for (int frames : ALLPASS_FRAMES) allpasses.push_back(AllPass{DelayLine(int(float(frames + offset) * scale))});
  }

  float process(float input, float feedback, float damp) {
    float sum = 0.0f;
    for (Comb& comb : combs) sum += comb.process(input, feedback, damp);
    for (AllPass& allpass : allpasses) sum = allpass.process(sum);
    return sum;
  }
};

class ReverbDsp final : public EffectDsp {
 public:
  ReverbDsp(const Reverb& params, int mix_rate)
      : left_(float(mix_rate) / REFERENCE_RATE, 0), right_(float(mix_rate) / REFERENCE_RATE, RIGHT_CHANNEL_OFFSET) {
    set_params(params);
  }

  void set_params(const BusEffect& params) override {
    // std::get throws for another kind of effect; the mixer sends SetEffectParams only when the
    // kind is unchanged. The delay lines are not touched, so a sounding tail carries on.
    const Reverb& reverb = std::get<Reverb>(params);
    // Ranges from 0.7 to 0.98, staying below 1 so that the tail dies away.
    feedback_ = 0.7f + 0.28f * std::clamp(reverb.room_size, 0.0f, 1.0f);
    damp_ = 0.4f * std::clamp(reverb.damping, 0.0f, 1.0f);
    const float width = std::clamp(reverb.spread, 0.0f, 1.0f);
    const float wet = std::max(reverb.wet, 0.0f) * WET_SCALE;
    // The two shares add up to wet. Width 1 keeps each tail on its own side, 0.5 splits it 0.75 to
    // 0.25, and 0 gives both sides the same mix.
    wet_same_ = wet * (0.5f + 0.5f * width);
    wet_cross_ = wet * (0.5f - 0.5f * width);
    dry_ = std::max(reverb.dry, 0.0f);
  }
  size_t kind() const override { return effect_kind<Reverb>(); }

  void process(float* stereo, int frames) override {
    for (int i = 0; i < frames; ++i) {
      float* frame = stereo + 2 * i;
      // Both channels feed one mono input, read before either is overwritten below.
      const float input = (frame[0] + frame[1]) * INPUT_GAIN;
      const float tail_left = left_.process(input, feedback_, damp_);
      const float tail_right = right_.process(input, feedback_, damp_);
      frame[0] = frame[0] * dry_ + tail_left * wet_same_ + tail_right * wet_cross_;
      frame[1] = frame[1] * dry_ + tail_right * wet_same_ + tail_left * wet_cross_;
    }
  }

 private:
  ReverbChannel left_;
  ReverbChannel right_;
  float feedback_ = 0.0f;
  float damp_ = 0.0f;
  float wet_same_ = 0.0f;
  float wet_cross_ = 0.0f;
  float dry_ = 1.0f;
};

}  // namespace

std::unique_ptr<EffectDsp> make_reverb_dsp(const Reverb& params, int mix_rate) {
  return std::make_unique<ReverbDsp>(params, mix_rate);
}

}  // namespace engine
