// Fires the laser, then the electric arc with twin arcs, chain jumps and the loop, at hostiles in
// stage 1 on SDL's offscreen driver with Mesa, and writes beam_laser.png, beam_arcs.png and the
// contact flare in the open and behind a block (beam_flare_open.png, beam_flare_hidden.png) into
// the build folder. Look at them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/app/app.h"
#include "engine/mesh/primitives.h"
#include "flight/flight.h"
#include "scenes/vfx/laser_impact.h"
#include "scenes/vfx/player_laser.h"
#include "tests/support/scratch_data_folder.h"
#include "tests/support/window_capture.h"

namespace {

constexpr int WIDTH = 960, HEIGHT = 600;

int brightest_near(const std::vector<uint8_t>& picture, glm::vec2 point) {
  return ::brightest_near(picture, WIDTH, HEIGHT, point.x, point.y);
}

struct BeamRender : ::testing::Test {
  ScratchDataFolder data{"rovavedur_beams"};
  engine::PlatformFlags flags;
  std::unique_ptr<engine::App> app;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    flags.autotest = true;
    app = engine::App::open({.width = WIDTH, .height = HEIGHT, .msaa_samples = 0}, flags);
    unsetenv("SDL_VIDEODRIVER");
  }
  void TearDown() override { app.reset(); }

  // Tough hostiles that hold still where they are put.
  static void hold_targets(Flight& game, const std::vector<glm::vec3>& positions) {
    for (EnemyRecord& enemy : game.enemies) game._free_node(enemy.node);
    game.enemies.clear();
    for (glm::vec3 at : positions) {
      game.spawn_enemy(HostileKind::Bastion, at.z);
      EnemyRecord& enemy = game.enemies.back();
      enemy.position = at;
      enemy.x = at.x;
      enemy.hp = enemy.max_hp = 1e9;
      enemy.timer = 1e9;
    }
  }

  // A few frames of fire with the hostiles put back each frame, and without the stage's chapter
  // banner, which covers them; answers the picture.
  std::vector<uint8_t> fire(Flight& game, const std::vector<glm::vec3>& positions, const char* png) {
    for (int frame = 0; frame < 12; ++frame) {
      hold_targets(game, positions);
      game.chapter_banner_clock = 0.0;
      game.invulnerable = 1e9;
      app->run_frame(game, 1.0 / 60.0);
    }
    game.draw(WIDTH, HEIGHT);
    for (const std::string& error : game.renderer->shader_errors()) ADD_FAILURE() << error;
    std::vector<uint8_t> picture = read_window_rgba(WIDTH, HEIGHT);
    EXPECT_TRUE(write_rgba_png(png, WIDTH, HEIGHT, picture));
    return picture;
  }

  static glm::vec2 pixel_of(const Flight& game, glm::vec3 point) {
    return game.cam.get()->unproject_position(point, {WIDTH, HEIGHT});
  }
};

TEST_F(BeamRender, TheLaserAndTheArcsGlowWhereTheyStrike) {
  if (!app->has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
  Flight game(flags, app->input());
  game.attach_display();
  game.start_up();
  ASSERT_EQ(game.mode, GameMode::Play);
  game.next_upgrade_at = 1e9;

  game.attack_type = AttackType::Laser;
  const glm::vec3 ship = game.ship_position();
  const std::vector<uint8_t> laser = fire(game, {ship + glm::vec3(0.0f, 0.0f, -22.0f)}, "beam_laser.png");
  ASSERT_EQ(game.attack_type, AttackType::Laser);
  EXPECT_TRUE(game.beam_impact->visible);
  EXPECT_GT(brightest_near(laser, pixel_of(game, 0.5f * (game.beam_start + game.beam_end))), 300);
  EXPECT_GT(brightest_near(laser, pixel_of(game, game.beam_impact->position)), 300);

  game.heat = 0.0;
  game.upgrade_stacks[size_t(Card::ArcLaser)] = 1;
  game.upgrade_stacks[size_t(Card::TwinArc)] = 1;
  game.upgrade_stacks[size_t(Card::ChainConduction)] = 1;
  game.upgrade_stacks[size_t(Card::ClosedCircuit)] = 1;
  const std::vector<glm::vec3> chain = {ship + glm::vec3(0.0f, 0.0f, -20.0f), ship + glm::vec3(4.0f, 0.0f, -24.0f),
                                        ship + glm::vec3(-1.0f, 0.0f, -27.0f), ship + glm::vec3(-6.0f, 0.0f, -21.0f)};
  const std::vector<uint8_t> arcs = fire(game, chain, "beam_arcs.png");
  ASSERT_EQ(game.attack_type, AttackType::Laser);
  EXPECT_GT(game.arc_count, 36);
  EXPECT_FALSE(game.beam->visible);
  // Halfway along the chain's first jump, which wiggles least near its ends: look near the ends.
  for (const glm::vec3& point : {game.beam_impact->position, 0.9f * chain[0] + 0.1f * chain[1]}) {
    SCOPED_TRACE(testing::Message() << "at " << point.x << ", " << point.z);
    EXPECT_GT(brightest_near(arcs, pixel_of(game, point)), 300);
  }
}

TEST_F(BeamRender, WhatStandsBeforeTheContactHidesItsFlare) {
  if (!app->has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
  Flight game(flags, app->input());
  game.attach_display();
  game.start_up();
  game.next_upgrade_at = 1e9;
  game.attack_type = AttackType::Laser;
  const glm::vec3 target = game.ship_position() + glm::vec3(0.0f, 0.0f, -22.0f);
  fire(game, {target}, "beam_flare_open.png");
  ASSERT_TRUE(game.beam_impact->visible);
  const glm::vec3 flare = game.beam_impact->position;

  // A black block halfway to the camera, over the contact point and nowhere near the beam's path.
  auto material = std::make_shared<engine::StandardMaterial>();
  material->albedo_color = {0.0f, 0.0f, 0.0f, 1.0f};
  auto block = std::make_shared<engine::MeshInstanceNode>("Block", engine::make_box({.size = glm::vec3(3.0f)}));
  block->material_override = material;
  block->position = 0.5f * (flare + game.cam.get()->global_position());
  game.scene.root().add_child(block);
  const std::vector<uint8_t> hidden = fire(game, {target}, "beam_flare_hidden.png");
  ASSERT_TRUE(game.beam_impact->visible);
  EXPECT_LT(brightest_near(hidden, pixel_of(game, game.beam_impact->position)), 200);
}

}  // namespace
