// A fresh temporary folder that stands in for the player's data folder while it lives, so that a
// test or bench that runs the game never writes into the real one. Make it before the game root:
// the root takes its file paths from the folder when it is built.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/store/store.h"

class ScratchDataFolder {
 public:
  explicit ScratchDataFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() /
              (name + "_" + std::to_string(getpid()) + "_" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
    engine::set_user_data_dir_for_tests(path_);
  }
  ~ScratchDataFolder() {
    engine::set_user_data_dir_for_tests({});
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDataFolder(const ScratchDataFolder&) = delete;
  ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
