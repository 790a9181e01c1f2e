// Frame time at 1440 x 900 on SDL's offscreen driver (Mesa llvmpipe on these machines).
//
// The game's own scenes (bench/game_scenes.h) with desktop settings: each iteration is one 60 Hz
// frame of the game (simulation, 3D picture, overlay) and a wait for the GPU. Beside the wall time
// of a frame each reports `cpu_ms`, the process CPU time per frame (every thread, the software
// rasterizer's included, so it holds up on a busy machine), `worst_ms`, `first_frame_ms` (the
// scene's first frame, which builds what it draws), and for each part of the frame its wall, CPU
// and drawing-thread CPU milliseconds (`opaque_ms`, `opaque_cpu`, `opaque_main`, ...; software GL
// validates, shades vertices and sets up triangles on the drawing thread), taken from extra frames
// that wait for the GPU at every pass boundary. BM_StartUpToHangar times the game's start-up on an
// open window up to its first hangar frame.
//
// The renderer's synthetic showcase (tests/support/render_showcase.h) runs too: desktop and web
// settings, and 10x the particles and omni lights to see how the cost grows.
//
//   --snapshots=DIR   writes each game scene's first measured frame to DIR/bench_<scene>.png
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/game_scenes.h"
#include "engine/render/renderer.h"
#include "tests/support/offscreen_flight.h"
#include "tests/support/render_showcase.h"
#include "tests/support/window_capture.h"

namespace {

constexpr int WIDTH = 1440, HEIGHT = 900;
constexpr double STEP = 1.0 / 60.0;
constexpr int SETTLE_FRAMES = 240;  // simulated only, so hostiles fly in and effects build up
constexpr int WARM_UP_FRAMES = 30;
constexpr int MEASURED_FRAMES = 60;
constexpr int PASS_SAMPLE_FRAMES = 20;

std::string snapshot_dir;

struct BenchWindow {
  engine::PlatformFlags flags;
  OffscreenWindow window{"rovavedur_bench_render", WIDTH, HEIGHT, flags};
};

BenchWindow& bench_window() {
  static BenchWindow opened;
  return opened;
}

struct Stamp {
  double wall = 0.0, cpu = 0.0, main = 0.0;  // seconds; cpu of every thread, main of this one

  static Stamp now() {
    const auto seconds = [](clockid_t clock) {
      timespec time{};
      clock_gettime(clock, &time);
      return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
    };
    const auto wall = std::chrono::steady_clock::now().time_since_epoch();
    return {std::chrono::duration<double>(wall).count(), seconds(CLOCK_PROCESS_CPUTIME_ID),
            seconds(CLOCK_THREAD_CPUTIME_ID)};
  }
  Stamp operator-(const Stamp& earlier) const { return {wall - earlier.wall, cpu - earlier.cpu, main - earlier.main}; }
  Stamp& operator+=(const Stamp& more) {
    wall += more.wall;
    cpu += more.cpu;
    main += more.main;
    return *this;
  }
};

// The parts of a game frame: the simulation, every pass of the renderer, then the overlay.
constexpr int SIMULATE_SLICE = 0;
constexpr int OVERLAY_SLICE = 1 + int(engine::RenderPass::Done);
constexpr std::array<const char*, OVERLAY_SLICE + 1> SLICE_NAMES = {
    "simulate", "collect", "shadow", "opaque",   "refraction_copy", "blended",
    "additive", "resolve", "glow",   "tone_map", "overlay"};

// Charges the time between two boundaries to the slice begun at the first. Each boundary waits for
// the GPU, so a pass's rasterizing is charged to that pass.
class FrameSlices {
 public:
  void begin(int slice) {
    glFinish();
    const Stamp now = Stamp::now();
    if (current_ >= 0) totals_[size_t(current_)] += now - last_;
    current_ = slice;
    last_ = now;
  }
  void end_frame() {
    begin(-1);
    ++frames_;
  }
  void report(benchmark::State& state) const {
    if (frames_ == 0) return;
    for (size_t i = 0; i < SLICE_NAMES.size(); ++i) {
      state.counters[std::string(SLICE_NAMES[i]) + "_ms"] = totals_[i].wall * 1e3 / frames_;
      state.counters[std::string(SLICE_NAMES[i]) + "_cpu"] = totals_[i].cpu * 1e3 / frames_;
      state.counters[std::string(SLICE_NAMES[i]) + "_main"] = totals_[i].main * 1e3 / frames_;
    }
  }

 private:
  std::array<Stamp, SLICE_NAMES.size()> totals_{};
  Stamp last_;
  int current_ = -1;
  int frames_ = 0;
};

double peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

void game_frame(Flight& game) {
  game.process(STEP);
  game.draw(WIDTH, HEIGHT);
  glFinish();
}

void run_game_scene(benchmark::State& state, const game_scenes::GameScene& scene) {
  BenchWindow& bench = bench_window();
  if (!bench.window.has_window()) {
    state.SkipWithError("no GL window with the offscreen driver");
    return;
  }
  Flight game(bench.flags, bench.window.app().input());
  game.use_fixed_seed(7);
  game.attach_display();
  game.start_up();
  scene.set_up(game);
  if (!game.renderer->ok()) {
    state.SkipWithError("engine shaders missing");
    return;
  }
  int frame = 0;
  for (; frame < SETTLE_FRAMES; ++frame) {
    scene.keep_busy(game, frame);
    game.process(STEP);
  }
  double first_frame = 0.0;
  for (const int settled = frame; frame < settled + WARM_UP_FRAMES; ++frame) {
    scene.keep_busy(game, frame);
    const Stamp start = Stamp::now();
    game_frame(game);
    if (frame == SETTLE_FRAMES) first_frame = (Stamp::now() - start).wall;
  }
  if (!snapshot_dir.empty()) {
    scene.keep_busy(game, frame++);
    game_frame(game);
    write_rgba_png(snapshot_dir + "/bench_" + scene.name + ".png", WIDTH, HEIGHT, read_window_rgba(WIDTH, HEIGHT));
  }

  Stamp spent;
  double worst = 0.0;
  for (auto _ : state) {
    scene.keep_busy(game, frame++);
    const Stamp start = Stamp::now();
    game_frame(game);
    const Stamp took = Stamp::now() - start;
    state.SetIterationTime(took.wall);
    spent += took;
    worst = std::max(worst, took.wall);
  }
  const engine::RenderStats stats = game.renderer->stats();

  FrameSlices slices;
  game.renderer->set_pass_observer([&slices](engine::RenderPass pass) {
    slices.begin(pass == engine::RenderPass::Done ? OVERLAY_SLICE : 1 + int(pass));
  });
  for (int sample = 0; sample < PASS_SAMPLE_FRAMES; ++sample) {
    scene.keep_busy(game, frame++);
    slices.begin(SIMULATE_SLICE);
    game_frame(game);
    slices.end_frame();
  }
  game.renderer->set_pass_observer(nullptr);

  const double frames = double(std::max<int64_t>(1, state.iterations()));
  state.counters["cpu_ms"] = spent.cpu * 1e3 / frames;
  state.counters["worst_ms"] = worst * 1e3;
  state.counters["first_frame_ms"] = first_frame * 1e3;
  state.counters["draw_calls"] = stats.draw_calls;
  state.counters["omni_lights"] = stats.omni_lights;
  state.counters["particles"] = stats.particles;
  state.counters["peak_rss_mb"] = peak_rss_mb();
  slices.report(state);
}

void BM_StartUpToHangar(benchmark::State& state) {
  BenchWindow& bench = bench_window();
  if (!bench.window.has_window()) {
    state.SkipWithError("no GL window with the offscreen driver");
    return;
  }
  for (auto _ : state) {
    const Stamp start = Stamp::now();
    Flight game(bench.flags, bench.window.app().input());
    game.attach_display();
    game.start_up();
    game_frame(game);
    state.SetIterationTime((Stamp::now() - start).wall);
  }
}

void draw_showcase(benchmark::State& state, const engine::RenderSettings& settings, int crowd) {
  if (!bench_window().window.has_window()) {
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
    show->step(STEP);
    renderer.advance(STEP);
    renderer.draw(show->scene.root(), *show->camera, WIDTH, HEIGHT);
    glFinish();
  }
  state.counters["draw_calls"] = renderer.stats().draw_calls;
  state.counters["particles"] = renderer.stats().particles;
  state.counters["omni_lights"] = renderer.stats().omni_lights;
}

void BM_ShowcaseDesktop(benchmark::State& state) { draw_showcase(state, {}, 1); }
void BM_ShowcaseDesktopCrowded(benchmark::State& state) { draw_showcase(state, {}, 10); }
void BM_ShowcaseWeb(benchmark::State& state) {
  draw_showcase(state, {.msaa_samples = 0, .resolution_scale = 0.72f, .shadows = false}, 1);
}

}  // namespace

BENCHMARK(BM_StartUpToHangar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ShowcaseDesktop)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_ShowcaseDesktopCrowded)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_ShowcaseWeb)->Unit(benchmark::kMillisecond)->MinTime(3.0);

int main(int argc, char** argv) {
  constexpr std::string_view SNAPSHOTS = "--snapshots=";
  std::vector<char*> passed_on;
  for (int i = 0; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(SNAPSHOTS))
      snapshot_dir = std::string(argument.substr(SNAPSHOTS.size()));
    else
      passed_on.push_back(argv[i]);
  }
  for (const game_scenes::GameScene& scene : game_scenes::SCENES) {
    benchmark::RegisterBenchmark((std::string("BM_Game/") + scene.name).c_str(),
                                 [&scene](benchmark::State& state) { run_game_scene(state, scene); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(MEASURED_FRAMES);
  }
  int count = int(passed_on.size());
  benchmark::Initialize(&count, passed_on.data());
  if (benchmark::ReportUnrecognizedArguments(count, passed_on.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
