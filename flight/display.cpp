// The game root's window side: the 3D scene through the main camera, then the overlay layer
// above it, the HUD first and the touch overlay on top.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "engine/app/paths.h"
#include "engine/canvas/canvas_renderer.h"
#include "flight/flight.h"
#include "ui/hud.h"
#include "ui/touch_controls.h"
#include "world/art_resources.h"

namespace {

// Shaders are compiled when first drawn, so new failures can appear on any frame: each is told
// once, in full, so that one broken file never hides the others.
void tell_new_shader_errors(Flight& game) {
  const auto& errors = game.renderer->shader_errors();
  for (; game.shader_errors_told < errors.size(); ++game.shader_errors_told)
    std::cerr << "rovavedur: shader failed: " << errors[game.shader_errors_told] << "\n";
}

}  // namespace

void Flight::attach_display() {
  renderer = std::make_unique<engine::Renderer>(render_settings);
  canvas_renderer = engine::CanvasRenderer::create();
  tell_new_shader_errors(*this);
  if (!canvas_renderer) std::cerr << "rovavedur: the overlay's shaders (shaders/canvas_2d.*) are missing or broken\n";
}

void Flight::prepare_display() {
  if (!renderer) return;
  const glm::vec2 window = input().window_size();
  renderer->prepare(scene.root(), int(window.x), int(window.y));
  // Effects spawned mid-fight are not in the tree yet: their shaders are the files in shaders/,
  // each shared by name, so preparing one material of each builds the programs they will use.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(engine::resource_path("shaders"), error))
    if (entry.path().extension() == ".glsl")
      renderer->prepare(*game_shader_material("shaders/" + entry.path().stem().string()));
  tell_new_shader_errors(*this);
}

void Flight::draw(int drawable_width, int drawable_height) {
  if (renderer) {
    if (const engine::CameraNode* camera = cam.get()) {
      renderer->draw(scene.root(), *camera, drawable_width, drawable_height);
    }
    tell_new_shader_errors(*this);
  }
  if (hud) hud->present(drawable_width, drawable_height, canvas_renderer.get());
  if (touch_controls) touch_controls->present(drawable_width, drawable_height, canvas_renderer.get());
}
