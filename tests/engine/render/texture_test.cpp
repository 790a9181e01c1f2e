#include "engine/render/texture.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ((std::vector<uint8_t>(p.begin(), p.end())), (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
}

std::vector<uint8_t> grey_png(int width, int height) {
  const std::vector<uint8_t> pixels(size_t(width) * size_t(height), 128);
  return encoded(
      [&](stbi_write_func* f, void* c) { stbi_write_png_to_func(f, c, width, height, 1, pixels.data(), width); });
}

// Only the formats the game ships are decoded, and only up to the size limit read from the header.
TEST(Texture, DecodesOnlyPngAndJpegWithinTheSizeLimit) {
  const std::vector<uint8_t> rgb(4 * 4 * 3, 200);
  const std::string pnm16 = std::string("P5\n2 2\n65535\n") + std::string(8, '\x7f');
  const std::string huge_pnm = "P5\n60000 60000\n255\n";
  // A data chunk claiming 1.4 GB before the end chunk: the decoder would grow its buffer to it.
  std::vector<uint8_t> long_chunk(TINY_PNG, TINY_PNG + sizeof(TINY_PNG) - 12);
  long_chunk.insert(long_chunk.end(), {0x51, 0xec, 0x80, 0xdc, 'I', 'D', 'A', 'T', 0x78, 0x5e, 0x63, 0x64});
  long_chunk.insert(long_chunk.end(), TINY_PNG + sizeof(TINY_PNG) - 12, TINY_PNG + sizeof(TINY_PNG));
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

TEST(Texture, MissingOrBrokenFilesAndWrongSizesGiveNone) {
  const auto folder = std::filesystem::temp_directory_path() / "rovavedur_texture_test";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "broken.png") << "not an image";
  EXPECT_EQ(engine::Texture::load(folder / "missing.png"), nullptr);
  EXPECT_EQ(engine::Texture::load(folder / "broken.png"), nullptr);
  EXPECT_EQ(engine::Texture::from_pixels(2, 2, std::vector<uint8_t>(15)), nullptr);
  auto texture = engine::Texture::from_pixels(1, 1, {1, 2, 3, 4});
  ASSERT_NE(texture, nullptr);
  EXPECT_FALSE(texture->set_pixels(2, 1, {1, 2, 3, 4}));
  EXPECT_EQ(texture->width(), 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
