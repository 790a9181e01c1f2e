// engine/audio (internal): the SDL audio device. The only file of the mixer that calls SDL.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class AudioDevice {
 public:
  // Called on SDL's audio thread to fill interleaved stereo float frames.
  using Render = std::function<void(float* stereo, int frames)>;

  // Opens the default output for stereo float at about wanted_rate, paused. Returns nullptr when
  // SDL has no usable device, or only its "dummy" driver: that one plays nothing yet runs on its
  // own clock, and the mixer's no-device mode follows the game's clock instead.
  static std::unique_ptr<AudioDevice> open(int wanted_rate, int buffer_frames, Render render);
  // Stops the callback before returning.
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  int mix_rate() const { return mix_rate_; }
  // Starts the callback; call once the renderer is ready.
  void start();

 private:
  AudioDevice() = default;
  static void callback(void* self, uint8_t* bytes, int length);

  uint32_t device_ = 0;
  int mix_rate_ = 0;
  Render render_;
};

}  // namespace engine
