// Reading back what a test drew into the window: top row first, RGBA, optionally as a PNG.
#pragma once

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

inline std::vector<uint8_t> read_window_rgba(int width, int height) {
  std::vector<uint8_t> rows(size_t(width) * size_t(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  std::vector<uint8_t> top_first(rows.size());
  const size_t row_bytes = size_t(width) * 4;
  for (int y = 0; y < height; ++y) {
    std::copy_n(&rows[size_t(height - 1 - y) * row_bytes], row_bytes, &top_first[size_t(y) * row_bytes]);
  }
  return top_first;
}

inline bool write_rgba_png(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba) {
  return stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

// The brightest channel sum within four pixels of a window point of a picture read back above.
inline int brightest_near(const std::vector<uint8_t>& picture, int width, int height, float at_x, float at_y) {
  int best = 0;
  for (int dy = -4; dy <= 4; ++dy)
    for (int dx = -4; dx <= 4; ++dx) {
      const int x = int(at_x) + dx, y = int(at_y) + dy;
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      const uint8_t* pixel = &picture[(size_t(y) * size_t(width) + size_t(x)) * 4];
      best = std::max(best, pixel[0] + pixel[1] + pixel[2]);
    }
  return best;
}

// Reads the window back and writes it to `png`; true when that worked and the picture is more than
// a dark field (one pixel in 400 bright).
inline bool write_window_png(const std::string& png, int width, int height) {
  const std::vector<uint8_t> picture = read_window_rgba(width, height);
  int bright = 0;
  for (size_t i = 0; i < picture.size(); i += 4) bright += picture[i] + picture[i + 1] + picture[i + 2] > 300;
  return write_rgba_png(png, width, height, picture) && bright > width * height / 400;
}
