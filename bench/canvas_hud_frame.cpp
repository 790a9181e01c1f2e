// Recording cost of a HUD-sized canvas frame, and of the text measurement the screens repeat
// every frame (fitting, centring). Everything here runs with no window.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/canvas/canvas.h"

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

}  // namespace

BENCHMARK_MAIN();
