// engine/audio (internal): the mixing side of the mixer. It owns the running buses, effects and
// voices, and is driven either by the device's thread or, with no device, by the game's thread;
// never by both. It only changes through MixCommands, so the game's thread never touches it.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/audio/bus_effects.h"
#include "engine/audio/effect_dsp.h"
#include "engine/audio/voice.h"

namespace engine {

namespace mix_command {
struct AddBus {
  float gain = 1.0f;
};
struct SetBusGain {
  int bus = 0;
  float gain = 1.0f;
};
struct AddEffect {
  int bus = 0;
  std::unique_ptr<EffectDsp> effect;
};
// A new kind of effect in a slot: the running state starts afresh.
struct ReplaceEffect {
  int bus = 0;
  int index = 0;
  std::unique_ptr<EffectDsp> effect;
};
struct SetEffectParams {
  int bus = 0;
  int index = 0;
  BusEffect params;
};
struct AddVoice {
  std::unique_ptr<Voice> voice;  // built on the game's thread
};
struct RemoveVoice {};
struct SetStream {
  AudioStream stream;
};
struct SetGain {
  float gain = 1.0f;
};
struct SetRate {
  float rate = 1.0f;
};
struct SetBus {
  int bus = 0;
};
struct Play {
  double from_frame = 0.0;
};
struct Stop {};
struct Pause {
  bool paused = false;
};
}  // namespace mix_command

struct MixCommand {
  using Action =
      std::variant<mix_command::AddBus, mix_command::SetBusGain, mix_command::AddEffect, mix_command::ReplaceEffect,
                   mix_command::SetEffectParams, mix_command::AddVoice, mix_command::RemoveVoice,
                   mix_command::SetStream, mix_command::SetGain, mix_command::SetRate, mix_command::SetBus,
                   mix_command::Play, mix_command::Stop, mix_command::Pause>;
  Action action;
  uint32_t voice = 0;   // the player slot, for voice actions
  uint64_t serial = 0;  // the player's command count, for voice actions
};

class MixGraph {
 public:
  // Frames mixed per gain ramp; also the largest block the buses process at once.
  static constexpr int BLOCK_FRAMES = 64;

  explicit MixGraph(int mix_rate);
  int mix_rate() const { return mix_rate_; }

  void apply(MixCommand& command);
  // Mixes interleaved stereo frames, overwriting out.
  void mix(float* out, int frames);
  // Moves every player on by frames without producing sound (no device).
  void advance(int64_t frames);
  // Publishes every player's state for the game's thread.
  void publish() const;

 private:
  struct Bus {
    std::vector<std::unique_ptr<EffectDsp>> effects;
    float gain = 1.0f;
    float target_gain = 1.0f;
    float buffer[2 * BLOCK_FRAMES] = {};
  };

  Bus* bus_at(int index);
  Voice* voice_at(uint32_t slot);
  void apply_voice(MixCommand& command);
  void mix_block(float* out, int frames);

  int mix_rate_;
  std::vector<Bus> buses_;
  std::vector<std::unique_ptr<Voice>> voices_;  // indexed by player slot; null when free
};

}  // namespace engine
