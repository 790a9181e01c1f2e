// Texture decoding of any bytes: only PNG and JPEG within the size limits come out, as whole RGBA.
#include <cstdint>

#include "engine/render/texture.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto image = engine::decode_image(data, size);
  if (!image) return 0;
  fuzz::require(image->width > 0 && image->height > 0 && image->width <= engine::MAX_IMAGE_SIDE &&
                    image->height <= engine::MAX_IMAGE_SIDE,
                "a picture within the size limit");
  fuzz::require(image->rgba.size() == size_t(image->width) * size_t(image->height) * 4, "whole RGBA rows");
  return 0;
}
