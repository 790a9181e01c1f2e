// A booted game in the hangar with the research workshop open on its panel host: keys, pad
// buttons and presses reach the panel the way the game root routes them.
#pragma once

#include <SDL_keycode.h>

#include "tests/flight/flight_fixture.h"
#include "ui/touch_controls.h"

class WorkshopTest : public FlightTest {
 protected:
  WorkshopTest() {
    boot();
    game().story_prologue_seen = true;
    game().open_workshop();
  }

 public:
  // Public, so that tables of cases can drive the panel through a reference to the fixture.
  Flight& game() { return *game_; }
  TouchControls& ui() { return *game_->touch_controls; }

  void key(int32_t keycode, bool echo = false) { FlightTest::key(game(), keycode, echo); }
  void pad(engine::GamepadButton button) { FlightTest::pad(game(), button); }
  // A left-button press at a design point (the window is the design canvas's size).
  void press(glm::vec2 point) {
    engine::InputEvent event;
    event.type = engine::InputEvent::Type::MouseButton;
    event.mouse_button = engine::MouseButton::Left;
    event.pressed = true;
    event.position = point;
    game().handle_input(event);
  }
  void press_on(const engine::Rect2& rect) { press(rect.position() + rect.size() * 0.5f); }

  const engine::Canvas& drawn() {
    ui().update();
    ui().draw();
    return ui().canvas;
  }
};
