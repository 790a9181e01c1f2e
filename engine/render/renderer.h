// engine/render: the forward renderer of the scene. It draws into an HDR target (multisampled on
// desktop, at a resolution scale), in passes: directional shadows, opaque, then blended surfaces
// far to near, then additive ones; then glow and tone mapping into the window. It never builds
// or changes the scene, never opens a window and reads no clock. Single meshes repeated with one
// material are drawn as one instanced call where that leaves the picture as drawing them one by
// one would (see add_to_batches in renderer.cpp).
//   Renderer(settings)  with the GL context current (engine/app's App); check ok()
//   prepare             builds a material's or a whole tree's programs, GL buffers and textures
//                       ahead of their first draw
//   advance             the shader clock (TIME), on frame time
//   draw                one frame; leaves the default framebuffer bound for the 2D canvas
//   stats, shader_errors
//   set_pass_observer  told as each pass begins (benches time the passes with it)
// Other headers: texture.h (textures), shader_library.h (custom shaders), shader_api.h (what
// custom shaders can use); materials and meshes are engine/mesh's, nodes engine/scene's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

struct RenderSettings {
  int msaa_samples = 4;           // 0 in web mode
  float resolution_scale = 1.0f;  // of the 3D picture against the window (0.72 in web mode)
  bool shadows = true;            // directional shadows, desktop only
  int shadow_map_size = 2048;
  float shadow_distance = 110.0f;  // metres from the camera that shadows cover
};

struct RenderStats {
  int draw_calls = 0;
  int items = 0;
  int omni_lights = 0;
  int particles = 0;
};

// The parts of one frame, in the order draw() runs them; Done follows the last GL call of the
// frame. Every pass is reported, also when it has nothing to draw.
enum class RenderPass { Collect, Shadow, Opaque, RefractionCopy, Blended, Additive, Resolve, Glow, ToneMap, Done };

class Renderer {
 public:
  explicit Renderer(RenderSettings settings = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // False when the engine shaders could not be read (shader_errors names them); draw then only
  // clears the window.
  bool ok() const;
  const RenderSettings& settings() const;
  void set_settings(const RenderSettings& settings);

  // Builds the programs a material draws with and uploads its textures, so its first frame does
  // not stall on compiling; false when they fail (the message joins shader_errors).
  bool prepare(const Material& material);
  // Sizes the frame's targets for a window of that size in pixels, prepares every material
  // under `root`, hidden nodes' too, uploads their meshes and instance sets, and runs the
  // post-process once into a single pixel; false when a program fails.
  bool prepare(const Node& root, int width, int height);

  void advance(double frame_delta);
  // Draws what `camera` sees of the tree under `root` into a window of that size in pixels.
  void draw(const Node& root, const CameraNode& camera, int width, int height);

  // Called on the drawing thread as each pass of draw() begins and with Done at its end; null
  // (the default) for none.
  void set_pass_observer(std::function<void(RenderPass)> observer);

  const RenderStats& stats() const;
  // Every shader that could not be read or compiled, one entry each, in the order met (such
  // materials draw nothing; without the tone mapping shader the picture is shown untoned).
  const std::vector<std::string>& shader_errors() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
