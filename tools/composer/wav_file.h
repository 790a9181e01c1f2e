// tools/composer: 16-bit PCM WAV output, the format the game's sound loader reads.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/composer/score.h"

namespace composer {

// Both return false when the file cannot be written; folders are created as needed. Samples
// are -1 to 1 and clamped.
bool write_wav(const std::filesystem::path& path, const Stereo& sound);
bool write_wav(const std::filesystem::path& path, const std::vector<float>& mono);

}  // namespace composer
