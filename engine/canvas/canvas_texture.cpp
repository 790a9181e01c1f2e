/*
 * Gives the canvas sizes and clamped bindings for textures, using four shared sampler objects, one
 * for each mix of nearest and mipmaps, so a texture's own wrap mode is left alone.
 */
#include "engine/canvas/canvas_texture.h"

#include <epoxy/gl.h>

#include "engine/render/texture.h"

namespace engine {

namespace {

// Creation and binding must both use this index: 0 linear, 1 linear with mipmaps, 2 nearest, 3
// nearest with mipmaps.
int sampler_index(bool nearest, bool mipmaps) { return (nearest ? 2 : 0) + (mipmaps ? 1 : 0); }

}  // namespace

glm::vec2 canvas_texture_size(const Texture& texture) {
  return {static_cast<float>(texture.width()), static_cast<float>(texture.height())};
}

CanvasSamplers create_canvas_samplers() {
  CanvasSamplers samplers{};
  glGenSamplers(static_cast<GLsizei>(samplers.size()), samplers.data());
  for (bool nearest : {false, true}) {
    for (bool mipmaps : {false, true}) {
      const unsigned sampler = samplers[sampler_index(nearest, mipmaps)];
      const GLint magnify = nearest ? GL_NEAREST : GL_LINEAR;
      // A mipmap filter on a texture without mipmaps would make it incomplete, so those get the
      // plain magnifying filter.
      const GLint minify = !mipmaps ? magnify : nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minify);
      glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magnify);
    }
  }
  return samplers;
}

unsigned bind_canvas_texture(const Texture& texture, const CanvasSamplers& samplers) {
  if (texture.width() <= 0 || texture.height() <= 0) return 0;
  const unsigned name = texture.gl_id();
  if (!name) return 0;
  // This binds to the active unit while the sampler goes to unit 0, so the caller must have
  // GL_TEXTURE0 active.
  glBindTexture(GL_TEXTURE_2D, name);
  glBindSampler(0, samplers[sampler_index(texture.options().nearest, texture.options().mipmaps)]);
  return name;
}

}  // namespace engine
