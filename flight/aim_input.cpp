// Continuous input read by polling: the pads once per frame (trigger dash, showcase orbit,
// left-stick menu steps with a repeat delay), the stick, d-pad and trigger readers, the point of
// the play plane under the pointer, the cannon's direction and tilt aim.
#include "flight/aim_input.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "scenes/player_ship_rig.h"
#include "ui/touch_controls.h"

namespace {
// The gap between the two thresholds stops a wavering trigger from dashing repeatedly: after a
// dash it must fall below 0.22 before a push past 0.45 counts again.
constexpr float TRIGGER_PRESS = 0.45f;
constexpr float TRIGGER_RELEASE = 0.22f;
constexpr float MENU_STEP_DEFLECTION = 0.48f;
// Seconds between steps while the stick is held, so about five steps a second.
constexpr double MENU_REPEAT = 0.2;
constexpr double SETTINGS_SIDEWAYS_REPEAT = 0.18;
constexpr double ORBIT_YAW_RATE = 2.5;  // radians a second at full deflection
constexpr double ORBIT_PITCH_RATE = 1.85;

// The right trigger pushed furthest on any pad, 0..1.
float controller_trigger_right(const engine::Input& input) {
  // Starting from zero makes the result 0 when no pad is connected.
  float strongest = 0.0f;
  for (const engine::PadInfo& pad : input.connected_pads()) {
    strongest = std::max(strongest, input.pad_axis(pad.device, engine::GamepadAxis::TriggerRight));
  }
  return strongest;
}
}  // namespace

// The first pad outside the dead zone wins, even if a later one is pushed further. The zone is
// round because the vector's length is tested: (0.12, 0.12) has length 0.17 and passes a zone of
// 0.16.
glm::vec2 Flight::controller_stick(engine::GamepadAxis x_axis, engine::GamepadAxis y_axis, float dead_zone) const {
  for (const engine::PadInfo& pad : input_.connected_pads()) {
    const glm::vec2 raw(input_.pad_axis(pad.device, x_axis), input_.pad_axis(pad.device, y_axis));
    if (glm::length(raw) > dead_zone) return stick_response(raw, dead_zone);
  }
  return glm::vec2(0.0f);
}

glm::vec2 Flight::controller_dpad() const {
  using engine::GamepadButton;
  for (const engine::PadInfo& pad : input_.connected_pads()) {
    const auto held = [&](GamepadButton button) { return input_.pad_button(pad.device, button); };
    const glm::vec2 direction = dpad_direction(held(GamepadButton::DpadUp), held(GamepadButton::DpadDown),
                                               held(GamepadButton::DpadLeft), held(GamepadButton::DpadRight));
    // A pad with no direction held gives way to the next one.
    if (direction != glm::vec2(0.0f)) return direction;
  }
  return glm::vec2(0.0f);
}

// Falls back to the ship's position when there is no camera or the ray misses the plane, and to
// the world origin when there is no ship either.
glm::vec3 Flight::mouse_world_target(glm::vec2 pointer) const {
  const glm::vec3 ship_position = ship ? ship->position : glm::vec3(0.0f);
  const engine::CameraNode* camera = cam.get();
  if (!camera) return ship_position;
  // A ray through the pointer, from the camera's projection and view.
  const glm::vec2 viewport = glm::max(input_.window_size(), glm::vec2(1.0f));
  // Window pixels become -1..1, with y flipped because pixels count downward: in an 800x600 window
  // the pointer (600, 150) gives (0.5, 0.5). The size is held at 1 or more, so a window of zero
  // size cannot cause a division by zero.
  const glm::vec2 ndc(pointer.x / viewport.x * 2.0f - 1.0f, 1.0f - pointer.y / viewport.y * 2.0f);
  const glm::mat4 inverse = glm::inverse(camera->projection_matrix(viewport.x / viewport.y) * camera->view_matrix());
  const glm::vec4 near_point = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  const glm::vec4 far_point = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  // Dividing by w undoes the perspective and gives a world point.
  const glm::vec3 origin = glm::vec3(near_point) / near_point.w;
  const glm::vec3 direction = glm::normalize(glm::vec3(far_point) / far_point.w - origin);
  return play_plane_target(origin, direction).value_or(ship_position);
}

glm::vec3 Flight::cannon_direction() const {
  return aim_cannon_direction(mobile_controls, touch_aim_direction, float(aim_sensitivity));
}

// The tilt state lives in three members, so it is packed for calibrate_tilt, which changes it in
// place, and then copied back. The touch aim is zeroed as well, because cannon_direction reads it
// and would otherwise keep an aim from the old rest position.
void Flight::calibrate_gyro_aim() {
  TiltAim tilt{.baseline = gyro_aim_baseline, .calibrated = gyro_aim_calibrated, .direction = gyro_aim_direction};
  calibrate_tilt(tilt, input_.accelerometer());
  gyro_aim_baseline = tilt.baseline;
  gyro_aim_calibrated = tilt.calibrated;
  gyro_aim_direction = tilt.direction;
  touch_aim_direction = glm::vec2(0.0f);
}

// The last direction goes in with the new readings and the result replaces it, so every call
// advances the aim state.
glm::vec2 Flight::mobile_gyro_aim_direction(float delta) {
  TiltAim tilt{.baseline = gyro_aim_baseline, .calibrated = gyro_aim_calibrated, .direction = gyro_aim_direction};
  gyro_aim_direction = tilt_aim_sample(tilt, input_.accelerometer(), input_.gyroscope(), delta);
  return gyro_aim_direction;
}

// Handles the trigger, then the hangar orbit, then menu steps. Menu steps come last because their
// early returns would otherwise cut off the other two.
void Flight::_poll_gamepad_continuous(double frame_delta) {
  gamepad_nav_cooldown = std::max(0.0, gamepad_nav_cooldown - frame_delta);
  const std::vector<engine::PadInfo> pads = input_.connected_pads();
  if (pads.empty()) return;
  // A negative gamepad_device means no pad is chosen yet, so the first connected one stands in.
  const int live_pad = gamepad_device >= 0 ? gamepad_device : pads.front().device;

  // A cutscene can play over a frozen stage in "play"; the trigger must not dash under it.
  if (mode == GameMode::Play && !clear_active && !mobile_settings_open && !story_cutscene_active) {
    const float trigger = controller_trigger_right(input_);
    // The latch gives one dash per pull: 0.5 dashes, easing to 0.3 keeps the latch, and 0.1 frees
    // it for the next pull.
    if (trigger > TRIGGER_PRESS && !_rt_dash_latch) {
      _rt_dash_latch = true;
      set_gamepad_active(true, live_pad);
      trigger_phase_dash();
    } else if (trigger < TRIGGER_RELEASE) {
      _rt_dash_latch = false;
    }
  } else {
    _rt_dash_latch = false;
  }

  const bool hangar = in_hangar_view() && !mobile_settings_open;
  if (hangar) {
    const glm::vec2 orbit =
        controller_stick(engine::GamepadAxis::RightX, engine::GamepadAxis::RightY, ORBIT_STICK_DEAD_ZONE);
    // This compares the squared length, so the orbit starts at a response of about 0.03.
    if (glm::dot(orbit, orbit) > 0.001f) {
      set_gamepad_active(true, live_pad);
      // Scaling by the frame time keeps the speed the same at any frame rate: full deflection for
      // 1/60 s turns about 0.042 radians.
      hangar_showcase->add_orbit_delta(orbit.x * ORBIT_YAW_RATE * frame_delta,
                                       orbit.y * ORBIT_PITCH_RATE * frame_delta);
    }
  }

  // The repeat delay holds back menu steps only; the dash and orbit above run every frame.
  if (gamepad_nav_cooldown > 0.0) return;
  // Menus follow the pad pushed furthest; the first pad wins a tie.
  int nav_pad = -1;
  glm::vec2 nav(0.0f);
  for (const engine::PadInfo& pad : pads) {
    const glm::vec2 raw(input_.pad_axis(pad.device, engine::GamepadAxis::LeftX),
                        input_.pad_axis(pad.device, engine::GamepadAxis::LeftY));
    // Push is measured as |x| + |y|. The first pad is taken even at rest, so nav_pad always names
    // a real device below.
    if (nav_pad < 0 || std::abs(raw.x) + std::abs(raw.y) > std::abs(nav.x) + std::abs(nav.y)) {
      nav_pad = pad.device;
      nav = raw;
    }
  }
  if (std::abs(nav.x) <= MENU_STEP_DEFLECTION && std::abs(nav.y) <= MENU_STEP_DEFLECTION) return;
  set_gamepad_active(true, nav_pad);
  using engine::GamepadButton;
  // The larger axis decides the step, and an exact diagonal counts as vertical.
  if (std::abs(nav.y) >= std::abs(nav.x)) {
    const bool down = nav.y > 0.0f;
    if (hangar) {
      _move_hangar_focus_y(down ? 1 : -1);
      gamepad_nav_cooldown = MENU_REPEAT;
    } else if (mobile_settings_open && touch_controls) {
      touch_controls->handle_settings_gamepad(down ? GamepadButton::DpadDown : GamepadButton::DpadUp);
      gamepad_nav_cooldown = MENU_REPEAT;
    }
    // A vertical push never falls through to the sideways steps, and where no menu takes it, no
    // delay starts.
    return;
  }
  const int step = nav.x > 0.0f ? 1 : -1;
  if (mode == GameMode::Upgrade && !mobile_settings_open) {
    // Adding 3 keeps the sum from going negative, so the focus wraps both ways: 0 - 1 + 3 gives 2,
    // and 2 + 1 + 3 gives 0.
    upgrade_focus_index = (upgrade_focus_index + step + 3) % 3;
    gamepad_nav_cooldown = MENU_REPEAT;
    haptic_feedback(12, 0.14, 0.1);
  } else if (hangar) {
    _move_hangar_focus_x(step);
    gamepad_nav_cooldown = MENU_REPEAT;
  } else if (mobile_settings_open && touch_controls) {
    touch_controls->handle_settings_gamepad(step > 0 ? GamepadButton::DpadRight : GamepadButton::DpadLeft);
    gamepad_nav_cooldown = SETTINGS_SIDEWAYS_REPEAT;
  }
}
