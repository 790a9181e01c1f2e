/*
 * Writes float samples as 16-bit PCM WAV files. Both write_wav overloads convert through to_pcm,
 * the stereo one interleaving its channels, and hand the result to write_pcm, which makes the
 * folder and writes header and data.
 */
#include "tools/composer/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace composer {
namespace {

// Scaling by 32767 on both sides keeps 1 and -1 symmetric, and clamping first keeps the cast in
// range.
int16_t to_pcm(float value) { return int16_t(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f)); }

bool write_pcm(const std::filesystem::path& path, const std::vector<int16_t>& samples, int channels) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) return false;
  std::ofstream out(path, std::ios::binary);
  const auto u32 = [&](uint32_t v) {
    const char bytes[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(bytes, 4);
  };
  const auto u16 = [&](uint16_t v) {
    const char bytes[2] = {char(v), char(v >> 8)};
    out.write(bytes, 2);
  };
  const uint32_t data_bytes = uint32_t(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: of the 44-byte header, 36 remain.
  u32(36 + data_bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(uint16_t(channels));
  u32(RATE);
  u32(uint32_t(RATE * channels * 2));
  u16(uint16_t(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(data_bytes);
  std::vector<char> bytes(samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    // Low byte first, as WAV requires, whatever the host's byte order.
    bytes[2 * i] = char(uint16_t(samples[i]) & 0xff);
    bytes[2 * i + 1] = char(uint16_t(samples[i]) >> 8);
  }
  out.write(bytes.data(), std::streamsize(bytes.size()));
  // A failed open also leaves the stream failed, so it needs no test of its own.
  return bool(out);
}

}  // namespace

bool write_wav(const std::filesystem::path& path, const Stereo& sound) {
  std::vector<int16_t> samples;
  samples.reserve(sound.left.size() * 2);
  // Left then right for each frame; `right` must be at least as long as `left`.
  for (size_t i = 0; i < sound.left.size(); ++i) {
    samples.push_back(to_pcm(sound.left[i]));
    samples.push_back(to_pcm(sound.right[i]));
  }
  return write_pcm(path, samples, 2);
}

bool write_wav(const std::filesystem::path& path, const std::vector<float>& mono) {
  std::vector<int16_t> samples;
  samples.reserve(mono.size());
  for (float value : mono) samples.push_back(to_pcm(value));
  return write_pcm(path, samples, 1);
}

}  // namespace composer
