// Stand-ins for the archive panel not built yet; building the
// real one means deleting its stand-in here (the linker reports the pair otherwise).
#include <SDL_keycode.h>

#include <functional>

#include "flight/flight.h"
#include "progression/story_archive.h"
#include "ui/touch_controls.h"

namespace {

// A panel that draws nothing yet still takes every fresh key press, and leaves on Escape, on its
// own key and on B, BACK, X and START.
bool take_key(const engine::InputEvent& event, int32_t own_key, const std::function<void()>& leave) {
  if (event.type != engine::InputEvent::Type::Key || !event.pressed || event.echo) return false;
  if (event.keycode == SDLK_ESCAPE || event.keycode == own_key) leave();
  return true;
}

void take_button(engine::GamepadButton button, const std::function<void()>& leave) {
  using engine::GamepadButton;
  if (button == GamepadButton::B || button == GamepadButton::Back || button == GamepadButton::X ||
      button == GamepadButton::Start) {
    leave();
  }
}

}  // namespace

// Not built yet, owned by progression/:
// The archive panel is not built: opening it must not lock out the keys.
void Flight::open_archive() {}
void StoryArchive::draw_archive(TouchControls&) {}
bool StoryArchive::handle_archive_input(TouchControls& ui, const engine::InputEvent& event) {
  return take_key(event, SDLK_l, [&] { ui.game.close_archive(); });
}
void StoryArchive::handle_archive_gamepad(TouchControls& ui, engine::GamepadButton button) {
  take_button(button, [&] { ui.game.close_archive(); });
}
