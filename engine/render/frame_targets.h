// engine/render (internal): the offscreen pictures of a frame: the HDR colour target (a
// multisampled texture when asked, which the post-process reads sample by sample instead of
// resolving it first), the copy of the screen that refraction reads, the glow chain and the
// directional shadow map. Re-made only when sizes change.
#pragma once

#include <vector>

namespace engine {

struct ColorTarget {
  unsigned framebuffer = 0, texture = 0;
  int width = 0, height = 0;
};

class FrameTargets {
 public:
  ~FrameTargets();
  // Sizes in pixels of the 3D picture (after the resolution scale).
  void ensure(int width, int height, int samples);
  void ensure_shadow_map(int size);

  int width() const { return width_; }
  int height() const { return height_; }
  unsigned scene_framebuffer() const { return scene_framebuffer_; }
  // The drawn picture's texture: GL_TEXTURE_2D_MULTISAMPLE when samples() > 0, else GL_TEXTURE_2D.
  unsigned scene_texture() const { return scene_color_; }
  int samples() const { return drawn_samples_; }
  // Copies the drawn picture (resolved) into `target`.
  void resolve_into(const ColorTarget& target) const;
  const ColorTarget& screen_copy() const { return screen_copy_; }
  const std::vector<ColorTarget>& glow_levels() const { return glow_levels_; }
  unsigned shadow_framebuffer() const { return shadow_framebuffer_; }
  unsigned shadow_texture() const { return shadow_texture_; }
  int shadow_size() const { return shadow_size_; }

 private:
  void release();
  int width_ = 0, height_ = 0, samples_ = -1, drawn_samples_ = 0;
  unsigned scene_framebuffer_ = 0, scene_color_ = 0, scene_depth_ = 0;
  ColorTarget screen_copy_;
  std::vector<ColorTarget> glow_levels_;
  unsigned shadow_framebuffer_ = 0, shadow_texture_ = 0;
  int shadow_size_ = 0;
};

}  // namespace engine
