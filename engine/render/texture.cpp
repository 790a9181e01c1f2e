/*
 * Decodes image files on the CPU and copies the pixels to GL when a drawer first asks. load,
 * decode and from_pixels each hand on to the next and end in set_pixels, which checks the size and
 * marks the texture dirty. gl_id acts on that mark, and uploads again from the kept pixels when
 * the GL context has changed.
 */
#include "engine/render/texture.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>

#include "engine/app/app.h"
#include "engine/render/png_decode.h"

namespace engine {

namespace {

bool starts_with(const uint8_t* bytes, size_t size, std::initializer_list<uint8_t> signature) {
  // The length is compared first, so a short buffer is never read past its end.
  return size >= signature.size() && std::equal(signature.begin(), signature.end(), bytes);
}

}  // namespace

std::optional<DecodedImage> decode_image(const uint8_t* bytes, size_t size) {
  // stb_image takes the length as an int, hence the upper bound.
  if (!bytes || size == 0 || size > size_t(INT_MAX)) return std::nullopt;
  if (starts_with(bytes, size, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return decode_png(bytes, size);
  if (!starts_with(bytes, size, {0xFF, 0xD8, 0xFF})) return std::nullopt;
  int width = 0, height = 0, channels = 0;
  // Reads the dimensions alone, so an oversized picture is refused before its pixels are
  // allocated.
  if (!stbi_info_from_memory(bytes, int(size), &width, &height, &channels)) return std::nullopt;
  // The pixel limit is tighter than the side limit: 8192 x 4096 passes, 8192 x 4097 does not.
  if (width <= 0 || height <= 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE ||
      int64_t(width) * height > MAX_IMAGE_PIXELS)
    return std::nullopt;
  // The final 4 asks for RGBA whatever the file holds; `channels` still receives the file's own
  // count and must not be used to size the buffer.
  stbi_uc* decoded = stbi_load_from_memory(bytes, int(size), &width, &height, &channels, 4);
  if (!decoded) return std::nullopt;
  DecodedImage image{width, height, std::vector<uint8_t>(decoded, decoded + size_t(width) * size_t(height) * 4)};
  stbi_image_free(decoded);
  return image;
}

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& file, TextureOptions options) {
  std::error_code error;
  // The error_code overloads report a missing or unreadable path through the result instead of
  // throwing.
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > MAX_IMAGE_FILE_BYTES) return nullptr;
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes(size);
  // Fails when the file could not be opened or has become shorter than the size just read. An
  // empty file gets through and is refused by decode_image.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return nullptr;
  return decode(bytes.data(), bytes.size(), options);
}

std::shared_ptr<Texture> Texture::decode(const uint8_t* bytes, size_t size, TextureOptions options) {
  std::optional<DecodedImage> image = decode_image(bytes, size);
  if (!image) return nullptr;
  return from_pixels(image->width, image->height, std::move(image->rgba), options);
}

std::shared_ptr<Texture> Texture::from_pixels(int width, int height, std::vector<uint8_t> rgba,
                                              TextureOptions options) {
  // The constructor is private, so make_shared could not call it.
  auto texture = std::shared_ptr<Texture>(new Texture());
  texture->options_ = options;
  if (!texture->set_pixels(width, height, std::move(rgba))) return nullptr;
  return texture;
}

bool Texture::set_pixels(int width, int height, std::vector<uint8_t> rgba) {
  // The sign tests come before the casts, where a negative value would turn huge. A 2 x 3 picture
  // needs exactly 24 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return false;
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  dirty_ = true;
  return true;
}

Texture::~Texture() {
  // A name from a closed context may now stand for another context's texture.
  if (gl_id_ && gl_context_ == App::live_gl_context()) glDeleteTextures(1, &gl_id_);
}

unsigned Texture::gl_id() const {
  // The old name is dropped, not deleted, because it means nothing in the new context.
  if (gl_context_ != App::live_gl_context()) {
    gl_context_ = App::live_gl_context();
    gl_id_ = 0;
    dirty_ = true;
  }
  // A texture that is up to date returns here without being bound, so callers cannot rely on gl_id
  // to bind it.
  if (!dirty_) return gl_id_;
  if (!gl_id_) glGenTextures(1, &gl_id_);
  glBindTexture(GL_TEXTURE_2D, gl_id_);
  // Rows are tightly packed; a larger alignment left by other GL code could skew them.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  const GLint wrap = options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  const GLint magnify = options_.nearest ? GL_NEAREST : GL_LINEAR;
  // Set explicitly below, since GL's default minifying filter expects mipmaps and a texture
  // without them would be incomplete.
  GLint minify = magnify;
  if (options_.mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    minify = options_.nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  dirty_ = false;
  return gl_id_;
}

}  // namespace engine
