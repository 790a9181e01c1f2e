// engine/audio (internal): the running state of one bus effect. Built on the game's thread,
// then owned and run by the mixing thread; nothing here allocates while processing.
#pragma once

#include <memory>

#include "engine/audio/bus_effects.h"

namespace engine {

class EffectDsp {
 public:
  virtual ~EffectDsp() = default;
  // New parameters of the same kind; the state carries on, so the change makes no click.
  virtual void set_params(const BusEffect& params) = 0;
  // Works in place on interleaved stereo frames.
  virtual void process(float* stereo, int frames) = 0;
  // The index of the effect's kind in BusEffect.
  virtual size_t kind() const = 0;
};

// The index of an effect kind in BusEffect.
template <typename Params>
constexpr size_t effect_kind() {
  return BusEffect(Params{}).index();
}

std::unique_ptr<EffectDsp> make_effect_dsp(const BusEffect& params, int mix_rate);

std::unique_ptr<EffectDsp> make_low_pass_dsp(const LowPassFilter& params, int mix_rate);
std::unique_ptr<EffectDsp> make_limiter_dsp(const Limiter& params, int mix_rate);
std::unique_ptr<EffectDsp> make_compressor_dsp(const Compressor& params, int mix_rate);
std::unique_ptr<EffectDsp> make_reverb_dsp(const Reverb& params, int mix_rate);

}  // namespace engine
