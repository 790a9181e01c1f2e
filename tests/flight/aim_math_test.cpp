/*
 * Checks the pure aiming functions without booting a game: stick response, d-pad direction, choice
 * of movement source, cannon direction, pointer target and tilt aim. Most of them map their
 * arguments straight to a result and are tested from small tables or single calls. Tilt aim is the
 * exception: its state object must be calibrated first and then carries the eased vector from one
 * sample to the next.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "flight/aim_input.h"

namespace {

constexpr float EPS = 1e-4f;

// The response depends on the length of the raw vector: (length - 0.16) / 0.84, clamped to 1,
// raised to 1.35. For 0.58 that is 0.5^1.35, about 0.39; (0.9, 0.9) has length 1.27 and gives 1.
TEST(AimMath, StickDeadZoneAndResponseCurve) {
  struct Case {
    glm::vec2 raw;
    float expected_length;
  } cases[] = {
      {{0.15f, 0.0f}, 0.0f},                   // inside the dead zone
      {{0.0f, 0.16f}, 0.0f},                   // on its edge
      {{0.58f, 0.0f}, std::pow(0.5f, 1.35f)},  // half the range -> ~0.39
      {{1.0f, 0.0f}, 1.0f},
      {{0.9f, 0.9f}, 1.0f},  // beyond full deflection is clamped
  };
  for (const Case& c : cases) {
    const glm::vec2 out = stick_response(c.raw);
    EXPECT_NEAR(glm::length(out), c.expected_length, EPS) << c.raw.x << "," << c.raw.y;
    // A zero vector has no direction to normalize, so the heading is compared only where output is
    // expected.
    if (c.expected_length > 0.0f) {
      EXPECT_NEAR(glm::dot(glm::normalize(out), glm::normalize(c.raw)), 1.0f, EPS);
    }
  }
}

TEST(AimMath, DpadDiagonalsHaveUnitLength) {
  EXPECT_EQ(dpad_direction(false, false, false, false), glm::vec2(0.0f));
  EXPECT_EQ(dpad_direction(true, false, false, false), glm::vec2(0.0f, 1.0f));
  // Two plain unit steps would add up to a length of 1.41 and make diagonals faster. Opposite
  // buttons cancel to zero, as the last case shows.
  EXPECT_NEAR(glm::length(dpad_direction(true, false, true, false)), 1.0f, EPS);
  EXPECT_EQ(dpad_direction(true, true, false, false), glm::vec2(0.0f));
}

// The order is held pointer, stick, d-pad, keys. A stick of (0.01, 0.01) has length 0.014, under
// the 0.02 limit, so it does not mask the keys. The pointer vector is scaled by 0.85, here from
// (2, 2) to (1.7, 1.7). With touch_controls set, even a held pointer is ignored.
TEST(AimMath, MovementSourcePrecedence) {
  const glm::vec2 keys(1.0f, 0.0f), touch(0.0f, -1.0f), stick(0.0f, 0.5f), dpad(-1.0f, 0.0f), pointer(2.0f, 2.0f);
  struct Case {
    const char* what;
    MovementSources sources;
    glm::vec2 expected;
  } cases[] = {
      {"keys alone", {.keys = keys}, keys},
      {"stick over keys", {.keys = keys, .stick = stick}, stick},
      {"a stick inside 0.02 leaves the keys", {.keys = keys, .stick = {0.01f, 0.01f}}, keys},
      {"d-pad over keys", {.keys = keys, .dpad = dpad}, dpad},
      {"stick over d-pad", {.stick = stick, .dpad = dpad}, stick},
      {"held pointer over everything",
       {.keys = keys, .stick = stick, .dpad = dpad, .pointer_steering = true, .pointer = pointer},
       pointer * 0.85f},
      {"touch devices read the touch stick only",
       {.keys = keys,
        .touch_controls = true,
        .touch = touch,
        .stick = stick,
        .pointer_steering = true,
        .pointer = pointer},
       touch},
  };
  for (const Case& c : cases) {
    const glm::vec2 out = movement_direction(c.sources);
    EXPECT_NEAR(out.x, c.expected.x, EPS) << c.what;
    EXPECT_NEAR(out.y, c.expected.y, EPS) << c.what;
  }
}

TEST(AimMath, CannonTurnsOnlyWithTouchAim) {
  struct Case {
    bool touch;
    glm::vec2 aim;
    float sensitivity;
    float expected_degrees;
  } cases[] = {
      {false, {1.0f, 0.0f}, 1.0f, 0.0f},                                     // desktop always fires ahead
      {true, {0.1f, 0.0f}, 1.0f, 0.0f},                                      // below 0.12 of deflection
      {true, {1.0f, 0.0f}, 1.0f, 14.04f},                                    // full right at sensitivity 1
      {true, {1.0f, 0.0f}, 1.5f, 20.56f}, {true, {0.0f, 1.0f}, 1.0f, 0.0f},  // only the sideways part counts
  };
  for (const Case& c : cases) {
    const glm::vec3 dir = aim_cannon_direction(c.touch, c.aim, c.sensitivity);
    EXPECT_NEAR(glm::length(dir), 1.0f, EPS);
    // This is the angle away from -Z, positive to the right. The expected values match a sideways
    // slope of 0.25 times the sensitivity: atan(0.25) is 14.04 degrees and atan(0.375) is 20.56.
    EXPECT_NEAR(glm::degrees(std::atan2(dir.x, -dir.z)), c.expected_degrees, 0.01f);
  }
}

TEST(AimMath, PlayPlaneTargetClampsAndMissesAboveTheHorizon) {
  const auto hit = play_plane_target({0.0f, 19.5f, 32.0f}, glm::normalize(glm::vec3(0.0f, -19.5f, -32.0f)));
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->z, 0.0f, EPS);
  // The ray falls straight down to (100, 0, -100), and each coordinate is then pulled in to its
  // own limit.
  const auto clamped = play_plane_target({100.0f, 10.0f, -100.0f}, {0.0f, -1.0f, 0.0f});
  ASSERT_TRUE(clamped.has_value());
  EXPECT_EQ(*clamped, glm::vec3(15.8f, 0.0f, -11.5f));
  EXPECT_FALSE(play_plane_target({0.0f, 19.5f, 32.0f}, {0.0f, 0.2f, -1.0f}).has_value());
  // A level ray runs parallel to the plane, so it must count as a miss like the rising one above.
  EXPECT_FALSE(play_plane_target({0.0f, 19.5f, 32.0f}, {0.0f, 0.0f, -1.0f}).has_value());
}

TEST(AimMath, TiltAim) {
  const glm::vec3 rest(0.0f, 9.8f, 0.0f);
  TiltAim tilt;
  calibrate_tilt(tilt, rest);
  EXPECT_TRUE(tilt.calibrated);
  // Less than 0.288 m/s^2 from the rest reading gives no aim.
  EXPECT_EQ(tilt_aim_sample(tilt, rest + glm::vec3(0.28f, 0.0f, 0.0f), {}, 1.0f), glm::vec2(0.0f));
  // A full 3.6 m/s^2 sideways tilt settles at full right.
  glm::vec2 aim;
  // 120 steps make 2 seconds, which leaves about e^-16 of the way. The state starts from zero
  // because the sample before gave no aim.
  for (int i = 0; i < 120; ++i) aim = tilt_aim_sample(tilt, rest + glm::vec3(3.6f, 0.0f, 0.0f), {}, 1.0f / 60.0f);
  EXPECT_NEAR(aim.x, 1.0f, 1e-3f);
  EXPECT_NEAR(aim.y, 0.0f, EPS);
  // The vector eases: one step moves it by 1 - e^(-8 dt) of the way.
  TiltAim fresh;
  calibrate_tilt(fresh, rest);
  const glm::vec2 first = tilt_aim_sample(fresh, rest + glm::vec3(3.6f, 0.0f, 0.0f), {}, 0.1f);
  EXPECT_NEAR(first.x, 1.0f - std::exp(-0.8f), 1e-4f);

  // No accelerometer: the vector never moves and calibration does not take.
  TiltAim none;
  calibrate_tilt(none, glm::vec3(0.0f));
  EXPECT_FALSE(none.calibrated);
  // The gyroscope turns at 3 here, yet without a calibrated rest reading it must not move the aim.
  EXPECT_EQ(tilt_aim_sample(none, glm::vec3(0.0f), {0.0f, 3.0f, 0.0f}, 1.0f), glm::vec2(0.0f));
}

}  // namespace
