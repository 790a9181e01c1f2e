/*
 * Mixes one player's sound into an interleaved stereo buffer, adding to what is already there.
 * Commands such as play, stop and set_paused only change the cursor, flags and gains; sound comes
 * out when render runs. A cut-off copies the live cursor into the tail, and the next render fades
 * that copy to silence over one block while the main cursor ramps to its target gain. Advancing
 * moves the same state on without sound, and publishing copies it into the shared status.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float SAMPLE_SCALE = 1.0f / 32768.0f;

struct Frame {
  float left = 0.0f;
  float right = 0.0f;
};

// Catmull-Rom through four neighbouring samples; smooth enough for pitch changes and cheap.
float cubic(float before, float at, float after, float after2, float t) {
  // The curve passes through the samples themselves: t = 0 gives at and t = 1 sums to after, so
  // neighbouring segments join without a step.
  const float a = -0.5f * before + 1.5f * at - 1.5f * after + 0.5f * after2;
  const float b = before - 2.5f * at + 2.0f * after - 0.5f * after2;
  const float c = -0.5f * before + 0.5f * after;
  return ((a * t + b) * t + c) * t + at;
}

template <int Channels>
class FrameReader {
 public:
  explicit FrameReader(const AudioStream& stream)
      : samples_(stream.samples()),
        frames_(stream.frame_count()),
        loops_(stream.loops()),
        loop_begin_(stream.loop_begin()),
        loop_end_(stream.loop_end()) {}

  // Frames below this one read directly, with no wrapping and no end to run into.
  int64_t direct_limit() const { return loops_ ? loop_end_ : frames_; }

  // Any index: past the loop end it wraps, before the loop start it wraps once the loop has
  // wrapped, and outside the clip it is silence.
  Frame at(int64_t index, bool wrapped) const {
    // With a loop from 100 to 400, index 401 reads frame 100 + 301 % 300 = 101. The modulo needs
    // loop_end_ to be greater than loop_begin_.
    if (loops_) {
      if (index >= loop_end_)
        index = loop_begin_ + (index - loop_begin_) % (loop_end_ - loop_begin_);
      else if (index < loop_begin_ && wrapped)
        index += loop_end_ - loop_begin_;
    }
    if (index < 0 || index >= frames_) return {};
    return direct(index);
  }

  Frame direct(int64_t index) const {
    const int16_t* frame = samples_ + index * Channels;
    const float left = float(frame[0]) * SAMPLE_SCALE;
    return {left, Channels == 2 ? float(frame[1]) * SAMPLE_SCALE : left};
  }

 private:
  const int16_t* samples_;
  int64_t frames_;
  bool loops_;
  int64_t loop_begin_;
  int64_t loop_end_;
};

template <int Channels>
bool render_frames(StreamCursor& cursor, double step, float gain_from, float gain_to, float* stereo, int frames) {
  const AudioStream& stream = cursor.stream;
  const double loop_begin = double(stream.loop_begin());
  const double loop_end = double(stream.loop_end());
  const double clip_end = double(stream.frame_count());
  const bool loops = stream.loops();
  const float gain_step = (gain_to - gain_from) / float(frames);
  float gain = gain_from;
  const FrameReader<Channels> reader(stream);
  const int64_t direct_limit = reader.direct_limit();
  for (int i = 0; i < frames; ++i) {
    // Stepping before use lands the block's last frame on gain_to, where the next block's ramp
    // starts, so blocks join without a jump.
    gain += gain_step;
    const int64_t index = int64_t(cursor.position);
    const float t = float(cursor.position - double(index));
    Frame f0, f1, f2, f3;
    if (index >= 1 && index + 2 < direct_limit) {
      f0 = reader.direct(index - 1), f1 = reader.direct(index), f2 = reader.direct(index + 1),
      f3 = reader.direct(index + 2);
    } else {
      f0 = reader.at(index - 1, cursor.wrapped), f1 = reader.at(index, cursor.wrapped);
      f2 = reader.at(index + 1, cursor.wrapped), f3 = reader.at(index + 2, cursor.wrapped);
    }
    const float left = gain * cubic(f0.left, f1.left, f2.left, f3.left, t);
    stereo[2 * i] += left;
    stereo[2 * i + 1] += Channels == 2 ? gain * cubic(f0.right, f1.right, f2.right, f3.right, t) : left;
    cursor.position += step;
    if (loops) {
      // Repeats because one step can be longer than the loop. Subtracting the length keeps the
      // fraction of a frame, so pitch holds across the wrap.
      while (cursor.position >= loop_end) {
        cursor.position -= loop_end - loop_begin;
        cursor.wrapped = true;
      }
    } else if (cursor.position >= clip_end) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool StreamCursor::advance(double step, int64_t frames) {
  position += step * double(frames);
  if (stream.loops()) {
    const double begin = double(stream.loop_begin());
    const double end = double(stream.loop_end());
    if (position >= end) {
      // With a loop from 100 to 400, position 950 becomes 100 + fmod(850, 300) = 350, where
      // repeated subtraction in render_frames would also end.
      position = begin + std::fmod(position - begin, end - begin);
      wrapped = true;
    }
    return true;
  }
  return position < double(stream.frame_count());
}

bool StreamCursor::render(double step, float gain_from, float gain_to, float* stereo, int frames) {
  if (stream.empty()) return false;
  return stream.channels() == 2 ? render_frames<2>(*this, step, gain_from, gain_to, stereo, frames)
                                : render_frames<1>(*this, step, gain_from, gain_to, stereo, frames);
}

void Voice::set_stream(AudioStream stream) {
  // Must come before the replacement: the tail copies the old stream and its step from cursor_.
  stop();
  cursor_ = StreamCursor{std::move(stream)};
}

double Voice::step() const {
  const int stream_rate = cursor_.stream.mix_rate();
  // A 44100 Hz stream in a 48000 Hz mix at rate 1 moves 0.91875 stream frames per output frame.
  return stream_rate > 0 ? double(stream_rate) / double(mix_rate_) * double(rate_) : 0.0;
}

void Voice::start_tail() {
  // An idle or paused voice leaves an earlier tail alone, so stop followed by play within one
  // block still fades what stop cut off.
  if (!active_ || paused_) return;
  tail_ = cursor_;
  tail_step_ = step();  // the stream may change before the tail plays
  tail_gain_ = gain_;
}

void Voice::play(double from_frame) {
  start_tail();
  if (cursor_.stream.empty()) {
    active_ = false;
    return;
  }
  cursor_.position = std::max(0.0, from_frame);
  cursor_.wrapped = false;
  // A start at or past the clip's end leaves the voice inactive.
  active_ = cursor_.position < double(cursor_.stream.frame_count());
  paused_ = false;
  gain_ = 0.0f;
}

void Voice::stop() {
  start_tail();
  active_ = false;
  paused_ = false;
  cursor_.position = 0.0;
  cursor_.wrapped = false;
}

void Voice::set_paused(bool paused) {
  if (paused == paused_) return;
  // Runs before paused_ changes, since start_tail ignores a paused voice. The position is kept,
  // and resuming ramps up from zero gain.
  if (paused) start_tail();
  paused_ = paused;
  gain_ = 0.0f;
}

void Voice::render(float* stereo, int frames) {
  if (tail_gain_ > 0.0f) {
    tail_.render(tail_step_, tail_gain_, 0.0f, stereo, frames);
    tail_gain_ = 0.0f;
    tail_.stream = {};
  }
  if (!active_ || paused_) return;
  if (!cursor_.render(step(), gain_, target_gain_, stereo, frames)) stop_at_end();
  gain_ = target_gain_;
}

void Voice::advance(int64_t frames) {
  // Nothing is heard during skipped frames, so the tail is dropped and the gain ramp counts as
  // finished.
  tail_gain_ = 0.0f;
  tail_.stream = {};
  gain_ = target_gain_;
  if (!active_ || paused_) return;
  if (!cursor_.advance(step(), frames)) stop_at_end();
}

void Voice::stop_at_end() {
  // No tail here: the clip has run out, so there is nothing left to fade.
  active_ = false;
  cursor_.position = 0.0;
  cursor_.wrapped = false;
}

void Voice::publish() const {
  status_->playing.store(active_, std::memory_order_relaxed);
  status_->paused.store(paused_, std::memory_order_relaxed);
  status_->position_frames.store(active_ ? cursor_.position : 0.0, std::memory_order_relaxed);
  // Stored last with release order, so a reader that acquires this serial also sees the three
  // values above, or newer ones.
  status_->applied_serial.store(serial_, std::memory_order_release);
}

}  // namespace engine
