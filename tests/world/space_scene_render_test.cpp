// Draws stage 1 of an autotest run on SDL's offscreen driver with Mesa and writes
// space_scene_stage1.png into the build folder: the backdrop planet, both star layers and the
// fighter with its plumes and muzzle flashes. Look at it.
#include <gtest/gtest.h>

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstdlib>

#include "engine/app/app.h"
#include "engine/store/store.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"

namespace {

constexpr int WIDTH = 1440, HEIGHT = 900;

std::vector<uint8_t> read_window() {
  std::vector<uint8_t> rows(size_t(WIDTH) * HEIGHT * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  std::vector<uint8_t> top_first(rows.size());
  for (int y = 0; y < HEIGHT; ++y) {
    std::copy_n(&rows[size_t(HEIGHT - 1 - y) * WIDTH * 4], size_t(WIDTH) * 4, &top_first[size_t(y) * WIDTH * 4]);
  }
  return top_first;
}

TEST(SpaceSceneRender, StageOneShowsThePlanetStarsAndFighter) {
  const auto data = std::filesystem::temp_directory_path() / ("rovavedur_scene_render_" + std::to_string(getpid()));
  engine::set_user_data_dir_for_tests(data);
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
    for (int frame = 0; frame < 30; ++frame) app->run_frame(game, 1.0 / 60.0);
    game.ship->trigger_muzzle_flash(false);
    game.ship->update_thrusters(1.0, game.clock);
    game.draw(WIDTH, HEIGHT);
    for (const std::string& error : game.renderer->shader_errors()) ADD_FAILURE() << error;

    const std::vector<uint8_t> picture = read_window();
    EXPECT_TRUE(stbi_write_png("space_scene_stage1.png", WIDTH, HEIGHT, 4, picture.data(), WIDTH * 4));
    // Not one flat colour: the planet and the stars stand out from the black.
    int bright = 0;
    for (size_t i = 0; i < picture.size(); i += 4) bright += picture[i] + picture[i + 1] + picture[i + 2] > 150;
    EXPECT_GT(bright, WIDTH * HEIGHT / 200);
  }
  engine::set_user_data_dir_for_tests({});
  std::filesystem::remove_all(data);
}

}  // namespace
