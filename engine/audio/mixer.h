// engine/audio: the game's sound mixer.
//   Mixer           opens the SDL audio device, or runs with none (tests, CI, no sound card)
//   buses           by name; "Master" first, every other bus sends to it; volume in dB, mute,
//                   effects in order (bus_effects.h)
//   AudioPlayer     plays one AudioStream (audio_stream.h) on a bus: volume in dB, playback
//                   rate, play from a position, stop, pause in place, state, position, length
//   update          once per frame with the frame time; with no device it moves every player
//                   on by that time, so players end and report their state on the game's clock
//   render          no device only: mixes frames into a buffer (tests, evidence)
// Sound files are read by sound_file.h. The mixer knows nothing of the game's sounds.
//
// Threads: every call here is for the game's thread. The device mixes on SDL's audio thread;
// calls hand it commands and never wait for it, and queries answer at once (what the device
// last reported, or what the calls since then imply).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/audio/bus_effects.h"

namespace engine {

class AudioDevice;
class Mixer;
class MixGraph;
class MixCommandQueue;
struct MixCommand;
struct PlayerStatus;

inline constexpr std::string_view MASTER_BUS = "Master";

struct MixerConfig {
  bool open_device = true;         // false: no device even when one exists (tests)
  int mix_rate = 44100;            // frames per second; a device may choose another
  int device_buffer_frames = 512;  // about 12 ms at 44.1 kHz
};

struct PlayerSettings {
  AudioStream stream;
  float volume_db = 0.0f;
  float playback_rate = 1.0f;
  std::string bus{MASTER_BUS};
};

// A handle to a player of a mixer. Copies name the same player. It is valid from
// Mixer::create_player until destroy(); a default or destroyed handle does nothing and answers
// "not playing". No handle may be used once its mixer is gone.
class AudioPlayer {
 public:
  AudioPlayer() = default;
  bool valid() const;

  // A new stream stops the player.
  void set_stream(AudioStream stream);
  const AudioStream& stream() const;
  void set_volume_db(float volume_db);
  float volume_db() const;
  // Speed and pitch together (2.0 is an octave up at twice the speed); limited to 1/64 to 16.
  void set_playback_rate(float rate);
  float playback_rate() const;
  // A bus that does not exist puts the player on the master bus.
  void set_bus(std::string_view bus);
  const std::string& bus() const;

  // Plays from the position (seconds in the stream), from the start by default; a player that
  // plays restarts, a paused one unpauses. Nothing happens without a stream.
  void play(double from_seconds = 0.0);
  void stop();
  // Pausing freezes the position; unpausing goes on from it. A paused player still counts as
  // playing.
  void set_paused(bool paused);
  bool paused() const;
  // Between play() and stop() or the end of a clip that does not loop.
  bool playing() const;
  // Seconds into the stream; 0 when not playing.
  double position() const;
  // The stream's length in seconds; 0 without a stream.
  double length() const;

  void destroy();

 private:
  friend class Mixer;
  AudioPlayer(Mixer* mixer, uint32_t slot, uint32_t generation) : mixer_(mixer), slot_(slot), generation_(generation) {}

  Mixer* mixer_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

class Mixer {
 public:
  explicit Mixer(const MixerConfig& config = {});
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  bool has_device() const { return device_ != nullptr; }
  int mix_rate() const;

  // Buses. A call naming a bus that does not exist does nothing (queries answer 0 or false).
  int bus_count() const { return int(buses_.size()); }
  const std::string& bus_name(int index) const;
  // -1 when there is no bus of that name.
  int bus_index(std::string_view name) const;
  bool has_bus(std::string_view name) const { return bus_index(name) >= 0; }
  // Appends a bus sending to the master bus; a name in use returns the existing bus's index.
  int add_bus(std::string_view name);
  void set_bus_volume_db(std::string_view bus, float volume_db);
  float bus_volume_db(std::string_view bus) const;
  void set_bus_mute(std::string_view bus, bool muted);
  bool is_bus_mute(std::string_view bus) const;

  // Bus effects, run in order on the bus's mix.
  void add_bus_effect(std::string_view bus, const BusEffect& effect);
  int bus_effect_count(std::string_view bus) const;
  // nullptr when the bus or the index does not exist.
  const BusEffect* bus_effect(std::string_view bus, int index) const;
  // Same kind: the effect keeps running with the new parameters. Another kind replaces it.
  void set_bus_effect(std::string_view bus, int index, const BusEffect& effect);

  AudioPlayer create_player(const PlayerSettings& settings = {});

  // Once per frame with the frame time in seconds.
  void update(double frame_delta);
  // No device only: mixes interleaved stereo frames (out.size() / 2 of them) and moves players
  // on by as many frames. Returns false, leaving out silent, when a device plays.
  bool render(std::span<float> out);

 private:
  friend class AudioPlayer;

  struct BusInfo {
    std::string name;
    float volume_db = 0.0f;
    bool muted = false;
    std::vector<BusEffect> effects{};
  };

  struct PlayerView {
    bool playing = false;
    bool paused = false;
    double position_frames = 0.0;
  };

  // What the game's side knows of a player: its settings, the mixing side's report, and the
  // state that the calls the report does not include yet imply.
  struct PlayerSlot {
    uint32_t generation = 0;
    bool live = false;
    std::shared_ptr<PlayerStatus> status;
    PlayerSettings settings{};
    uint64_t sent_serial = 0;
    PlayerView predicted{};
  };

  BusInfo* find_bus(std::string_view name);
  const BusInfo* find_bus(std::string_view name) const;
  void send_bus_gain(int index);
  // The slot a handle names while it is live, else nullptr.
  static PlayerSlot* live_slot(const AudioPlayer& player);
  // The mixing side's report once it includes every call sent, else the predicted state.
  PlayerView view(const PlayerSlot& slot) const;
  void send(MixCommand command);
  void send_to_player(uint32_t slot, PlayerSlot& player, MixCommand command);
  void flush();
  // SDL's audio thread.
  void render_on_device(float* stereo, int frames);

  std::string resolved_bus(std::string_view name) const;

  std::vector<BusInfo> buses_;
  std::vector<PlayerSlot> players_;
  std::vector<uint32_t> free_slots_;
  std::vector<MixCommand> outbox_;
  double pending_frames_ = 0.0;

  // With a device these belong to its thread once it starts, and the queue carries commands.
  std::unique_ptr<MixGraph> graph_;
  std::unique_ptr<MixCommandQueue> queue_;
  std::vector<MixCommand> device_inbox_;
  std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine
