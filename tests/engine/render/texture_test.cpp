/*
 * Checks how encoded bytes, image files and raw arrays become RGBA pixels, and which of them are
 * refused, all without opening a window. Ordinary pictures come from the stb writers; those
 * needing interlacing or surplus data are assembled by hand. For these, a scanline builder lays
 * out the rows, hand_made_png deflates them and append_chunk frames each part. Both scanline
 * builders and the expected picture take their colours from the same pixel function, so plain and
 * interlaced files must decode to identical bytes.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/encoded_image.h"

namespace {

// A 2 x 1 PNG (red, then half-transparent blue), written out byte for byte.
const uint8_t TINY_PNG[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
                            0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4,
                            0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
                            0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00,
                            0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(Texture, DecodesWithNoGlContext) {
  const auto texture = engine::Texture::decode(TINY_PNG, sizeof(TINY_PNG));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 2);
  EXPECT_EQ(texture->height(), 1);
  const auto& p = texture->pixels();
  // The blue stays at 255 beside an alpha of 128, so colours are not multiplied by alpha.
  EXPECT_EQ((std::vector<uint8_t>(p.begin(), p.end())), (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
}

// One channel per pixel makes the row stride equal to the width, and a picture at the size limit
// stays small when its other side is 1.
std::vector<uint8_t> grey_png(int width, int height) {
  const std::vector<uint8_t> pixels(size_t(width) * size_t(height), 128);
  return encoded(
      [&](stbi_write_func* f, void* c) { stbi_write_png_to_func(f, c, width, height, 1, pixels.data(), width); });
}

// Only the formats the game ships are decoded, and only up to the size limit read from the header.
TEST(Texture, DecodesOnlyPngAndJpegWithinTheSizeLimit) {
  const std::vector<uint8_t> rgb(4 * 4 * 3, 200);
  // A maximum of 65535 means two bytes per sample, so 2 x 2 samples take the 8 bytes that follow
  // the header.
  const std::string pnm16 = std::string("P5\n2 2\n65535\n") + std::string(8, '\x7f');
  // Only the header is present; its sides would call for 3.6 billion pixels.
  const std::string huge_pnm = "P5\n60000 60000\n255\n";
  // A data chunk claiming 1.4 GB before the end chunk: the decoder would grow its buffer to it.
  std::vector<uint8_t> long_chunk(TINY_PNG, TINY_PNG + sizeof(TINY_PNG) - 12);
  // The first four bytes are the chunk's length, highest byte first, yet just four bytes of data
  // follow the type.
  long_chunk.insert(long_chunk.end(), {0x51, 0xec, 0x80, 0xdc, 'I', 'D', 'A', 'T', 0x78, 0x5e, 0x63, 0x64});
  long_chunk.insert(long_chunk.end(), TINY_PNG + sizeof(TINY_PNG) - 12, TINY_PNG + sizeof(TINY_PNG));
  // The limit is inclusive: a side of MAX_IMAGE_SIDE decodes and one more does not, tried for
  // width and height separately.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool decoded;
  } cases[] = {
      {"png", grey_png(4, 4), true},
      {"png as wide as allowed", grey_png(engine::MAX_IMAGE_SIDE, 1), true},
      {"jpeg", encoded([&](stbi_write_func* f, void* c) { stbi_write_jpg_to_func(f, c, 4, 4, 3, rgb.data(), 90); }),
       true},
      {"png too wide", grey_png(engine::MAX_IMAGE_SIDE + 1, 1), false},
      {"png too tall", grey_png(1, engine::MAX_IMAGE_SIDE + 1), false},
      {"bmp", encoded([&](stbi_write_func* f, void* c) { stbi_write_bmp_to_func(f, c, 4, 4, 3, rgb.data()); }), false},
      {"tga", encoded([&](stbi_write_func* f, void* c) { stbi_write_tga_to_func(f, c, 4, 4, 3, rgb.data()); }), false},
      {"16-bit pnm", std::vector<uint8_t>(pnm16.begin(), pnm16.end()), false},
      {"pnm header of a huge picture", std::vector<uint8_t>(huge_pnm.begin(), huge_pnm.end()), false},
      {"png signature alone", std::vector<uint8_t>(TINY_PNG, TINY_PNG + 8), false},
      {"png chunk longer than the file", long_chunk, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::Texture::decode(c.bytes.data(), c.bytes.size()) != nullptr, c.decoded);
  }
}

// Appends length, type, data and CRC, both numbers with the highest byte first. The length counts
// the data alone, while the CRC covers type and data, which is why those two are joined before it
// is computed. `type` must have at least four characters.
void append_chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  const uint32_t length = uint32_t(data.size()), crc = uint32_t(crc32(0, typed.data(), uInt(typed.size())));
  // A length of 13 is written as 0, 0, 0, 13.
  for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(length >> shift));
  png.insert(png.end(), typed.begin(), typed.end());
  for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(crc >> shift));
}

// An RGBA PNG written by hand: `scanlines` (each with its filter byte) and then `excess_bytes`
// zero bytes deflated into one data chunk, which the picture's header does not account for.
std::vector<uint8_t> hand_made_png(uint32_t width, uint32_t height, bool interlaced,
                                   const std::vector<uint8_t>& scanlines, size_t excess_bytes = 0) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  for (uint32_t side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(uint8_t(side >> shift));
  // These are 8 bits per channel, colour type 6 (RGBA), the standard compression and filter
  // methods, and the interlace flag. With the two 4-byte sides the header has the 13 bytes PNG
  // requires.
  header.insert(header.end(), {8, 6, 0, 0, uint8_t(interlaced)});
  append_chunk(png, "IHDR", header);

  // Zeroed fields make zlib use its default allocators.
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  std::vector<uint8_t> data;
  std::array<uint8_t, 65536> out;
  // One block of 1 MiB is fed again and again, so a large excess is never held in memory here.
  const std::vector<uint8_t> zeros(1 << 20, 0);
  // Passes the bytes to deflate and collects its output. A full output buffer may mean that more
  // is pending, so the loop goes on until a call leaves room in it.
  const auto feed = [&](const uint8_t* bytes, size_t size, int flush) {
    stream.next_in = const_cast<uint8_t*>(bytes);
    stream.avail_in = uInt(size);
    do {
      stream.next_out = out.data();
      stream.avail_out = uInt(out.size());
      deflate(&stream, flush);
      data.insert(data.end(), out.data(), out.data() + (out.size() - stream.avail_out));
    } while (stream.avail_out == 0);
  };
  feed(scanlines.data(), scanlines.size(), Z_NO_FLUSH);
  for (size_t left = excess_bytes; left > 0; left -= std::min(left, zeros.size()))
    feed(zeros.data(), std::min(left, zeros.size()), Z_NO_FLUSH);
  // Without this last call zlib would keep back buffered data and the stream would lack its end
  // and checksum.
  feed(nullptr, 0, Z_FINISH);
  deflateEnd(&stream);
  append_chunk(png, "IDAT", data);
  append_chunk(png, "IEND", {});
  return png;
}

// The pixel at (x, y) of a test picture: every pixel differs from its neighbours.
std::array<uint8_t, 4> test_pixel(uint32_t x, uint32_t y) {
  // For example, (3, 2) gives 48, 32, 1, 250. The first two channels wrap from coordinate 16 on,
  // but neighbours still differ. Alpha varies too, so a decoder that dropped it would be noticed.
  return {uint8_t(x * 16), uint8_t(y * 16), uint8_t(x ^ y), uint8_t(255 - x - y)};
}

std::vector<uint8_t> test_picture_scanlines(uint32_t width, uint32_t height) {
  std::vector<uint8_t> scanlines;
  for (uint32_t y = 0; y < height; ++y) {
    // Each row starts with its filter type; 0 means the bytes are stored unfiltered.
    scanlines.push_back(0);
    for (uint32_t x = 0; x < width; ++x) {
      const auto pixel = test_pixel(x, y);
      scanlines.insert(scanlines.end(), pixel.begin(), pixel.end());
    }
  }
  return scanlines;
}

// The same picture in its seven interlaced passes, each a smaller picture of its own.
std::vector<uint8_t> interlaced_test_picture_scanlines(uint32_t width, uint32_t height) {
  // Each pass starts at (x0, y0) and takes every dx-th column of every dy-th row. In a 13 x 11
  // picture the first pass takes columns 0 and 8 of rows 0 and 8, a 2 x 2 picture.
  const struct {
    uint32_t x0, y0, dx, dy;
  } passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  std::vector<uint8_t> scanlines;
  for (const auto& pass : passes) {
    // A pass without columns has no rows in the stream, not even filter bytes: at width 4 the
    // second pass, starting at column 4, is left out. A pass without rows needs no such check, as
    // its loop does not run.
    if (pass.x0 >= width) continue;
    for (uint32_t y = pass.y0; y < height; y += pass.dy) {
      scanlines.push_back(0);
      for (uint32_t x = pass.x0; x < width; x += pass.dx) {
        const auto pixel = test_pixel(x, y);
        scanlines.insert(scanlines.end(), pixel.begin(), pixel.end());
      }
    }
  }
  return scanlines;
}

TEST(Texture, PngRowsComeOutAsWrittenWhetherInterlacedOrNot) {
  constexpr uint32_t WIDTH = 13, HEIGHT = 11;  // not a multiple of the passes' steps
  // Plain RGBA from the top row down, without filter bytes, as the decoder should return it.
  std::vector<uint8_t> expected;
  for (uint32_t y = 0; y < HEIGHT; ++y)
    for (uint32_t x = 0; x < WIDTH; ++x) {
      const auto pixel = test_pixel(x, y);
      expected.insert(expected.end(), pixel.begin(), pixel.end());
    }
  for (const bool interlaced : {false, true}) {
    SCOPED_TRACE(interlaced ? "interlaced" : "plain");
    const auto scanlines =
        interlaced ? interlaced_test_picture_scanlines(WIDTH, HEIGHT) : test_picture_scanlines(WIDTH, HEIGHT);
    const auto png = hand_made_png(WIDTH, HEIGHT, interlaced, scanlines);
    const auto image = engine::decode_image(png.data(), png.size());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, int(WIDTH));
    EXPECT_EQ(image->height, int(HEIGHT));
    EXPECT_EQ(image->rgba, expected);
  }
}

// A small picture whose data stream inflates to far more than its header gives is refused, and
// decoding it never holds more than the picture's own size: the excess is not inflated.
TEST(Texture, PngDataBeyondThePictureIsRefusedWithoutInflatingIt) {
  constexpr uint32_t SIDE = 64;
  constexpr size_t EXCESS = size_t(256) << 20;
  const auto scanlines = test_picture_scanlines(SIDE, SIDE);
  const auto whole = hand_made_png(SIDE, SIDE, false, scanlines);
  // A single surplus byte is enough for refusal, while the same picture without it decodes.
  const auto one_byte_over = hand_made_png(SIDE, SIDE, false, scanlines, 1);
  const auto bomb = hand_made_png(SIDE, SIDE, false, scanlines, EXCESS);
  EXPECT_TRUE(engine::decode_image(whole.data(), whole.size()));
  EXPECT_FALSE(engine::decode_image(one_byte_over.data(), one_byte_over.size()));

  // ru_maxrss is the process's peak, in KiB on Linux, and does not fall again. The first reading
  // therefore comes after the files are built, so that their cost is not counted.
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  EXPECT_FALSE(engine::decode_image(bomb.data(), bomb.size()));
  getrusage(RUSAGE_SELF, &after);
  const long grown_kib = after.ru_maxrss - before.ru_maxrss;
  // The picture itself needs 64 * 64 * 4 bytes, or 16 KiB; the bound of 16 MiB leaves room for
  // noise but is far below the 256 MiB of excess.
  EXPECT_LT(grown_kib, 16 * 1024) << "the peak grew by " << grown_kib << " KiB for a " << SIDE << "x" << SIDE
                                  << " picture";
}

TEST(Texture, MissingOrBrokenFilesAndWrongSizesGiveNone) {
  const auto folder = std::filesystem::temp_directory_path() / "rovavedur_texture_test";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "broken.png") << "not an image";
  EXPECT_EQ(engine::Texture::load(folder / "missing.png"), nullptr);
  EXPECT_EQ(engine::Texture::load(folder / "broken.png"), nullptr);
  // 2 x 2 RGBA pixels need 16 bytes, so 15 is one too few.
  EXPECT_EQ(engine::Texture::from_pixels(2, 2, std::vector<uint8_t>(15)), nullptr);
  auto texture = engine::Texture::from_pixels(1, 1, {1, 2, 3, 4});
  ASSERT_NE(texture, nullptr);
  // Two pixels need 8 bytes and only 4 are given; the refused call must leave the old width in
  // place.
  EXPECT_FALSE(texture->set_pixels(2, 1, {1, 2, 3, 4}));
  EXPECT_EQ(texture->width(), 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
