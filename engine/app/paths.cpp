/*
 * Finds the folder that resources are loaded from: an override if one is set, otherwise the
 * executable's folder, worked out once and kept.
 */
#include "engine/app/paths.h"

#include <system_error>

namespace engine {
namespace {

std::filesystem::path overridden_root;

}  // namespace

std::filesystem::path executable_dir() {
  std::error_code error;
  // Linux link to the running binary; if it can't be read, the working directory stands in.
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path(error);
  return executable.parent_path();
}

std::filesystem::path data_root() {
  // Tested on each call, so an override works even after the root was cached, and an empty path
  // lifts it.
  if (!overridden_root.empty()) return overridden_root;
  static const std::filesystem::path root = executable_dir();
  return root;
}

void set_data_root(const std::filesystem::path& folder) { overridden_root = folder; }

std::filesystem::path resource_path(const std::filesystem::path& relative) { return data_root() / relative; }

}  // namespace engine
