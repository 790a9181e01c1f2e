/*
 * Converts SDL events to InputEvents and keeps a pollable picture of keys, mouse, pads and tilt.
 * Real events enter through translate() and test events through inject(); both update the state in
 * apply(), except that opening a controller fills in its pad directly. State is updated before
 * events are returned, so a handler that polls sees the new values. Touches are passed on without
 * changing polled state. Pads are keyed by SDL's joystick instance id, and each entry with a
 * controller owns that handle until removal or destruction.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Indexed by SDL's controller button number, so the order must follow SDL_GameControllerButton: 11
// is DpadUp. Higher numbers are dropped by the caller's bounds check.
constexpr GamepadButton kButtonOf[] = {
    GamepadButton::A,
    GamepadButton::B,
    GamepadButton::X,
    GamepadButton::Y,
    GamepadButton::Back,
    GamepadButton::Guide,
    GamepadButton::Start,
    GamepadButton::LeftStick,
    GamepadButton::RightStick,
    GamepadButton::LeftShoulder,
    GamepadButton::RightShoulder,
    GamepadButton::DpadUp,
    GamepadButton::DpadDown,
    GamepadButton::DpadLeft,
    GamepadButton::DpadRight,
};

// Indexed by SDL_GameControllerAxis in the same way: 4 is TriggerLeft.
constexpr GamepadAxis kAxisOf[] = {
    GamepadAxis::LeftX,  GamepadAxis::LeftY,       GamepadAxis::RightX,
    GamepadAxis::RightY, GamepadAxis::TriggerLeft, GamepadAxis::TriggerRight,
};

// Each KMOD mask covers the left and right key, so the sides are not told apart. Lock keys such as
// Caps Lock are left out.
unsigned modifiers_of(Uint16 sdl_mods) {
  unsigned mods = 0;
  if (sdl_mods & KMOD_SHIFT) mods |= ModShift;
  if (sdl_mods & KMOD_CTRL) mods |= ModCtrl;
  if (sdl_mods & KMOD_ALT) mods |= ModAlt;
  if (sdl_mods & KMOD_GUI) mods |= ModMeta;
  return mods;
}

}  // namespace

Input::Input() = default;

// Closes the handles still open; synthetic pads have none. This calls into SDL, so the object
// should go before SDL is shut down.
Input::~Input() {
  for (auto& [device, pad] : pads_) {
    if (pad.controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
  }
}

void Input::set_window_size(int width, int height) {
  // A zero or negative size becomes 1, so the stored size is always positive.
  window_size_ = glm::vec2(float(std::max(width, 1)), float(std::max(height, 1)));
}

std::vector<InputEvent> Input::translate(const SDL_Event& sdl) {
  std::vector<InputEvent> out;
  InputEvent event;
  switch (sdl.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      event.type = InputEvent::Type::Key;
      event.keycode = sdl.key.keysym.sym;
      event.scancode = sdl.key.keysym.scancode;
      event.modifiers = modifiers_of(sdl.key.keysym.mod);
      // Key repeats are passed on as further presses marked echo; inserting a held key into the
      // set again changes nothing.
      event.echo = sdl.key.repeat != 0;
      event.pressed = sdl.type == SDL_KEYDOWN;
      out.push_back(event);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A touch echoed as a mouse click already arrived as a touch.
      if (sdl.button.which == SDL_TOUCH_MOUSEID) break;
      event.type = InputEvent::Type::MouseButton;
      event.mouse_button = MouseButton(sdl.button.button);
      event.pressed = sdl.type == SDL_MOUSEBUTTONDOWN;
      event.position = glm::vec2(float(sdl.button.x), float(sdl.button.y));
      out.push_back(event);
      break;
    case SDL_MOUSEWHEEL:
      // Purely horizontal scrolling has y == 0 and is dropped. Otherwise one event makes one
      // press, however far the wheel turned.
      if (sdl.wheel.which == SDL_TOUCH_MOUSEID || sdl.wheel.y == 0) break;
      event.type = InputEvent::Type::MouseButton;
      event.mouse_button = sdl.wheel.y > 0 ? MouseButton::WheelUp : MouseButton::WheelDown;
      event.pressed = true;
      // apply() copies the position of every mouse button event into mouse_position_, so a wheel
      // event must carry the current one or the polled pointer would jump to the origin.
      event.position = mouse_position_;
      out.push_back(event);
      break;
    case SDL_MOUSEMOTION:
      if (sdl.motion.which == SDL_TOUCH_MOUSEID) break;
      event.type = InputEvent::Type::MouseMotion;
      event.position = glm::vec2(float(sdl.motion.x), float(sdl.motion.y));
      event.relative = glm::vec2(float(sdl.motion.xrel), float(sdl.motion.yrel));
      out.push_back(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A mouse echoed as a touch already arrived as a mouse event.
      if (sdl.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      event.type = InputEvent::Type::Touch;
      event.finger = int(sdl.tfinger.fingerId);
      event.touch_phase = sdl.type == SDL_FINGERDOWN ? InputEvent::TouchPhase::Press
                          : sdl.type == SDL_FINGERUP ? InputEvent::TouchPhase::Release
                                                     : InputEvent::TouchPhase::Drag;
      event.pressed = sdl.type != SDL_FINGERUP;
      // With a 1440 by 900 window, a touch at (0.5, 0.25) becomes (720, 225).
      event.position = glm::vec2(sdl.tfinger.x, sdl.tfinger.y) * window_size_;
      event.relative = glm::vec2(sdl.tfinger.dx, sdl.tfinger.dy) * window_size_;
      out.push_back(event);
      break;
    case SDL_CONTROLLERDEVICEADDED: {
      // For an added device, which is a joystick index that can shift as pads come and go. The
      // instance id read below stays with the connection and is what later events carry.
      SDL_GameController* controller = SDL_GameControllerOpen(sdl.cdevice.which);
      if (!controller) break;
      const int device = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      // Start-up opening and SDL's own added event can both report one pad. SDL counts opens, so
      // closing here only gives back the extra one, and no second GamepadAdded is sent.
      if (pads_.count(device) && pads_[device].controller) {
        SDL_GameControllerClose(controller);  // already open from start-up
        break;
      }
      SDL_GameControllerSetSensorEnabled(controller, SDL_SENSOR_ACCEL, SDL_TRUE);
      SDL_GameControllerSetSensorEnabled(controller, SDL_SENSOR_GYRO, SDL_TRUE);
      PadState& pad = pads_[device];
      pad.controller = controller;
      // Only an accelerometer counts: a pad with just a gyroscope is recorded as having no motion
      // sensor.
      pad.motion_sensor = SDL_GameControllerHasSensor(controller, SDL_SENSOR_ACCEL) == SDL_TRUE;
      const char* name = SDL_GameControllerName(controller);
      pad.name = name ? name : "";
      event.type = InputEvent::Type::GamepadAdded;
      event.device = device;
      out.push_back(event);
      return out;  // state already applied
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      event.type = InputEvent::Type::GamepadRemoved;
      // Here which is already the instance id, unlike in the added event.
      event.device = sdl.cdevice.which;
      out.push_back(event);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (sdl.cbutton.button >= std::size(kButtonOf)) break;
      event.type = InputEvent::Type::GamepadButton;
      event.device = sdl.cbutton.which;
      event.pad_button = kButtonOf[sdl.cbutton.button];
      event.pressed = sdl.type == SDL_CONTROLLERBUTTONDOWN;
      out.push_back(event);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (sdl.caxis.axis >= std::size(kAxisOf)) break;
      event.type = InputEvent::Type::GamepadAxis;
      event.device = sdl.caxis.which;
      event.pad_axis = kAxisOf[sdl.caxis.axis];
      // SDL's range is -32768 to 32767, so full negative travel gives slightly less than -1 before
      // the clamp.
      event.axis_value = std::clamp(float(sdl.caxis.value) / 32767.0f, -1.0f, 1.0f);
      out.push_back(event);
      break;
    case SDL_CONTROLLERSENSORUPDATE: {
      event.type = InputEvent::Type::Tilt;
      event.device = sdl.csensor.which;
      const glm::vec3 reading(sdl.csensor.data[0], sdl.csensor.data[1], sdl.csensor.data[2]);
      // An update carries one sensor's reading. The event is filled with both, the other being the
      // last one stored, so a gyroscope update still reports gravity.
      if (sdl.csensor.sensor == SDL_SENSOR_ACCEL) last_accelerometer_ = reading;
      if (sdl.csensor.sensor == SDL_SENSOR_GYRO) last_gyroscope_ = reading;
      event.accelerometer = last_accelerometer_;
      event.gyroscope = last_gyroscope_;
      out.push_back(event);
      break;
    }
    default: break;
  }
  // The cases that break without pushing an event leave out empty, so nothing is applied for them.
  for (const InputEvent& translated : out) apply(translated);
  return out;
}

// Returns the caller's own object, so the reference must not outlive a temporary passed in.
const InputEvent& Input::inject(const InputEvent& event) {
  apply(event);
  return event;
}

void Input::apply(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::Key:
      if (event.pressed) {
        keys_held_.insert(event.keycode);
        scancodes_held_.insert(event.scancode);
      } else {
        keys_held_.erase(event.keycode);
        scancodes_held_.erase(event.scancode);
      }
      break;
    case InputEvent::Type::MouseButton:
      mouse_position_ = event.position;
      // Wheel steps have no release, so recording them as held would leave them held for good.
      if (event.mouse_button == MouseButton::WheelUp || event.mouse_button == MouseButton::WheelDown) break;
      if (event.pressed) {
        mouse_held_.insert(int(event.mouse_button));
      } else {
        mouse_held_.erase(int(event.mouse_button));
      }
      break;
    case InputEvent::Type::MouseMotion: mouse_position_ = event.position; break;
    // The lookup alone creates an entry with no name, no controller and everything at rest; an
    // existing pad is left unchanged.
    case InputEvent::Type::GamepadAdded: pads_[event.device]; break;
    case InputEvent::Type::GamepadRemoved: {
      auto found = pads_.find(event.device);
      if (found == pads_.end()) break;
      // The handle must be closed before the entry goes, as it is kept nowhere else. Erasing also
      // drops held buttons and axes, so polling this id then gives false and 0. Unknown ids are
      // ignored.
      if (found->second.controller) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(found->second.controller));
      }
      pads_.erase(found);
      break;
    }
    case InputEvent::Type::GamepadButton: pads_[event.device].buttons[int(event.pad_button)] = event.pressed; break;
    case InputEvent::Type::GamepadAxis: pads_[event.device].axes[int(event.pad_axis)] = event.axis_value; break;
    case InputEvent::Type::Tilt:
      // For translated events this stores the same values again; for injected ones it is what
      // updates the polled tilt.
      last_accelerometer_ = event.accelerometer;
      last_gyroscope_ = event.gyroscope;
      break;
    default: break;
  }
}

void Input::add_synthetic_pad(int device, const std::string& name, bool motion_sensor) {
  // Creates the pad or renames an existing one, whose buttons, axes and controller are kept.
  pads_[device].name = name;
  pads_[device].motion_sensor = motion_sensor;
}

bool Input::has_motion_sensor() const {
  return std::any_of(pads_.begin(), pads_.end(), [](const auto& entry) { return entry.second.motion_sensor; });
}

bool Input::key_held(int32_t keycode) const { return keys_held_.count(keycode) > 0; }
bool Input::scancode_held(int32_t scancode) const { return scancodes_held_.count(scancode) > 0; }
bool Input::mouse_held(MouseButton button) const { return mouse_held_.count(int(button)) > 0; }

// An unknown device reads as a centred axis, so callers need not check for a pad first.
float Input::pad_axis(int device, GamepadAxis axis) const {
  auto found = pads_.find(device);
  return found == pads_.end() ? 0.0f : found->second.axes[int(axis)];
}

bool Input::pad_button(int device, GamepadButton button) const {
  auto found = pads_.find(device);
  return found != pads_.end() && found->second.buttons[int(button)];
}

std::vector<PadInfo> Input::connected_pads() const {
  std::vector<PadInfo> pads;
  // The map is ordered, so pads come out by ascending device id.
  for (const auto& [device, pad] : pads_) pads.push_back({device, pad.name});
  return pads;
}

std::vector<InputEvent> Input::open_connected_pads() {
  std::vector<InputEvent> added;
  // Without the controller subsystem there is nothing to list, and the result is empty.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return added;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (!SDL_IsGameController(index)) continue;
    SDL_Event sdl{};
    // Goes through translate() with a made-up added event, so start-up and hot-plug share one
    // path. A pad that is already open or fails to open adds nothing to the result.
    sdl.type = SDL_CONTROLLERDEVICEADDED;
    sdl.cdevice.which = index;
    for (const InputEvent& event : translate(sdl)) added.push_back(event);
  }
  return added;
}

void Input::rumble(int device, float weak, float strong, int duration_ms) {
  auto found = pads_.find(device);
  if (found == pads_.end() || !found->second.controller || duration_ms <= 0) return;
  // Maps 0 to 1 onto SDL's 16-bit range after clamping: 0.5 gives 32767, and 2.0 gives 65535
  // instead of overflowing.
  const auto motor = [](float amplitude) { return Uint16(std::clamp(amplitude, 0.0f, 1.0f) * 65535.0f); };
  // SDL's low-frequency motor is the strong (heavy) one.
  SDL_GameControllerRumble(static_cast<SDL_GameController*>(found->second.controller), motor(strong), motor(weak),
                           Uint32(duration_ms));
}

}  // namespace engine
