// Painting a model for a livery: the authored materials are cached once when the model is
// mounted, and every livery starts again from that cache, so one livery never leaks into the
// next. The rule that picks each surface's look is scenes/livery_rule.h.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/mesh/material.h"
#include "engine/scene/node.h"

// The material in effect on each surface of each mesh, keyed by the mesh node's id.
using SurfaceMaterialCache = std::map<uint64_t, std::vector<std::shared_ptr<engine::Material>>>;

void cache_surface_materials(engine::Node& root, SurfaceMaterialCache& cache);
// Recolours every mesh at or below `root` for livery 0..2 (clamped); livery 0 removes every
// replacement so the authored materials show again. Meshes named with "exhaust" are left alone.
void apply_livery_to_model(engine::Node& root, int livery, const SurfaceMaterialCache& cache);
