/*
 * Creates, resizes and frees the textures and framebuffers a frame is drawn into. ensure() comes
 * before drawing and rebuilds the size-dependent targets together, while the shadow map has its
 * own size and is managed apart in ensure_shadow_map(). Both return early when nothing changed, so
 * they can be called every frame. After a rebuild the default framebuffer is bound, so callers
 * must bind the target they want. All of it, the destructor included, needs a current GL context.
 */
#include "engine/render/frame_targets.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int GLOW_LEVELS = 4;  // from a quarter of the 3D size down; lean for software GL

// Allocates storage without contents and leaves the texture bound. The minifying filter has to be
// set: GL's default expects mipmaps, and without them the texture would be incomplete. Clamping
// keeps filtering at one edge from picking up the opposite one.
unsigned make_hdr_texture(int width, int height) {
  unsigned texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// Sizes are raised to at least 1, so halving a small picture never asks for an empty texture. The
// new framebuffer stays bound.
ColorTarget make_color_target(int width, int height) {
  ColorTarget target{0, 0, std::max(1, width), std::max(1, height)};
  target.texture = make_hdr_texture(target.width, target.height);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
  return target;
}

void release_color_target(ColorTarget& target) {
  if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
  if (target.texture) glDeleteTextures(1, &target.texture);
  // Zeroed names make a second release do nothing.
  target = {};
}

}  // namespace

FrameTargets::~FrameTargets() {
  release();
  if (shadow_framebuffer_) glDeleteFramebuffers(1, &shadow_framebuffer_);
  if (shadow_texture_) glDeleteTextures(1, &shadow_texture_);
}

// Frees what depends on the picture size and leaves the shadow map alone. The stored sizes stay as
// they were, so ensure() must overwrite them after calling this.
void FrameTargets::release() {
  if (scene_framebuffer_) glDeleteFramebuffers(1, &scene_framebuffer_);
  if (scene_color_) glDeleteTextures(1, &scene_color_);
  if (scene_depth_) glDeleteRenderbuffers(1, &scene_depth_);
  scene_framebuffer_ = scene_color_ = scene_depth_ = 0;
  release_color_target(screen_copy_);
  for (auto& level : glow_levels_) release_color_target(level);
  glow_levels_.clear();
}

void FrameTargets::ensure(int width, int height, int samples) {
  width = std::max(1, width);
  height = std::max(1, height);
  GLint max_samples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
  // Clamped before the comparison: a request for 16 where the driver allows 8 is compared as 8,
  // and so does not rebuild each frame. `samples_` starts at -1, which no clamped value equals, so
  // the first call always builds.
  samples = std::clamp(samples, 0, int(max_samples));
  if (width == width_ && height == height_ && samples == samples_) return;
  release();
  width_ = width;
  height_ = height;
  samples_ = samples;

  glGenFramebuffers(1, &scene_framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, scene_framebuffer_);
  if (samples > 0) {
    glGenTextures(1, &scene_color_);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, scene_color_);
    // GL_TRUE asks for fixed sample locations, which GL requires of a multisampled texture that
    // shares a framebuffer with a renderbuffer, as the depth does here.
    glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA16F, width, height, GL_TRUE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, scene_color_, 0);
  } else {
    scene_color_ = make_hdr_texture(width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scene_color_, 0);
  }
  // The depth buffer must have the same sample count as the colour for the framebuffer to be
  // complete; a count of 0 gives ordinary storage.
  glGenRenderbuffers(1, &scene_depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, scene_depth_);
  // Depth without stencil, which nothing draws with: software GL clears a depth-only buffer in
  // one fill, but depth beside stencil word by word, keeping the stencil bits.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, scene_depth_);
  // Checked only when multisampling, so the retry with 0 samples cannot recurse again. That inner
  // call frees the failed targets and builds the full set.
  if (samples > 0 && glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // A driver that cannot multisample this format still draws, without multisampling.
    ensure(width, height, 0);
    // If 4 was asked and failed, samples_ is 4 while drawn_samples_ is 0: the first answers the
    // early return above, the second tells readers which kind of texture they have.
    samples_ = samples;  // remembered as asked, so the fallback is not retried every frame
    return;
  }

  drawn_samples_ = samples;
  screen_copy_ = make_color_target(width, height);
  // At 1280 by 720 the levels are 320 by 180, 160 by 90, 80 by 45 and 40 by 22, as the division
  // rounds down.
  int level_width = width / 4, level_height = height / 4;
  for (int i = 0; i < GLOW_LEVELS; ++i) {
    glow_levels_.push_back(make_color_target(level_width, level_height));
    level_width /= 2;
    level_height /= 2;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// When the scene is multisampled GL demands equal source and target sizes for this blit, so
// `target` should match the 3D picture, as screen_copy_ does.
void FrameTargets::resolve_into(const ColorTarget& target) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Binds the scene for reading and drawing again, so that drawing can go on after the copy.
  glBindFramebuffer(GL_FRAMEBUFFER, scene_framebuffer_);
}

// A new size respecifies the storage under the same texture and framebuffer names, so names handed
// out earlier stay valid.
void FrameTargets::ensure_shadow_map(int size) {
  if (size == shadow_size_) return;
  if (!shadow_texture_) glGenTextures(1, &shadow_texture_);
  glBindTexture(GL_TEXTURE_2D, shadow_texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling returns the result of a depth comparison rather than the depth: it passes where the
  // reference is no farther than the stored value. Shaders must read it through a shadow sampler.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  if (!shadow_framebuffer_) glGenFramebuffers(1, &shadow_framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow_framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow_texture_, 0);
  // There is no colour attachment, so colour drawing and reading are turned off. This setting
  // belongs to the bound framebuffer and does not affect the others.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  shadow_size_ = size;
}

}  // namespace engine
