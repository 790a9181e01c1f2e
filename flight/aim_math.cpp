/*
 * Turns stick, d-pad, touch, pointer and tilt readings into 2D directions, and an aim or a ray
 * into 3D vectors for the y = 0 plane. The functions keep no state of their own: tilt smoothing
 * lives in the caller's TiltAim, which calibrate_tilt resets and tilt_aim_sample advances.
 */
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "flight/aim_input.h"

namespace {
constexpr float AIM_X_LIMIT = 15.8f;
constexpr float AIM_Z_MIN = -11.5f;
constexpr float AIM_Z_MAX = 5.4f;
constexpr float TILT_DEAD_ZONE = 0.08f;
}  // namespace

glm::vec2 stick_response(glm::vec2 raw, float dead_zone) {
  const float length = glm::length(raw);
  if (length <= dead_zone) return glm::vec2(0.0f);
  // Output grows from zero at the dead zone's edge: with dead_zone 0.2, length 0.6 gives t = 0.5,
  // which the power curve lowers to about 0.39.
  const float t = std::clamp((length - dead_zone) / (1.0f - dead_zone), 0.0f, 1.0f);
  return raw / length * std::pow(t, 1.35f);
}

glm::vec2 dpad_direction(bool up, bool down, bool left, bool right) {
  const glm::vec2 v(float(right) - float(left), float(up) - float(down));
  const float length = glm::length(v);
  return length > 0.0f ? v / length : glm::vec2(0.0f);
}

glm::vec2 movement_direction(const MovementSources& s) {
  if (s.touch_controls) return s.touch;
  glm::vec2 direction = s.keys;
  // Compares squared lengths: the stick replaces the keys above 0.02, the d-pad above 0.1.
  if (glm::dot(s.stick, s.stick) > 0.0004f) {
    direction = s.stick;
  } else if (glm::dot(s.dpad, s.dpad) > 0.01f) {
    direction = s.dpad;
  }
  if (s.pointer_steering) direction = s.pointer * 0.85f;
  return direction;
}

void calibrate_tilt(TiltAim& tilt, glm::vec3 gravity) {
  tilt.baseline = glm::vec2(gravity.x, -gravity.y);
  tilt.calibrated = glm::length(gravity) > 1.0f;
  tilt.direction = glm::vec2(0.0f);
}

glm::vec2 tilt_aim_sample(TiltAim& tilt, glm::vec3 gravity, glm::vec3 gyroscope, float delta) {
  if (glm::length(gravity) < 1.0f) return tilt.direction;
  glm::vec2 reading(gravity.x, -gravity.y);
  // Until calibrated, the gravity term cancels to zero and only the gyroscope moves the aim.
  if (!tilt.calibrated) reading = tilt.baseline;
  const glm::vec2 raw = (reading - tilt.baseline) / 3.6f + glm::vec2(gyroscope.y, -gyroscope.x) * 0.055f;
  const float length = glm::length(raw);
  glm::vec2 target(0.0f);
  if (length >= TILT_DEAD_ZONE) {
    target = raw / length * std::clamp((length - TILT_DEAD_ZONE) / (1.0f - TILT_DEAD_ZONE), 0.0f, 1.0f);
  }
  // Exponential easing keeps the response independent of frame rate; a delta of 1/60 closes about
  // 12% of the gap.
  tilt.direction += (target - tilt.direction) * (1.0f - std::exp(-8.0f * delta));
  const float reach = glm::length(tilt.direction);
  if (reach > 1.0f) tilt.direction /= reach;
  return tilt.direction;
}

glm::vec3 aim_cannon_direction(bool touch_controls, glm::vec2 aim, float aim_sensitivity) {
  if (!touch_controls || glm::length(aim) < 0.12f) return glm::vec3(0.0f, 0.0f, -1.0f);
  return glm::normalize(glm::vec3(aim.x * 0.25f * aim_sensitivity, 0.0f, -1.0f));
}

std::optional<glm::vec3> play_plane_target(glm::vec3 ray_origin, glm::vec3 ray_direction) {
  if (std::abs(ray_direction.y) < 1e-6f) return std::nullopt;
  const float distance = -ray_origin.y / ray_direction.y;
  // A negative distance puts the plane behind the ray's origin.
  if (distance < 0.0f) return std::nullopt;
  const glm::vec3 hit = ray_origin + ray_direction * distance;
  return glm::vec3(std::clamp(hit.x, -AIM_X_LIMIT, AIM_X_LIMIT), 0.0f, std::clamp(hit.z, AIM_Z_MIN, AIM_Z_MAX));
}
