// ui/settings_menu.h: SettingsMenu, the settings console hosted by the touch overlay on every
// platform. It keeps no state: its focus lives in the host (TouchControls) and it reaches the game
// root through the host's `game`.
//   draw            the console, into the host's canvas (already in design units)
//   handle_input    one pointer or touch event; true when the console used it. Keys never come
//                   here: the root turns them into pad buttons while the console is open.
//   handle_gamepad  one pressed pad button (also key navigation, see the host's settings_kb_nav)
#pragma once

#include "engine/input/input_event.h"

class TouchControls;

struct SettingsMenu {
  static void draw(TouchControls& ui);
  static bool handle_input(TouchControls& ui, const engine::InputEvent& event);
  static void handle_gamepad(TouchControls& ui, engine::GamepadButton button);
};
