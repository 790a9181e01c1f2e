// A game root with no window and its overlay, for the HUD tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/app/platform.h"
#include "engine/input/input.h"
#include "flight/flight.h"
#include "tests/support/scratch_data_folder.h"
#include "ui/hud.h"

class HudTest : public ::testing::Test {
 protected:
  explicit HudTest(bool touch_controls = false) : flags_(make_flags(touch_controls)), game(flags_, input), hud(game) {}

  // Puts the pointer at a window position, as the mouse would.
  void point_at(glm::vec2 window_position) {
    engine::InputEvent motion;
    motion.type = engine::InputEvent::Type::MouseMotion;
    motion.position = window_position;
    input.inject(motion);
  }

 private:
  static engine::PlatformFlags make_flags(bool touch_controls) {
    engine::PlatformFlags flags;
    flags.display_name = "headless";
    flags.touch_preview = touch_controls;
    return flags;
  }
  ScratchDataFolder data_folder_{"rovavedur_hud_test"};
  engine::PlatformFlags flags_;

 protected:
  engine::Input input;
  Flight game;
  Hud hud;
};

class TouchHudTest : public HudTest {
 protected:
  TouchHudTest() : HudTest(true) {}
};
