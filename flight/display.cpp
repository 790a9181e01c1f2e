// The game root's window side: the 3D scene through the main camera, then the overlay layer
// above it, the HUD first and the touch overlay on top.
#include "engine/canvas/canvas_renderer.h"
#include "flight/flight.h"
#include "ui/hud.h"
#include "ui/touch_controls.h"

void Flight::attach_display() {
  renderer = std::make_unique<engine::Renderer>(render_settings);
  canvas_renderer = engine::CanvasRenderer::create();
}

void Flight::draw(int drawable_width, int drawable_height) {
  if (renderer) {
    if (const engine::CameraNode* camera = cam.get()) {
      renderer->draw(scene.root(), *camera, drawable_width, drawable_height);
    }
  }
  if (hud) hud->present(drawable_width, drawable_height, canvas_renderer.get());
  if (touch_controls) touch_controls->present(drawable_width, drawable_height, canvas_renderer.get());
}
