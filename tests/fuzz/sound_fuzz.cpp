// Sound decoding of any bytes, as WAV and as Ogg Vorbis: a stream comes out whole or not at all.
#include <cstdint>
#include <span>

#include "engine/audio/sound_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void check(const engine::AudioStream& stream) {
  if (stream.empty()) return;
  fuzz::require(stream.channels() == 1 || stream.channels() == 2, "mono or stereo");
  fuzz::require(stream.mix_rate() > 0, "a rate");
  fuzz::require(stream.frame_count() > 0, "some frames");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  check(engine::decode_wav(bytes));
  const engine::AudioStream ogg = engine::decode_ogg(bytes);
  check(ogg);
  fuzz::require(size_t(ogg.frame_count()) * size_t(ogg.channels()) <= engine::MAX_DECODED_SOUND_SAMPLES,
                "no more samples than the cap");
  return 0;
}
