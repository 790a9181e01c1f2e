/*
 * Mixes voices through buses into stereo output. Commands go through apply, which edits buses
 * itself and passes the rest to apply_voice; mix then renders in blocks. In a block, voices add
 * into their buses, each bus runs its effects and gain, and the sum in bus 0, the master, is
 * soft-clipped into the output. A new bus gain is only a target, which the next block ramps to, or
 * which advance adopts at once when time passes without rendering.
 */
#include "engine/audio/mix_graph.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace engine {
namespace {

// Slots reserved up front so that adding players rarely allocates on the mixing thread.
constexpr size_t RESERVED_VOICES = 256;
// Includes the master, so 15 more buses fit before the vector must reallocate.
constexpr size_t RESERVED_BUSES = 16;

// Above the knee the master output bends smoothly toward full scale instead of clipping, so
// many loud players at once never wrap or square off.
constexpr float SOFT_CLIP_KNEE = 0.891f;  // -1 dB

// Leaves quiet samples untouched and meets the curve at the knee with slope 1, so there is no
// kink. An input of 1.0 gives 0.891 + 0.109 * tanh(1), about 0.974.
float soft_clip(float sample) {
  const float magnitude = std::abs(sample);
  if (magnitude <= SOFT_CLIP_KNEE) return sample;
  const float room = 1.0f - SOFT_CLIP_KNEE;
  const float bent = SOFT_CLIP_KNEE + room * std::tanh((magnitude - SOFT_CLIP_KNEE) / room);
  return sample < 0.0f ? -bent : bent;
}

// The step is added before use, so the last frame lands on the new gain and the next block can
// start from it: 0 to 1 over 4 frames gives 0.25, 0.5, 0.75, 1. Needs frames above 0, which the
// loop in mix ensures.
void apply_gain_ramp(float* stereo, int frames, float from, float to) {
  const float step = (to - from) / float(frames);
  float gain = from;
  for (int i = 0; i < frames; ++i) {
    gain += step;
    stereo[2 * i] *= gain;
    stereo[2 * i + 1] *= gain;
  }
}

// Reverb and filter tails decay into denormal numbers, which are very slow on x86.
class FlushDenormals {
 public:
#if defined(__SSE__)
  // Sets the flush-to-zero and denormals-are-zero bits of this thread's SSE control register; the
  // destructor restores the caller's setting.
  FlushDenormals() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | 0x8040); }
  ~FlushDenormals() { _mm_setcsr(saved_); }

 private:
  unsigned saved_;
#endif
};

// Merges several lambdas into one visitor. An exact parameter type wins over a generic auto&
// handler, which therefore acts as the default case.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

MixGraph::MixGraph(int mix_rate) : mix_rate_(mix_rate) {
  buses_.reserve(RESERVED_BUSES);
  // Must come first: mix_block relies on buses_[0] existing and being the master.
  buses_.emplace_back();  // the master bus
  voices_.reserve(RESERVED_VOICES);
}

// The pointer holds only until a bus is added, as growth may move the buses. The sign is tested
// before the cast, which would turn -1 into a huge index.
MixGraph::Bus* MixGraph::bus_at(int index) {
  return index >= 0 && size_t(index) < buses_.size() ? &buses_[size_t(index)] : nullptr;
}

// Null for a slot past the end as well as for one whose voice was removed.
Voice* MixGraph::voice_at(uint32_t slot) { return slot < voices_.size() ? voices_[slot].get() : nullptr; }

void MixGraph::apply(MixCommand& command) {
  using namespace mix_command;
  std::visit(Overloaded{
                 [&](AddBus& add) {
                   // The index is the order of arrival: the first bus added is 1. Both gains are
                   // set so that it starts at its level without a ramp.
                   Bus& bus = buses_.emplace_back();
                   bus.gain = bus.target_gain = add.gain;
                 },
                 [&](SetBusGain& set) {
                   if (Bus* bus = bus_at(set.bus)) bus->target_gain = set.gain;
                 },
                 [&](AddEffect& add) {
                   if (Bus* bus = bus_at(add.bus)) bus->effects.push_back(std::move(add.effect));
                 },
                 [&](ReplaceEffect& replace) {
                   Bus* bus = bus_at(replace.bus);
                   if (bus && replace.index >= 0 && size_t(replace.index) < bus->effects.size())
                     bus->effects[size_t(replace.index)] = std::move(replace.effect);
                 },
                 [&](SetEffectParams& set) {
                   Bus* bus = bus_at(set.bus);
                   if (!bus || set.index < 0 || size_t(set.index) >= bus->effects.size()) return;
                   EffectDsp& effect = *bus->effects[size_t(set.index)];
                   // set_params reads the variant as its own kind and std::get would throw on
                   // another, so parameters of a different kind are dropped.
                   if (effect.kind() == set.params.index()) effect.set_params(set.params);
                 },
                 [&](auto&) { apply_voice(command); },
             },
             command.action);
}

void MixGraph::apply_voice(MixCommand& command) {
  using namespace mix_command;
  if (auto* add = std::get_if<AddVoice>(&command.action)) {
    // Slots are chosen by the sender, so the vector grows to reach the one named, leaving null
    // entries in between.
    if (voices_.size() <= command.voice) voices_.resize(command.voice + 1);
    voices_[command.voice] = std::move(add->voice);
  }
  Voice* voice = voice_at(command.voice);
  // Commands for a slot with no voice are ignored.
  if (!voice) return;
  std::visit(Overloaded{
                 [&](RemoveVoice&) { voices_[command.voice].reset(); },
                 [&](SetStream& set) { voice->set_stream(std::move(set.stream)); },
                 [&](SetGain& set) { voice->set_gain(set.gain); },
                 [&](SetRate& set) { voice->set_rate(set.rate); },
                 [&](SetBus& set) { voice->set_bus(set.bus); },
                 [&](Play& play) { voice->play(play.from_frame); },
                 [&](Stop&) { voice->stop(); },
                 [&](Pause& pause) { voice->set_paused(pause.paused); },
                 [&](auto&) {},
             },
             command.action);
  // Looked up again because RemoveVoice has just destroyed the object that voice points to.
  if (Voice* still = voice_at(command.voice)) still->note_serial(command.serial);
}

void MixGraph::mix(float* out, int frames) {
  FlushDenormals flush;
  while (frames > 0) {
    // Bus buffers are filled one block at a time, so longer requests are split; gain ramps also
    // run per block.
    const int block = std::min(frames, BLOCK_FRAMES);
    mix_block(out, block);
    out += 2 * block;
    frames -= block;
  }
}

void MixGraph::mix_block(float* out, int frames) {
  const size_t samples = size_t(2 * frames);
  // Voices and buses add to what is there, so the last block must be cleared first.
  for (Bus& bus : buses_) std::fill_n(bus.buffer, samples, 0.0f);
  for (const std::unique_ptr<Voice>& voice : voices_) {
    if (!voice || !voice->audible()) continue;
    Bus* bus = bus_at(voice->bus());
    // A voice whose bus does not exist plays straight into the master.
    voice->render((bus ? bus : &buses_[0])->buffer, frames);
  }
  // Every bus sends to the master bus, which is mixed last.
  for (size_t b = buses_.size(); b-- > 0;) {
    Bus& bus = buses_[b];
    for (const std::unique_ptr<EffectDsp>& effect : bus.effects) effect->process(bus.buffer, frames);
    // The gain comes after the effects, so it does not alter the level that a limiter or
    // compressor reacts to.
    apply_gain_ramp(bus.buffer, frames, bus.gain, bus.target_gain);
    bus.gain = bus.target_gain;
    if (b > 0) {
      for (size_t i = 0; i < samples; ++i) buses_[0].buffer[i] += bus.buffer[i];
    }
  }
  // Clipping is applied once, to the finished sum, after the master's own effects and gain.
  for (size_t i = 0; i < samples; ++i) out[i] = soft_clip(buses_[0].buffer[i]);
}

// Moves voices on by this many frames with no sound produced, so gains can jump to their targets
// unheard.
void MixGraph::advance(int64_t frames) {
  for (Bus& bus : buses_) bus.gain = bus.target_gain;
  for (const std::unique_ptr<Voice>& voice : voices_) {
    if (voice) voice->advance(frames);
  }
}

// Passes over empty slots; what is published is up to each voice.
void MixGraph::publish() const {
  for (const std::unique_ptr<Voice>& voice : voices_) {
    if (voice) voice->publish();
  }
}

}  // namespace engine
