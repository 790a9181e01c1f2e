// progression/story_archive.h: StoryArchive, the story's panel module on the touch overlay. It
// keeps no state: it reads the game root through its host and acts through the root's story
// operations. Here: the cutscene player's keys and pad buttons.
#pragma once

#include "engine/input/input_event.h"

class TouchControls;

struct StoryArchive {
  // One key event while a cutscene plays. Every fresh press is the player's; repeats and other
  // events are left alone. Answers whether the event was consumed.
  static bool handle_cutscene_input(TouchControls& ui, const engine::InputEvent& event);
  // One pressed pad button while a cutscene plays.
  static void handle_cutscene_gamepad(TouchControls& ui, engine::GamepadButton button);
};
