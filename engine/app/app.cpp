#include "engine/app/app.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/app/window_fit.h"
#include "engine/input/input.h"

namespace engine {
namespace {

bool dummy_video_driver() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && std::strcmp(driver, "dummy") == 0;
}

std::optional<ScreenRect> usable_display_area() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return std::nullopt;
  return ScreenRect{.x = usable.x, .y = usable.y, .width = usable.w, .height = usable.h};
}

// The configured size, centred; a window fitted to the display where the display says how much room
// it has.
ScreenRect first_window_rect(const AppConfig& config, const std::optional<ScreenRect>& usable) {
  if (usable) {
    if (const auto fitted = fit_window(config.width, config.height, *usable)) return *fitted;
  }
  return {.x = int(SDL_WINDOWPOS_CENTERED),
          .y = int(SDL_WINDOWPOS_CENTERED),
          .width = config.width,
          .height = config.height};
}

SDL_Window* create_gl_window(const AppConfig& config, const ScreenRect& rect, int msaa_samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa_samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa_samples);
  return SDL_CreateWindow(config.title.c_str(), rect.x, rect.y, rect.width, rect.height,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The window manager's frame is known only once the window is shown: a title bar that would leave
// the usable area shrinks the window until the whole frame fits.
void fit_frame_into(SDL_Window* window, const AppConfig& config, const ScreenRect& usable, const ScreenRect& opened) {
  WindowFrame frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
  const auto fitted = fit_window(config.width, config.height, usable, frame);
  if (!fitted || *fitted == opened) return;
  SDL_SetWindowSize(window, fitted->width, fitted->height);
  SDL_SetWindowPosition(window, fitted->x, fitted->y);
}

}  // namespace

std::unique_ptr<App> App::open(const AppConfig& config, PlatformFlags& flags) {
  std::unique_ptr<App> app(new App());
  app->config_ = config;
  app->input_ = std::make_unique<Input>();
  app->input_->set_window_size(config.width, config.height);

  const Uint32 device_systems = SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR | SDL_INIT_EVENTS;
  if (!config.open_window) {
    SDL_Init(device_systems);  // no video, no GL; events and pads still work
    return app;
  }
  if (dummy_video_driver() || SDL_Init(SDL_INIT_VIDEO | device_systems) != 0) {
    flags.display_name = "headless";
    SDL_Init(device_systems);
    return app;
  }
  // One extra reference keeps the GL driver loaded for the life of the process: SDL unloads it
  // with the last GL window, and a driver unloaded before exit leaves its allocations
  // unattributable in leak reports.
  static const bool gl_library_pinned = SDL_GL_LoadLibrary(nullptr) == 0;
  (void)gl_library_pinned;
  const std::optional<ScreenRect> usable = config.fit_display ? usable_display_area() : std::nullopt;
  const ScreenRect rect = first_window_rect(config, usable);
  app->window_ = create_gl_window(config, rect, config.msaa_samples);
  if (!app->window_ && config.msaa_samples > 0) app->window_ = create_gl_window(config, rect, 0);
  if (app->window_) app->gl_context_ = SDL_GL_CreateContext(app->window_);
  if (!app->window_ || !app->gl_context_) {
    if (app->window_) SDL_DestroyWindow(app->window_);
    app->window_ = nullptr;
    flags.display_name = "headless";
    return app;
  }
  if (usable) fit_frame_into(app->window_, config, *usable, rect);
  SDL_GL_MakeCurrent(app->window_, app->gl_context_);
  app->gl_context_number_ = ++opened_gl_contexts_;
  live_gl_context_ = app->gl_context_number_;
  SDL_GL_SetSwapInterval(1);
  const char* driver = SDL_GetCurrentVideoDriver();
  flags.display_name = driver ? driver : "unknown";
  app->input_->set_window_size(app->width(), app->height());
  return app;
}

App::~App() {
  input_.reset();  // closes pads before SDL goes
  if (gl_context_) {
    SDL_GL_DeleteContext(gl_context_);
    if (live_gl_context_ == gl_context_number_) live_gl_context_ = 0;
  }
  if (window_) SDL_DestroyWindow(window_);
  // Video stays initialised until the process ends, for the same reason the GL driver does.
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

int App::width() const {
  if (!window_) return config_.width;
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return width;
}

int App::height() const {
  if (!window_) return config_.height;
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return height;
}

void App::poll_events(FrameClient& client) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event sdl;
  while (SDL_PollEvent(&sdl)) {
    switch (sdl.type) {
      case SDL_QUIT: quitting_ = true; break;
      case SDL_WINDOWEVENT:
        if (sdl.window.event == SDL_WINDOWEVENT_FOCUS_LOST) client.notify(AppNotice::FocusLost);
        if (sdl.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) client.notify(AppNotice::FocusGained);
        if (sdl.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) input_->set_window_size(width(), height());
        break;
      case SDL_APP_WILLENTERBACKGROUND: client.notify(AppNotice::Paused); break;
      case SDL_APP_DIDENTERFOREGROUND: client.notify(AppNotice::Resumed); break;
      default:
        for (const InputEvent& event : input_->translate(sdl)) client.handle_input(event);
        break;
    }
  }
}

bool App::run_frame(FrameClient& client, double frame_delta) {
  poll_events(client);
  if (quitting_) return false;
  client.process(frame_delta);
  if (window_) {
    client.draw(width(), height());
    SDL_GL_SwapWindow(window_);
  } else {
    client.draw(config_.width, config_.height);
  }
  return !quitting_;
}

void App::run(FrameClient& client) {
  const double ticks_per_second = double(SDL_GetPerformanceFrequency());
  Uint64 previous = SDL_GetPerformanceCounter();
  while (!quitting_) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double delta = double(now - previous) / ticks_per_second;
    previous = now;
    if (!run_frame(client, delta)) break;
    if (!window_) SDL_Delay(16);  // no vsync to pace a windowless run
  }
}

}  // namespace engine
