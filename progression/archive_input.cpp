// The archive's input. Keys and the pad's d-pad move the tape selection by one along a row or by
// two down a column, with a tick even at the ends; Escape, L and the pad's B, BACK and X close
// it. Presses: outside the deck or on the close key close it, the replay keys start a cutscene
// over the hangar, a tape cell selects that tape. Only a press can start a replay.
#include <SDL_keycode.h>

#include <algorithm>

#include "flight/flight.h"
#include "progression/story_archive.h"
#include "progression/story_data.h"
#include "ui/hit_rect.h"
#include "ui/touch_controls.h"

namespace {

using engine::InputEvent;

constexpr double TICK_DB = -8.0;

void move_selection(TouchControls& ui, int step) {
  ui.archive_selected = std::clamp(ui.archive_selected + step, 0, ARCHIVE_LOG_COUNT - 1);
  ui.game.play_story_sfx("telegraph_tick", TICK_DB);
  ui.queue_redraw();
}

// Closes the archive silently, then plays the cutscene, after which the hangar is back.
void replay(TouchControls& ui, const char* kind) {
  ui.game.close_archive(false);
  ui.game.start_story_cutscene(kind, "");
}

void press(TouchControls& ui, glm::vec2 point) {
  if (!ui::contains(StoryArchive::ARCH_FRAME, point) || ui::contains(StoryArchive::ARCH_CLOSE, point)) {
    ui.game.close_archive();
    return;
  }
  if (ui::contains(StoryArchive::ARCH_REPLAY_PRO, point)) return replay(ui, "prologue");
  if (ui::contains(StoryArchive::ARCH_REPLAY_END, point)) {
    if (StoryArchive::ending_unlocked(ui.game)) replay(ui, "ending");
    return;
  }
  for (int i = 0; i < ARCHIVE_LOG_COUNT; ++i) {
    if (ui::contains(StoryArchive::tape_rect(i), point)) {
      ui.archive_selected = i;
      move_selection(ui, 0);
      return;
    }
  }
}

}  // namespace

bool StoryArchive::ending_unlocked(const Flight& game) {
  return game.cleared_stages[MAX_STAGE - 1] || game.story_ending_seen;
}

bool StoryArchive::handle_archive_input(TouchControls& ui, const InputEvent& event) {
  if (ui::is_pointer_press(event)) {
    press(ui, ui.screen_to_design(event.position));
    return true;
  }
  if (event.type != InputEvent::Type::Key || !event.pressed || event.echo) return false;
  switch (event.keycode) {
    case SDLK_ESCAPE:
    case SDLK_l: ui.game.close_archive(); break;
    case SDLK_LEFT:
    case SDLK_a: move_selection(ui, -1); break;
    case SDLK_RIGHT:
    case SDLK_d: move_selection(ui, 1); break;
    case SDLK_UP:
    case SDLK_w: move_selection(ui, -2); break;
    case SDLK_DOWN:
    case SDLK_s: move_selection(ui, 2); break;
    default: break;
  }
  return true;
}

void StoryArchive::handle_archive_gamepad(TouchControls& ui, engine::GamepadButton button) {
  using engine::GamepadButton;
  switch (button) {
    case GamepadButton::B:
    case GamepadButton::Back:
    case GamepadButton::X: return ui.game.close_archive();
    case GamepadButton::DpadLeft: return move_selection(ui, -1);
    case GamepadButton::DpadRight: return move_selection(ui, 1);
    case GamepadButton::DpadUp: return move_selection(ui, -2);
    case GamepadButton::DpadDown: return move_selection(ui, 2);
    default: return;
  }
}
