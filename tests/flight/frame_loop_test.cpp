/*
 * Feeds chosen frame times to the game and checks how much simulated time, camera movement and
 * steering comes out. The first two tests call simulation_steps and slowmo_strength on their own;
 * the others run Flight::process, which drops time over the cap, stops early when a draft opens
 * and stands still behind a pause or an open console. Each game comes from the fixture's one slot,
 * so a new boot ends the game before it, while the input state lives on through the whole test.
 */
#include <SDL_keycode.h>

#include <vector>

#include "flight/frame_timing.h"
#include "flight_fixture.h"
#include "scenes/player_ship_rig.h"

TEST(FrameTiming, FrameTimeBecomesCappedSubSteps) {
  struct Case {
    double frame_time;
    double rate;
    std::vector<double> steps;
  };
  // The rate scales the time before it is cut up: 0.04 s at 0.26 is 0.0104 s, which fits one step.
  // No step is longer than 1/60 s, so 0.04 s becomes two full steps and a rest of 1/150 s.
  const Case cases[] = {
      {0.1, 1.0, {1.0 / 60, 1.0 / 60, 1.0 / 150}},  // capped at 0.04 s
      {0.04, 1.0, {1.0 / 60, 1.0 / 60, 1.0 / 150}},
      {0.01, 1.0, {0.01}},
      {1.0 / 60, 1.0, {1.0 / 60}},
      {0.04, 0.26, {0.0104}},
      {0.0, 1.0, {}},
      {0.0000005, 1.0, {}},  // below the loop epsilon
  };
  for (const Case& c : cases) {
    const SubSteps steps = simulation_steps(c.frame_time, c.rate);
    // This has to be an ASSERT: with a wrong count the loop below could index past the end of the
    // expected steps.
    ASSERT_EQ(steps.count, int(c.steps.size())) << c.frame_time << " at " << c.rate;
    for (int i = 0; i < steps.count; ++i) EXPECT_NEAR(steps.lengths[size_t(i)], c.steps[size_t(i)], 1e-9);
  }
}

TEST(FrameTiming, SlowMotionHoldsThenEasesOut) {
  struct Case {
    double time_left;
    double strength;
  };
  // The strength is full down to 0.4 s left and then follows a smoothstep to zero. At 0.3 s a
  // quarter of the ease has passed, so 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 is lost and 0.84375
  // stays.
  const Case cases[] = {
      {0.0, 0.0}, {0.95, 1.0}, {0.40, 1.0}, {0.2, 0.5}, {0.3, 1.0 - (3 * 0.0625 - 2 * 0.015625)}, {-1.0, 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(slowmo_strength(c.time_left), c.strength, 1e-9) << c.time_left;
}

class FrameLoopTest : public FlightTest {
 protected:
  // The reference is good only until the next boot, so a loop over cases has to call this again
  // each time. The check is an EXPECT because an ASSERT can't be used in a function that returns a
  // value.
  Flight& flying() {
    Flight& game = boot();
    game.start();
    EXPECT_EQ(game.mode, GameMode::Play);
    return game;
  }
};

TEST_F(FrameLoopTest, LongFrameSimulatesOnlyTheCap) {
  Flight& game = flying();
  const double clock_before = game.clock;
  const double run_before = game.run_time;
  game.process(0.1);
  EXPECT_NEAR(game.clock - clock_before, 0.04, 1e-9);
  EXPECT_NEAR(game.run_time - run_before, 0.04, 1e-9);
}

TEST_F(FrameLoopTest, DraftStopsTheFrameAndDropsTheRest) {
  Flight& game = flying();
  // The timed draft falls due inside the first 1/60 s step.
  game.next_upgrade_at = game.run_time + 0.001;
  game.upgrade_xp = game.upgrade_xp_needed;  // both triggers at once still open one draft
  const double clock_before = game.clock;
  game.process(0.04);
  EXPECT_EQ(game.mode, GameMode::Upgrade);
  // One of the three steps ran; the other 0.0233 s of the frame are given up.
  EXPECT_NEAR(game.clock - clock_before, 1.0 / 60, 1e-9);
  EXPECT_EQ(game.upgrades_pending, 1);
  EXPECT_EQ(game.upgrade_xp, 0.0);
  EXPECT_EQ(game.weapon, 2);
  EXPECT_NEAR(game.next_upgrade_at, game.run_time + UPGRADE_INTERVAL, 1e-9);
  // The dropped time is not carried into the next frame.
  game.mode = GameMode::Play;
  const double resumed_at = game.clock;
  game.process(0.01);
  EXPECT_NEAR(game.clock - resumed_at, 0.01, 1e-9);
}

TEST_F(FrameLoopTest, PauseDraftAndSettingsConsoleSimulateNothing) {
  struct Case {
    GameMode mode;
    bool settings_open;
  };
  for (const Case c : {Case{GameMode::Pause, false}, Case{GameMode::Upgrade, false}, Case{GameMode::Play, true}}) {
    Flight& game = flying();
    game.mode = c.mode;
    game.mobile_settings_open = c.settings_open;
    const double clock_before = game.clock;
    game.process(0.03);
    // Exact equality, since the clock must not be touched at all, not merely move very little.
    EXPECT_EQ(game.clock, clock_before);
  }
}

TEST_F(FrameLoopTest, HitStopMovesOnlyTheCamera) {
  Flight& game = flying();
  // Moving the ship off centre gives the camera something to follow while the world stands still.
  game.ship->position.x = 10.0f;
  game.hit_stop_timer = 0.05;
  const double clock_before = game.clock;
  const glm::vec3 anchor_before = game.camera_anchor;
  game.process(0.02);
  EXPECT_EQ(game.clock, clock_before);
  // The stop is paid off in frame time: 0.05 - 0.02 leaves 0.03 s.
  EXPECT_NEAR(game.hit_stop_timer, 0.03, 1e-9);
  EXPECT_GT(game.camera_anchor.x, anchor_before.x);
}

TEST_F(FrameLoopTest, HeadlessDisplayIgnoresHitStopAndRunsSlowMotionDownTwice) {
  Flight& game = boot(headless_display());
  game.start();
  game.hit_stop_timer = 0.05;
  game.perfect_slowmo_time = PERFECT_SLOWMO_DURATION;
  const double clock_before = game.clock;
  game.process(0.04);
  EXPECT_GT(game.clock, clock_before);
  // Frame time 0.04 and then the simulated 0.0104 s in the ability timers.
  EXPECT_NEAR(game.perfect_slowmo_time, PERFECT_SLOWMO_DURATION - 0.04 - 0.04 * PERFECT_SLOWMO_SCALE, 1e-9);
}

TEST_F(FrameLoopTest, SlowMotionSlowsTheWorldAndNarrowsTheView) {
  Flight& game = flying();
  if (!game.cam) {
    auto camera = std::make_shared<engine::CameraNode>("MainCamera");
    camera->fov_degrees = 38.0f;
    game.scene.root().add_child(camera);
    game.cam = camera;
  }
  game.perfect_slowmo_time = PERFECT_SLOWMO_DURATION;
  const double clock_before = game.clock;
  // Each frame is just as long as the cap, so none of the 0.4 s is cut off and the slow motion
  // scale alone accounts for the difference.
  for (int i = 0; i < 10; ++i) game.process(0.04);
  // The first 0.4 s stay at full strength.
  EXPECT_NEAR(game.clock - clock_before, 0.4 * PERFECT_SLOWMO_SCALE, 1e-9);
  EXPECT_LT(game.cam->fov_degrees, 36.0);
  EXPECT_GT(game.cam->fov_degrees, 34.6);
}

TEST_F(FrameLoopTest, KeysSteerOnDesktopOnly) {
  for (bool touch : {false, true}) {
    engine::PlatformFlags flags;
    flags.touch_preview = touch;
    Flight& game = boot(flags);
    game.start();
    press_key(SDLK_w, true);
    for (int i = 0; i < 15; ++i) game.process(1.0 / 60);
    if (touch) {
      EXPECT_FLOAT_EQ(game.ship->position.z, float(PLAYER_HOME_Z));
    } else {
      EXPECT_LT(game.ship->position.z, float(PLAYER_HOME_Z) - 0.5f);
    }
    // The input object outlives the game, so a key left down would still be held in the next pass.
    press_key(SDLK_w, false);
  }
}

TEST_F(FrameLoopTest, ShipStaysInsideThePlayBox) {
  Flight& game = flying();
  game.touch_direction = glm::vec2(0.0f);
  press_key(SDLK_d, true);
  // 200 frames are over three seconds of holding the key, long enough to come up against the
  // limit.
  for (int i = 0; i < 200; ++i) game.process(1.0 / 60);
  EXPECT_FLOAT_EQ(game.ship->position.x, float(PLAYER_X_LIMIT));
  EXPECT_EQ(game.ship->position.y, 0.0f);
}

TEST_F(FrameLoopTest, DashHintWaitsForCloseHostileRoundsOrFourteenSeconds) {
  struct Case {
    int rounds;
    float distance;
    double stage_time;
    bool raised;
  };
  // The distance is compared squared, against 120: 11.5 * 11.5 = 132.25 is too far, and the edge
  // lies near 10.95.
  const Case cases[] = {
      {4, 10.0f, 6.0, true},   // 100 < 120
      {3, 10.0f, 6.0, false},  // too few
      {4, 11.5f, 6.0, false},  // 132 is outside
      {0, 0.0f, 14.5, true},   // raised by time alone
      {4, 10.0f, 4.0, false},  // not before 5 s
  };
  for (const Case& c : cases) {
    Flight& game = flying();
    game.enemies.clear();
    game.bullets.clear();
    // Stage time is counted from stage_started_at, so the run clock is set forward from there.
    game.run_time = game.stage_started_at + c.stage_time;
    game.next_upgrade_at = game.run_time + 100.0;
    for (int i = 0; i < c.rounds; ++i) {
      BulletRecord round;
      round.friendly = false;
      round.life = 5.0;
      round.position = game.ship->position + glm::vec3(c.distance, 0.0f, 0.0f);
      game.bullets.push_back(round);
    }
    // Called directly, with no frame run, so the rounds can't move, hit or expire before they are
    // counted.
    game._raise_control_hints();
    EXPECT_EQ(game._space_pulse_shown, c.raised) << c.rounds << " at " << c.distance << ", " << c.stage_time << " s";
  }
}

TEST_F(FrameLoopTest, HeldLeftButtonSteersTowardThePointerOverTheKeys) {
  Flight& game = flying();
  ASSERT_TRUE(game.cam) << "the space scene builds the main camera";
  press_key(SDLK_a, true);
  engine::InputEvent button;
  button.type = engine::InputEvent::Type::MouseButton;
  button.mouse_button = engine::MouseButton::Left;
  button.pressed = true;
  button.position = glm::vec2(1300.0f, 450.0f);  // right of the ship
  input_.inject(button);
  // Key and button stay down together for half a second; the ship going right shows that the
  // pointer wins over the A key.
  for (int i = 0; i < 30; ++i) game.process(1.0 / 60);
  EXPECT_GT(game.ship->position.x, 1.0f);
  button.pressed = false;
  input_.inject(button);
  press_key(SDLK_a, false);
}
