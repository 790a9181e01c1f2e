// The game in a real window: SDL's offscreen driver with Mesa. It boots into the hangar, runs
// its frames and draws them; the picture lands in flight_hangar.png in the build folder.
#include <cstdlib>
#include <set>

#include "engine/app/app.h"
#include "flight_fixture.h"
#include "tests/support/window_capture.h"

namespace {

constexpr int WIDTH = 960, HEIGHT = 600;

}  // namespace

TEST_F(FlightTest, BootsIntoTheHangarInAWindowAndDrawsIt) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::PlatformFlags flags;
  auto app = engine::App::open({.width = WIDTH, .height = HEIGHT, .msaa_samples = 0}, flags);
  unsetenv("SDL_VIDEODRIVER");
  if (!app->has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";

  Flight game(flags, app->input());
  game.use_fixed_seed(99);
  game.attach_display();
  game.start_up();
  for (int frame = 0; frame < 20; ++frame) ASSERT_TRUE(app->run_frame(game, 1.0 / 60.0));
  EXPECT_EQ(game.mode, GameMode::Ready);
  EXPECT_GT(game.clock, 0.3);

  const std::vector<uint8_t> picture = read_window_rgba(app->width(), app->height());
  EXPECT_TRUE(write_rgba_png("flight_hangar.png", app->width(), app->height(), picture));
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < picture.size(); i += 4 * 97) {
    colours.insert(uint32_t(picture[i]) << 16 | uint32_t(picture[i + 1]) << 8 | picture[i + 2]);
  }
  EXPECT_GT(colours.size(), 20u) << "the hangar frame is (nearly) one flat colour";
}
