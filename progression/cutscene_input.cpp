// The cutscene player's input: one press acts once, with no hold and no repeat. Escape and the
// pad's B, START and BACK end the show at once; the confirm keys step to the next slide, and on
// the last slide end it the same way. A press on the skip key skips, anywhere else it steps on.
#include <SDL_keycode.h>

#include "flight/flight.h"
#include "progression/story_archive.h"
#include "ui/design_canvas.h"
#include "ui/hit_rect.h"
#include "ui/touch_controls.h"

using engine::InputEvent;

bool StoryArchive::handle_cutscene_input(TouchControls& ui, const InputEvent& event) {
  if (ui::is_pointer_press(event)) {
    const float screen_right = ui::DESIGN_SIZE.x + ui.horizontal_extent();
    if (ui::contains(cutscene_skip_rect(screen_right), ui.screen_to_design(event.position))) {
      ui.game.skip_story_cutscene();
    } else {
      ui.game.advance_story_cutscene();
    }
    return true;
  }
  if (event.type != InputEvent::Type::Key || !event.pressed || event.echo) return false;
  switch (event.keycode) {
    case SDLK_ESCAPE: ui.game.skip_story_cutscene(); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
    case SDLK_RIGHT:
    case SDLK_d: ui.game.advance_story_cutscene(); break;
    default: break;
  }
  return true;
}

void StoryArchive::handle_cutscene_gamepad(TouchControls& ui, engine::GamepadButton button) {
  using engine::GamepadButton;
  switch (button) {
    case GamepadButton::B:
    case GamepadButton::Start:
    case GamepadButton::Back: return ui.game.skip_story_cutscene();
    case GamepadButton::A:
    case GamepadButton::DpadRight: return ui.game.advance_story_cutscene();
    default: return;
  }
}
