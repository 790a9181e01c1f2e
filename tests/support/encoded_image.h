// tests/support: pictures encoded in memory by stb_image_write, for tests that feed decoders.
#pragma once

#include <stb_image_write.h>

#include <cstdint>
#include <functional>
#include <vector>

// The bytes `write` hands to its stb_image_write callback, e.g.
//   encoded([&](stbi_write_func* f, void* c) { stbi_write_png_to_func(f, c, w, h, 3, rgb, w * 3); })
inline std::vector<uint8_t> encoded(const std::function<void(stbi_write_func*, void*)>& write) {
  std::vector<uint8_t> bytes;
  write(
      [](void* out, void* data, int size) {
        auto* into = static_cast<std::vector<uint8_t>*>(out);
        into->insert(into->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &bytes);
  return bytes;
}
