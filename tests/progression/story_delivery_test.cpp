/*
 * Checks when story reaches the player: cutscenes around a launch or win, radio lines, chapter
 * banners, stage beats and tape unlocks. Most tests set the game's public state by hand, then send
 * input or advance a clock and read the state back. Radio works as one line on air with a short
 * waiting list behind it, and ticking it also runs down the banner and toast clocks. Tests about
 * saving boot a second game in the same test, which reads the profile the first one wrote.
 */
#include <SDL_keycode.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "audio/combat_mix.h"
#include "progression/story_data.h"
#include "tests/flight/flight_fixture.h"

namespace {

class StoryDeliveryTest : public FlightTest {
 public:
  // Public, like press() below, because the case tables call it through a StoryDeliveryTest
  // reference. A test body belongs to a derived class, which may not reach a protected member
  // through a reference to its base.
  void press_pad(engine::GamepadButton button) {
    engine::InputEvent event;
    event.type = engine::InputEvent::Type::GamepadButton;
    event.pad_button = button;
    event.pressed = true;
    game_->handle_input(event);
  }
  void press(int32_t keycode) {
    engine::InputEvent event;
    event.type = engine::InputEvent::Type::Key;
    event.keycode = keycode;
    event.pressed = true;
    game_->handle_input(event);
  }

 protected:
  // Silence of a given length, since only the duration and whether it is playing matter here: 0.4
  // s at 8000 samples a second is 3200 samples.
  static engine::AudioStream clip(double seconds) {
    constexpr int RATE = 8000;
    return engine::AudioStream::from_mono16(std::vector<int16_t>(size_t(seconds * RATE), 0), RATE);
  }

  // A campaign stage in play with its stage clock at `seconds`.
  static void fly_stage_at(Flight& game, int stage, double seconds, bool short_mission = false) {
    game.start_at_stage(stage, short_mission);
    game.upgrades_pending = 0;
    game.mode = GameMode::Play;
    game.run_time = game.stage_started_at + seconds;
  }

  static bool has_log(const Flight& game, const char* id) {
    return std::find(game.unlocked_story_logs.begin(), game.unlocked_story_logs.end(), id) !=
           game.unlocked_story_logs.end();
  }
};

TEST_F(StoryDeliveryTest, FirstLaunchPlaysThePrologueAndItsSkipStartsTheRunOnce) {
  Flight& game = boot();
  game.selected_start_stage = 1;
  game.launch_from_hangar("continue");
  ASSERT_TRUE(game.story_cutscene_active);
  EXPECT_EQ(game.story_cutscene_kind, "prologue");
  EXPECT_EQ(game.mode, GameMode::Ready);
  // Read while the prologue is still on its first slide: the flag is stored when the cutscene
  // starts, so quitting midway doesn't bring it back.
  EXPECT_EQ(*read_profile().get("story", "prologue_seen"), engine::StoreValue(true));

  press(SDLK_RETURN);
  EXPECT_EQ(game.story_cutscene_index, 1);
  EXPECT_EQ(game.mode, GameMode::Ready);
  // Escape leaves from the second slide, and the pending launch runs just as it would after the
  // last one.
  press(SDLK_ESCAPE);
  EXPECT_FALSE(game.story_cutscene_active);
  EXPECT_EQ(game.mode, GameMode::Play);
  EXPECT_EQ(game.stage, 1);

  // The launch is behind the player: nothing is left to run again.
  game.run_time = 12.0;
  game.skip_story_cutscene();
  game.advance_story_cutscene();
  EXPECT_EQ(game.run_time, 12.0);

  // A returning player's next launch goes straight to the run.
  game.return_to_main_hangar();
  game.launch_from_hangar("stage");
  EXPECT_FALSE(game.story_cutscene_active);
  // With the prologue seen, the hangar's launch sequence runs instead, and the mode reaches Play
  // once that has been run out.
  EXPECT_TRUE(game.hangar_showcase->launch_active());
  run_launch_out(game);
  EXPECT_EQ(game.mode, GameMode::Play);
}

TEST_F(StoryDeliveryTest, ACutsceneRunsItsPendingActionOnceItsSlidesEndOrItIsLeft) {
  using Button = engine::GamepadButton;
  // The pending action decides where the game ends up: "short" and "new" start a run with and
  // without the short mission, while "debrief" and the empty action end in Won.
  struct Case {
    const char* name;
    const char* kind;
    const char* pending;
    std::function<void(StoryDeliveryTest&, Flight&)> leave;
    GameMode mode_after;
    bool short_run;
  };
  const auto play_out = [](StoryDeliveryTest&, Flight& game) {
    // Whole-second frames, at most 60, so a cutscene that doesn't end makes the case fail instead
    // of hanging the test.
    for (int frame = 0; frame < 60 && game.story_cutscene_active; ++frame) game.process(1.0);
  };
  const Case cases[] = {
      {"prologue played out", "prologue", "short", play_out, GameMode::Play, true},
      {"prologue, Escape", "prologue", "short", [](auto& t, Flight&) { t.press(SDLK_ESCAPE); }, GameMode::Play, true},
      {"prologue, pad B", "prologue", "short", [](auto& t, Flight&) { t.press_pad(Button::B); }, GameMode::Play, true},
      {"prologue, pad START", "prologue", "new", [](auto& t, Flight&) { t.press_pad(Button::Start); }, GameMode::Play,
       false},
      {"prologue stepped with pad A", "prologue", "short",
       [](auto& t, Flight&) {
         // The prologue has three slides, so the third press steps past the last one and leaves
         // the cutscene. The ending has two, hence two presses in its case.
         for (int i = 0; i < 3; ++i) t.press_pad(Button::A);
       },
       GameMode::Play, true},
      {"ending played out", "ending", "debrief", play_out, GameMode::Won, false},
      {"ending from the archive, Enter twice", "ending", "",
       [](auto& t, Flight&) {
         t.press(SDLK_RETURN);
         t.press(SDLK_KP_ENTER);
       },
       GameMode::Won, false},
  };
  for (const Case& c : cases) {
    Flight& game = boot();
    game.story_prologue_seen = true;
    game.selected_start_stage = 1;
    // Won is the starting mode for each case, so a run that begins shows as a change to Play and a
    // plain replay shows as no change.
    game.mode = GameMode::Won;
    // Set by hand to prove that starting a cutscene closes whichever panels are open.
    game.archive_open = game.workshop_open = game.mobile_settings_open = true;
    game.start_story_cutscene(c.kind, c.pending);
    EXPECT_FALSE(game.archive_open || game.workshop_open || game.mobile_settings_open) << c.name;
    c.leave(*this, game);
    EXPECT_FALSE(game.story_cutscene_active) << c.name;
    EXPECT_TRUE(game.story_cutscene_pending_action.empty()) << c.name;
    EXPECT_EQ(game.mode, c.mode_after) << c.name;
    EXPECT_EQ(game.short_mission, c.short_run) << c.name;
  }
}

// The pending "short" would start a run if any of these inputs ended the cutscene, and the index
// would move if one advanced it.
TEST_F(StoryDeliveryTest, KeysThatAreNotTheCutscenesDoNothingWhileItPlays) {
  Flight& game = boot();
  game.start_story_cutscene("prologue", "short");
  press(SDLK_l);
  press(SDLK_q);
  press(SDLK_F1);
  engine::InputEvent repeat;
  repeat.type = engine::InputEvent::Type::Key;
  repeat.keycode = SDLK_RETURN;
  // Return is the key that advances a slide, so the echo flag is the one reason this event is
  // ignored. Holding the key can't race through the slides.
  repeat.pressed = repeat.echo = true;
  game.handle_input(repeat);
  press_pad(engine::GamepadButton::Y);
  EXPECT_TRUE(game.story_cutscene_active);
  EXPECT_EQ(game.story_cutscene_index, 0);
  EXPECT_FALSE(game.mobile_settings_open);
}

TEST_F(StoryDeliveryTest, SlidesAndRadioLinesLastForTheirVoice) {
  struct Case {
    double voice;  // seconds of the loaded clip; 0 for none
    double slide_seconds;
    double radio_seconds;
  };
  // Slide 2 of the prologue asks for 8.0 s, radio "s2_mid" for 6.4 s.
  const Case cases[] = {{0.0, 8.0, 6.4}, {9.5, 10.25, 10.35}, {5.0, 8.0, 6.4}, {9.0, 9.75, 9.85}, {3.0, 8.0, 6.4}};
  Flight& game = boot();
  for (const Case& c : cases) {
    // One game serves the whole table, so the clips of the previous case are dropped before this
    // one's are put in.
    game.combat_mix->story_streams.erase("vo_pro_2");
    game.combat_mix->story_streams.erase("vo_s2_mid");
    if (c.voice > 0.0) {
      game.combat_mix->story_streams["vo_pro_2"] = clip(c.voice);
      game.combat_mix->story_streams["vo_s2_mid"] = clip(c.voice);
    }
    game.start_story_cutscene("prologue");
    game.story_cutscene_index = 2;
    EXPECT_NEAR(game.story_cutscene_slide_duration(), c.slide_seconds, 1e-6) << c.voice;
    game.skip_story_cutscene();
    // Forced, because the line from the previous case is still on air and an unforced repeat would
    // be ignored.
    game.trigger_story_radio("s2_mid", true);
    EXPECT_NEAR(game.story_radio_duration, c.radio_seconds, 1e-6) << c.voice;
  }
}

// Requests are made in order without any time passing, so the result depends on the queue rules
// alone.
TEST_F(StoryDeliveryTest, RadioRequestsQueueInOrderAndForcedOnesReplace) {
  struct Request {
    const char* id;
    bool replace = false;
  };
  struct Case {
    const char* name;
    std::vector<Request> requests;
    const char* on_air;
    std::vector<std::string> waiting;
  };
  // One line is on air and two may wait. With s1_start on air, s1_mid and s1_boss queue and s2_mid
  // is dropped. A forced line takes the air and empties the list, but an unknown id is turned away
  // before either happens.
  const Case cases[] = {
      {"an unknown id is ignored", {{"s9_start"}}, "", {}},
      {"the line on air again", {{"s1_start"}, {"s1_start"}}, "s1_start", {}},
      {"a waiting line again", {{"s1_start"}, {"s1_mid"}, {"s1_mid"}}, "s1_start", {"s1_mid"}},
      {"a third distinct line is dropped",
       {{"s1_start"}, {"s1_mid"}, {"s1_boss"}, {"s2_mid"}},
       "s1_start",
       {"s1_mid", "s1_boss"}},
      {"a forced line empties the list", {{"s1_start"}, {"s1_mid"}, {"s1_boss"}, {"s2_boss", true}}, "s2_boss", {}},
      {"a forced unknown id changes nothing", {{"s1_start"}, {"s1_mid"}, {"nope", true}}, "s1_start", {"s1_mid"}},
  };
  Flight& game = boot(headless_display());
  for (const Case& c : cases) {
    // Resets the radio by hand, since the game is shared by the cases.
    game.story_radio_active = false;
    game.story_radio_id.clear();
    game.story_radio_queue.clear();
    for (const Request& request : c.requests) game.trigger_story_radio(request.id, request.replace);
    EXPECT_EQ(game.story_radio_id, c.on_air) << c.name;
    // An empty on_air string means that nothing should be playing.
    EXPECT_EQ(game.story_radio_active, *c.on_air != '\0') << c.name;
    EXPECT_EQ(game.story_radio_queue, c.waiting) << c.name;
  }
  // Forced because the last case leaves s1_start on air. The checks below show that the line's
  // channel, text and duration are copied into the radio's state.
  game.trigger_story_radio("s3_mid", true);
  EXPECT_EQ(game.story_radio_ch, "earth");
  EXPECT_EQ(game.story_radio_line1, StoryData::comm("s3_mid")->line1);
  EXPECT_DOUBLE_EQ(game.story_radio_duration, 7.6);
}

TEST_F(StoryDeliveryTest, AnEndingLineHandsOverOrClosesTheChannelOnce) {
  Flight& game = boot();
  fly_stage_at(game, 1, 10.0);
  // Only the close cue, so the cue player plays exactly when a channel closes (and not what the
  // stage's start set going).
  game.combat_mix->story_streams = {{"radio_close", clip(0.4)}};
  game.combat_mix->stop_story_audio();
  engine::AudioPlayer& cues = game.combat_mix->story_sfx_player;
  game.trigger_story_radio("s1_start");  // 6.6 s
  game.trigger_story_radio("s1_mid");    // 6.4 s
  game.trigger_story_radio("s1_boss");
  // 6.7 s is just past the 6.6 s of s1_start, so the line ends within this tick.
  game._tick_story_radio(6.7);
  // The older waiting line opens in the same frame, the newer one stays behind it.
  EXPECT_EQ(game.story_radio_id, "s1_mid");
  EXPECT_EQ(game.story_radio_queue, std::vector<std::string>{"s1_boss"});
  // A hand-over is not a close, so the close cue stays silent while another line follows.
  EXPECT_FALSE(cues.playing());
  game._tick_story_radio(6.5);
  EXPECT_EQ(game.story_radio_id, "s1_boss");
  // Ends the last line with nothing waiting, which is the case that closes the channel.
  game._tick_story_radio(5.0);
  EXPECT_FALSE(game.story_radio_active);
  EXPECT_TRUE(cues.playing());
  // Stopped by hand, so any playing seen after the next frames would be a second cue.
  cues.stop();
  for (int frame = 0; frame < 5; ++frame) game._tick_story_radio(0.1);
  EXPECT_FALSE(cues.playing()) << "the channel closes once, not every frame";

  // A line that ends outside play closes silently.
  game.trigger_story_radio("s2_start");
  // The line still ends when its time is up, but outside Play the close cue is left out.
  game.mode = GameMode::Pause;
  game._tick_story_radio(10.0);
  EXPECT_FALSE(game.story_radio_active);
  EXPECT_FALSE(cues.playing());
}

// The clocks have to land on exactly 0.0 when a tick overshoots them, since the checks compare for
// equality. The banner outlives 2.0 s and is gone after 2.9.
TEST_F(StoryDeliveryTest, BannerAndToastClocksRunOut) {
  Flight& game = boot(headless_display());
  game.stage = 3;
  game.trigger_chapter_banner();
  EXPECT_EQ(game.chapter_banner_en, "CHAPTER 03  //  BLIND TELEMETRY");
  EXPECT_GT(game.chapter_banner_clock, 0.0);
  game._tick_story_radio(2.0);
  EXPECT_GT(game.chapter_banner_clock, 0.0);
  game._tick_story_radio(0.9);
  EXPECT_EQ(game.chapter_banner_clock, 0.0);

  game.unlock_story_log("log_09");
  EXPECT_EQ(game.new_log_toast_title, "TAPE-09 · 三年前的最后一道遗令");
  EXPECT_DOUBLE_EQ(game.new_log_toast_clock, 4.2);
  game._tick_story_radio(5.0);
  EXPECT_EQ(game.new_log_toast_clock, 0.0);
  // The title stays after the toast has run out, so the clock, not the text, tells whether a toast
  // is showing.
  EXPECT_EQ(game.new_log_toast_title, "TAPE-09 · 三年前的最后一道遗令");
}

// A completed cycle raises the next cycle's banner together with its draft: the banner waits the
// draft out, so the next fight opens under it. The endless start's own opening drafts do not
// hold the banner raised with them.
TEST_F(StoryDeliveryTest, ACyclesBannerWaitsOutTheCompletionDraftOnly) {
  const auto frames = [](Flight& game, double seconds) {
    for (double t = 0.0; t < seconds; t += 1.0 / 60.0) game.process(1.0 / 60.0);
  };
  Flight& game = boot();
  game.story_prologue_seen = true;
  game.start_endless_from_hangar();
  ASSERT_EQ(game.mode, GameMode::Upgrade);
  ASSERT_GT(game.chapter_banner_clock, 0.0);
  frames(game, 3.0);
  EXPECT_EQ(game.chapter_banner_clock, 0.0) << "the opening drafts run the banner out";

  game.upgrades_pending = 0;
  game.mode = GameMode::Play;
  // Puts the run in the state of a cycle whose boss is out, so the cycle can be completed without
  // playing it.
  game.endless_boss_spawned = game.boss_spawned = true;
  game._complete_endless_cycle();
  ASSERT_EQ(game.mode, GameMode::Upgrade);
  frames(game, 5.0);
  // After five seconds of draft the clock is still just above zero: it is held there, not run out,
  // which marks the banner as waiting.
  EXPECT_GT(game.chapter_banner_clock, 0.0);
  EXPECT_LT(game.chapter_banner_clock, 0.01);
  while (game.mode == GameMode::Upgrade) game.choose_upgrade(0);
  // The loop above has taken upgrades until the draft closed, so these frames are play.
  frames(game, 1.0);
  // The clock now stands far above the held value, so the banner got its time back when play
  // resumed and runs down normally: about 1.0 left after one second, none after two more.
  EXPECT_NEAR(game.chapter_banner_clock, 1.0, 0.05);
  frames(game, 2.0);
  EXPECT_EQ(game.chapter_banner_clock, 0.0);
}

TEST_F(StoryDeliveryTest, StageBeatsFireOncePerStageStart) {
  struct Case {
    const char* name;
    int stage;
    bool short_mission;
    double seconds;
    bool boss_out;
    // Lists the line on air first, then the waiting ones, in the order the beats were sent.
    std::vector<std::string> fired;
  };
  // The start beat is due at 3.2 s and the mid beat at 44.0 s; a short mission has reached its mid
  // beat by 20.0 s. Jumping to 44.0 s sends both in one tick, so the start line goes on air and
  // the mid line waits. A boss already out suppresses the mid beat but not the start beat.
  const Case cases[] = {
      {"too early", 1, false, 3.1, false, {}},
      {"the start beat", 2, false, 3.2, false, {"s2_start"}},
      {"the mid beat", 3, false, 44.0, false, {"s3_start", "s3_mid"}},
      {"the mid beat waits", 3, false, 43.9, false, {"s3_start"}},
      {"a short mission's mid beat", 4, true, 20.0, false, {"s4_start", "s4_mid"}},
      {"no mid beat once the boss is out", 1, false, 60.0, true, {"s1_start"}},
  };
  Flight& game = boot(headless_display());
  for (const Case& c : cases) {
    fly_stage_at(game, c.stage, c.seconds, c.short_mission);
    game.boss_spawned = c.boss_out;
    game._tick_stage_story_beats();
    std::vector<std::string> fired;
    if (game.story_radio_active) fired.push_back(game.story_radio_id);
    fired.insert(fired.end(), game.story_radio_queue.begin(), game.story_radio_queue.end());
    EXPECT_EQ(fired, c.fired) << c.name;
    // Once fired, a beat stays quiet for the rest of the stage.
    game.story_radio_active = false;
    game.story_radio_queue.clear();
    game._tick_stage_story_beats();
    EXPECT_FALSE(game.story_radio_active) << c.name;
  }

  // A restart sends them again; the tutorial, endless runs and other modes send none.
  fly_stage_at(game, 2, 50.0);
  game._tick_stage_story_beats();
  EXPECT_EQ(game.story_radio_id, "s2_start");
  for (const auto& setup : std::vector<std::function<void(Flight&)>>{[](Flight& g) { g.tutorial_mode = true; },
                                                                     [](Flight& g) { g.endless_mode = true; },
                                                                     [](Flight& g) { g.mode = GameMode::Pause; }}) {
    fly_stage_at(game, 2, 50.0);
    // Applied after the stage start, which would otherwise set Play again over the changed mode.
    // At 50.0 s a normal stage would send its beats, so silence comes from the change. The
    // s2_start put on air above must be gone by the check too.
    setup(game);
    game._tick_stage_story_beats();
    EXPECT_FALSE(game.story_radio_active);
    // Cleared so the next case tests its own condition alone.
    game.tutorial_mode = game.endless_mode = false;
  }
}

TEST_F(StoryDeliveryTest, TapesUnlockedByAWinOrAStageStartSurviveAQuit) {
  Flight& first = boot();
  fly_stage_at(first, 1, 90.0);
  first.finish(true);
  // The win stores both log_04 and log_06, and the toast carries the title of the latter.
  EXPECT_EQ(first.new_log_toast_title, "TAPE-06 · 木星残骸时间戳异常");

  // A new game on the same profile: what it holds was saved by the first one without any further
  // step.
  Flight& second = boot();
  EXPECT_TRUE(has_log(second, "log_04"));
  EXPECT_TRUE(has_log(second, "log_06"));

  // Fighter 1's stage start stores its dossier silently.
  second.selected_fighter = Fighter::Aegis;
  second.start_at_stage(1);
  EXPECT_EQ(second.new_log_toast_title, "");
  Flight& third = boot();
  EXPECT_TRUE(has_log(third, "log_05"));

  // A tape already stored neither saves nor raises a toast.
  std::filesystem::remove(profile_file());
  third.unlock_story_log("log_06");
  EXPECT_FALSE(std::filesystem::exists(profile_file()));
  EXPECT_EQ(third.new_log_toast_clock, 0.0);
}

// Plays the same S win on stage 4 twice, with different earlier ranks, so those ranks alone decide
// the toast.
TEST_F(StoryDeliveryTest, TheWinThatCompletesFourSRaisesTheLastTape) {
  struct Case {
    std::array<std::string, 4> ranks_before;
    const char* toast;
  };
  // In the first case stage 1 keeps its A, so the win doesn't complete the set and TAPE-10 is
  // announced. In the second the win turns stage 4's A into the fourth S, and TAPE-12 takes the
  // toast.
  const Case cases[] = {
      {{"A", "S", "S", "S"}, "TAPE-10 · 风暴双翼 · 涅瑞伊得斯"},
      {{"S", "S", "S", "A"}, "TAPE-12 · 澜钺金印 · 致无人归航者"},
  };
  for (const Case& c : cases) {
    Flight& game = boot(headless_display());
    game.best_stage_ranks = c.ranks_before;
    fly_stage_at(game, 4, 150.0);
    game.stage_max_combo = 30;
    game.stage_perfect_dodges = 2;
    game.stage_bounty_killed = true;
    game.finish(true);  // graded "S"
    // Asserted because the toast depends on this grade; without an S the second case would test
    // nothing.
    ASSERT_EQ(game.last_sortie_rank.grade, "S");
    EXPECT_EQ(game.new_log_toast_title, c.toast);
    // Unlocked in both cases though neither toast names it: one win can store several tapes, but
    // one title is shown.
    EXPECT_TRUE(has_log(game, "log_11"));
  }
}

}  // namespace
