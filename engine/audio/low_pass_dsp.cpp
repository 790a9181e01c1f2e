// A state-variable filter in trapezoidal form: it stays stable and free of zipper noise while
// its cutoff moves, which the music mix does every frame.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/effect_dsp.h"

namespace engine {
namespace {

// The cutoff glides toward a new value over about this long.
constexpr float CUTOFF_GLIDE_SECONDS = 0.01f;

// Each frame first moves the cutoff, then filters both channels with the same coefficients and
// separate state. set_params only moves the target and damping, so the filter's memory survives a
// change.
class LowPassDsp final : public EffectDsp {
 public:
  LowPassDsp(const LowPassFilter& params, int mix_rate) : mix_rate_(float(mix_rate)) {
    // Share of the remaining distance covered per frame, about 0.002 at 48000 Hz.
    glide_ = 1.0f - std::exp(-1.0f / (CUTOFF_GLIDE_SECONDS * mix_rate_));
    apply(params);
    // A new filter starts at its target instead of gliding from the default; the coefficients must
    // then be computed again, since apply used the old cutoff_.
    cutoff_ = target_cutoff_;
    update_coefficients();
  }

  void set_params(const BusEffect& params) override { apply(std::get<LowPassFilter>(params)); }
  size_t kind() const override { return effect_kind<LowPassFilter>(); }

  void process(float* stereo, int frames) override {
    for (int i = 0; i < frames; ++i) {
      if (cutoff_ != target_cutoff_) {
        cutoff_ += (target_cutoff_ - cutoff_) * glide_;
        // The glide only approaches its target, so this snap ends it and spares a tangent per
        // frame once settled.
        if (std::abs(target_cutoff_ - cutoff_) < 0.01f) cutoff_ = target_cutoff_;
        update_coefficients();
      }
      for (int c = 0; c < 2; ++c) {
        float& sample = stereo[2 * i + c];
        Channel& s = channels_[c];
        const float v3 = sample - s.ic2;
        const float v1 = a1_ * s.ic1 + a2_ * v3;
        const float v2 = s.ic2 + a2_ * s.ic1 + a3_ * v3;
        // Trapezoidal integrator update: the state becomes twice the new output less the old
        // state. v2 is the low-pass output.
        s.ic1 = 2.0f * v1 - s.ic1;
        s.ic2 = 2.0f * v2 - s.ic2;
        sample = v2;
      }
    }
  }

 private:
  struct Channel {
    float ic1 = 0.0f;
    float ic2 = 0.0f;
  };

  void apply(const LowPassFilter& params) {
    // The tangent below blows up at half the mix rate, so the cutoff stays under it: at most 23520
    // Hz at 48000.
    target_cutoff_ = std::clamp(params.cutoff_hz, 10.0f, 0.49f * mix_rate_);
    // Resonance 0.5 gives 1.414, the Butterworth damping. The floor avoids a division by zero.
    // Unlike the cutoff, damping changes at once.
    damping_ = 1.0f / (std::max(params.resonance, 0.05f) * std::numbers::sqrt2_v<float>);
    update_coefficients();
  }

  void update_coefficients() {
    const float g = std::tan(std::numbers::pi_v<float> * cutoff_ / mix_rate_);
    a1_ = 1.0f / (1.0f + g * (g + damping_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }

  float mix_rate_;
  float glide_ = 0.0f;
  float target_cutoff_ = 18000.0f;
  float cutoff_ = 18000.0f;
  float damping_ = 1.0f;
  float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
  Channel channels_[2];
};

}  // namespace

std::unique_ptr<EffectDsp> make_low_pass_dsp(const LowPassFilter& params, int mix_rate) {
  return std::make_unique<LowPassDsp>(params, mix_rate);
}

}  // namespace engine
