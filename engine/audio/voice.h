// engine/audio (internal): one player's playback on the mixing thread: a resampling read
// position in its stream, a gain that ramps instead of jumping, and a short fading tail that
// keeps a cut-off sound from clicking when the player stops, pauses or restarts.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/audio/audio_stream.h"

namespace engine {

// What the mixing thread last published about a player; read by the game's thread.
struct PlayerStatus {
  // The serial of the last command the published state includes.
  std::atomic<uint64_t> applied_serial{0};
  std::atomic<bool> playing{false};
  std::atomic<bool> paused{false};
  // In frames of the stream.
  std::atomic<double> position_frames{0.0};
};

// A read position in a stream.
struct StreamCursor {
  AudioStream stream;
  double position = 0.0;  // frames of the stream
  bool wrapped = false;   // has looped at least once

  // Adds frames of this stream, resampled by step (stream frames per output frame) with a gain
  // ramping from gain_from to gain_to, into interleaved stereo. Returns false once a clip that
  // does not loop has ended.
  bool render(double step, float gain_from, float gain_to, float* stereo, int frames);
  // Moves the position as render would, without producing sound.
  bool advance(double step, int64_t frames);
};

class Voice {
 public:
  Voice(std::shared_ptr<PlayerStatus> status, int mix_rate) : status_(std::move(status)), mix_rate_(mix_rate) {}

  void set_stream(AudioStream stream);
  void set_gain(float gain) { target_gain_ = gain; }
  void set_rate(float rate) { rate_ = rate; }
  void set_bus(int bus) { bus_ = bus; }
  void play(double from_frame);
  void stop();
  void set_paused(bool paused);
  void note_serial(uint64_t serial) { serial_ = serial; }

  int bus() const { return bus_; }
  bool audible() const { return (active_ && !paused_) || tail_gain_ > 0.0f; }
  // Mixes one block into interleaved stereo; gain changes ramp across the block.
  void render(float* stereo, int frames);
  void advance(int64_t frames);
  void publish() const;

 private:
  double step() const;
  void start_tail();
  void stop_at_end();

  std::shared_ptr<PlayerStatus> status_;
  int mix_rate_;
  StreamCursor cursor_;
  StreamCursor tail_;
  double tail_step_ = 0.0;
  float tail_gain_ = 0.0f;
  float gain_ = 0.0f;
  float target_gain_ = 1.0f;
  float rate_ = 1.0f;
  int bus_ = 0;
  bool active_ = false;
  bool paused_ = false;
  uint64_t serial_ = 0;
};

}  // namespace engine
