// engine/app: the SDL window and GL context (or none), and the frame driver.
//   App::open        window with an OpenGL 3.3 core context, or no window at all
//   App::run         poll events -> FrameClient::handle_input, process(delta), draw, swap
//   App::run_frame   one frame with a given delta (tests, screenshots)
// It knows nothing of the game: a FrameClient receives input, time and the moment to draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/platform.h"
#include "engine/input/input_event.h"

struct SDL_Window;

namespace engine {

class Input;

enum class AppNotice { FocusLost, FocusGained, Paused, Resumed };

class FrameClient {
 public:
  virtual ~FrameClient() = default;
  virtual void handle_input(const InputEvent& event) = 0;
  // Frame time in seconds since the previous frame.
  virtual void process(double frame_delta) = 0;
  // Called once per frame after process; with no window nothing is bound and nothing is shown.
  virtual void draw(int drawable_width, int drawable_height) = 0;
  virtual void notify(AppNotice) {}
};

struct AppConfig {
  std::string title = "ROVAVEDUR";
  int width = 1440;
  int height = 900;
  int msaa_samples = 4;  // 0 in web mode
  bool open_window = true;
  // The player's window: the largest of this size's shape that fits the display's usable area (at
  // most this size, centred there); otherwise exactly this size, as tests want.
  bool fit_display = false;
};

class App {
 public:
  // Opens a window (falling back to no window when no display can be opened) and fills the
  // display name of the flags: "headless" with no display or SDL's "dummy" video driver.
  static std::unique_ptr<App> open(const AppConfig& config, PlatformFlags& flags);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  bool has_window() const { return window_ != nullptr; }
  SDL_Window* window() const { return window_; }
  // Drawable size in pixels; with no window, the configured size.
  int width() const;
  int height() const;
  Input& input() { return *input_; }

  // Runs frames until the window closes or quit() is called.
  void run(FrameClient& client);
  // Polls events and runs one frame with the given delta; returns false once quitting.
  bool run_frame(FrameClient& client, double frame_delta);
  void quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

  // The GL context open now: a number of its own for each context opened in the process, never
  // used again; 0 while none is open. A GL name made in one context means nothing, or another
  // object, in the next, so whatever keeps a name between frames notes the context it came from.
  static uint64_t live_gl_context() { return live_gl_context_; }

 private:
  App() = default;
  void poll_events(FrameClient& client);

  SDL_Window* window_ = nullptr;
  void* gl_context_ = nullptr;
  uint64_t gl_context_number_ = 0;
  static inline uint64_t live_gl_context_ = 0;
  static inline uint64_t opened_gl_contexts_ = 0;
  std::unique_ptr<Input> input_;
  AppConfig config_;
  bool quitting_ = false;
};

}  // namespace engine
