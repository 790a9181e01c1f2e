// A window on SDL's offscreen driver (EGL + Mesa, no X server) for tests that draw the game,
// with the user data folder pointed at a fresh temporary folder while it lives. The window is
// absent when the driver cannot open one; such tests skip.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "engine/store/store.h"

class OffscreenWindow {
 public:
  // Opening the window fills in what it learns of the display (the flags the game is then given).
  OffscreenWindow(const char* name, int width, int height, engine::PlatformFlags& flags)
      : data_(std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(getpid()))) {
    engine::set_user_data_dir_for_tests(data_);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    app_ = engine::App::open({.width = width, .height = height, .msaa_samples = 0}, flags);
    unsetenv("SDL_VIDEODRIVER");
  }
  ~OffscreenWindow() {
    app_.reset();
    engine::set_user_data_dir_for_tests({});
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
  }
  OffscreenWindow(const OffscreenWindow&) = delete;
  OffscreenWindow& operator=(const OffscreenWindow&) = delete;

  bool has_window() const { return app_->has_window(); }
  engine::App& app() { return *app_; }

 private:
  std::filesystem::path data_;
  std::unique_ptr<engine::App> app_;
};
