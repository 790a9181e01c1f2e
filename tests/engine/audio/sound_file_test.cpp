/*
 * Builds WAV files byte by byte and compares what the decoder makes of them, then repeats the idea
 * with real files on disk and with Ogg Vorbis. Small helpers write single fields, chunks are
 * assembled from those and wrapped last, so a test can reorder, drop or damage one piece and leave
 * the rest valid. Input that can't be decoded is expected to give an empty stream. The file tests
 * work in a temporary folder that lasts for one test, and the Ogg ones need the sox program to
 * make their input.
 */
#include "engine/audio/sound_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The fields are written out as given, with no check that they agree, so the same type describes
// valid files and refused ones such as zero channels.
struct WavShape {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  std::vector<uint8_t> data = {0x00, 0x40, 0x00, 0xC0};  // two 16-bit samples: 16384, -16384
};

// WAV numbers are little-endian, so the low byte goes first: 0x4000 becomes 00 40.
void put_u16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  put_u16(out, uint16_t(v));
  put_u16(out, uint16_t(v >> 16));
}
void put_tag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}
// The size field leaves out the pad byte that keeps chunks on even offsets. A body of 3 bytes is
// stored with size 3 but takes 8 + 3 + 1 = 12 bytes.
void put_chunk(std::vector<uint8_t>& out, const char* tag, const std::vector<uint8_t>& body) {
  put_tag(out, tag);
  put_u32(out, uint32_t(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2) out.push_back(0);
}

// The 16 bytes of a plain PCM fmt chunk. Bytes per second and bytes per frame are derived: 22050
// Hz mono at 16 bits gives 44100 and 2. The arithmetic is unsigned, so a huge rate wraps around.
std::vector<uint8_t> fmt_body(const WavShape& shape) {
  std::vector<uint8_t> fmt;
  put_u16(fmt, shape.format);
  put_u16(fmt, shape.channels);
  put_u32(fmt, shape.rate);
  put_u32(fmt, shape.rate * shape.channels * shape.bits / 8);
  put_u16(fmt, uint16_t(shape.channels * shape.bits / 8));
  put_u16(fmt, shape.bits);
  return fmt;
}

std::vector<uint8_t> riff(const std::vector<uint8_t>& chunks) {
  std::vector<uint8_t> out;
  put_tag(out, "RIFF");
  // Counts the WAVE tag and the chunks, but not the RIFF tag or this field itself: 4 + 36 = 40 for
  // the default shape, whose file is 48 bytes long.
  put_u32(out, uint32_t(4 + chunks.size()));
  put_tag(out, "WAVE");
  out.insert(out.end(), chunks.begin(), chunks.end());
  return out;
}

std::vector<uint8_t> wav(const WavShape& shape) {
  std::vector<uint8_t> chunks;
  put_chunk(chunks, "fmt ", fmt_body(shape));
  put_chunk(chunks, "data", shape.data);
  return riff(chunks);
}

TEST(DecodeWav, ReadsPcmOfEveryAcceptedShape) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int rate;
    int channels;
    int64_t frames;
    std::vector<int16_t> samples;
  };
  // 8-bit samples are unsigned with silence at 128 and are widened by (v - 128) × 256, so 0, 128
  // and 255 become -32768, 0 and 32512. A frame holds one sample per channel, so the same four
  // bytes are two mono frames or one stereo frame.
  const std::vector<Case> cases = {
      {"16-bit mono", wav({}), 22050, 1, 2, {16384, -16384}},
      {"16-bit stereo", wav({.channels = 2, .rate = 48000}), 48000, 2, 1, {16384, -16384}},
      {"8-bit mono", wav({.rate = 11025, .bits = 8, .data = {0, 128, 255}}), 11025, 1, 3, {-32768, 0, 32512}},
      {"8-bit stereo", wav({.channels = 2, .rate = 8000, .bits = 8, .data = {128, 255}}), 8000, 2, 1, {0, 32512}},
      {"odd rate", wav({.rate = 37800}), 37800, 1, 2, {16384, -16384}},
  };
  for (const Case& c : cases) {
    const engine::AudioStream stream = engine::decode_wav(c.bytes);
    ASSERT_FALSE(stream.empty()) << c.name;
    EXPECT_EQ(stream.channels(), c.channels) << c.name;
    EXPECT_EQ(stream.mix_rate(), c.rate) << c.name;
    EXPECT_EQ(stream.frame_count(), c.frames) << c.name;
    EXPECT_EQ(std::vector<int16_t>(stream.samples(), stream.samples() + c.samples.size()), c.samples) << c.name;
    EXPECT_FALSE(stream.loops()) << c.name;
  }
}

TEST(DecodeWav, SkipsOtherChunksAndTheirPadding) {
  std::vector<uint8_t> chunks;
  // A reader that ignored the pad byte would look for the next header one byte too early and never
  // find the fmt chunk.
  put_chunk(chunks, "LIST", {1, 2, 3});  // odd size: one pad byte follows
  put_chunk(chunks, "fmt ", fmt_body({}));
  put_chunk(chunks, "fact", {0, 0, 0, 0});
  put_chunk(chunks, "data", {0x00, 0x40});
  const engine::AudioStream stream = engine::decode_wav(riff(chunks));
  ASSERT_FALSE(stream.empty());
  EXPECT_EQ(stream.frame_count(), 1);
}

TEST(DecodeWav, ExtensiblePcmIsAccepted) {
  std::vector<uint8_t> fmt = fmt_body({.format = 0xFFFE});
  put_u16(fmt, 22);      // extension size
  put_u16(fmt, 16);      // valid bits
  put_u32(fmt, 0);       // channel mask
  // With format 0xFFFE the real format is in the first two bytes of the sub-format. The filler
  // after them is not the standard PCM GUID, so acceptance can't depend on it.
  put_u16(fmt, 1);       // sub-format: PCM
  fmt.resize(40, 0x11);  // rest of the GUID
  std::vector<uint8_t> chunks;
  put_chunk(chunks, "fmt ", fmt);
  put_chunk(chunks, "data", {0x00, 0x40});
  EXPECT_FALSE(engine::decode_wav(riff(chunks)).empty());
}

TEST(DecodeWav, MalformedOrTruncatedFilesCountAsMissing) {
  const std::vector<uint8_t> good = wav({});
  auto with = [](std::vector<uint8_t> bytes, size_t at, uint8_t value) {
    bytes[at] = value;
    return bytes;
  };
  std::vector<uint8_t> data_first;
  put_chunk(data_first, "data", {0, 0});
  put_chunk(data_first, "fmt ", fmt_body({}));
  std::vector<uint8_t> short_fmt;
  put_chunk(short_fmt, "fmt ", {1, 0, 1, 0});
  put_chunk(short_fmt, "data", {0, 0});
  std::vector<uint8_t> no_data;
  put_chunk(no_data, "fmt ", fmt_body({}));

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // In the default 48-byte file the data tag is at 36, its size at 40 and its samples at 44.
  // Cutting at 40 therefore leaves a tag without a size, and 0xFF at 40 claims 255 bytes where 4
  // remain. The 24-bit and three-channel cases hold one whole frame, so they are refused for their
  // shape and not for a torn frame.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"only RIFF", {'R', 'I', 'F', 'F'}},
      {"not RIFF", with(good, 0, 'X')},
      {"not WAVE", with(good, 8, 'X')},
      {"float samples", wav({.format = 3, .bits = 32, .data = {0, 0, 0, 0}})},
      {"24-bit", wav({.bits = 24, .data = {0, 0, 0}})},
      {"no channels", wav({.channels = 0})},
      {"three channels", wav({.channels = 3, .data = {0, 0, 0, 0, 0, 0}})},
      {"rate 0", wav({.rate = 0})},
      {"absurd rate", wav({.rate = 4000000000u})},
      {"torn 16-bit frame", wav({.data = {0, 0, 0}})},
      {"torn stereo frame", wav({.channels = 2, .data = {0, 0, 0, 0, 0, 0}})},
      {"no samples", wav({.data = {}})},
      {"data before fmt", riff(data_first)},
      {"fmt too short", riff(short_fmt)},
      {"no data chunk", riff(no_data)},
      {"data cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"cut inside a chunk header", std::vector<uint8_t>(good.begin(), good.begin() + 40)},
      {"chunk size past the end", with(good, 40, 0xFF)},
  };
  for (const Case& c : cases) EXPECT_TRUE(engine::decode_wav(c.bytes).empty()) << c.name;
}

class SoundFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("rovavedur_sound_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = folder_ / name;
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the path is handed to a loader.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }

  std::filesystem::path folder_;
};

TEST_F(SoundFiles, LoadsByExtensionAndTreatsTheRestAsMissing) {
  EXPECT_EQ(engine::load_sound_file(write("tone.wav", wav({}))).frame_count(), 2);
  EXPECT_EQ(engine::load_sound_file(write("TONE.WAV", wav({}))).frame_count(), 2);
  // Valid WAV bytes under another extension: the name picks the decoder, not the content.
  EXPECT_TRUE(engine::load_sound_file(write("tone.mp3", wav({}))).empty());
  EXPECT_TRUE(engine::load_sound_file(write("fake.ogg", wav({}))).empty());  // not Vorbis inside
  EXPECT_TRUE(engine::load_sound_file(write("broken.wav", {'R', 'I', 'F', 'F', 1, 2})).empty());
  EXPECT_TRUE(engine::load_sound_file(folder_ / "missing.wav").empty());
  EXPECT_TRUE(engine::load_wav_file(folder_).empty());  // a folder, not a file
}

class OggFiles : public SoundFiles {
 protected:
  // Half a second of a 440 Hz tone at 22050 Hz, mono, written by sox.
  std::vector<uint8_t> tone() {
    // Leaves tone.ogg in the test's folder as well as returning its bytes, and one test loads it
    // from there. A failed command gives an empty vector, which callers must assert on before
    // decoding.
    const std::filesystem::path path = folder_ / "tone.ogg";
    const std::string command = "sox -n -r 22050 -c 1 '" + path.string() + "' synth 0.5 sine 440 2>/dev/null";
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(path)) return {};
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

TEST_F(OggFiles, DecodesOggVorbis) {
  const std::vector<uint8_t> bytes = tone();
  ASSERT_FALSE(bytes.empty()) << "sox cannot write Ogg Vorbis";
  const engine::AudioStream stream = engine::load_sound_file(folder_ / "tone.ogg");
  ASSERT_FALSE(stream.empty());
  EXPECT_EQ(stream.mix_rate(), 22050);
  EXPECT_NEAR(stream.length_seconds(), 0.5, 0.01);
  EXPECT_EQ(engine::decode_ogg(bytes).frame_count(), stream.frame_count());
}

// However small the file, a stream that decodes past the cap is refused rather than filling memory.
TEST_F(OggFiles, StreamsLongerThanTheCapAreRefused) {
  const std::vector<uint8_t> bytes = tone();
  ASSERT_FALSE(bytes.empty()) << "sox cannot write Ogg Vorbis";
  // The tone is 0.5 × 22050 = 11025 frames. A cap equal to the length still passes; one frame less
  // refuses the whole stream instead of shortening it.
  EXPECT_FALSE(engine::decode_ogg(bytes, 11025).empty());
  EXPECT_TRUE(engine::decode_ogg(bytes, 11024).empty());
}

// Damaged streams give an empty stream or a shorter sound, never a crash or a read outside the bytes.
TEST_F(OggFiles, DamagedStreamsAreSafe) {
  const std::vector<uint8_t> bytes = tone();
  ASSERT_FALSE(bytes.empty()) << "sox cannot write Ogg Vorbis";
  EXPECT_TRUE(engine::decode_ogg(std::span<const uint8_t>(bytes).first(60)).empty());  // headers cut short
  for (size_t cut : {bytes.size() / 2, bytes.size() - 1}) {
    const engine::AudioStream stream = engine::decode_ogg(std::span<const uint8_t>(bytes).first(cut));
    EXPECT_LE(stream.frame_count(), 11025) << cut;
  }
  // Each round damages one byte of a fresh copy. XOR with a non-zero value is sure to change it,
  // and the wider limit allows for damage that alters the decoded length.
  for (size_t at = 0; at < bytes.size(); at += 97) {
    std::vector<uint8_t> damaged = bytes;
    damaged[at] ^= 0x5A;
    EXPECT_LE(engine::decode_ogg(damaged).frame_count(), 11025 * 2) << at;
  }
}

}  // namespace
