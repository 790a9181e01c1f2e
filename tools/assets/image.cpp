/*
 * Holds a picture as float RGBA with straight alpha and turns it into 8-bit files. A shape is
 * drawn in three steps: a distance function measures from the pixel centre, fill or stroke turns
 * that into coverage, and cover blends the colour through over. Values are clamped and rounded
 * only when a file is written, so repeated layers do not lose precision to bytes.
 */
#include "tools/assets/image.h"

#include <stb_image_write.h>
#include <stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {
namespace {

// Rounds to nearest, so 0.5 becomes 128. With three channels alpha is dropped, not blended against
// a background.
std::vector<uint8_t> to_bytes(const std::vector<glm::vec4>& pixels, int channels) {
  std::vector<uint8_t> bytes;
  bytes.reserve(pixels.size() * size_t(channels));
  for (const glm::vec4& p : pixels) {
    for (int c = 0; c < channels; ++c) bytes.push_back(uint8_t(std::lround(std::clamp(p[c], 0.0f, 1.0f) * 255.0f)));
  }
  return bytes;
}

// A folder that already exists is not an error.
bool ready_folder(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  return !error;
}

}  // namespace

Image::Image(int width, int height, glm::vec4 fill_color)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), fill_color) {}

void Image::paint(const std::function<glm::vec4(glm::vec2)>& shade) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) at(x, y) = over(shade({float(x) + 0.5f, float(y) + 0.5f}), at(x, y));
  }
}

void Image::cover(glm::vec4 color, const std::function<float(glm::vec2)>& coverage) {
  cover(color, coverage, {0, 0}, {width_ - 1, height_ - 1});
}

void Image::cover(glm::vec4 color, const std::function<float(glm::vec2)>& coverage, glm::ivec2 first,
                  glm::ivec2 last) {
  // A rectangle wholly outside ends up with first beyond last, so the loops do nothing: on a width
  // of 64, a first x of 70 meets a last x of 63.
  first = glm::max(first, glm::ivec2(0));
  last = glm::min(last, glm::ivec2(width_ - 1, height_ - 1));
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const float weight = std::clamp(coverage({float(x) + 0.5f, float(y) + 0.5f}), 0.0f, 1.0f);
      // Coverage scales alpha alone, since straight-alpha colour must not be darkened at soft
      // edges.
      at(x, y) = over(glm::vec4(glm::vec3(color), color.a * weight), at(x, y));
    }
  }
}

bool Image::write_png(const std::filesystem::path& path) const {
  if (!ready_folder(path)) return false;
  std::vector<uint8_t> bytes = to_bytes(pixels_, 4);
  return stbi_write_png(path.c_str(), width_, height_, 4, bytes.data(), width_ * 4) != 0;
}

bool Image::write_jpg(const std::filesystem::path& path, int quality) const {
  if (!ready_folder(path)) return false;
  std::vector<uint8_t> bytes = to_bytes(pixels_, 3);
  return stbi_write_jpg(path.c_str(), width_, height_, 3, bytes.data(), quality) != 0;
}

glm::vec4 over(glm::vec4 top, glm::vec4 bottom) {
  // Half-transparent white over opaque black gives alpha 1 and grey 0.5. Dividing by the combined
  // alpha keeps the result straight; two clear layers would divide by zero, hence the early
  // return.
  float a = top.a + bottom.a * (1.0f - top.a);
  if (a <= 1e-6f) return glm::vec4(0.0f);
  glm::vec3 c = (glm::vec3(top) * top.a + glm::vec3(bottom) * bottom.a * (1.0f - top.a)) / a;
  return {c, a};
}

float rounded_rect_distance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius) {
  glm::vec2 center = (min + max) * 0.5f;
  // The box is shrunk by the radius and the distance reduced by it again, which rounds the
  // corners. For a 10 by 10 box at the origin with radius 2, the point (12, 5) gives q (4, -3) and
  // a distance of 2.
  glm::vec2 half = (max - min) * 0.5f - glm::vec2(radius);
  glm::vec2 q = glm::abs(p - center) - half;
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float circle_distance(glm::vec2 p, glm::vec2 center, float radius) { return glm::length(p - center) - radius; }

float segment_distance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  // The clamp keeps the nearest point on the segment. If a equals b, the floor avoids dividing by
  // zero and the distance is to a.
  float t = std::clamp(glm::dot(p - a, ab) / std::max(1e-6f, glm::dot(ab, ab)), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// Distances of -0.5, 0 and 0.5 give 1, 0.5 and 0.
float fill(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float stroke(float distance, float width) { return fill(std::abs(distance) - width * 0.5f); }

float smoothstep01(float edge0, float edge1, float x) {
  // The edges must differ.
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float fbm(glm::vec3 p, int octaves, int wrap) {
  float sum = 0.0f, amplitude = 0.5f, frequency = 1.0f;
  for (int i = 0; i < octaves; ++i) {
    // The wrap grows with the frequency so that octaves repeat together: 8, 16, 32. It is capped
    // at 256, the most the library takes.
    int w = wrap > 0 ? std::min(256, int(float(wrap) * frequency)) : 0;
    // Shifting z per octave keeps the octaves' zero points from lining up.
    sum += amplitude * stb_perlin_noise3_wrap_nonpow2(p.x * frequency, p.y * frequency,
                                                      p.z * frequency + float(i) * 3.7f, w, w, 0, 0);
    amplitude *= 0.5f;
    frequency *= 2.0f;
  }
  return sum * 1.8f;
}

}  // namespace assetgen
