/*
 * Feeds hand-built SDL events through translate(), which returns engine events, and ready-made
 * engine events through inject(). Both also update the state that is polled later, such as held
 * keys and connected pads. No window or device is needed.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::InputEvent;

// The which field tells a real click from one SDL made out of a touch, which carries
// SDL_TOUCH_MOUSEID.
SDL_Event mouse_press(Uint32 which) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.which = which;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 100;
  event.button.y = 50;
  return event;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, and marks touches made from
// the mouse with SDL_MOUSE_TOUCHID.
SDL_Event finger_press(SDL_TouchID touch) {
  SDL_Event event{};
  event.type = SDL_FINGERDOWN;
  event.tfinger.touchId = touch;
  event.tfinger.fingerId = 3;
  event.tfinger.x = 0.5f;
  event.tfinger.y = 0.25f;
  return event;
}

TEST(InputTranslate, ATapOrAClickActsOnceDespiteSdlEchoes) {
  engine::Input input;
  // Needed to turn finger fractions into pixels: 0.5 × 1440 = 720 and 0.25 × 900 = 225.
  input.set_window_size(1440, 900);
  struct Case {
    const char* name;
    SDL_Event event;
    size_t expected;
  };
  const Case cases[] = {
      {"real click", mouse_press(0), 1},
      {"touch echoed as a click", mouse_press(SDL_TOUCH_MOUSEID), 0},
      {"real touch", finger_press(1), 1},
      {"click echoed as a touch", finger_press(SDL_MOUSE_TOUCHID), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(input.translate(c.event).size(), c.expected) << c.name;

  const auto touch = input.translate(finger_press(1));
  ASSERT_EQ(touch.size(), 1u);
  EXPECT_EQ(touch[0].type, InputEvent::Type::Touch);
  EXPECT_EQ(touch[0].finger, 3);
  EXPECT_EQ(touch[0].position, glm::vec2(720.0f, 225.0f));  // normalised -> window pixels
}

TEST(InputTranslate, PadButtonsAndAxesReachTheGameAndThePolledState) {
  engine::Input input;
  // Registers a pad without hardware; the events below must carry the same id, 7.
  input.add_synthetic_pad(7, "Test Pad");
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.which = 7;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
  const auto pressed = input.translate(button);
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0].pad_button, engine::GamepadButton::Y);
  EXPECT_TRUE(pressed[0].pressed);
  EXPECT_TRUE(input.pad_button(7, engine::GamepadButton::Y));

  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.which = 7;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  // The lowest value SDL sends is one further from zero than the highest, 32767, so dividing by
  // the latter would give slightly less than -1.
  axis.caxis.value = -32768;
  const auto moved = input.translate(axis);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_FLOAT_EQ(moved[0].axis_value, -1.0f);  // clamped, never below -1
  EXPECT_FLOAT_EQ(input.pad_axis(7, engine::GamepadAxis::LeftX), -1.0f);

  ASSERT_EQ(input.connected_pads().size(), 1u);
  EXPECT_EQ(input.connected_pads()[0].name, "Test Pad");
  InputEvent removed;
  removed.type = InputEvent::Type::GamepadRemoved;
  removed.device = 7;
  input.inject(removed);
  EXPECT_TRUE(input.connected_pads().empty());
  // Y was never released, so removing the pad must also drop its held buttons.
  EXPECT_FALSE(input.pad_button(7, engine::GamepadButton::Y));
}

TEST(InputTranslate, KeysHeldFollowPressAndRelease) {
  engine::Input input;
  InputEvent key;
  key.type = InputEvent::Type::Key;
  key.keycode = SDLK_SPACE;
  key.scancode = SDL_SCANCODE_SPACE;
  key.pressed = true;
  input.inject(key);
  EXPECT_TRUE(input.key_held(SDLK_SPACE));
  EXPECT_TRUE(input.scancode_held(SDL_SCANCODE_SPACE));
  key.pressed = false;
  input.inject(key);
  EXPECT_FALSE(input.key_held(SDLK_SPACE));
}

}  // namespace
