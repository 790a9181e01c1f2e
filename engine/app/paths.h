// engine/app: where the program's data and the player's files live.
#pragma once

#include <filesystem>

namespace engine {

// The folder of the running executable: assets/ and shaders/ lie beside it.
std::filesystem::path executable_dir();
// Overridable for tests and tools.
std::filesystem::path data_root();
void set_data_root(const std::filesystem::path& folder);
// data_root() / relative, e.g. resource_path("assets/enemy_razor.glb").
std::filesystem::path resource_path(const std::filesystem::path& relative);

}  // namespace engine
