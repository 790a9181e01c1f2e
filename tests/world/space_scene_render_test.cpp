// Draws stage 1 of an autotest run on SDL's offscreen driver with Mesa and writes
// space_scene_stage1.png into the build folder: the backdrop planet, both star layers and the
// fighter with its plumes and muzzle flashes. Look at it.
#include <gtest/gtest.h>

#include "flight/flight.h"
#include "scenes/player_ship_rig.h"
#include "tests/support/offscreen_flight.h"
#include "tests/support/window_capture.h"

namespace {

constexpr int WIDTH = 1440, HEIGHT = 900;

TEST(SpaceSceneRender, StageOneShowsThePlanetStarsAndFighter) {
  engine::PlatformFlags flags;
  flags.autotest = true;
  OffscreenWindow window("rovavedur_scene_render", WIDTH, HEIGHT, flags);
  if (!window.has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
  engine::App* app = &window.app();

  {
    Flight game(flags, app->input());
    game.attach_display();
    game.start_up();
    ASSERT_EQ(game.mode, GameMode::Play);
    for (int frame = 0; frame < 30; ++frame) app->run_frame(game, 1.0 / 60.0);
    game.ship->trigger_muzzle_flash(game.visual_rng, false);
    game.ship->update_thrusters(1.0, game.clock);
    game.draw(WIDTH, HEIGHT);
    for (const std::string& error : game.renderer->shader_errors()) ADD_FAILURE() << error;

    const std::vector<uint8_t> picture = read_window_rgba(WIDTH, HEIGHT);
    EXPECT_TRUE(write_rgba_png("space_scene_stage1.png", WIDTH, HEIGHT, picture));
    // Not one flat colour: the planet and the stars stand out from the black.
    int bright = 0;
    for (size_t i = 0; i < picture.size(); i += 4) bright += picture[i] + picture[i + 1] + picture[i + 2] > 150;
    EXPECT_GT(bright, WIDTH * HEIGHT / 200);
  }
}

}  // namespace
