/*
 * Drives a booted flight game with injected gamepad and tilt events and checks the movement, menu,
 * dash, aim and cannon state that comes out. The fixture's helpers turn a pad axis or a sensor
 * reading into an input event; a test then polls the gamepad, asks for one direction or target, or
 * runs a whole frame. An injected value holds until the next event for it, so a held stick or
 * trigger takes a single call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "flight_fixture.h"
#include "scenes/player_ship_rig.h"

namespace {

class AimInputTest : public FlightTest {
 protected:
  void axis(int pad, engine::GamepadAxis which, float value) {
    engine::InputEvent event;
    event.type = engine::InputEvent::Type::GamepadAxis;
    event.device = pad;
    event.pad_axis = which;
    event.axis_value = value;
    input_.inject(event);
  }
  void tilt(glm::vec3 gravity, glm::vec3 gyro = glm::vec3(0.0f)) {
    engine::InputEvent event;
    event.type = engine::InputEvent::Type::Tilt;
    event.accelerometer = gravity;
    event.gyroscope = gyro;
    input_.inject(event);
  }
};

// The first pad outside the dead zone wins, whatever the others show. Pad 2's 0.58 becomes (0.58 -
// 0.16) / 0.84 = 0.5 of the range, then 0.5^1.35, about 0.39.
TEST_F(AimInputTest, MovementFollowsTheFirstPadOutOfItsDeadZone) {
  Flight& game = boot();
  input_.add_synthetic_pad(1, "Pad A");
  input_.add_synthetic_pad(2, "Pad B");
  axis(1, engine::GamepadAxis::LeftX, 0.15f);  // inside the dead zone
  axis(2, engine::GamepadAxis::LeftX, 0.58f);
  const glm::vec2 stick = game.controller_stick();
  EXPECT_NEAR(stick.x, std::pow(0.5f, 1.35f), 1e-4f);
  // Pad 1 takes over with a push of 0.3 although pad 2 still holds 0.58.
  axis(1, engine::GamepadAxis::LeftX, -0.3f);
  EXPECT_LT(game.controller_stick().x, 0.0f);
}

TEST_F(AimInputTest, MenuStepsFollowThePadPushedFurthestAndRepeat) {
  Flight& game = boot();
  input_.add_synthetic_pad(1, "Pad A");
  input_.add_synthetic_pad(2, "Pad B");
  game.mode = GameMode::Upgrade;
  game.upgrade_focus_index = 1;
  // The pads ask for opposite steps. The larger push, 0.9 on pad 2, decides, so the focus goes
  // from 1 to 2 and not to 0.
  axis(1, engine::GamepadAxis::LeftX, -0.6f);
  axis(2, engine::GamepadAxis::LeftX, 0.9f);
  game._poll_gamepad_continuous(0.016);
  EXPECT_EQ(game.upgrade_focus_index, 2);
  EXPECT_EQ(game.gamepad_device, 2);
  game._poll_gamepad_continuous(0.1);  // held: waits out the repeat delay
  EXPECT_EQ(game.upgrade_focus_index, 2);
  game._poll_gamepad_continuous(0.1);
  game._poll_gamepad_continuous(0.016);
  EXPECT_EQ(game.upgrade_focus_index, 0);  // wraps over the three cards

  game.mode = GameMode::Pause;  // the pause menu is not stepped by the stick
  game.gamepad_nav_cooldown = 0.0;
  game._poll_gamepad_continuous(0.016);
  EXPECT_EQ(game.gamepad_nav_cooldown, 0.0);
}

TEST_F(AimInputTest, TheTriggerLatchReopensOutsidePlay) {
  Flight& game = boot();
  input_.add_synthetic_pad(1, "Pad");
  game.start();
  axis(1, engine::GamepadAxis::TriggerRight, 0.8f);
  game._poll_gamepad_continuous(0.016);
  EXPECT_TRUE(game._rt_dash_latch);
  game._poll_gamepad_continuous(0.016);
  EXPECT_TRUE(game._rt_dash_latch);
  // The trigger still reads 0.8 here, so the change of mode clears the latch, not a release.
  game.mode = GameMode::Pause;
  game._poll_gamepad_continuous(0.016);
  EXPECT_FALSE(game._rt_dash_latch);  // so a trigger held through a pause dashes again
  game.mode = GameMode::Play;
  axis(1, engine::GamepadAxis::TriggerRight, 0.3f);
  game._poll_gamepad_continuous(0.016);
  EXPECT_FALSE(game._rt_dash_latch);
}

TEST_F(AimInputTest, PointerTargetsThePlayPlaneOrTheShip) {
  Flight& game = boot();
  game.start();
  input_.set_window_size(1440, 900);
  const glm::vec3 centre = game.mouse_world_target({720.0f, 450.0f});
  EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
  EXPECT_EQ(centre.y, 0.0f);
  EXPECT_GE(centre.z, -11.5f);
  const glm::vec3 left = game.mouse_world_target({0.0f, 800.0f});
  EXPECT_LT(left.x, 0.0f);
  EXPECT_GE(left.x, -15.8f);
  // Far above the horizon the ray never meets the plane: the ship's own position.
  game.ship->position = {2.0f, 0.0f, 3.0f};
  game.cam->look_at({0.0f, 40.0f, -14.0f});
  EXPECT_EQ(game.mouse_world_target({720.0f, 10.0f}), game.ship->position);
}

TEST_F(AimInputTest, TiltAimCalibratesAtTheStageStartAndEases) {
  Flight& game = boot();
  game.mobile_gyro_aim_enabled = true;
  // This reading has to arrive before start(), which takes it as the rest attitude.
  tilt({0.0f, 9.8f, 0.0f});
  game.start();
  EXPECT_TRUE(game.gyro_aim_calibrated);
  tilt({3.6f, 9.8f, 0.0f});
  glm::vec2 aim;
  // 200 steps make 3.3 seconds; easing at 8 per second leaves about e^-27 of the way, far inside
  // the tolerance.
  for (int i = 0; i < 200; ++i) aim = game.mobile_gyro_aim_direction(1.0f / 60.0f);
  EXPECT_NEAR(aim.x, 1.0f, 1e-3f);
  // A re-take at the current attitude re-centres the aim.
  game.calibrate_gyro_aim();
  EXPECT_EQ(game.gyro_aim_direction, glm::vec2(0.0f));
  EXPECT_EQ(game.mobile_gyro_aim_direction(0.1f), glm::vec2(0.0f));
}

TEST_F(AimInputTest, TheFrameLoopEasesTiltAimByTheFrameTime) {
  for (double frame : {1.0 / 60.0, 0.02, 0.04}) {
    engine::PlatformFlags touch;
    touch.touch_preview = true;
    Flight& game = boot(touch);
    game.mobile_gyro_aim_enabled = true;
    tilt({0.0f, 9.8f, 0.0f});
    game.start();
    tilt({3.6f, 9.8f, 0.0f});  // full aim to the right
    // One frame of 0.02 s moves the aim by 1 - e^-0.16, about 0.148. Easing twice in a frame would
    // give about 0.274 and fail.
    game.process(frame);
    EXPECT_NEAR(game.touch_aim_direction.x, 1.0 - std::exp(-8.0 * frame), 1e-4) << frame;
  }
}

TEST_F(AimInputTest, CannonTurnsWithTouchAimOnly) {
  Flight& game = boot();
  game.touch_aim_direction = {1.0f, 0.0f};
  // The aim is already full right, yet the shot goes straight ahead along -Z until mobile_controls
  // is set.
  EXPECT_EQ(game.cannon_direction(), glm::vec3(0.0f, 0.0f, -1.0f));
  game.mobile_controls = true;
  EXPECT_GT(game.cannon_direction().x, 0.2f);
}

}  // namespace
