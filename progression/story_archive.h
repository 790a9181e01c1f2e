// progression/story_archive.h: StoryArchive, the story's panel module on the touch overlay. It
// keeps no state: it reads the game root through its host and acts through the root's story
// operations. Here: the cutscene view and the story archive, each with its draw, its event handler
// and its pad-button handler.
#pragma once

#include "engine/canvas/rect2.h"
#include "engine/input/input_event.h"

class TouchControls;

struct StoryArchive {
  // Into the host's canvas, already in design units. The cutscene: still, letterbox, stamp, pips,
  // skip key, title, typed lines and footer.
  static void draw_cutscene(TouchControls& ui);
  static void draw_archive(TouchControls& ui);
  // One key or pointer event while a cutscene plays. Every fresh key press and every press of the
  // left button or a finger is the player's; repeats, releases and motion are left alone. Answers
  // whether the event was consumed.
  static bool handle_cutscene_input(TouchControls& ui, const engine::InputEvent& event);
  // One pressed pad button while a cutscene plays.
  static void handle_cutscene_gamepad(TouchControls& ui, engine::GamepadButton button);
  // The cutscene's skip key, against the visible canvas's right edge.
  static engine::Rect2 cutscene_skip_rect(float screen_right) { return {screen_right - 224.0f, 26.0f, 188.0f, 36.0f}; }
  // One event while the archive is open; true when the archive used it.
  static bool handle_archive_input(TouchControls& ui, const engine::InputEvent& event);
  static void handle_archive_gamepad(TouchControls& ui, engine::GamepadButton button);
};
