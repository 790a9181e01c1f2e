// Limiter and compressor: both follow the stereo-linked peak level of the bus.
#include <algorithm>
#include <cmath>

#include "engine/audio/decibels.h"
#include "engine/audio/effect_dsp.h"

namespace engine {
namespace {

constexpr float LIMITER_RELEASE_SECONDS = 0.08f;

float smoothing_coefficient(float seconds, float mix_rate) {
  return seconds <= 0.0f ? 0.0f : std::exp(-1.0f / (seconds * mix_rate));
}

float stereo_peak(const float* frame) { return std::max(std::abs(frame[0]), std::abs(frame[1])); }

class LimiterDsp final : public EffectDsp {
 public:
  LimiterDsp(const Limiter& params, int mix_rate)
      : release_(smoothing_coefficient(LIMITER_RELEASE_SECONDS, float(mix_rate))) {
    set_params(params);
  }

  void set_params(const BusEffect& params) override {
    const Limiter& limiter = std::get<Limiter>(params);
    ceiling_db_ = limiter.ceiling_db;
    threshold_db_ = std::min(limiter.threshold_db, limiter.ceiling_db);
    threshold_ = db_to_linear(threshold_db_);
  }
  size_t kind() const override { return effect_kind<Limiter>(); }

  // The envelope never falls below the current peak, and the gain maps the envelope to at most
  // the ceiling, so no sample leaves above the ceiling.
  void process(float* stereo, int frames) override {
    for (int i = 0; i < frames; ++i) {
      float* frame = stereo + 2 * i;
      envelope_ = std::max(stereo_peak(frame), envelope_ * release_);
      if (envelope_ <= threshold_) continue;
      const float gain = db_to_linear(limited_db(linear_to_db(envelope_)) - linear_to_db(envelope_));
      frame[0] *= gain;
      frame[1] *= gain;
    }
  }

 private:
  // Output level for an input level above the threshold: slope 1 at the threshold, bending
  // toward the ceiling without reaching past it.
  float limited_db(float level_db) const {
    const float range = ceiling_db_ - threshold_db_;
    if (range <= 0.0f) return ceiling_db_;
    return threshold_db_ + range * (1.0f - std::exp(-(level_db - threshold_db_) / range));
  }

  float release_;
  float ceiling_db_ = 0.0f;
  float threshold_db_ = 0.0f;
  float threshold_ = 1.0f;
  float envelope_ = 0.0f;
};

class CompressorDsp final : public EffectDsp {
 public:
  CompressorDsp(const Compressor& params, int mix_rate) : mix_rate_(float(mix_rate)) { set_params(params); }

  void set_params(const BusEffect& params) override {
    const Compressor& compressor = std::get<Compressor>(params);
    threshold_db_ = compressor.threshold_db;
    slope_ = 1.0f - 1.0f / std::max(compressor.ratio, 1.0f);
    attack_ = smoothing_coefficient(compressor.attack_us * 1e-6f, mix_rate_);
    release_ = smoothing_coefficient(compressor.release_ms * 1e-3f, mix_rate_);
  }
  size_t kind() const override { return effect_kind<Compressor>(); }

  void process(float* stereo, int frames) override {
    for (int i = 0; i < frames; ++i) {
      float* frame = stereo + 2 * i;
      // The detector holds the peaks of a wave, so the gain does not ripple with it.
      envelope_ = std::max(stereo_peak(frame), envelope_ * release_);
      const float over_db = linear_to_db(envelope_) - threshold_db_;
      const float target_reduction_db = over_db > 0.0f ? over_db * slope_ : 0.0f;
      const float coefficient = target_reduction_db > reduction_db_ ? attack_ : release_;
      reduction_db_ = target_reduction_db + coefficient * (reduction_db_ - target_reduction_db);
      if (reduction_db_ <= 1e-4f) continue;
      const float gain = db_to_linear(-reduction_db_);
      frame[0] *= gain;
      frame[1] *= gain;
    }
  }

 private:
  float mix_rate_;
  float threshold_db_ = 0.0f;
  float slope_ = 0.0f;
  float attack_ = 0.0f;
  float release_ = 0.0f;
  float envelope_ = 0.0f;
  float reduction_db_ = 0.0f;
};

}  // namespace

std::unique_ptr<EffectDsp> make_limiter_dsp(const Limiter& params, int mix_rate) {
  return std::make_unique<LimiterDsp>(params, mix_rate);
}

std::unique_ptr<EffectDsp> make_compressor_dsp(const Compressor& params, int mix_rate) {
  return std::make_unique<CompressorDsp>(params, mix_rate);
}

}  // namespace engine
