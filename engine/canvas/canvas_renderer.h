// engine/canvas: the OpenGL 3.3 backend of the canvas.
//   CanvasRenderer::create   needs the current GL context (engine/app's App); null without one
//   draw                     one canvas over whatever is bound, in painter's order
// The only part of engine/canvas that calls GL. It uploads glyph atlas pages when they change
// and keeps no per-frame state beyond its buffers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Canvas;

class CanvasRenderer {
 public:
  // Compiles shaders/canvas_2d.{vert,frag}; null when they cannot be read or compiled.
  static std::unique_ptr<CanvasRenderer> create();
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // Draws the canvas onto the bound framebuffer, whose size in pixels is width × height, with
  // alpha blending and no depth test. A canvas whose glyphs the atlas has lost this frame is
  // skipped (it is whole again next frame).
  void draw(const Canvas& canvas, int width, int height);
  // Draw calls issued by the last draw().
  int last_draw_calls() const { return last_draw_calls_; }

 private:
  struct AtlasTexture {
    unsigned name = 0;
    uint64_t version = 0;
  };
  CanvasRenderer() = default;
  void sync_atlas();

  unsigned program_ = 0;
  unsigned vertex_array_ = 0;
  unsigned vertex_buffer_ = 0;
  unsigned index_buffer_ = 0;
  int viewport_uniform_ = -1;
  int coverage_uniform_ = -1;
  std::array<unsigned, 4> samplers_{};  // see canvas_texture.h
  std::vector<AtlasTexture> atlas_textures_;
  int last_draw_calls_ = 0;
};

}  // namespace engine
