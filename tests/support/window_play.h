// Driving a game that draws into an offscreen window: input through the window's own queue, and
// a picture of the running game after a few frames.
#pragma once

#include <string>

#include "engine/app/app.h"
#include "flight/flight.h"
#include "tests/support/window_capture.h"

inline void send_key(engine::App& app, Flight& game, int32_t keycode, bool pressed) {
  engine::InputEvent event;
  event.type = engine::InputEvent::Type::Key;
  event.keycode = keycode;
  event.pressed = pressed;
  game.handle_input(app.input().inject(event));
}

// Draws a few frames and writes the picture; true when it is written and not a dark field.
inline bool capture(engine::App& app, Flight& game, const std::string& png, int width, int height) {
  for (int frame = 0; frame < 10; ++frame) app.run_frame(game, 1.0 / 60.0);
  game.draw(width, height);
  return write_window_png(png, width, height);
}
