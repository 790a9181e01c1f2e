// engine/render: textures. Decoding (PNG through libspng, JPEG through stb_image) happens on the
// CPU and needs no GL context, so assets load with no window; the GL copy is made on first use by
// a drawer (the renderer or the canvas backend) with the context current.
//   decode_image          PNG or JPEG bytes into RGBA8 pixels, refusing every other format
//   Texture::load         a file, or none when it is missing or not an image
//   Texture::from_pixels  RGBA8 pixels made by the program
//   gl_id                 the GL texture, uploaded (again) when first used after a change or in
//                         another GL context than the last upload's
// A texture may outlive the GL context it was uploaded in (images kept for the whole process): the
// closed context took its GL copy along, and the next context gets a copy of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Image files above this size are refused before they are read.
inline constexpr std::uintmax_t MAX_IMAGE_FILE_BYTES = 64u * 1024u * 1024u;
// Pictures larger than this (read from the header, before decoding) are refused.
inline constexpr int MAX_IMAGE_SIDE = 8192;
inline constexpr int64_t MAX_IMAGE_PIXELS = int64_t(8192) * 4096;

struct DecodedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows from the top
};

// Only PNG and JPEG, recognised by their signature; none for other formats, damaged data or a
// picture above the size limits.
std::optional<DecodedImage> decode_image(const uint8_t* bytes, size_t size);

struct TextureOptions {
  bool repeat = true;    // wrap texture coordinates; false clamps to the edge
  bool mipmaps = true;   // trilinear filtering; no anisotropy (it stalls software GL)
  bool nearest = false;  // point sampling, for pixel art and lookup tables
};

class Texture {
 public:
  static std::shared_ptr<Texture> load(const std::filesystem::path& file, TextureOptions options = {});
  // Decodes an image held in memory (e.g. a GLB's embedded picture); none when it is not one.
  static std::shared_ptr<Texture> decode(const uint8_t* bytes, size_t size, TextureOptions options = {});
  // `rgba` holds width * height * 4 bytes, rows from the top; other sizes give none.
  static std::shared_ptr<Texture> from_pixels(int width, int height, std::vector<uint8_t> rgba,
                                              TextureOptions options = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  const TextureOptions& options() const { return options_; }
  // Replaces the pixels (same rules as from_pixels); false and unchanged on a size mismatch.
  bool set_pixels(int width, int height, std::vector<uint8_t> rgba);

  // GL side: needs the context current.
  unsigned gl_id() const;

 private:
  Texture() = default;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  TextureOptions options_;
  mutable unsigned gl_id_ = 0;
  mutable uint64_t gl_context_ = 0;  // the context gl_id_ belongs to (App::live_gl_context)
  mutable bool dirty_ = true;
};

}  // namespace engine
