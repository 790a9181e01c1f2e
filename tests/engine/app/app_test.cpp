/*
 * Opens the engine's App under different SDL video drivers and checks the window, the GL context
 * and the frames it hands to a client. The driver is chosen through SDL_VIDEODRIVER, which belongs
 * to the whole process, so these tests set it before App::open() and unset it at the end.
 * CountingClient stands at the other end of run_frame() and records what reaches it. Command-line
 * flags and the wall clock are checked without a window.
 */
#include "engine/app/app.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/platform.h"
#include "engine/app/wall_clock.h"
#include "engine/app/window_fit.h"

namespace {

class CountingClient : public engine::FrameClient {
 public:
  void handle_input(const engine::InputEvent&) override {}
  void process(double frame_delta) override {
    ++frames;
    total_time += frame_delta;
  }
  void draw(int width, int height) override {
    // Without a GL context the calls below have nothing to act on, so drawing is opt-in.
    if (!with_gl) return;
    glViewport(0, 0, width, height);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Read back inside draw(), because the back buffer's content is undefined once the frame has
    // been swapped.
    glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  }
  bool with_gl = false;
  int frames = 0;
  double total_time = 0.0;
  unsigned char pixel[4] = {};
};

TEST(App, OffscreenDriverOpensAGl33ContextAndClears) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::PlatformFlags flags;
  auto app = engine::App::open({.width = 320, .height = 200}, flags);
  ASSERT_TRUE(app->has_window()) << "no GL window with the offscreen driver";
  // open() also writes to flags: the name of the driver in use lands here, and headless() is asked
  // afterwards.
  EXPECT_EQ(flags.display_name, "offscreen");
  EXPECT_FALSE(flags.headless());
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  EXPECT_GE(major * 10 + minor, 33);
  CountingClient client;
  client.with_gl = true;
  ASSERT_TRUE(app->run_frame(client, 1.0 / 60.0));
  // 0.25 * 255 = 63.75, stored as 64; the tolerance of 2 allows for rounding in the driver.
  EXPECT_NEAR(client.pixel[0], 64, 2);
  EXPECT_NEAR(client.pixel[1], 128, 2);
  EXPECT_NEAR(client.pixel[2], 191, 2);
  unsetenv("SDL_VIDEODRIVER");
}

TEST(App, ThePlayersWindowFitsTheDisplayAndATestWindowKeepsItsSize) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::PlatformFlags flags;
  auto app = engine::App::open({.width = 1440, .height = 900, .msaa_samples = 0, .fit_display = true}, flags);
  ASSERT_TRUE(app->has_window()) << "no GL window with the offscreen driver";
  SDL_Rect usable;
  // Asked while the app is open, since SDL's video system has to be running to answer.
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  const auto expected = engine::fit_window(1440, 900, {usable.x, usable.y, usable.w, usable.h});
  ASSERT_TRUE(expected.has_value());
  engine::ScreenRect opened;
  SDL_GetWindowPosition(app->window(), &opened.x, &opened.y);
  SDL_GetWindowSize(app->window(), &opened.width, &opened.height);
  EXPECT_EQ(opened, *expected);
  EXPECT_TRUE(SDL_GetWindowFlags(app->window()) & SDL_WINDOW_RESIZABLE);
  // Closed by hand first: a plain assignment would open the second window while the first still
  // existed.
  app.reset();

  // fit_display is left out, so the requested size stands whatever the display measures.
  app = engine::App::open({.width = 2560, .height = 1080, .msaa_samples = 0}, flags);
  ASSERT_TRUE(app->has_window());
  EXPECT_EQ(app->width(), 2560);
  EXPECT_EQ(app->height(), 1080);
  unsetenv("SDL_VIDEODRIVER");
}

TEST(App, DummyDriverMeansTheHeadlessDisplay) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::PlatformFlags flags;
  auto app = engine::App::open({}, flags);
  EXPECT_FALSE(app->has_window());
  EXPECT_TRUE(flags.headless());
  unsetenv("SDL_VIDEODRIVER");
}

TEST(App, NoWindowModeRunsFramesWithoutGl) {
  engine::PlatformFlags flags;
  flags.display_name = "headless";
  auto app = engine::App::open({.open_window = false}, flags);
  EXPECT_FALSE(app->has_window());
  CountingClient client;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(app->run_frame(client, 0.5));
  EXPECT_EQ(client.frames, 3);
  EXPECT_DOUBLE_EQ(client.total_time, 1.5);
  // With no size given and no window to ask, the app reports its default of 1440 by 900.
  EXPECT_EQ(app->width(), 1440);
  EXPECT_EQ(app->height(), 900);
}

TEST(Platform, CommandLineOptions) {
  const char* argv[] = {"rovavedur", "--autotest", "--touch-preview", "extra"};
  engine::PlatformFlags flags;
  engine::apply_command_line(flags, 4, argv);
  EXPECT_TRUE(flags.autotest);
  EXPECT_TRUE(flags.touch_controls());
  // The program name is dropped and the other three are kept, including "extra", which sets no
  // flag.
  EXPECT_EQ(flags.user_args.size(), 3u);
  engine::PlatformFlags plain;
  EXPECT_FALSE(plain.touch_controls());
  plain.ios = true;
  EXPECT_TRUE(plain.touch_controls());
}

TEST(WallClock, TestsCanPinIt) {
  engine::set_wall_clock_for_tests(12345);
  EXPECT_EQ(engine::wall_clock_msec(), 12345u);
  engine::set_wall_clock_for_tests(std::nullopt);
  // The real clock is back. The bound is about 3.4 hours in milliseconds, so a count from 1970
  // would fail it.
  EXPECT_LT(engine::wall_clock_msec(), 12345u * 1000);
}

}  // namespace
