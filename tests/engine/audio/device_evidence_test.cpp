// Evidence as a listener would get it: the mixer plays through a real SDL audio device (SDL's
// "disk" driver, which writes what it would play to a file in real time), and sox measures the
// file. Each bus gets its own run and file; the levels land in audio_evidence.txt beside the
// tests.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "audio_fixture.h"

namespace {

using audio_test::db;

struct BusSetup {
  const char* bus;
  std::vector<engine::BusEffect> effects;
};

// The buses as the game sets them up.
const std::vector<BusSetup>& game_buses() {
  static const std::vector<BusSetup> buses = {
      {"Master", {}},
      {"Music",
       {engine::LowPassFilter{.cutoff_hz = 18000.0f, .resonance = 0.55f},
        engine::Limiter{.ceiling_db = -0.6f, .threshold_db = -2.0f}}},
      {"SFX",
       {engine::Compressor{.threshold_db = -11.0f, .ratio = 3.0f, .attack_us = 4000.0f, .release_ms = 90.0f},
        engine::Reverb{.room_size = 0.28f, .damping = 0.58f, .spread = 0.65f, .wet = 0.075f, .dry = 0.95f}}},
  };
  return buses;
}

void set_up(engine::Mixer& mixer, const BusSetup& setup) {
  if (mixer.has_bus(setup.bus)) return;
  mixer.add_bus(setup.bus);
  for (const engine::BusEffect& effect : setup.effects) mixer.add_bus_effect(setup.bus, effect);
}

engine::AudioStream looping_tone() {
  engine::AudioStream tone = audio_test::sine(441, 1.0);  // whole periods, so the loop is seamless
  tone.loop_whole();
  return tone;
}

struct SoxLevels {
  double peak = 0.0;
  double rms = 0.0;
};

std::optional<double> stat_value(const std::string& report, const std::string& label) {
  const size_t at = report.find(label);
  if (at == std::string::npos) return std::nullopt;
  return std::strtod(report.c_str() + at + label.size(), nullptr);
}

// Measures 0.2 s to 0.5 s of a raw stereo float file with sox.
std::optional<SoxLevels> measure_with_sox(const std::filesystem::path& raw) {
  const std::string command = "sox -t f32 -r 44100 -c 2 '" + raw.string() + "' -n remix 1 trim 0.2 0.3 stat 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string report;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) report += buffer;
  if (pclose(pipe) != 0) return std::nullopt;
  const std::optional<double> peak = stat_value(report, "Maximum amplitude:");
  const std::optional<double> rms = stat_value(report, "RMS     amplitude:");
  if (!peak || !rms) return std::nullopt;
  return SoxLevels{.peak = *peak, .rms = *rms};
}

// The same tone through the same bus, mixed offline.
double offline_rms_db(const BusSetup& setup) {
  engine::Mixer mixer = audio_test::offline_mixer();
  set_up(mixer, setup);
  engine::AudioPlayer player = mixer.create_player({.stream = looping_tone(), .volume_db = -6.0f, .bus = setup.bus});
  player.play();
  const audio_test::Render render = audio_test::Render::of(mixer, 0.5);
  return db(render.rms(8820, 22050));
}

// Seconds of 44.1 kHz stereo float audio the disk device has written to the file so far.
double device_seconds(const std::filesystem::path& raw) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(raw, error);
  return error ? 0.0 : double(bytes) / (44100.0 * 2 * sizeof(float));
}

// Waits until the device has written `seconds` of audio. The device thread writes in real time but
// runs late on a busy machine, so a fixed sleep could measure a file too short; 10 s is the limit.
void wait_for_device_audio(const std::filesystem::path& raw, double seconds) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (device_seconds(raw) < seconds && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

class DiskDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v sox >/dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
    setenv("SDL_AUDIODRIVER", "disk", 1);
  }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(DiskDevice, ToneLevelsThroughEachBusAsSoxMeasuresThem) {
  std::ofstream report("audio_evidence.txt");
  report << "bus     sox peak dB  sox rms dB  offline rms dB\n";
  for (const BusSetup& setup : game_buses()) {
    const std::filesystem::path raw = std::filesystem::absolute(std::string("audio_evidence_") + setup.bus + ".raw");
    std::filesystem::remove(raw);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    {
      engine::Mixer mixer({.open_device = true, .mix_rate = 44100, .device_buffer_frames = 512});
      if (!mixer.has_device()) GTEST_SKIP() << "SDL's disk audio driver is not available";
      ASSERT_EQ(mixer.mix_rate(), 44100);
      set_up(mixer, setup);
      engine::AudioPlayer player =
          mixer.create_player({.stream = looping_tone(), .volume_db = -6.0f, .bus = setup.bus});
      player.play();
      EXPECT_TRUE(player.playing());  // at once, before the device has mixed anything
      wait_for_device_audio(raw, 0.7);
      mixer.update(0.7);
      EXPECT_TRUE(player.playing());
    }
    const std::optional<SoxLevels> levels = measure_with_sox(raw);
    ASSERT_TRUE(levels) << "sox could not read " << raw;
    const double expected_rms_db = offline_rms_db(setup);
    report << setup.bus << "  " << db(levels->peak) << "  " << db(levels->rms) << "  " << expected_rms_db << "\n";
    EXPECT_NEAR(db(levels->rms), expected_rms_db, 0.5) << setup.bus;
    if (std::string(setup.bus) != "SFX") {
      EXPECT_NEAR(db(levels->peak), -6.0, 0.2) << setup.bus;
    }
  }
}

TEST_F(DiskDevice, PlayersEndAndPauseOnTheDeviceClock) {
  const std::filesystem::path raw = std::filesystem::absolute("audio_evidence_clock.raw");
  std::filesystem::remove(raw);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  engine::Mixer mixer({.open_device = true, .device_buffer_frames = 512});
  if (!mixer.has_device()) GTEST_SKIP() << "SDL's disk audio driver is not available";
  engine::AudioPlayer short_clip = mixer.create_player({.stream = audio_test::sine(440, 0.15)});
  engine::AudioPlayer long_clip = mixer.create_player({.stream = audio_test::sine(440, 5.0)});
  short_clip.play();
  long_clip.play();
  wait_for_device_audio(raw, 0.3);
  mixer.update(0.3);
  EXPECT_FALSE(short_clip.playing());
  EXPECT_GT(long_clip.position(), 0.1);
  long_clip.set_paused(true);
  // A tenth of a second of device time for the pause to land, then two more in which it must hold.
  wait_for_device_audio(raw, device_seconds(raw) + 0.1);
  const double paused_at = long_clip.position();
  wait_for_device_audio(raw, device_seconds(raw) + 0.2);
  EXPECT_DOUBLE_EQ(long_clip.position(), paused_at);
  EXPECT_TRUE(long_clip.playing());
  std::vector<float> out(64, 1.0f);
  EXPECT_FALSE(mixer.render(out));  // the device mixes; an offline render would steal its players
  EXPECT_EQ(out[0], 0.0f);
}

}  // namespace
