// Cost of a HUD-sized canvas frame: recording it (no window), the text measurement the screens
// repeat every frame (fitting, centring), and drawing it with GL on SDL's offscreen driver
// (Mesa llvmpipe on these machines), with and without a glyph atlas page to upload.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_renderer.h"

namespace {

const engine::Font& hud_font() {
  static const engine::Font font = engine::Font::from_file("assets/NotoSansSC-Regular.otf").emboldened(0.16f);
  return font;
}

// About what a busy flight HUD draws: panels, bars, rules, rings and a few hundred strings.
void record_hud_frame(engine::Canvas& canvas, int frame) {
  canvas.clear();
  canvas.set_transform({0.0f, 0.0f}, 1.0f);
  const engine::Font& font = hud_font();
  for (int i = 0; i < 300; ++i) {
    const float x = static_cast<float>(i % 30) * 48.0f, y = static_cast<float>(i / 30) * 90.0f;
    canvas.rect({x, y, 44.0f, 20.0f}, engine::rgb_hex(0x08090b, 0.86f));
    canvas.rect_outline({x, y, 44.0f, 20.0f}, engine::rgb_hex(0x515c66, 0.62f), 1.0f);
    canvas.text(font, "航速 " + std::to_string((i * 7 + frame) % 1000), {x + 2.0f, y + 16.0f}, 14.0f,
                engine::rgb_hex(0xeff1ec));
  }
  for (int i = 0; i < 40; ++i) {
    canvas.arc({720.0f, 450.0f}, 80.0f + static_cast<float>(i), 0.0f, 2.0f, 32, engine::rgb_hex(0x84c6d4), 2.0f);
  }
}

void BM_RecordHudFrame(benchmark::State& state) {
  engine::Canvas canvas;
  int frame = 0;
  for (auto _ : state) {
    record_hud_frame(canvas, frame++);
    benchmark::DoNotOptimize(canvas.indices().data());
  }
  state.counters["draw_calls"] = static_cast<double>(canvas.commands().size());
  state.counters["vertices"] = static_cast<double>(canvas.vertices().size());
}
BENCHMARK(BM_RecordHudFrame)->Unit(benchmark::kMicrosecond);

void BM_MeasureMixedText(benchmark::State& state) {
  const engine::Font& font = hud_font();
  const std::string text = "第3阶段 首领来袭 ODC 01234";
  for (auto _ : state) benchmark::DoNotOptimize(font.width(text, 18.0f));
}
BENCHMARK(BM_MeasureMixedText);

struct OffscreenGl {
  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::CanvasRenderer> renderer;
};

OffscreenGl& offscreen_gl() {
  static OffscreenGl gl = [] {
    OffscreenGl made;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::PlatformFlags flags;
    made.app = engine::App::open({.width = 1440, .height = 900, .msaa_samples = 0}, flags);
    if (made.app->has_window()) made.renderer = engine::CanvasRenderer::create();
    return made;
  }();
  return gl;
}

// new_glyph_each_frame: one glyph never drawn before per frame, so an atlas page is uploaded.
void draw_frames(benchmark::State& state, bool new_glyph_each_frame) {
  OffscreenGl& gl = offscreen_gl();
  if (!gl.renderer) {
    state.SkipWithError("no offscreen GL context or canvas shaders");
    return;
  }
  engine::Canvas canvas;
  record_hud_frame(canvas, 0);
  char32_t fresh = U'一';
  for (auto _ : state) {
    if (new_glyph_each_frame) {
      record_hud_frame(canvas, 0);
      const char32_t c = fresh++;
      const char utf8[] = {static_cast<char>(0xe0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3f)),
                           static_cast<char>(0x80 | (c & 0x3f)), 0};
      canvas.text(hud_font(), utf8, {10.0f, 880.0f}, 14.0f, engine::rgb_hex(0xeff1ec));
    }
    glClear(GL_COLOR_BUFFER_BIT);
    gl.renderer->draw(canvas, 1440, 900);
    glFinish();
  }
  state.counters["draw_calls"] = gl.renderer->last_draw_calls();
}

void BM_DrawHudFrameGl(benchmark::State& state) { draw_frames(state, false); }
BENCHMARK(BM_DrawHudFrameGl)->Unit(benchmark::kMillisecond);

void BM_DrawHudFrameGlWithAtlasUpload(benchmark::State& state) { draw_frames(state, true); }
BENCHMARK(BM_DrawHudFrameGlWithAtlasUpload)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
