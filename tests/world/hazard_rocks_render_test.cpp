// Draws the hazard rocks of each stage kind in front of the camera on SDL's offscreen driver with
// Mesa and writes hazard_rocks_KIND.png into the build folder: regolith meteors, ice, crystals on
// their basalt and satellite wrecks with their beacon. Look at them.
#include <gtest/gtest.h>

#include "flight/flight.h"
#include "scenes/player_ship_rig.h"
#include "tests/support/offscreen_flight.h"
#include "tests/support/window_capture.h"

namespace {

constexpr int WIDTH = 960, HEIGHT = 600;
constexpr glm::vec3 SHOW_AT[] = {{-4.5f, 0.0f, -6.0f}, {0.0f, 0.0f, -9.0f}, {4.5f, 0.0f, -6.0f}};

// How many pixels in a square around a point differ from the sky behind the rocks.
int lit_pixels_around(const std::vector<uint8_t>& picture, glm::vec2 centre, int half) {
  int lit = 0;
  for (int y = int(centre.y) - half; y <= int(centre.y) + half; ++y) {
    for (int x = int(centre.x) - half; x <= int(centre.x) + half; ++x) {
      if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT) continue;
      const uint8_t* pixel = &picture[(size_t(y) * WIDTH + size_t(x)) * 4];
      lit += pixel[0] + pixel[1] + pixel[2] > 60;
    }
  }
  return lit;
}

TEST(HazardRocksRender, EveryKindDrawsWithItsMaterials) {
  engine::PlatformFlags flags;
  flags.autotest = true;
  OffscreenWindow window("rovavedur_rocks_render", WIDTH, HEIGHT, flags);
  if (!window.has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
  const std::unique_ptr<Flight> started = start_flight(window, flags);
  Flight& game = *started;
  // A close look at the rocks alone.
  for (auto& rock : game.distant_scenery) rock->visible = false;
  game.backdrop_planet->visible = false;
  game.ship->visible = false;
  game.cam->position = {0.0f, 5.0f, 2.0f};
  game.cam->look_at({0.0f, 0.0f, -7.0f});
  for (int stage = 1; stage <= 4; ++stage) {
    game.stage = stage;
    game._reset_stage_hazards();
    const std::string kind(hazard_kind_name(game._stage_hazard_kind(0)));
    SCOPED_TRACE(kind);
    for (size_t i = 0; i < game.scenery.size(); ++i) {
      engine::Node& rock = *game.scenery[i].get();
      rock.visible = i < std::size(SHOW_AT);
      if (rock.visible) rock.position = SHOW_AT[i];
    }
    game.draw(WIDTH, HEIGHT);
    for (const std::string& error : game.renderer->shader_errors()) ADD_FAILURE() << error;

    const std::vector<uint8_t> picture = read_window_rgba(WIDTH, HEIGHT);
    EXPECT_TRUE(write_rgba_png("hazard_rocks_" + kind + ".png", WIDTH, HEIGHT, picture));
    for (const glm::vec3& at : SHOW_AT) {
      const glm::vec2 pixel = game.cam->unproject_position(at, glm::vec2(WIDTH, HEIGHT));
      EXPECT_GT(lit_pixels_around(picture, pixel, 12), 120) << "nothing drawn at " << pixel.x << ", " << pixel.y;
    }
  }
}

}  // namespace
