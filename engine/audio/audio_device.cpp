#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <cstring>

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::open(int wanted_rate, int buffer_frames, Render render) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;  // counted; the destructor undoes it
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver == nullptr || std::strcmp(driver, "dummy") == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  device->render_ = std::move(render);
  SDL_AudioSpec wanted{};
  wanted.freq = wanted_rate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = Uint16(buffer_frames);
  wanted.callback = [](void* self, Uint8* bytes, int length) { callback(self, bytes, length); };
  wanted.userdata = device.get();
  SDL_AudioSpec obtained{};
  // SDL converts the format and channel count if the hardware wants others; the rate may
  // follow the hardware, and the mixer then runs at that rate.
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device->device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  device->mix_rate_ = obtained.freq;
  return device;
}

AudioDevice::~AudioDevice() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::start() { SDL_PauseAudioDevice(device_, 0); }

void AudioDevice::callback(void* self, uint8_t* bytes, int length) {
  auto* device = static_cast<AudioDevice*>(self);
  device->render_(reinterpret_cast<float*>(bytes), length / int(2 * sizeof(float)));
}

}  // namespace engine
