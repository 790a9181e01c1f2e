// The layers of the draw pass that later screens fill in. Each definition here draws nothing
// and leaves this file when its screen is built in a file of its own.
#include "ui/hud.h"

void Hud::_draw_clear_screen(const HudFrame&) {}
void Hud::_draw_combo_hud(float) {}
void Hud::_draw_overdrive_hud(float, float) {}
void Hud::_draw_perfect_dodge_hud(float, float) {}
void Hud::_draw_story_radio_hud(float) {}
void Hud::_draw_chapter_banner() {}
void Hud::draw_hazards() {}
void Hud::_draw_hangar_callouts() {}
void Hud::_draw_home_screen(glm::vec2, float) {}
void Hud::_draw_hangar_console(glm::vec2, float) {}
void Hud::_draw_right_viewport_inspect_bar(glm::vec2) {}
void Hud::_draw_debrief_build_card() {}
void Hud::_draw_debrief_hangar_console(glm::vec2, float) {}
