/*
 * Wins a campaign stage by hand and follows the stage-clear sequence from the flyout through five
 * dialogue turns to the choice between the next stage and the debrief. Time reaches it through
 * process or _update_clear_animation, input through keys, pad buttons or the operations
 * themselves. The sequence clock places ship and camera, while the dialogue step runs from -1 (no
 * turn yet) to 4, where the choice opens. After stage 4 the ending cutscene comes between the
 * choice and its result, once.
 */
#include <SDL_keycode.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "audio/combat_mix.h"
#include "scenes/player_ship_rig.h"
#include "tests/flight/flight_fixture.h"

namespace {

using engine::GamepadButton;

class ClearSequence : public FlightTest {
 protected:
  // A campaign stage won: the sequence has just begun.
  Flight& won_stage(int stage, const engine::PlatformFlags& flags = desktop()) {
    // The stage opens with a card draft, so the pending draft is dropped and play is forced before
    // finish, which then ends a stage in play.
    Flight& game = boot(flags);
    game.start_at_stage(stage);
    game.upgrades_pending = 0;
    game.mode = GameMode::Play;
    game.finish(true);
    return game;
  }

  // This name hides the base class's key, so the call has to be qualified to reach the overload
  // that takes the game.
  void key(int32_t keycode) { FlightTest::key(*game_, keycode); }
  void pad(GamepadButton button) { FlightTest::pad(*game_, button); }
  // Frames of the frame loop, `seconds` long each.
  void frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) game_->process(seconds);
  }
};

TEST_F(ClearSequence, TheShipFliesTheCurveWithTheCameraTrailingAndThenDrifts) {
  Flight& game = won_stage(1);
  ASSERT_TRUE(game.clear_active);
  EXPECT_EQ(game.mode, GameMode::Won);
  struct Sample {
    double clock;
    glm::vec3 ship;
  };
  // The drift's vertical term is 0.9 already at the curve's start.
  const float e = 2.5f;  // seconds past the curve's end at 10 s
  // The outer heights hold the drift's 0.9 too: -3.1 is -4.0 + 0.9 and 4.9 is 4.0 + 0.9, as the
  // cosine is 1 at zero drift. At 10 s the ship has drifted for 2.5 s, so its z is -120 - 2.5 *
  // 0.65 = -121.625.
  const Sample samples[] = {
      {0.0, {-16.0f, -3.1f, 14.0f}},
      {3.75, {-13.0f, -0.375f + 0.9f, -45.125f}},
      {7.5, {-10.0f, 4.9f, -120.0f}},
      {10.0, {-10.0f + std::sin(e * 0.28f) * 2.2f, 4.0f + std::cos(e * 0.22f) * 0.9f, -120.0f - e * 0.65f}},
  };
  double clock = 0.0;
  for (const Sample& sample : samples) {
    // The update takes a step, not a time, so the samples must stand in rising order; the steps
    // are 0, 3.75, 3.75 and 2.5 s. The zero step checks the pose at the very start.
    game._update_clear_animation(sample.clock - clock);
    clock = sample.clock;
    EXPECT_NEAR(glm::distance(game.ship->position, sample.ship), 0.0f, 1e-3f) << sample.clock;
    // Clamped at zero, so the camera keeps a fixed offset from the ship along the curve and sways
    // sideways only in the drift: at 10 s its x offset is -5 + sin(0.45) * 1.4, about -4.39.
    const float extra = float(std::max(0.0, sample.clock - 7.5));
    const glm::vec3 camera_offset{-5.0f + std::sin(extra * 0.18f) * 1.4f, 5.2f, 28.0f};
    EXPECT_NEAR(glm::distance(game.cam->position, sample.ship + camera_offset), 0.0f, 1e-3f) << sample.clock;
  }
  EXPECT_FLOAT_EQ(game.cam->fov_degrees, 38.0f);
  EXPECT_TRUE(game.ship->visible);
  EXPECT_TRUE(game.jupiter->visible);
  EXPECT_FALSE(game.backdrop_planet->visible);
}

TEST_F(ClearSequence, RockShardsStayHiddenThroughTheSequenceAndTheDebrief) {
  Flight& game = boot();
  game.start_at_stage(1);
  game.upgrades_pending = 0;
  game.mode = GameMode::Play;
  // The test's own shared pointer keeps the node readable even if the game drops it from the
  // scene.
  const auto shard = std::make_shared<engine::MeshInstanceNode>();
  game.rock_fragments.push_back({.node = NodeHandle(game.scene.root().add_child(shard))});
  game.finish(true);
  ASSERT_TRUE(game.clear_active);
  EXPECT_FALSE(shard->visible) << "clear sequence";
  game.skip_clear_dialogue_to_choice();
  game.choose_clear_hangar();
  // Some debrief frames run before the check, so an update that showed the shard again would be
  // noticed.
  frames(3, 0.1);
  EXPECT_FALSE(shard->visible) << "debrief";
}

TEST_F(ClearSequence, AStalledFrameMovesTheShipByItsWholeLength) {
  Flight& game = won_stage(1);
  frames(1, 0.5);
  // The simulation's cap of 0.04 s per frame must not apply to this clock, or a slow frame would
  // put the flyout behind real time.
  EXPECT_DOUBLE_EQ(game.clear_clock, 0.5);
  // A second frame of the same length lands where one 1.0 s update would.
  frames(1, 0.5);
  // Copied out before won_stage boots another game for the comparison.
  const glm::vec3 after_two = game.ship->position;
  Flight& replay = won_stage(1);
  replay._update_clear_animation(1.0);
  EXPECT_NEAR(glm::distance(after_two, replay.ship->position), 0.0f, 1e-4f);
}

TEST_F(ClearSequence, SilentTurnsFollowEachOtherEverySixPointTwoSecondsUntilTheChoice) {
  Flight& game = won_stage(2);
  // Turn 0 is due after 0.35 s, so three frames (0.3 s) fall short and the fourth passes it.
  frames(3, 0.1);
  EXPECT_EQ(game.clear_dialogue_step, -1);
  frames(1, 0.1);  // 0.4 s: turn 0 is due
  EXPECT_EQ(game.clear_dialogue_step, 0);
  EXPECT_DOUBLE_EQ(game.clear_dialogue_turn_dur, 5.0);
  // A silent turn takes 5.0 s and the next follows 6.2 s after its start: 61 frames (6.1 s) stay
  // below that and two more pass it, clear of rounding in the summed tenths.
  frames(61, 0.1);
  EXPECT_EQ(game.clear_dialogue_step, 0);
  frames(2, 0.1);
  EXPECT_EQ(game.clear_dialogue_step, 1);
  // 63 frames are 6.3 s, enough for one turn each, so three times that leads from turn 1 to turn
  // 4.
  frames(3 * 63, 0.1);
  EXPECT_EQ(game.clear_dialogue_step, 4);
  EXPECT_TRUE(game.clear_choice_ready);
  // From the choice on nothing moves by itself.
  frames(200, 0.1);
  EXPECT_EQ(game.clear_dialogue_step, 4);
  EXPECT_TRUE(game.clear_active);
}

TEST_F(ClearSequence, AVoicedTurnLastsItsVoiceButAtLeastTwoSeconds) {
  // won_stage boots its own game, so its steps are repeated here to put the clips in before the
  // win.
  Flight& game = boot();
  // Zero samples will do because the length is what counts: 8000 samples at 8000 Hz last 1 s,
  // below the 2 s minimum, and 24000 last 3 s, above it.
  game.combat_mix->story_streams["vo_c1_1"] = engine::AudioStream::from_mono16(std::vector<int16_t>(8000, 0), 8000);
  game.combat_mix->story_streams["vo_c1_2"] = engine::AudioStream::from_mono16(std::vector<int16_t>(8000 * 3, 0), 8000);
  game.start_at_stage(1);
  game.upgrades_pending = 0;
  game.mode = GameMode::Play;
  game.finish(true);
  game.advance_clear_dialogue();
  EXPECT_DOUBLE_EQ(game.clear_dialogue_turn_dur, 5.0);  // no clip for turn 0
  game.advance_clear_dialogue();
  EXPECT_DOUBLE_EQ(game.clear_dialogue_turn_dur, 2.0);
  game.advance_clear_dialogue();
  EXPECT_NEAR(game.clear_dialogue_turn_dur, 3.0, 1e-6);
}

TEST_F(ClearSequence, FiveConfirmsReachTheChoiceAndTheSixthContinues) {
  Flight& game = won_stage(1);
  key(SDLK_RETURN);  // within the first 0.35 s: turn 0 at once
  EXPECT_EQ(game.clear_dialogue_step, 0);
  // Four confirms lead from turn 0 to turn 4; the one after them acts on the focused key instead
  // of a turn.
  for (int turn = 1; turn < 5; ++turn) key(SDLK_SPACE);
  EXPECT_EQ(game.clear_dialogue_step, 4);
  EXPECT_TRUE(game.clear_choice_ready);
  EXPECT_EQ(game.clear_choice_focus, 0);
  key(SDLK_RETURN);
  EXPECT_FALSE(game.clear_active);
  EXPECT_EQ(game.stage, 2);
  EXPECT_EQ(game.mode, GameMode::Upgrade);  // the next stage opens with one draft
}

TEST_F(ClearSequence, SkippingOpensTheChoiceOnContinueAndTabBringsTheFocusBack) {
  Flight& game = won_stage(1);
  frames(5, 0.1);
  key(SDLK_TAB);
  EXPECT_EQ(game.clear_dialogue_step, 4);
  // A turn clock far beyond the 5 s of a silent turn marks the last turn as run out.
  EXPECT_DOUBLE_EQ(game.clear_dialogue_turn_clock, 99.0);
  EXPECT_TRUE(game.clear_choice_ready);
  key(SDLK_d);
  EXPECT_EQ(game.clear_choice_focus, 1);
  // With the choice open, Tab no longer skips but moves the focus from the debrief key (1) to
  // continue (0).
  key(SDLK_TAB);
  EXPECT_EQ(game.clear_choice_focus, 0);
  EXPECT_EQ(game.clear_dialogue_step, 4);
}

// How each device leaves the open choice.
struct ChoiceCase {
  const char* name;
  std::vector<int32_t> keys;
  std::vector<GamepadButton> buttons;
  bool continued;
};

class ClearChoice : public ClearSequence, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ClearChoice, GoesOnOrBackToTheDebrief) {
  Flight& game = won_stage(2);
  game.skip_clear_dialogue_to_choice();
  // Each row fills one of the two lists, so their order does not matter.
  for (int32_t keycode : GetParam().keys) key(keycode);
  for (GamepadButton button : GetParam().buttons) pad(button);
  EXPECT_FALSE(game.clear_active);
  if (GetParam().continued) {
    EXPECT_EQ(game.stage, 3);
    EXPECT_EQ(game.mode, GameMode::Upgrade);
  } else {
    // The debrief keeps the won stage's number; the stage moves on at the launch from there.
    EXPECT_EQ(game.stage, 2);
    EXPECT_EQ(game.mode, GameMode::Won);
    EXPECT_TRUE(game.in_hangar_view());
  }
}

// Escape and pad B reach the debrief without moving the focus, while right has to be followed by a
// confirm. The names become test names, so they hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Devices, ClearChoice,
    ::testing::Values(ChoiceCase{"enter", {SDLK_RETURN}, {}, true},
                      ChoiceCase{"keypad_enter", {SDLK_KP_ENTER}, {}, true},
                      ChoiceCase{"right_then_space", {SDLK_RIGHT, SDLK_SPACE}, {}, false},
                      ChoiceCase{"escape", {SDLK_ESCAPE}, {}, false}, ChoiceCase{"pad_a", {}, {GamepadButton::A}, true},
                      ChoiceCase{"pad_start", {}, {GamepadButton::Start}, true},
                      ChoiceCase{"pad_right_then_a", {}, {GamepadButton::DpadRight, GamepadButton::A}, false},
                      ChoiceCase{"pad_b", {}, {GamepadButton::B}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClearSequence, TheDebriefLaunchWaitsHalfASecondThenLeavesForTheDebrief) {
  Flight& game = won_stage(2);
  // Called right after the win, this must leave the sequence running; the 0.6 s that follow
  // outlast the half second.
  game.launch_post_sortie();
  EXPECT_TRUE(game.clear_active);
  frames(6, 0.1);
  game.launch_post_sortie();
  EXPECT_FALSE(game.clear_active);
  EXPECT_EQ(game.mode, GameMode::Won);
  // Its launch then starts stage 3, through the showcase's launch transition.
  game.launch_post_sortie();
  run_launch_out(game);
  EXPECT_EQ(game.stage, 3);
}

// After the last stage the ending plays once before either way, with the way as its pending action.
struct EndingCase {
  const char* name;
  bool continued;
  const char* pending;
};

class ClearEnding : public ClearSequence, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ClearEnding, PlaysTheEndingFirstAndOnlyOnce) {
  Flight& game = won_stage(4);
  const auto choose = [&] { GetParam().continued ? game.choose_clear_continue() : game.choose_clear_hangar(); };
  game.skip_clear_dialogue_to_choice();
  choose();
  EXPECT_FALSE(game.clear_active);
  ASSERT_TRUE(game.story_cutscene_active);
  EXPECT_EQ(game.story_cutscene_kind, "ending");
  EXPECT_EQ(game.story_cutscene_pending_action, GetParam().pending);
  EXPECT_TRUE(game.story_ending_seen);
  // Skipping ends the cutscene and the game moves on, so stage, mode and sequence are put back by
  // hand below, in the same game that has seen the ending.
  game.skip_story_cutscene();

  // Seen once, the next clear of stage 4 takes the way at once.
  game.stage = 4;
  game.mode = GameMode::Won;
  game._begin_clear_animation();
  game.skip_clear_dialogue_to_choice();
  choose();
  EXPECT_FALSE(game.story_cutscene_active);
  EXPECT_FALSE(game.clear_active);
}

INSTANTIATE_TEST_SUITE_P(Ways, ClearEnding,
                         ::testing::Values(EndingCase{"continue", true, "endless"},
                                           EndingCase{"hangar", false, "debrief"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClearSequence, AHeadlessDisplayNeverPlaysTheEnding) {
  Flight& game = won_stage(4, headless_display());
  game.skip_clear_dialogue_to_choice();
  game.choose_clear_continue();
  EXPECT_FALSE(game.story_cutscene_active);
  EXPECT_FALSE(game.clear_active);
}

TEST_F(ClearSequence, EveryOperationIgnoresACallWhileTheSequenceIsOff) {
  Flight& game = boot();
  game.advance_clear_dialogue();
  game.skip_clear_dialogue_to_choice();
  game.choose_clear_continue();
  game.choose_clear_hangar();
  game.skip_clear_animation();
  // A skip that got through would have opened the choice, and an advance would have raised the
  // step from -1.
  EXPECT_FALSE(game.clear_choice_ready);
  EXPECT_EQ(game.clear_dialogue_step, -1);
  EXPECT_EQ(game.mode, GameMode::Ready);
}

}  // namespace
