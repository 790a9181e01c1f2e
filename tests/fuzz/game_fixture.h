// tests/fuzz: one game root with no window for the targets that read the game's own files,
// pointed at the scratch folder. It is built once: a root per input would cost more than the
// reading under test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/app/platform.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "flight/flight.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {

inline Flight& game() {
  static engine::Input input;
  static const std::unique_ptr<Flight> root = [] {
    engine::set_user_data_dir_for_tests(scratch_folder());
    auto made = std::make_unique<Flight>(engine::PlatformFlags{}, input);
    made->use_fixed_seed(1);
    return made;
  }();
  return *root;
}

inline void write_file(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace fuzz
