// Draws a bolt of each look, a hostile orb, a lance and a missile in front of the fighter on SDL's
// offscreen driver with Mesa and writes projectile_visuals.png into the build folder. Look at it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/app/app.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"
#include "scenes/vfx/cannon_bolt.h"
#include "scenes/vfx/hostile_bullet.h"
#include "scenes/vfx/missile_vfx.h"
#include "tests/support/scratch_data_folder.h"
#include "tests/support/window_capture.h"

namespace {

constexpr int WIDTH = 960, HEIGHT = 600;

// The leading :: reaches the support helper of the same name. Without it, lookup would stop at
// this two-argument function and the call would not compile.
int brightest_near(const std::vector<uint8_t>& picture, glm::vec2 point) {
  return ::brightest_near(picture, WIDTH, HEIGHT, point.x, point.y);
}

TEST(ProjectileVisualsRender, EveryProjectileGlowsWhereItIs) {
  const ScratchDataFolder data("rovavedur_projectiles");
  // The driver is forced only while the window opens; unsetting it afterwards keeps later code in
  // the process from inheriting it.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::PlatformFlags flags;
  flags.autotest = true;
  auto app = engine::App::open({.width = WIDTH, .height = HEIGHT, .msaa_samples = 0}, flags);
  unsetenv("SDL_VIDEODRIVER");
  if (!app->has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";

  {
    // The game lives in its own block, so it is destroyed before `app` closes the window it draws
    // to.
    Flight game(flags, app->input());
    game.attach_display();
    game.start_up();
    ASSERT_EQ(game.mode, GameMode::Play);
    const glm::vec3 ship = game.ship->global_position();
    // Nodes go directly under the root, so the returned position is a world position and can be
    // projected later. Negative z is ahead of the ship.
    const auto place = [&](std::shared_ptr<engine::Node> node, glm::vec3 offset) {
      node->position = ship + offset;
      return game.scene.root().add_child(std::move(node))->position;
    };
    auto cyan = std::make_shared<CannonBolt>();
    cyan->setup(false);
    cyan->scale = {0.11f, 0.11f, 0.95f};
    auto amber = std::make_shared<CannonBolt>();
    amber->setup(true);
    amber->scale = {0.11f, 0.11f, 0.95f};
    auto orb = std::make_shared<HostileBullet>();
    orb->setup(false);
    auto lance = std::make_shared<HostileBullet>();
    lance->setup(true);
    lance->rotation.y = 3.14159f;  // flying toward the player
    auto missile = std::make_shared<MissileVFX>();
    missile->setup(false);
    const glm::vec3 shown[] = {
        place(cyan, {-3.0f, 0.0f, -6.0f}), place(amber, {-1.0f, 0.0f, -6.0f}),   place(orb, {1.0f, 0.0f, -6.0f}),
        place(lance, {3.0f, 0.0f, -6.0f}), place(missile, {0.0f, 0.0f, -10.0f}),
    };
    // Twenty steps of 1/60 run a third of a second of game time before the picture is taken.
    for (int frame = 0; frame < 20; ++frame) app->run_frame(game, 1.0 / 60.0);
    game.draw(WIDTH, HEIGHT);
    for (const std::string& error : game.renderer->shader_errors()) ADD_FAILURE() << error;

    const std::vector<uint8_t> picture = read_window_rgba(WIDTH, HEIGHT);
    EXPECT_TRUE(write_rgba_png("projectile_visuals.png", WIDTH, HEIGHT, picture));
    const engine::CameraNode* camera = game.cam.get();
    ASSERT_NE(camera, nullptr);
    for (const glm::vec3& point : shown) {
      // The world point becomes a window pixel through the game's own camera, so the check follows
      // wherever the camera has moved.
      const glm::vec2 pixel = camera->unproject_position(point, {WIDTH, HEIGHT});
      SCOPED_TRACE(testing::Message() << "at window " << pixel.x << ", " << pixel.y);
      // 300 is more than one 8-bit channel can hold, so the brightness has to come from several
      // channels together.
      EXPECT_GT(brightest_near(picture, pixel), 300);
    }
  }
}

}  // namespace
