// engine/input: input events and polled device state, independent of SDL's types.
//   InputEvent      one event as the game receives it (keys, mouse, pads, touches, tilt)
//   GamepadButton   pad buttons by Xbox-layout position
//   GamepadAxis     sticks and triggers
// This header holds plain data; engine/input/input.h holds the devices and polling.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace engine {

enum class GamepadButton : int {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

enum class GamepadAxis : int { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

enum class MouseButton : int { Left = 1, Middle = 2, Right = 3, WheelUp = 4, WheelDown = 5 };

// Modifier bits of a key event.
enum KeyModifier : unsigned { ModShift = 1, ModCtrl = 2, ModAlt = 4, ModMeta = 8 };

struct InputEvent {
  enum class Type {
    Key,             // keycode / scancode, pressed, echo, modifiers
    MouseButton,     // mouse_button, pressed, position
    MouseMotion,     // position, relative
    GamepadButton,   // device, pad_button, pressed
    GamepadAxis,     // device, pad_axis, axis_value in -1..1 (triggers 0..1)
    Touch,           // finger, touch_phase, position (window pixels)
    Tilt,            // accelerometer (m/s^2) and gyroscope (rad/s)
    GamepadAdded,    // device
    GamepadRemoved,  // device
  };
  enum class TouchPhase { Press, Drag, Release, Cancel };

  Type type = Type::Key;
  // Key: SDL keycode (layout-dependent) and scancode (physical position).
  int32_t keycode = 0;
  int32_t scancode = 0;
  unsigned modifiers = 0;
  bool echo = false;  // a key repeat
  bool pressed = false;
  MouseButton mouse_button = MouseButton::Left;
  glm::vec2 position{0.0f};  // window pixels
  glm::vec2 relative{0.0f};
  int device = -1;  // pad instance id
  GamepadButton pad_button = GamepadButton::A;
  GamepadAxis pad_axis = GamepadAxis::LeftX;
  float axis_value = 0.0f;
  int finger = 0;
  TouchPhase touch_phase = TouchPhase::Press;
  glm::vec3 accelerometer{0.0f};
  glm::vec3 gyroscope{0.0f};
};

}  // namespace engine
