// ui/hud_screens.h: the painters of the overlay's draw pass, one line each in drawing order.
// Each takes the overlay it draws on, the game and the frame values of this pass; it lives in its
// own file, reads the game through `const Flight&` (the overlay never writes game state) and
// draws into the overlay's canvas in design units.
#pragma once

class Flight;
class Hud;
struct HudFrame;

namespace ui {

void _draw_clear_screen(Hud&, const Flight&, const HudFrame&);   // the stage-clear dialogue screen
void _draw_flight_header(Hud&, const Flight&, const HudFrame&);  // title, stage lines, experience bar, score, timers
void _draw_combo_hud(Hud&, const Flight&, const HudFrame&);      // combo dial
void _draw_overdrive_hud(Hud&, const Flight&, const HudFrame&);  // overdrive gauge
void _draw_perfect_dodge_hud(Hud&, const Flight&, const HudFrame&);  // perfect-dodge overlay
void _draw_story_radio_hud(Hud&, const Flight&, const HudFrame&);    // in-flight radio card
void _draw_chapter_banner(Hud&, const Flight&, const HudFrame&);     // story chapter banner
void draw_hazards(Hud&, const Flight&, const HudFrame&);             // mine rings, boss-zone warning, supply labels
void _draw_world_markers(Hud&, const Flight&, const HudFrame&);      // hostile marks, threat ring, ship bars
void _draw_notice_line(Hud&, const Flight&, const HudFrame&);        // the notice under the header
void _draw_bounty_header(Hud&, const Flight&, const HudFrame&);      // bounty cruiser header and hull bar
void _draw_resonance_banner(Hud&, const Flight&, const HudFrame&);   // resonance banner
void _draw_boss_header(Hud&, const Flight&, const HudFrame&);        // boss header, status line and beam warning
void _draw_bottom_panels(Hud&, const Flight&, const HudFrame&);      // hull, weapon and ability panels
void _draw_tutorial_spotlight_scrim(Hud&, const Flight&, const HudFrame&);  // tutorial scrim
void _draw_tutorial_spotlights(Hud&, const Flight&, const HudFrame&);       // tutorial spotlights
void _draw_top_tactical_cue(Hud&, const Flight&, const HudFrame&);          // control-hint card
void _draw_tutorial_skip_pill(Hud&, const Flight&, const HudFrame&);        // tutorial skip pill
void _draw_ship_rings(Hud&, const Flight&, const HudFrame&);       // shield rings and dodge brackets around the ship
void _draw_flashes(Hud&, const Flight&, const HudFrame&);          // pickup brackets, EMP flash, damage arc
void draw_damage_glow(Hud&, const Flight&, const HudFrame&);       // red screen-edge glow after a hull hit
void _draw_upgrade_screen(Hud&, const Flight&, const HudFrame&);   // the upgrade draft
void _draw_hangar_callouts(Hud&, const Flight&, const HudFrame&);  // exploded-view callouts
void _draw_home_screen(Hud&, const Flight&, const HudFrame&);      // hangar home screen
void _draw_hangar_console(Hud&, const Flight&, const HudFrame&);   // sortie-prep console
void _draw_right_viewport_inspect_bar(Hud&, const Flight&, const HudFrame&);  // inspect bar
void _draw_debrief_build_card(Hud&, const Flight&, const HudFrame&);          // debrief build card
void _draw_debrief_hangar_console(Hud&, const Flight&, const HudFrame&);      // debrief console
void _draw_pause_deck(Hud&, const Flight&, const HudFrame&);                  // the pause deck
void _draw_settings_gear(Hud&, const Flight&, const HudFrame&);               // the settings gear, drawn last

}  // namespace ui
