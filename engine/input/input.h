// engine/input: the devices behind InputEvent, and polling.
//   translate()     an SDL event into zero or more InputEvents (touch/mouse echoes dropped)
//   inject()        tests feed events; polled state follows them the same way
//   key_held / mouse_held / mouse_position / pad_axis / pad_button   polling
//   connected_pads  pads with their names; hot-plug arrives as GamepadAdded/Removed events
//   rumble          pad vibration (weak and strong motor, duration); phone vibration is a no-op here
// It never decides what an input means; the game does.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/input_event.h"

union SDL_Event;

namespace engine {

struct PadInfo {
  int device = -1;
  std::string name;
};

class Input {
 public:
  Input();
  ~Input();

  // Translates one SDL event; the result is also applied to the polled state.
  std::vector<InputEvent> translate(const SDL_Event& event);
  // Applies a synthetic event to the polled state (tests); returns it for dispatch.
  const InputEvent& inject(const InputEvent& event);
  // A pad with no device behind it, for tests; its state follows injected events.
  void add_synthetic_pad(int device, const std::string& name, bool motion_sensor = false);
  // Touch positions arrive normalised; this turns them into window pixels.
  void set_window_size(int width, int height);

  bool key_held(int32_t keycode) const;
  bool scancode_held(int32_t scancode) const;
  bool mouse_held(MouseButton button) const;
  glm::vec2 mouse_position() const { return mouse_position_; }
  // The window size touch positions are scaled to, in pixels.
  glm::vec2 window_size() const { return window_size_; }
  // The last tilt reading: gravity in m/s^2 (zero without a sensor) and rotation in rad/s.
  glm::vec3 accelerometer() const { return last_accelerometer_; }
  glm::vec3 gyroscope() const { return last_gyroscope_; }
  // A connected pad reports gravity: the only tilt source read here.
  bool has_motion_sensor() const;
  float pad_axis(int device, GamepadAxis axis) const;
  bool pad_button(int device, GamepadButton button) const;
  std::vector<PadInfo> connected_pads() const;
  // Opens pads already plugged in at start-up, reported as GamepadAdded events.
  std::vector<InputEvent> open_connected_pads();

  // Rumbles one pad; amplitudes 0..1. Does nothing for an unknown device.
  void rumble(int device, float weak, float strong, int duration_ms);
  // Phones vibrate; a desktop has nothing to vibrate.
  void vibrate_handheld(int duration_ms, float amplitude) {
    (void)duration_ms;
    (void)amplitude;
  }

 private:
  void apply(const InputEvent& event);

  std::set<int32_t> keys_held_;
  std::set<int32_t> scancodes_held_;
  std::set<int> mouse_held_;
  glm::vec2 mouse_position_{0.0f};
  struct PadState {
    std::string name;
    float axes[int(GamepadAxis::Count)] = {};
    bool buttons[int(GamepadButton::Count)] = {};
    void* controller = nullptr;  // SDL_GameController*, null for synthetic pads
    bool motion_sensor = false;  // it has an accelerometer
  };
  std::map<int, PadState> pads_;
  glm::vec2 window_size_{1440.0f, 900.0f};
  glm::vec3 last_accelerometer_{0.0f};
  glm::vec3 last_gyroscope_{0.0f};
};

}  // namespace engine
