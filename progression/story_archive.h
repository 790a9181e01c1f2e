// progression/story_archive.h: StoryArchive, the story's panel module on the touch overlay. It
// keeps no state: it reads the game root through its host and acts through the root's story
// operations. Here: the cutscene view and the story archive, each with its draw, its event handler
// and its pad-button handler.
#pragma once

#include "engine/canvas/rect2.h"
#include "engine/input/input_event.h"

class Flight;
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

  // The archive's fixed rectangles on the 1440 x 900 canvas, shared by its drawing and its input.
  static constexpr engine::Rect2 ARCH_FRAME{92.0f, 56.0f, 1256.0f, 788.0f};
  static constexpr engine::Rect2 ARCH_CLOSE{1280.0f, 78.0f, 42.0f, 40.0f};
  static constexpr engine::Rect2 ARCH_REPLAY_PRO{952.0f, 81.0f, 148.0f, 34.0f};
  static constexpr engine::Rect2 ARCH_REPLAY_END{1112.0f, 81.0f, 156.0f, 34.0f};
  static constexpr engine::Rect2 ARCH_READER{532.0f, 148.0f, 788.0f, 608.0f};
  // Tape cells in two columns and six rows: tape index + 1, left to right, then down.
  static constexpr engine::Rect2 tape_rect(int index) {
    return {124.0f + 198.0f * float(index % 2), 148.0f + 102.0f * float(index / 2), 190.0f, 94.0f};
  }
  // The ending can be replayed once stage 4 has been won or the ending has been seen.
  static bool ending_unlocked(const Flight& game);
};
