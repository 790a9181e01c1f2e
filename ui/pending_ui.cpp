// Stand-ins for the interface's panels not built yet; building the real one means deleting its
// stand-in here (the linker reports the pair otherwise).
#include "flight/flight.h"
#include "ui/settings_menu.h"
#include "ui/touch_controls.h"

// Not built yet, owned by ui/:
// The settings console draws nothing yet; B, BACK and START (and Escape and F1, through the root)
// still close it, and Y still leaves through the statistics toggle, so no pad player is held.
void SettingsMenu::draw(TouchControls&) {}
bool SettingsMenu::handle_input(TouchControls&, const engine::InputEvent&) { return false; }
void SettingsMenu::handle_gamepad(TouchControls& ui, engine::GamepadButton button) {
  using engine::GamepadButton;
  switch (button) {
    case GamepadButton::B:
    case GamepadButton::Back:
    case GamepadButton::Start: return ui.game.close_settings();
    case GamepadButton::Y: return ui.game.toggle_stats_panel();
    default: return;
  }
}
