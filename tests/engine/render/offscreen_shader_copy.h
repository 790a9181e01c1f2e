// tests/engine/render: a window on SDL's offscreen driver (Mesa, no X server) with the data root
// pointed at a fresh copy of shaders/ while it lives, so a test may add, damage or remove shader
// files. The window is absent when the driver cannot open one; such tests skip.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "engine/app/paths.h"

class OffscreenShaderCopy {
 public:
  OffscreenShaderCopy(const char* name, int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::PlatformFlags flags;
    app_ = engine::App::open({.width = width, .height = height, .msaa_samples = 0}, flags);
    unsetenv("SDL_VIDEODRIVER");
    if (!app_->has_window()) return;
    data_ = std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    std::filesystem::copy(engine::resource_path("shaders"), data_ / "shaders",
                          std::filesystem::copy_options::recursive);
    previous_root_ = engine::data_root();
    engine::set_data_root(data_);
  }
  ~OffscreenShaderCopy() {
    if (data_.empty()) return;
    engine::set_data_root(previous_root_);
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
  }
  OffscreenShaderCopy(const OffscreenShaderCopy&) = delete;
  OffscreenShaderCopy& operator=(const OffscreenShaderCopy&) = delete;

  bool has_window() const { return app_->has_window(); }
  // The copy's root: its shaders are under shaders/.
  const std::filesystem::path& data() const { return data_; }

 private:
  std::unique_ptr<engine::App> app_;
  std::filesystem::path data_, previous_root_;
};
