// The layers of the draw pass that later screens fill in. Each definition here draws nothing
// and leaves this file when its screen is built in a file of its own.
#include "ui/hud_screens.h"

void ui::draw_hazards(Hud&, const Flight&, const HudFrame&) {}
