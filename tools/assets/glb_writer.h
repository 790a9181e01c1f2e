// tools/assets: writes a Model as one binary glTF (GLB) file.
#pragma once

#include <filesystem>

#include "tools/assets/model.h"

namespace assetgen {

// Returns false when the file cannot be written.
bool write_glb(const Model& model, const std::filesystem::path& path);

}  // namespace assetgen
