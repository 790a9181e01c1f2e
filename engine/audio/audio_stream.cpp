/*
 * Builds immutable shared PCM data from samples and keeps each copy's loop range inside the clip.
 */
#include "engine/audio/audio_stream.h"

#include <algorithm>

namespace engine {

AudioStream AudioStream::from_pcm16(std::vector<int16_t> interleaved, int channels, int mix_rate) {
  AudioStream stream;
  if ((channels != 1 && channels != 2) || mix_rate <= 0) return stream;
  auto data = std::make_shared<Data>();
  // Integer division counts whole frames only: 5 stereo samples make 2 frames, and the resize
  // below keeps 4 samples.
  data->frames = int64_t(interleaved.size()) / channels;
  if (data->frames == 0) return stream;
  interleaved.resize(size_t(data->frames) * size_t(channels));  // drop a torn last frame
  data->samples = std::move(interleaved);
  data->channels = channels;
  data->mix_rate = mix_rate;
  stream.data_ = std::move(data);
  return stream;
}

double AudioStream::length_seconds() const { return data_ ? double(data_->frames) / double(data_->mix_rate) : 0.0; }

void AudioStream::set_loop_forward(int64_t begin_frame, int64_t end_frame) {
  const int64_t frames = frame_count();
  // In a 1000-frame clip, 200 to 5000 becomes 200 to 1000, while 1500 to 5000 collapses to 1000 to
  // 1000 and turns looping off.
  loop_begin_ = std::clamp<int64_t>(begin_frame, 0, frames);
  loop_end_ = std::clamp<int64_t>(end_frame, 0, frames);
  if (loop_end_ <= loop_begin_) set_loop_off();
}

}  // namespace engine
