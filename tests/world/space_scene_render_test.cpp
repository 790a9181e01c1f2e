// Draws stage 1 of an autotest run on SDL's offscreen driver with Mesa and writes
// space_scene_stage1.png into the build folder: the backdrop planet, both star layers and the
// fighter with its plumes and muzzle flashes. Look at it. Also draws single near-field stars with
// the game's own star material to see where its shader puts them as the field travels.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/mesh/primitives.h"
#include "engine/render/renderer.h"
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
  const std::unique_ptr<Flight> started = start_flight(window, flags);
  Flight& game = *started;
  ASSERT_EQ(game.mode, GameMode::Play);
  for (int frame = 0; frame < 30; ++frame) window.app().run_frame(game, 1.0 / 60.0);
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

// The near field scrolls in its shader: a star's own z moves on by the field's travel and wraps over
// the span, so a star that passes the camera comes back far ahead.
TEST(SpaceSceneRender, TheNearFieldDrawsEachStarWhereTheTravelHasTakenIt) {
  engine::PlatformFlags flags;
  flags.autotest = true;
  OffscreenWindow window("rovavedur_near_stars", WIDTH, HEIGHT, flags);
  if (!window.has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
  const std::unique_ptr<Flight> game = start_flight(window, flags);
  const std::shared_ptr<engine::ShaderMaterial> star_material = game->star_material;
  ASSERT_NE(star_material, nullptr);

  struct Case {
    float own_z, travel, drawn_z;
  };
  for (const Case c : {Case{69.0f, 2.0f, -239.0f}, Case{-100.0f, 50.0f, -50.0f}, Case{-100.0f, 310.0f, -100.0f}}) {
    SCOPED_TRACE(testing::Message() << "own z " << c.own_z << ", travel " << c.travel);
    engine::Scene scene;
    auto camera = std::make_shared<engine::CameraNode>("Camera");  // at the origin, looking along −z
    scene.root().add_child(camera);
    auto field = std::make_shared<engine::MultiMeshNode>("NearStars", engine::make_disc({.radius = 1.0f}));
    field->material_override = star_material;
    field->set_instance_count(1);
    // Off the axis, so that the depth it is drawn at shows in where it lands on screen.
    const glm::vec3 star{12.0f, 6.0f, c.own_z};
    field->set_instance_transform(0, glm::translate(glm::mat4(1.0f), star));
    field->set_instance_color(0, glm::vec4(1.0f));
    field->set_instance_custom(0, {c.own_z, 0.012f * std::abs(c.drawn_z), 0.0f, 1.0f});
    scene.root().add_child(field);
    star_material->set_param("travel", c.travel);

    engine::Renderer renderer;
    renderer.draw(scene.root(), *camera, WIDTH, HEIGHT);
    for (const std::string& error : renderer.shader_errors()) ADD_FAILURE() << error;
    const std::vector<uint8_t> picture = read_window_rgba(WIDTH, HEIGHT);
    const glm::vec2 at = camera->unproject_position({star.x, star.y, c.drawn_z}, {WIDTH, HEIGHT});
    EXPECT_GT(brightest_near(picture, WIDTH, HEIGHT, at.x, at.y), 500);
    int bright_elsewhere = 0;
    for (int y = 0; y < HEIGHT; ++y)
      for (int x = 0; x < WIDTH; ++x) {
        const uint8_t* pixel = &picture[(size_t(y) * WIDTH + size_t(x)) * 4];
        const bool bright = pixel[0] + pixel[1] + pixel[2] > 300;
        bright_elsewhere += bright && glm::length(glm::vec2(x, y) - at) > 20.0f;
      }
    EXPECT_EQ(bright_elsewhere, 0);
  }
}

}  // namespace
