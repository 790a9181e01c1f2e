/*
 * Turns WAV and Ogg Vorbis data into 16-bit PCM AudioStreams, from memory or from a file. The file
 * loaders read everything into memory under a size limit and pass it to the matching decoder. Both
 * decoders accept only mono or stereo up to MAX_SAMPLE_RATE. Failures give an empty AudioStream
 * rather than an error code, so callers have to check for one.
 */
#include "engine/audio/sound_file.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr uint16_t WAVE_FORMAT_PCM = 1;
constexpr uint16_t WAVE_FORMAT_EXTENSIBLE = 0xFFFE;
constexpr int MAX_SAMPLE_RATE = 384000;

// Builds the value from single bytes, so the result does not depend on the host's byte order or on
// alignment. The caller makes sure the bytes exist.
uint16_t read_u16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t read_u32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
// Compares exactly four characters, which is why the tag "fmt " needs its trailing space.
bool tag_is(const uint8_t* p, const char* tag) { return std::equal(p, p + 4, tag); }

struct WavFormat {
  int channels = 0;
  int rate = 0;
  int bits = 0;
};

std::optional<WavFormat> parse_fmt(std::span<const uint8_t> chunk) {
  // The last basic field, the bit depth, occupies bytes 14 and 15.
  if (chunk.size() < 16) return std::nullopt;
  uint16_t tag = read_u16(&chunk[0]);
  WavFormat format{.channels = read_u16(&chunk[2]), .rate = int(read_u32(&chunk[4])), .bits = read_u16(&chunk[14])};
  if (tag == WAVE_FORMAT_EXTENSIBLE) {
    // The sub-format GUID starts with the plain format tag.
    if (chunk.size() < 26) return std::nullopt;
    tag = read_u16(&chunk[24]);
  }
  if (tag != WAVE_FORMAT_PCM) return std::nullopt;
  if (format.channels != 1 && format.channels != 2) return std::nullopt;
  // A stored rate of 2^31 or more turns negative in the cast to int and is refused here as well.
  if (format.rate <= 0 || format.rate > MAX_SAMPLE_RATE) return std::nullopt;
  if (format.bits != 8 && format.bits != 16) return std::nullopt;
  return format;
}

std::vector<int16_t> convert_samples(std::span<const uint8_t> data, int bits) {
  std::vector<int16_t> samples;
  if (bits == 8) {
    // 8-bit WAV is unsigned, centred on 128.
    samples.reserve(data.size());
    // Maps 128 to 0, 0 to -32768 and 255 to 32512.
    for (uint8_t byte : data) samples.push_back(int16_t((int(byte) - 128) << 8));
  } else if constexpr (std::endian::native == std::endian::little) {
    // WAV is little-endian, so the bytes are the samples already: a music loop of some megabytes
    // is copied at once instead of sample by sample.
    samples.resize(data.size() / 2);
    // An empty vector may hand memcpy a null pointer, which is not allowed even for zero bytes.
    if (!samples.empty()) std::memcpy(samples.data(), data.data(), samples.size() * 2);
  } else {
    samples.reserve(data.size() / 2);
    for (size_t i = 0; i + 1 < data.size(); i += 2) samples.push_back(int16_t(read_u16(&data[i])));
  }
  return samples;
}

std::optional<std::vector<uint8_t>> read_whole_file(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The size is checked before the buffer is allocated, so an oversized file costs no memory.
  if (error || size > MAX_SOUND_FILE_BYTES) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes(size);
  // A read that ends short fails as well, so the caller gets the whole file or nothing.
  if (!file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return std::nullopt;
  return bytes;
}

std::string lower_extension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return extension;
}

}  // namespace

// Walks the chunks that follow the 12-byte RIFF header, skipping unknown ones, and returns at the
// first data chunk. The format chunk must come before it, since the samples cannot be interpreted
// otherwise.
AudioStream decode_wav(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !tag_is(&bytes[0], "RIFF") || !tag_is(&bytes[8], "WAVE")) return {};
  std::optional<WavFormat> format;
  size_t at = 12;
  // Guarantees a full chunk header, which also keeps bytes.size() - body below from wrapping.
  while (at + 8 <= bytes.size()) {
    const uint8_t* header = &bytes[at];
    const uint64_t size = read_u32(header + 4);
    const size_t body = at + 8;
    // A chunk that claims more than the file holds means a truncated file.
    if (size > bytes.size() - body) return {};
    std::span<const uint8_t> chunk = bytes.subspan(body, size_t(size));
    if (tag_is(header, "fmt ")) {
      format = parse_fmt(chunk);
      if (!format) return {};
    } else if (tag_is(header, "data")) {
      if (!format) return {};
      const size_t frame_bytes = size_t(format->channels) * size_t(format->bits / 8);
      // Refuses a partial last frame: 16-bit stereo has 4 bytes per frame, so a 10-byte chunk
      // fails. parse_fmt's limits keep frame_bytes from being zero.
      if (chunk.size() % frame_bytes != 0) return {};
      return AudioStream::from_pcm16(convert_samples(chunk, format->bits), format->channels, format->rate);
    }
    // A 5-byte chunk with its body at 20 puts the next header at 26.
    at = body + size_t(size) + (size & 1);  // chunks are padded to an even length
  }
  return {};
}

AudioStream load_wav_file(const std::filesystem::path& path) {
  std::optional<std::vector<uint8_t>> bytes = read_whole_file(path);
  return bytes ? decode_wav(*bytes) : AudioStream{};
}

// Decodes block by block until the stream ends. max_samples counts single values over all
// channels, so a stereo frame uses two. Exceeding it discards the whole result rather than cutting
// it short.
AudioStream decode_ogg(std::span<const uint8_t> bytes, size_t max_samples) {
  // The decoder reads the bytes in memory through these callbacks; it never opens a file.
  struct Reader {
    std::span<const uint8_t> bytes;
    size_t at = 0;
  } reader{bytes};
  const ov_callbacks callbacks{
      .read_func = [](void* into, size_t size, size_t count, void* source) -> size_t {
        auto& from = *static_cast<Reader*>(source);
        if (size == 0) return 0;
        // Hands out whole items only, and 0 at the end of the data. The subtraction cannot wrap
        // because at never passes the end.
        const size_t items = std::min(count, (from.bytes.size() - from.at) / size);
        std::memcpy(into, from.bytes.data() + from.at, items * size);
        from.at += items * size;
        return items;
      },
      .seek_func = [](void* source, ogg_int64_t offset, int whence) -> int {
        auto& from = *static_cast<Reader*>(source);
        const ogg_int64_t base = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? ogg_int64_t(from.at)
                                                      : ogg_int64_t(from.bytes.size());
        // Tests the offset against the remaining room instead of adding first, so a huge offset
        // cannot overflow. With 1000 bytes, SEEK_END and -100 lead to 900, while SEEK_SET and 1001
        // fail. The end itself is a valid target.
        if (offset < -base || offset > ogg_int64_t(from.bytes.size()) - base) return -1;
        from.at = size_t(base + offset);
        return 0;
      },
      .close_func = nullptr,
      .tell_func = [](void* source) -> long { return long(static_cast<Reader*>(source)->at); },
  };
  OggVorbis_File vorbis;
  if (ov_open_callbacks(&reader, &vorbis, nullptr, 0, callbacks) != 0) return {};
  const vorbis_info* info = ov_info(&vorbis, -1);
  const int channels = info ? info->channels : 0;
  const long rate = info ? info->rate : 0;
  std::vector<int16_t> samples;
  // From here on failures clear this flag instead of returning, so that every path reaches
  // ov_clear.
  bool sound = (channels == 1 || channels == 2) && rate > 0 && rate <= MAX_SAMPLE_RATE;
  char block[4096];
  int first_link = -1;
  while (sound) {
    int link = 0;
    // Returns a count of bytes, not samples; a full block of 4096 bytes is 2048 samples, or 1024
    // stereo frames.
    const long read = ov_read(&vorbis, block, sizeof block, 0, 2, 1, &link);
    if (read == 0) break;
    if (read == OV_HOLE) continue;  // a lost page: the decoder picks up after it
    if (read < 0) {
      sound = false;
      break;
    }
    // A chained stream whose later part changes the format cannot be played as one stream.
    if (first_link < 0) first_link = link;
    const vorbis_info* part = link == first_link ? info : ov_info(&vorbis, link);
    // The limit is tested before the vector grows, so a small file that decodes to a huge length
    // stops in time.
    if (!part || part->channels != channels || part->rate != rate || samples.size() + size_t(read) / 2 > max_samples) {
      sound = false;
      break;
    }
    const size_t at = samples.size();
    samples.resize(at + size_t(read) / 2);
    std::memcpy(samples.data() + at, block, size_t(read) / 2 * 2);
  }
  ov_clear(&vorbis);
  return sound ? AudioStream::from_pcm16(std::move(samples), channels, int(rate)) : AudioStream{};
}

AudioStream load_ogg_file(const std::filesystem::path& path) {
  std::optional<std::vector<uint8_t>> bytes = read_whole_file(path);
  return bytes ? decode_ogg(*bytes) : AudioStream{};
}

// The extension alone picks the decoder, ignoring case; a file with the wrong contents is then
// turned down by that decoder.
AudioStream load_sound_file(const std::filesystem::path& path) {
  const std::string extension = lower_extension(path);
  if (extension == ".wav") return load_wav_file(path);
  if (extension == ".ogg") return load_ogg_file(path);
  return {};
}

}  // namespace engine
