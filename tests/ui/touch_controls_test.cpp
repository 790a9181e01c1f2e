// The virtual controller of the touch overlay: stick and aim responses, the layout, the buttons'
// hit radii, and the life of each finger.
#include "ui/touch_controls.h"

#include <cmath>

#include "tests/flight/flight_fixture.h"
#include "tests/ui/hud_recording.h"
#include "ui/touch_vectors.h"

namespace {

using engine::InputEvent;

// Compares each axis within 0.001, since the vectors come from divisions and powers.
void expect_near(glm::vec2 actual, glm::vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// The offset is divided by a travel of 80 units: 10 / 80 = 0.125, so the value jumps from zero at
// the dead zone's edge instead of growing from there. Screen y points down and forward is
// positive, so y changes sign. (60, -60) is about 84.9 long, past the rim, and is cut to length 1.
TEST(TouchVectors, StickIsFloatingWithADeadZoneAndAClampedLength) {
  struct Case {
    const char* name;
    glm::vec2 offset;
    glm::vec2 direction;
  };
  const Case cases[] = {
      {"at rest", {0, 0}, {0, 0}},
      {"inside the dead zone", {9.5f, 0}, {0, 0}},
      {"just past the dead zone", {10, 0}, {0.125f, 0}},
      {"half right", {40, 0}, {0.5f, 0}},
      {"up the screen is forward", {0, -40}, {0, 0.5f}},
      {"full travel", {80, 0}, {1, 0}},
      {"past full travel stays at one", {160, 0}, {1, 0}},
      {"diagonal past the rim is clamped", {60, -60}, {std::sqrt(0.5f), std::sqrt(0.5f)}},
      {"down and right inside the rim", {30, 40}, {0.375f, -0.5f}},
  };
  for (const Case& c : cases) expect_near(ui::stick_vector(c.offset), c.direction, c.name);
}

TEST(TouchVectors, AimPadHasADeadCentreAndACurvedStrength) {
  // The pad measures strength from the edge of its dead zone: (59 - 18) / (100 - 18) = 0.5, then
  // raised to 1.35, about 0.39. A straight response would give 0.5.
  const float half = std::pow(0.5f, 1.35f);
  struct Case {
    const char* name;
    glm::vec2 offset;
    glm::vec2 direction;
  };
  const Case cases[] = {
      {"centre", {0, 0}, {0, 0}},
      {"dead zone edge", {18, 0}, {0, 0}},
      {"halfway out", {59, 0}, {half, 0}},
      {"halfway left", {-59, 0}, {-half, 0}},
      {"full strength at the rim", {100, 0}, {1, 0}},
      {"beyond the rim", {200, 0}, {1, 0}},
      {"up is forward", {0, -100}, {0, 1}},
      {"diagonal keeps its direction", {70.7107f, 70.7107f}, {std::sqrt(0.5f), -std::sqrt(0.5f)}},
  };
  for (const Case& c : cases) expect_near(ui::aim_vector(c.offset), c.direction, c.name);
}

class TouchControlsTest : public FlightTest {
 protected:
  // A touch device in flight, with the window as large as the design canvas.
  TouchControls& fly(bool touch_controls = true) {
    // Every call boots again, so a test that loops over cases must use the reference from the
    // latest call.
    engine::PlatformFlags flags = desktop();
    flags.touch_preview = touch_controls;
    Flight& game = boot(flags);
    // The prologue and tutorial count as done, and tilt aim is off because it takes the aim pad
    // away.
    game.story_prologue_seen = true;
    game.tutorial_done = true;
    game.mobile_gyro_aim_enabled = false;
    game.mode = GameMode::Play;
    return *game.touch_controls;
  }
  bool touch(InputEvent::TouchPhase phase, int finger, glm::vec2 at) {
    InputEvent event;
    event.type = InputEvent::Type::Touch;
    event.touch_phase = phase;
    event.finger = finger;
    event.position = at;
    // The result says whether a control took the touch; false lets it pass on to others.
    return game_->touch_controls->handle_input(event);
  }
  bool press(int finger, glm::vec2 at) { return touch(InputEvent::TouchPhase::Press, finger, at); }
  bool drag(int finger, glm::vec2 at) { return touch(InputEvent::TouchPhase::Drag, finger, at); }
  bool lift(int finger, glm::vec2 at) { return touch(InputEvent::TouchPhase::Release, finger, at); }
};

TEST_F(TouchControlsTest, ControlsFollowTheWindowEdges) {
  TouchControls& host = fly();
  host.update_layout_positions();
  EXPECT_EQ(host.stick_center, glm::vec2(174, 618));
  EXPECT_EQ(host.aim_center, glm::vec2(1266, 700));
  const glm::vec2 buttons[] = {{1096, 700}, {1156, 545}, {1331, 545}, {1366, 185}};
  // The order matters to other tests: index 3 is the pause button.
  for (size_t i = 0; i < host.actions.size(); ++i) EXPECT_EQ(host.actions[i].center, buttons[i]) << i;

  // 2400 / 1.2 = 2000 design units across, 560 more than the canvas's 1440, split evenly between
  // the sides. The stick's rest moves from 174 to -106 and the pad from 1266 to 1546.
  host.viewport_size = {2400, 1080};  // scale 1.2: 280 units past each side of the canvas
  host.update_layout_positions();
  EXPECT_NEAR(host.horizontal_extent(), 280.0f, 1e-3f);
  expect_near(host.stick_center, {-106, 618}, "stick rest");
  // With no finger on the stick, its origin follows the new rest position.
  EXPECT_EQ(host.stick_origin, host.stick_center);
  expect_near(host.aim_center, {1546, 700}, "aim pad");
  // The stick zone now starts at -220 design units, 60 in from the window's edge.
  EXPECT_FALSE(press(1, host.design_canvas().to_window({-221, 600})));
  // Touch positions are in window pixels, so design points are converted here. Other tests pass
  // design units directly because their window matches the canvas.
  EXPECT_TRUE(press(1, host.design_canvas().to_window({-219, 600})));
  // The stick floats: its origin becomes the point pressed, not the rest position.
  EXPECT_NEAR(host.stick_origin.x, -219.0f, 1e-3f);
}

TEST_F(TouchControlsTest, ButtonsActWithinTheirHitRadiusBeforeThePad) {
  struct Case {
    const char* name;
    glm::vec2 at;
    bool paused;
  };
  const Case cases[] = {
      {"58 units from the pause button", {1366 + 58, 185}, true},
      {"58.5 units from it", {1366 + 58.5f, 185}, false},
  };
  for (const Case& c : cases) {
    // A new boot for each case, or the pause from the first would carry over into the second.
    fly();
    press(1, c.at);
    EXPECT_EQ(game_->mode == GameMode::Pause, c.paused) << c.name;
  }

  TouchControls& host = fly();
  // Within reach of the weapon button and of the aim pad's centre: the button wins.
  ASSERT_LT(glm::distance(glm::vec2(1150, 700), host.aim_center), 120.0f);
  // The point is 54 units from the weapon button at (1096, 700) and 116 from the pad's centre, so
  // both could claim it.
  EXPECT_TRUE(press(1, {1150, 700}));
  EXPECT_EQ(game_->attack_type, AttackType::Laser);
  // -1 means that no finger holds the control.
  EXPECT_EQ(host.aim_finger, -1);
}

TEST_F(TouchControlsTest, EachFingerHoldsOneControlUntilItIsLiftedAnywhere) {
  TouchControls& host = fly();
  EXPECT_TRUE(press(1, {200, 600}));
  EXPECT_EQ(host.stick_finger, 1);
  EXPECT_EQ(host.stick_origin, glm::vec2(200, 600));
  // 80 units right of where the finger landed is exactly full travel.
  EXPECT_TRUE(drag(1, {280, 600}));
  expect_near(game_->touch_direction, {1, 0}, "full right");
  EXPECT_FALSE(press(2, {150, 500}));  // a second finger in the stick zone does nothing
  EXPECT_EQ(host.stick_finger, 1);
  // This finger holds no control, so its drag is not taken.
  EXPECT_FALSE(drag(2, {400, 500}));

  // Aim is measured from the pad's fixed centre, so the press alone already sets a direction. The
  // stick, by contrast, starts at zero wherever the finger lands.
  EXPECT_TRUE(press(3, host.aim_center + glm::vec2(0, -100)));
  expect_near(game_->touch_aim_direction, {0, 1}, "aim forward");
  EXPECT_TRUE(drag(3, host.aim_center + glm::vec2(100, 0)));
  expect_near(game_->touch_aim_direction, {1, 0}, "aim right");

  // A release reports false even though it frees the control, so the result can't be used to tell
  // whether a finger was let go.
  EXPECT_FALSE(lift(3, {700, 100}));  // far from the pad: it still lets go, the aim stays
  EXPECT_EQ(host.aim_finger, -1);
  expect_near(game_->touch_aim_direction, {1, 0}, "aim kept");
  EXPECT_FALSE(lift(1, {900, 300}));
  EXPECT_EQ(host.stick_finger, -1);
  // The origin goes back to the rest position once the finger is gone.
  EXPECT_EQ(host.stick_origin, host.stick_center);
  expect_near(game_->touch_direction, {0, 0}, "stick released");
}

TEST_F(TouchControlsTest, PauseReleasesEverythingAndTheOverlayHides) {
  TouchControls& host = fly();
  press(1, {200, 600});
  drag(1, {240, 600});
  press(2, host.aim_center + glm::vec2(60, 0));
  // Visibility is settled in update, so it has to run before the flag is checked.
  host.update();
  EXPECT_TRUE(host.visible);
  // A third finger presses pause while the first two hold the stick and the pad.
  EXPECT_TRUE(press(3, host.actions[3].center));
  EXPECT_EQ(game_->mode, GameMode::Pause);
  // The fingers are dropped during the press itself; no update has run since.
  EXPECT_EQ(host.stick_finger, -1);
  EXPECT_EQ(host.aim_finger, -1);
  expect_near(game_->touch_direction, {0, 0}, "move");
  // Unlike lifting the aim finger, which keeps the last direction, pausing clears the aim too.
  expect_near(game_->touch_aim_direction, {0, 0}, "aim");
  host.update();
  EXPECT_FALSE(host.visible);
}

TEST_F(TouchControlsTest, HidingWithAFingerHeldReleasesIt) {
  TouchControls& host = fly();
  press(1, {200, 600});
  drag(1, {260, 600});
  // The mode changes with no touch event, so it is update that has to notice and let the finger
  // go.
  game_->mode = GameMode::Upgrade;  // a draft opens under the finger
  host.update();
  EXPECT_FALSE(host.visible);
  EXPECT_EQ(host.stick_finger, -1);
  expect_near(game_->touch_direction, {0, 0}, "move");
}

TEST_F(TouchControlsTest, TouchesPassOnWhereNoControlTakesThem) {
  struct Case {
    const char* name;
    bool touch_controls;
    bool tilt_aim;
    GameMode mode;
    glm::vec2 at;
  };
  const Case cases[] = {
      {"touch controls off", false, false, GameMode::Play, {200, 600}},
      {"tilt aim hides the pad", true, true, GameMode::Play, {1266, 700}},
      {"outside every control", true, false, GameMode::Play, {720, 300}},
      {"not in flight", true, false, GameMode::Ready, {200, 600}},
  };
  for (const Case& c : cases) {
    TouchControls& host = fly(c.touch_controls);
    // Set after fly, which resets both the tilt aim and the mode.
    game_->mobile_gyro_aim_enabled = c.tilt_aim;
    game_->mode = c.mode;
    EXPECT_FALSE(press(1, c.at)) << c.name;
    EXPECT_EQ(host.stick_finger, -1) << c.name;
    EXPECT_EQ(host.aim_finger, -1) << c.name;
  }
}

TEST_F(TouchControlsTest, ButtonsShowWhatTheyDoNow) {
  TouchControls& host = fly();
  host.update();
  host.draw();
  // The weapon button names the weapon a press would switch to, so it reads 激光 while the guns are
  // active and 子弹 once the laser is.
  for (const char* label : {"激光", "冲击波 3", "闪避", "暂停"}) {
    EXPECT_TRUE(hud_recording::drew_text(host.canvas, label)) << label;
  }
  game_->attack_type = AttackType::Laser;
  // Shown to one decimal: 1.26 becomes 1.3s in place of the ready label.
  game_->phase_dash_cd = 1.26;
  game_->bombs = 1;
  host.draw();
  for (const char* label : {"子弹", "冲击波 1", "1.3s"}) {
    EXPECT_TRUE(hud_recording::drew_text(host.canvas, label)) << label;
  }
  // The button offers the dash exactly when a press would start one.
  for (const auto& [cooldown, ready] : {std::pair{0.02, true}, std::pair{0.03, false}}) {
    // The cut-off lies between 0.02 and 0.03 s, so a sliver of cooldown still counts as ready.
    game_->phase_dash_cd = cooldown;
    host.draw();
    EXPECT_EQ(hud_recording::drew_text(host.canvas, "闪避"), ready) << "cooldown " << cooldown;
  }
  game_->mode = GameMode::Pause;
  host.update();
  host.draw();
  // Drawing while hidden must leave the canvas empty, not keep the last visible frame.
  EXPECT_TRUE(host.canvas.records().empty());
}

}  // namespace
