// engine/model (internal): a GLB file into a template node tree.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/node.h"

namespace engine {

// The default scene of the file under one root named after the file; none when the file is
// missing or is not a GLB model.
std::shared_ptr<Node> import_glb(const std::filesystem::path& file);

}  // namespace engine
