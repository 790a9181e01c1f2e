// engine/audio: a sample stream, the sound a player plays.
// The PCM data is immutable and shared by every copy, so one stream plays in many players at
// once; the loop points belong to each copy, so a copy can loop while another does not.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioStream {
 public:
  // An empty stream: a player given it plays nothing.
  AudioStream() = default;

  // Interleaved signed 16-bit PCM with 1 or 2 channels and a mix rate above 0; anything else,
  // or no whole frame, gives an empty stream.
  static AudioStream from_pcm16(std::vector<int16_t> interleaved, int channels, int mix_rate);
  // Mono signed 16-bit PCM, the form of every sound the game synthesizes.
  static AudioStream from_mono16(std::vector<int16_t> samples, int mix_rate) {
    return from_pcm16(std::move(samples), 1, mix_rate);
  }

  bool empty() const { return data_ == nullptr; }
  explicit operator bool() const { return !empty(); }
  int channels() const { return data_ ? data_->channels : 0; }
  // Frames per second of the data.
  int mix_rate() const { return data_ ? data_->mix_rate : 0; }
  int64_t frame_count() const { return data_ ? data_->frames : 0; }
  double length_seconds() const;
  // Interleaved samples, frame_count() * channels() of them; nullptr when empty.
  const int16_t* samples() const { return data_ ? data_->samples.data() : nullptr; }
  // True when both copies play the same PCM data.
  bool same_data(const AudioStream& other) const { return data_ == other.data_; }

  // Forward loop: playback that reaches end_frame (exclusive) goes on at begin_frame. The points
  // are clamped to the clip; an empty range turns looping off.
  void set_loop_forward(int64_t begin_frame, int64_t end_frame);
  // Forward loop over every frame of the clip.
  void loop_whole() { set_loop_forward(0, frame_count()); }
  void set_loop_off() { loop_begin_ = loop_end_ = 0; }
  bool loops() const { return loop_end_ > loop_begin_; }
  int64_t loop_begin() const { return loop_begin_; }
  int64_t loop_end() const { return loop_end_; }

 private:
  struct Data {
    std::vector<int16_t> samples;
    int channels = 0;
    int mix_rate = 0;
    int64_t frames = 0;
  };
  std::shared_ptr<const Data> data_;
  int64_t loop_begin_ = 0;
  int64_t loop_end_ = 0;
};

}  // namespace engine
