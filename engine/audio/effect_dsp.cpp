/*
 * Turns an effect's parameters into its running state by visiting the variant, whose held type
 * picks the factory.
 */
#include "engine/audio/effect_dsp.h"

namespace engine {

std::unique_ptr<EffectDsp> make_effect_dsp(const BusEffect& params, int mix_rate) {
  // There is no catch-all overload, so a kind added to BusEffect without one here fails to
  // compile.
  struct Maker {
    int mix_rate;
    std::unique_ptr<EffectDsp> operator()(const LowPassFilter& p) const { return make_low_pass_dsp(p, mix_rate); }
    std::unique_ptr<EffectDsp> operator()(const Limiter& p) const { return make_limiter_dsp(p, mix_rate); }
    std::unique_ptr<EffectDsp> operator()(const Compressor& p) const { return make_compressor_dsp(p, mix_rate); }
    std::unique_ptr<EffectDsp> operator()(const Reverb& p) const { return make_reverb_dsp(p, mix_rate); }
  };
  return std::visit(Maker{mix_rate}, params);
}

}  // namespace engine
