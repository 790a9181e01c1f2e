// What the play sub-step reads before it moves the ship: the movement direction and the
// control-hint triggers.
#include <SDL_keycode.h>

#include <glm/geometric.hpp>

#include "flight/aim_input.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"

namespace {

// Collects what the play step needs from the input devices: one movement vector, and the decision
// to show the bomb and dash hints. Each source is brought to the same axes, x to the right and y
// up the screen, before movement_direction picks the result from them.
float held_axis(engine::Input& input, std::initializer_list<int32_t> positive,
                std::initializer_list<int32_t> negative) {
  const auto any_held = [&](std::initializer_list<int32_t> keys) {
    for (int32_t key : keys) {
      if (input.key_held(key)) return true;
    }
    return false;
  };
  // Opposite keys cancel to 0, and two keys for the same direction still count once: D with RIGHT
  // gives 1, not 2.
  return float(any_held(positive)) - float(any_held(negative));
}

}  // namespace

glm::vec2 Flight::movement_keys() {
  engine::Input& devices = input();
  return {held_axis(devices, {SDLK_d, SDLK_RIGHT}, {SDLK_a, SDLK_LEFT}),
          held_axis(devices, {SDLK_w, SDLK_UP}, {SDLK_s, SDLK_DOWN})};
}

glm::vec2 Flight::_movement_input() {
  engine::Input& devices = input();
  MovementSources sources;
  sources.touch_controls = mobile_controls;
  sources.touch = touch_direction;
  sources.keys = movement_keys();
  const glm::vec2 stick = controller_stick();
  sources.stick = glm::vec2(stick.x, -stick.y);
  sources.dpad = controller_dpad();
  sources.pointer_steering =
      !mobile_controls && devices.mouse_held(engine::MouseButton::Left) && !tutorial_skip_mouse_held;
  if (sources.pointer_steering) {
    const glm::vec3 target = mouse_world_target();
    const glm::vec3 ship_position = ship->position;
    // World z runs against the y of the other sources, hence the swapped operands: ship at z 10
    // and target at z 4 give +6, the same sign as W.
    sources.pointer = glm::vec2(target.x - ship_position.x, ship_position.z - target.z);
  }
  return movement_direction(sources);
}

void Flight::_raise_control_hints() {
  const double stage_time = stage_elapsed();
  if (!hint_e_done && bombs >= 1 && active_hint_time <= 0.0 && stage_time > 3.5) {
    if (enemies.size() >= 5 || health < 0.58 * max_health || _boss_beam_visible() ||
        _hostile_rounds_near_ship(182.0) >= 8) {
      _trigger_hint_e();
    }
  }
  if (!hint_space_done && !_space_pulse_shown && active_hint_time <= 0.0 && stage_time > 5.0) {
    // Past 14 seconds the time alone is enough, so a quiet stage still shows the hint; at 6
    // seconds it takes four near rounds or a dive line.
    if (_hostile_rounds_near_ship(120.0) >= 4 || !swarm_dive_lines.empty() || stage_time > 14.0) {
      _space_pulse_shown = true;
      _trigger_hint_space();
    }
  }
}
