// A window on SDL's offscreen driver (EGL + Mesa, no X server) for tests that draw the game,
// with the user data folder pointed at a fresh temporary folder while it lives. The window is
// absent when the driver cannot open one; such tests skip.
#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/app.h"
#include "flight/flight.h"
#include "tests/support/scratch_data_folder.h"

class OffscreenWindow {
 public:
  // Opening the window fills in what it learns of the display (the flags the game is then given).
  OffscreenWindow(const char* name, int width, int height, engine::PlatformFlags& flags) : data_(name) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    app_ = engine::App::open({.width = width, .height = height, .msaa_samples = 0}, flags);
    unsetenv("SDL_VIDEODRIVER");
  }
  OffscreenWindow(const OffscreenWindow&) = delete;
  OffscreenWindow& operator=(const OffscreenWindow&) = delete;

  bool has_window() const { return app_->has_window(); }
  engine::App& app() { return *app_; }

 private:
  ScratchDataFolder data_;
  std::unique_ptr<engine::App> app_;  // closed before the folder goes
};

// A game on the window, started as the program starts it with these flags (with `autotest` it
// is in stage 1 at once), its generators seeded with `seed` when one is given.
inline std::unique_ptr<Flight> start_flight(OffscreenWindow& window, const engine::PlatformFlags& flags,
                                            std::optional<uint64_t> seed = std::nullopt) {
  auto game = std::make_unique<Flight>(flags, window.app().input());
  if (seed) game->use_fixed_seed(*seed);
  game->attach_display();
  game->start_up();
  return game;
}
