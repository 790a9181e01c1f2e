// engine/mesh: whether a triangle surface encloses a volume. Seen from any point outside such a
// surface, the first face a ray meets faces that point, so its back faces can never be nearest
// and a depth-only pass can skip them without changing what it writes.
#pragma once

#include "engine/mesh/mesh.h"

namespace engine {

// True when the surface's triangles, welded by position, are consistently wound and meet along
// every edge in pairs: each edge is walked once each way. Degenerate triangles are ignored; lines
// and empty surfaces are never closed.
bool is_closed_surface(const Surface& surface);

}  // namespace engine
