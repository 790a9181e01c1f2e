// engine/canvas (internal): the canvas's view of the renderer's textures (engine/render/texture.h),
// the one place that knows their interface.
#pragma once

#include <array>
#include <glm/vec2.hpp>

namespace engine {

class Texture;

// Image size in pixels.
glm::vec2 canvas_texture_size(const Texture& texture);

// Sampler objects that clamp to the edge (images on the canvas never wrap: a nine-slice border
// would bleed the opposite edge), indexed by canvas_sampler_index.
using CanvasSamplers = std::array<unsigned, 4>;
CanvasSamplers create_canvas_samplers();
// Uploads the texture on first use and binds it, with the clamping sampler that matches its
// filtering, to unit 0; returns 0 when it cannot be drawn.
unsigned bind_canvas_texture(const Texture& texture, const CanvasSamplers& samplers);

}  // namespace engine
