// engine/model (internal): a GLB file into a template node tree.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/scene/node.h"

namespace engine {

// The default scene of the file under one root named after the file; none when the file is
// missing or is not a GLB model.
std::shared_ptr<Node> import_glb(const std::filesystem::path& file);
// The same from a GLB held in memory, under a root named `root_name`.
std::shared_ptr<Node> import_glb(std::span<const unsigned char> bytes, const std::string& root_name);

}  // namespace engine
