// tools/assets: a float RGBA picture with the few drawing operations the stand-in textures use:
// shapes given as signed distances (negative inside), soft edges, noise, and PNG/JPEG output.
#pragma once

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace assetgen {

class Image {
 public:
  Image(int width, int height, glm::vec4 fill = glm::vec4(0.0f));

  int width() const { return width_; }
  int height() const { return height_; }
  glm::vec4& at(int x, int y) { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
  const glm::vec4& at(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

  // Calls shade(pixel centre) for every pixel and lays the result over what is there.
  void paint(const std::function<glm::vec4(glm::vec2)>& shade);
  // Lays colour over every pixel, weighted by coverage(pixel centre) in 0 to 1.
  void cover(glm::vec4 color, const std::function<float(glm::vec2)>& coverage);
  // The same over the pixels from `first` to `last` (both included, clamped to the picture) only:
  // a small shape on a big picture need not be asked about every pixel.
  void cover(glm::vec4 color, const std::function<float(glm::vec2)>& coverage, glm::ivec2 first, glm::ivec2 last);

  // Both return false when the file cannot be written; folders are created as needed.
  bool write_png(const std::filesystem::path& path) const;
  bool write_jpg(const std::filesystem::path& path, int quality = 90) const;

 private:
  int width_, height_;
  std::vector<glm::vec4> pixels_;
};

// Source-over blend of straight-alpha colours.
glm::vec4 over(glm::vec4 top, glm::vec4 bottom);

// Signed distances in pixels.
float rounded_rect_distance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius);
float circle_distance(glm::vec2 p, glm::vec2 center, float radius);
float segment_distance(glm::vec2 p, glm::vec2 a, glm::vec2 b);

// Coverage of a distance with a one-pixel soft edge.
float fill(float distance);
// Coverage of a stroke of the given width along the zero line of a distance.
float stroke(float distance, float width);

float smoothstep01(float edge0, float edge1, float x);
// Fractal noise in about −1 to 1. With wrap > 0 the noise tiles every wrap units in x and y.
float fbm(glm::vec3 p, int octaves, int wrap = 0);

}  // namespace assetgen
