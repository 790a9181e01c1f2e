// The analogue side of input as plain maths: the stick's dead zone and response curve, the
// d-pad's direction, the movement source that wins in a play step, tilt aim with its rest
// reading, the cannon's aim on touch devices, and the play-plane point under a camera ray.
// The game root's readers (flight/aim_input.cpp) feed these from the polled devices.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

constexpr float STICK_DEAD_ZONE = 0.16f;
constexpr float ORBIT_STICK_DEAD_ZONE = 0.14f;

// A raw stick (x, y in -1..1) through the dead zone and the t^1.35 curve; zero inside the zone.
glm::vec2 stick_response(glm::vec2 raw, float dead_zone = STICK_DEAD_ZONE);
// Held d-pad buttons as a direction with up = +y, unit length (diagonals too) or zero.
glm::vec2 dpad_direction(bool up, bool down, bool left, bool right);

// Everything that can steer the ship in one play step, x right and y forward.
struct MovementSources {
  glm::vec2 keys{0.0f};
  bool touch_controls = false;
  glm::vec2 touch{0.0f};
  glm::vec2 stick{0.0f};  // already through stick_response, y flipped to forward
  glm::vec2 dpad{0.0f};
  bool pointer_steering = false;  // left button held, not holding the tutorial skip pill
  glm::vec2 pointer{0.0f};        // (target x - ship x, ship z - target z)
};
// Touch alone on touch devices; elsewhere keys, replaced by the stick, else the d-pad, and the
// held pointer over everything.
glm::vec2 movement_direction(const MovementSources& sources);

// Tilt aim: gravity in m/s^2, gyroscope in rad/s.
struct TiltAim {
  glm::vec2 baseline{0.0f};
  bool calibrated = false;
  glm::vec2 direction{0.0f};
};
void calibrate_tilt(TiltAim& tilt, glm::vec3 gravity);
glm::vec2 tilt_aim_sample(TiltAim& tilt, glm::vec3 gravity, glm::vec3 gyroscope, float delta);

// The cannon's direction on the play plane: turned by the sideways aim on touch devices.
glm::vec3 aim_cannon_direction(bool touch_controls, glm::vec2 aim, float aim_sensitivity);

// Where a camera ray meets the play plane (y = 0), clamped to the ship's box; nullopt when the
// ray never meets it.
std::optional<glm::vec3> play_plane_target(glm::vec3 ray_origin, glm::vec3 ray_direction);
