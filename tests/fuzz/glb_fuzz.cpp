// GLB import of any bytes: whatever loads can be copied, measured and walked.
#include <cstdint>
#include <span>

#include "engine/model/gltf_import.h"
#include "engine/model/model.h"
#include "engine/scene/visual_nodes.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Every index of every surface names one of its vertices.
void check_surfaces(const engine::Node& node) {
  if (const auto* shown = node.as<engine::MeshInstanceNode>(); shown && shown->mesh) {
    for (size_t s = 0; s < shown->mesh->surface_count(); ++s) {
      const engine::Surface& surface = shown->mesh->surface(s);
      for (uint32_t index : surface.indices) fuzz::require(index < surface.positions.size(), "indices inside");
      fuzz::require(surface.normals.empty() || surface.normals.size() == surface.positions.size(), "one normal each");
    }
  }
  for (const auto& child : node.children()) check_surfaces(*child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto root = engine::import_glb(std::span<const unsigned char>(data, size), "fuzz");
  if (!root) return 0;
  check_surfaces(*root);
  engine::subtree_bounds(*root);
  return 0;
}
