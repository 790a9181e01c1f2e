// engine/render: PNG decoding into RGBA8, for decode_image. The picture is decoded row by row into
// one buffer of the size its header gives, so memory never exceeds width * height * 4 bytes
// (plus the decoder's row buffers), whatever the data stream holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/render/texture.h"

namespace engine {

// None for damaged data, a picture above the size limits, or a data stream longer than the picture
// it describes (refused with a message on stderr).
std::optional<DecodedImage> decode_png(const uint8_t* bytes, size_t size);

}  // namespace engine
