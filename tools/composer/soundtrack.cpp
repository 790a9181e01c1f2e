#include "tools/composer/soundtrack.h"

#include <functional>
#include <thread>
#include <vector>

#include "tools/composer/wav_file.h"

namespace composer {

bool write_soundtrack(const std::filesystem::path& assets) {
  struct Track {
    const char* file;
    Piece (*compose)();
    bool written = false;
  };
  std::vector<Track> tracks = {{"bgm_hangar.wav", hangar_theme},
                               {"bgm_combat_base.wav", combat_base},
                               {"bgm_combat_tension.wav", combat_tension},
                               {"bgm_boss.wav", boss_theme}};
  // Each piece renders on its own thread: the pieces share nothing, and the asset build stays
  // as quick as its slowest piece.
  std::vector<std::jthread> workers;
  for (Track& track : tracks) {
    workers.emplace_back([&assets, &track] {
      track.written = write_wav(assets / "audio" / "bgm" / track.file, render(track.compose()));
    });
  }
  workers.clear();
  bool ok = true;
  for (const Track& track : tracks) ok = ok && track.written;
  return ok;
}

}  // namespace composer
