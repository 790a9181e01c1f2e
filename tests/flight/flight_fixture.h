// A game root with no window, a seeded generator and a fresh data folder per test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/platform.h"
#include "engine/app/wall_clock.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "tests/support/scratch_data_folder.h"

class FlightTest : public ::testing::Test {
 protected:
  ~FlightTest() override { engine::set_wall_clock_for_tests(std::nullopt); }

  static engine::PlatformFlags desktop() { return {}; }
  static engine::PlatformFlags headless_display() {
    engine::PlatformFlags flags;
    flags.display_name = "headless";
    return flags;
  }

  Flight& boot(const engine::PlatformFlags& flags = desktop()) {
    game_.reset();
    game_ = std::make_unique<Flight>(flags, input_);
    game_->use_fixed_seed(1234);
    game_->start_up();
    return *game_;
  }

  void press_key(int32_t keycode, bool pressed) {
    engine::InputEvent key;
    key.type = engine::InputEvent::Type::Key;
    key.keycode = keycode;
    key.pressed = pressed;
    input_.inject(key);
  }

  // One key or pad-button event through the game's own input entry, as the frame driver sends it.
  static void key(Flight& game, int32_t keycode, bool echo = false, bool pressed = true) {
    engine::InputEvent event;
    event.type = engine::InputEvent::Type::Key;
    event.keycode = keycode;
    event.pressed = pressed;
    event.echo = echo;
    game.handle_input(event);
  }
  static void pad(Flight& game, engine::GamepadButton button, bool pressed = true) {
    engine::InputEvent event;
    event.type = engine::InputEvent::Type::GamepadButton;
    event.device = 0;
    event.pad_button = button;
    event.pressed = pressed;
    game.handle_input(event);
  }

  // Plays a launch transition out, as the frames after a launch request from the hangar would.
  static void run_launch_out(Flight& game) {
    for (int frame = 0; frame < 60 && game.hangar_showcase && game.hangar_showcase->launch_active(); ++frame)
      game.process(1.0 / 60.0);
  }

  std::filesystem::path profile_file() const { return data_dir_ / "best.cfg"; }
  void write_profile(const std::string& text) const { std::ofstream(profile_file()) << text; }
  engine::StoreFile read_profile() const {
    engine::StoreLoadResult loaded = engine::load_store(profile_file());
    EXPECT_TRUE(loaded.ok()) << loaded.message;
    return loaded.file;
  }

  // First, so that the game root below is built on it and gone before it.
  ScratchDataFolder data_folder_{"rovavedur_flight_test"};
  const std::filesystem::path data_dir_ = data_folder_.path();
  engine::Input input_;
  std::unique_ptr<Flight> game_;
};
