// Stand-ins for the interface's panels not built yet; building the real one means deleting its
// stand-in here (the linker reports the pair otherwise).
#include "flight/flight.h"
#include "ui/settings_menu.h"
#include "ui/touch_controls.h"

// Not built yet, owned by ui/:
// Presses on the settings console are not built yet; keys and pads drive it.
bool SettingsMenu::handle_input(TouchControls&, const engine::InputEvent&) { return false; }
