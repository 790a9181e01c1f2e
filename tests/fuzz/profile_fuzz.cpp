// The profile reader and its writers on any best.cfg: each writer leaves a file the reader
// accepts, whatever it found, and a file it could not read is kept aside, never lost.
#include <cstdint>
#include <functional>

#include "tests/fuzz/game_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Flight& game = fuzz::game();
  fuzz::clear_scratch_folder();
  const std::filesystem::path profile = Flight::profile_path();
  fuzz::write_file(profile, data, size);
  game.load_profile();
  const bool readable = engine::load_store(profile).ok();
  const std::function<void()> writers[] = {
      [&] { game.save_settings(); },
      [&] { game.set_difficulty(game.difficulty); },
      [&] { game.set_haptics_enabled(false); },
      [&] { game.set_mobile_gyro_aim_enabled(false); },
      [&] { game.save_progress_and_hints(); },
      [&] { game._save_sortie_profile(); },
      [&] { game.save_meta_progress(); },
  };
  for (const auto& write : writers) {
    write();
    const engine::StoreLoadResult written = engine::load_store(profile);
    fuzz::require(written.ok(), "every writer leaves a profile the reader accepts");
  }
  if (!readable && size > 0)
    fuzz::require(std::filesystem::exists(profile.string() + ".bad"), "an unreadable profile is kept aside");
  return 0;
}
