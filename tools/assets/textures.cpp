/*
 * Runs the five texture writers in parallel and reports success only if each one returned true.
 */
#include "tools/assets/textures.h"

#include <array>
#include <thread>
#include <vector>

namespace assetgen {

bool write_textures(const std::filesystem::path& assets) {
  constexpr std::array writers = {write_planet_textures, write_effect_textures, write_story_stills,
                                  write_fighter_blueprints, write_ceramic_textures};
  std::array<bool, writers.size()> written{};
  {
    // Leaving this block joins the jthreads, so the reads of written below come after the writes.
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < writers.size(); ++i) {
      threads.emplace_back([&, i] { written[i] = writers[i](assets); });
    }
  }
  for (bool ok : written) {
    if (!ok) return false;
  }
  return true;
}

}  // namespace assetgen
