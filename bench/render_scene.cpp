// Frame time of the renderer's showcase scene (tests/support/render_showcase.h) at 1440 x 900 on
// SDL's offscreen driver (Mesa llvmpipe on these machines): desktop settings, web settings, and
// the same scene with 10x the particles and omni lights to see how the cost grows. Each
// iteration advances the scene by one 60 Hz frame, draws it and waits for the GPU.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "engine/app/app.h"
#include "engine/render/renderer.h"
#include "tests/support/render_showcase.h"

namespace {

constexpr int WIDTH = 1440, HEIGHT = 900;

std::unique_ptr<engine::App>& offscreen_app() {
  static std::unique_ptr<engine::App> app = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::PlatformFlags flags;
    auto opened = engine::App::open({.width = WIDTH, .height = HEIGHT, .msaa_samples = 0}, flags);
    unsetenv("SDL_VIDEODRIVER");
    return opened;
  }();
  return app;
}

void draw_frames(benchmark::State& state, const engine::RenderSettings& settings, int crowd) {
  if (!offscreen_app()->has_window()) {
    state.SkipWithError("no GL window with the offscreen driver");
    return;
  }
  auto show = showcase::build(engine::Shader::from_source("showcase_rings", showcase::RING_SHADER), crowd);
  engine::Renderer renderer(settings);
  if (!renderer.ok()) {
    state.SkipWithError("engine shaders missing");
    return;
  }
  // The first frame compiles programs and uploads meshes; it is not what a frame costs.
  renderer.draw(show->scene.root(), *show->camera, WIDTH, HEIGHT);
  glFinish();
  int frame = 0;
  for (auto _ : state) {
    // The smoke burst restarts every two seconds, so it is live in most frames.
    if (frame++ % 120 == 0) show->emitters[1]->restart();
    show->step(1.0 / 60.0);
    renderer.advance(1.0 / 60.0);
    renderer.draw(show->scene.root(), *show->camera, WIDTH, HEIGHT);
    glFinish();
  }
  state.counters["draw_calls"] = renderer.stats().draw_calls;
  state.counters["particles"] = renderer.stats().particles;
  state.counters["omni_lights"] = renderer.stats().omni_lights;
}

void BM_ShowcaseDesktop(benchmark::State& state) { draw_frames(state, {}, 1); }
void BM_ShowcaseDesktopCrowded(benchmark::State& state) { draw_frames(state, {}, 10); }
void BM_ShowcaseWeb(benchmark::State& state) {
  draw_frames(state, {.msaa_samples = 0, .resolution_scale = 0.72f, .shadows = false}, 1);
}
BENCHMARK(BM_ShowcaseDesktop)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_ShowcaseDesktopCrowded)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_ShowcaseWeb)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
