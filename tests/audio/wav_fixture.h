// Writes small sound files for the audio tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

// A mono 16-bit WAV at 22050 Hz of `frames` quiet frames; the frame count tells files apart.
inline void write_wav(const std::filesystem::path& path, int frames) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = uint32_t(frames) * 2;
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (int i = 0; i < frames; ++i) u16(uint16_t(i % 7));
}
