// The game in a real window: SDL's offscreen driver with Mesa. It boots into the hangar (or, with
// "--autotest", into stage 1), runs
// its frames and draws them; the pictures land in flight_hangar.png and flight_stage1.png in the
// build folder.
#include <cstdlib>
#include <set>

#include "engine/app/app.h"
#include "flight_fixture.h"
#include "tests/support/window_capture.h"

namespace {

constexpr int WIDTH = 960, HEIGHT = 600;

}  // namespace

// Frames of the booted game in a window, read back and written to `png`.
std::vector<uint8_t> boot_in_window_and_capture(bool autotest, GameMode expected_mode, const std::string& png) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::PlatformFlags flags;
  flags.autotest = autotest;
  auto app = engine::App::open({.width = WIDTH, .height = HEIGHT, .msaa_samples = 0}, flags);
  unsetenv("SDL_VIDEODRIVER");
  if (!app->has_window()) return {};

  engine::Input& input = app->input();
  Flight game(flags, input);
  game.use_fixed_seed(99);
  game.attach_display();
  game.start_up();
  for (int frame = 0; frame < 20; ++frame) EXPECT_TRUE(app->run_frame(game, 1.0 / 60.0));
  EXPECT_EQ(game.mode, expected_mode) << png;
  EXPECT_GT(game.clock, 0.3) << png;

  std::vector<uint8_t> picture = read_window_rgba(app->width(), app->height());
  EXPECT_TRUE(write_rgba_png(png, app->width(), app->height(), picture));
  return picture;
}

size_t distinct_colours(const std::vector<uint8_t>& picture) {
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < picture.size(); i += 4 * 97) {
    colours.insert(uint32_t(picture[i]) << 16 | uint32_t(picture[i + 1]) << 8 | picture[i + 2]);
  }
  return colours.size();
}

TEST_F(FlightTest, BootsInAWindowAndDrawsTheHangarOrTheFirstStage) {
  struct Case {
    bool autotest;
    GameMode mode;
    const char* png;
  };
  for (const Case& c :
       {Case{false, GameMode::Ready, "flight_hangar.png"}, Case{true, GameMode::Play, "flight_stage1.png"}}) {
    const std::vector<uint8_t> picture = boot_in_window_and_capture(c.autotest, c.mode, c.png);
    if (picture.empty()) GTEST_SKIP() << "no GL window with the offscreen driver";
    EXPECT_GT(distinct_colours(picture), 20u) << c.png << " is (nearly) one flat colour";
  }
}
