// Draws explosion bursts and impact sparks over stage 1 on SDL's offscreen
// driver with Mesa and writes explosion_bursts_early.png and
// explosion_bursts_late.png into the build folder: a heavy burst with its
// cook-off cascade, a normal and a compact one, and sparks of each tint. Look
// at them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/app.h"
#include "flight/flight.h"
#include "tests/support/scratch_data_folder.h"
#include "tests/support/window_capture.h"

namespace {

constexpr int WIDTH = 1440, HEIGHT = 900;

// Pixels brighter than a dark backdrop inside a box of the picture.
int bright_pixels(const std::vector<uint8_t>& picture, int x0, int y0, int x1, int y1) {
  int bright = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* p = &picture[(size_t(y) * WIDTH + size_t(x)) * 4];
      bright += p[0] + p[1] + p[2] > 420;
    }
  return bright;
}

TEST(ExplosionRender, BurstsAndSparksDrawOverTheStage) {
  const ScratchDataFolder data("rovavedur_boom_render");
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::PlatformFlags flags;
  flags.autotest = true;
  auto app = engine::App::open({.width = WIDTH, .height = HEIGHT, .msaa_samples = 0}, flags);
  unsetenv("SDL_VIDEODRIVER");
  if (!app->has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";

  {
    Flight game(flags, app->input());
    game.attach_display();
    game.start_up();
    ASSERT_EQ(game.mode, GameMode::Play);
    for (int frame = 0; frame < 10; ++frame) app->run_frame(game, 1.0 / 60.0);
    game.destroy_effect({5.0f, 0.0f, -20.0f}, true);
    game.destroy_effect({-8.0f, 0.0f, -12.0f}, false);
    game.destroy_effect({-2.0f, 0.0f, -16.0f}, false, true);
    float spark_x = -9.0f;
    for (DamageSource source :
         {DamageSource::Kinetic, DamageSource::Electric, DamageSource::Stone, DamageSource::Missile}) {
      game.impact_effect({spark_x += 3.5f, 0.0f, -6.0f}, source);
      game.clock += 0.05;  // past the spacing of weapon-hit sparks
    }
    app->run_frame(game, 0.03);
    game.draw(WIDTH, HEIGHT);
    for (const std::string& error : game.renderer->shader_errors()) ADD_FAILURE() << error;
    const std::vector<uint8_t> early = read_window_rgba(WIDTH, HEIGHT);
    EXPECT_TRUE(write_rgba_png("explosion_bursts_early.png", WIDTH, HEIGHT, early));
    EXPECT_GT(bright_pixels(early, 0, 0, WIDTH, HEIGHT), 2000);

    for (int frame = 0; frame < 12; ++frame) app->run_frame(game, 1.0 / 60.0);
    game.draw(WIDTH, HEIGHT);
    const std::vector<uint8_t> late = read_window_rgba(WIDTH, HEIGHT);
    EXPECT_TRUE(write_rgba_png("explosion_bursts_late.png", WIDTH, HEIGHT, late));
    EXPECT_GT(bright_pixels(late, 0, 0, WIDTH, HEIGHT), 500);
  }
}

}  // namespace
