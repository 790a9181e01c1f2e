#include "engine/render/png_decode.h"

#define ZLIB_CONST
#include <spng.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>

namespace engine {

namespace {

// Text, colour profile and other side chunks the decoder may keep, in all.
constexpr size_t MAX_SIDE_CHUNK_BYTES = 1u << 20;

uint32_t big_endian_u32(const uint8_t* bytes) {
  return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

uint64_t samples_per_pixel(uint8_t color_type) {
  switch (color_type) {
    case SPNG_COLOR_TYPE_TRUECOLOR: return 3;
    case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA: return 2;
    case SPNG_COLOR_TYPE_TRUECOLOR_ALPHA: return 4;
    default: return 1;  // grey or palette index
  }
}

// The inflated size of the picture the header describes: every pass's scanlines, each with its
// filter byte.
uint64_t scanline_bytes(const spng_ihdr& header) {
  const uint64_t bits_per_pixel = samples_per_pixel(header.color_type) * header.bit_depth;
  const auto pass_bytes = [&](uint64_t width, uint64_t height) {
    return width && height ? height * (1 + (width * bits_per_pixel + 7) / 8) : 0;
  };
  if (header.interlace_method == SPNG_INTERLACE_NONE) return pass_bytes(header.width, header.height);
  struct Pass {
    uint64_t first_column, first_row, column_step, row_step;
  };
  constexpr std::array<Pass, 7> ADAM7 = {
      {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
  const auto steps = [](uint64_t size, uint64_t first, uint64_t step) {
    return size > first ? (size - first + step - 1) / step : 0;
  };
  uint64_t total = 0;
  for (const Pass& pass : ADAM7)
    total += pass_bytes(steps(header.width, pass.first_column, pass.column_step),
                        steps(header.height, pass.first_row, pass.row_step));
  return total;
}

// True when the data chunks' stream inflates to more than `expected` bytes. Inflating stops one
// byte past `expected`, so a stream of any length costs no more than the picture does.
bool stream_runs_past(const uint8_t* bytes, size_t size, uint64_t expected) {
  constexpr size_t SIGNATURE = 8, FRAME = 12;  // length, type and checksum around each chunk's data
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  std::array<Bytef, 16384> scratch;
  int status = Z_OK;
  for (size_t at = SIGNATURE; status == Z_OK && size - at >= FRAME && stream.total_out <= expected;) {
    const uint32_t length = big_endian_u32(bytes + at);
    if (length > size - at - FRAME) break;
    if (std::equal(bytes + at + 4, bytes + at + 8, "IDAT")) {
      stream.next_in = bytes + at + 8;
      stream.avail_in = length;
      while (status == Z_OK && stream.avail_in > 0 && stream.total_out <= expected) {
        stream.next_out = scratch.data();
        stream.avail_out = uInt(std::min<uint64_t>(scratch.size(), expected + 1 - stream.total_out));
        status = inflate(&stream, Z_NO_FLUSH);
      }
    }
    at += FRAME + length;
  }
  const bool past = stream.total_out > expected;
  inflateEnd(&stream);
  return past;
}

}  // namespace

std::optional<DecodedImage> decode_png(const uint8_t* bytes, size_t size) {
  const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(0), spng_ctx_free);
  spng_ctx* png = context.get();
  if (!png) return std::nullopt;
  spng_set_image_limits(png, MAX_IMAGE_SIDE, MAX_IMAGE_SIDE);
  spng_set_chunk_limits(png, size, MAX_SIDE_CHUNK_BYTES);
  spng_ihdr header{};
  if (spng_set_png_buffer(png, bytes, size) || spng_get_ihdr(png, &header)) return std::nullopt;
  if (int64_t(header.width) * header.height > MAX_IMAGE_PIXELS) return std::nullopt;
  if (stream_runs_past(bytes, size, scanline_bytes(header))) {
    std::cerr << "rovavedur: PNG refused: its data runs past the " << header.width << "x" << header.height
              << " picture its header gives\n";
    return std::nullopt;
  }

  DecodedImage image{int(header.width), int(header.height), {}};
  const size_t row_bytes = size_t(header.width) * 4;
  image.rgba.resize(row_bytes * header.height);
  if (spng_decode_image(png, nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE))
    return std::nullopt;
  spng_row_info row{};
  int status = 0;
  while (status == 0 && (status = spng_get_row_info(png, &row)) == 0)
    status = spng_decode_row(png, image.rgba.data() + row_bytes * row.row_num, row_bytes);
  // The chunks after the picture must lead whole to the end chunk, as in any undamaged file.
  if (status != SPNG_EOI || spng_decode_chunks(png)) return std::nullopt;
  return image;
}

}  // namespace engine
