/*
 * Boots a Flight through the shared fixture and checks how the space backdrop is configured and
 * driven. The first test boots twice, with default flags and with touch preview, and compares star
 * counts and shadows. The others step or set game state directly, then read back the star
 * material's parameter or the hangar-view answer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/hangar_showcase.h"
#include "tests/flight/flight_fixture.h"

namespace {

using SpaceSceneTest = FlightTest;

// Null when no node has that name, so the desktop half asserts on it before reading the layer.
engine::MultiMeshNode* layer(Flight& game, const char* name) {
  engine::Node* found = game.scene.root().find_child(name);
  return found ? found->as<engine::MultiMeshNode>() : nullptr;
}

TEST_F(SpaceSceneTest, StarLayersAreSizedByPlatform) {
  Flight& desktop_game = boot();
  ASSERT_NE(layer(desktop_game, "CelestialStarDome"), nullptr);
  EXPECT_EQ(layer(desktop_game, "CelestialStarDome")->instance_count(), 2400u);
  EXPECT_EQ(desktop_game.star_field->instance_count(), 750u);
  EXPECT_FALSE(layer(desktop_game, "CelestialStarDome")->cast_shadow);

  engine::PlatformFlags touch;
  touch.touch_preview = true;
  Flight& touch_game = boot(touch);
  EXPECT_EQ(layer(touch_game, "CelestialStarDome")->instance_count(), 950u);
  EXPECT_EQ(touch_game.star_field->instance_count(), 350u);
  auto* key = touch_game.scene.root().find_child("KeyLight")->as<engine::DirectionalLightNode>();
  EXPECT_FALSE(key->shadow_enabled);
}

TEST_F(SpaceSceneTest, TheNearFieldTravelsWithTheSimulationClock) {
  Flight& game = boot();
  game.start();
  for (int i = 0; i < 90; ++i) game.process(1.0 / 60.0);
  const float travel = std::get<float>(*game.star_material->param("travel"));
  // The offset follows the clock at 9.5 units a second and wraps at 310: a clock of 40 s gives
  // 380, stored as 70.
  EXPECT_NEAR(travel, std::fmod(game.clock * 9.5, 310.0), 1e-3);
  EXPECT_GT(travel, 0.0f);
  game.mode = GameMode::Pause;
  game.process(0.5);
  // Exact equality, since a pause must leave the offset untouched; half a second of running clock
  // would add 4.75.
  EXPECT_EQ(std::get<float>(*game.star_material->param("travel")), travel);
}

TEST_F(SpaceSceneTest, HangarViewNeedsTheShowcaseAndNoClearSequence) {
  Flight& game = boot();
  game.mode = GameMode::Ready;
  EXPECT_TRUE(game.in_hangar_view());
  game.hangar_showcase->set_active(false);
  EXPECT_FALSE(game.in_hangar_view());
  game.hangar_showcase->set_active(true);
  game.mode = GameMode::Won;
  // With the game won, the running clear sequence alone keeps the hangar hidden; ending it brings
  // the view back.
  game.clear_active = true;
  EXPECT_FALSE(game.in_hangar_view());
  game.clear_active = false;
  EXPECT_TRUE(game.in_hangar_view());
  game.mode = GameMode::Play;
  EXPECT_FALSE(game.in_hangar_view());
}

}  // namespace
