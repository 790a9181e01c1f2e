// TouchControls as the host of the pop-up panels: which one is open, its focus resets, and the
// drawing, events and pad buttons it is handed. The panels keep no state; their focus is here.
#include <algorithm>

#include "flight/flight.h"
#include "progression/meta_tables.h"
#include "progression/story_archive.h"
#include "ui/settings_menu.h"
#include "ui/touch_controls.h"

// Turns the open flags in game into one OpenPanel value, then draws or handles input for that
// panel through static calls that take this object. The checks run in order of precedence: with
// both the cutscene and the archive flag set, the cutscene wins. The gamepad handlers skip that
// choice, so their caller must already know which panel is open. Input and focus resets end up
// queueing a redraw, since the panels are painted from the state they change.
OpenPanel TouchControls::open_panel() const {
  if (game.story_cutscene_active) return OpenPanel::Cutscene;
  if (game.archive_open) return OpenPanel::Archive;
  if (game.workshop_open) return OpenPanel::Workshop;
  if (game.mobile_settings_open) return OpenPanel::Settings;
  return OpenPanel::None;
}

// True tells the caller that a panel was painted, false that none is open.
bool TouchControls::draw_open_panel() {
  switch (open_panel()) {
    case OpenPanel::Cutscene: StoryArchive::draw_cutscene(*this); return true;
    case OpenPanel::Archive: StoryArchive::draw_archive(*this); return true;
    case OpenPanel::Workshop: MetaWorkshop::draw(*this); return true;
    case OpenPanel::Settings: draw_settings_panel(); return true;
    case OpenPanel::None: return false;
  }
  // Reached only by a value outside the listed cases. Leaving out a default lets compilers warn
  // when a new OpenPanel value has no case.
  return false;
}

bool TouchControls::forward_to_panel(OpenPanel panel, const engine::InputEvent& event) {
  // Queued ahead of the switch because its cases return directly. The redraw is asked for even
  // when the panel reports false.
  queue_redraw();
  switch (panel) {
    case OpenPanel::Cutscene: return StoryArchive::handle_cutscene_input(*this, event);
    case OpenPanel::Archive: return StoryArchive::handle_archive_input(*this, event);
    case OpenPanel::Workshop: return MetaWorkshop::handle_input(*this, event);
    case OpenPanel::Settings: return SettingsMenu::handle_input(*this, event);
    case OpenPanel::None: return false;
  }
  return false;
}

void TouchControls::draw_settings_panel() { SettingsMenu::draw(*this); }

void TouchControls::reset_settings_focus() {
  SettingsMenu::reset_focus(game, *this);
  queue_redraw();
}

void TouchControls::reset_workshop_focus(int initial_tab) {
  // An out-of-range tab is pulled in: 5 opens tab 2, -1 opens tab 0.
  workshop_tab = std::clamp(initial_tab, 0, 2);
  workshop_focus = 0;
  workshop_kb_nav = false;
  // A half-given respec confirmation must not carry over to the next opening.
  workshop_respec_confirm = false;
  queue_redraw();
}

void TouchControls::reset_archive_focus(int initial_idx) {
  // A negative index keeps the current entry; 15 would select 11, the last.
  if (initial_idx >= 0) archive_selected = std::clamp(initial_idx, 0, 11);
  queue_redraw();
}

void TouchControls::handle_cutscene_gamepad(engine::GamepadButton button) {
  StoryArchive::handle_cutscene_gamepad(*this, button);
  queue_redraw();
}

void TouchControls::handle_archive_gamepad(engine::GamepadButton button) {
  StoryArchive::handle_archive_gamepad(*this, button);
  queue_redraw();
}

void TouchControls::handle_workshop_gamepad(engine::GamepadButton button) {
  MetaWorkshop::handle_gamepad(*this, button);
  queue_redraw();
}

void TouchControls::handle_settings_gamepad(engine::GamepadButton button, bool from_keyboard) {
  // Set before the handler runs, so it already sees keyboard navigation as active. A pad press
  // leaves the flag as it was.
  if (from_keyboard) settings_kb_nav = true;
  SettingsMenu::handle_gamepad(*this, button);
  queue_redraw();
}
