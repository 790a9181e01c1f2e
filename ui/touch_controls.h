// ui/touch_controls.h: the touch overlay; on every platform also the host of the pop-up panels.
#pragma once

#include "engine/input/input_event.h"

class Flight;

class TouchControls {
 public:
  explicit TouchControls(Flight& game) : game(game) {}
  // A pad button for the settings console; `keyboard` marks key navigation.
  void handle_settings_gamepad(engine::GamepadButton /*button*/, bool /*keyboard*/ = false) {}
  Flight& game;
};
