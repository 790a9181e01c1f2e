/*
 * Checks how control hints are raised, learned, saved and reset. A trigger pulses its key and,
 * unless gated, puts up a card in the active_hint fields; complete_hint then takes that card down,
 * shows a done card and writes the learned flag to the profile. In the tutorial the same call also
 * completes the current step's lesson. Games booted within one test share the profile file, which
 * is how a restart is played through.
 */
#include <functional>
#include <string>

#include "flight_fixture.h"

namespace {

class ControlHintsTest : public FlightTest {
 protected:
  // EXPECT is used because ASSERT returns without a value on failure, which does not compile in a
  // function returning a reference.
  Flight& flying(const engine::PlatformFlags& flags = desktop()) {
    Flight& game = boot(flags);
    game.start();
    EXPECT_EQ(game.mode, GameMode::Play);
    return game;
  }
  // Reads the file anew, so it shows what was saved and not what the game holds in memory. A
  // missing key or a value that is no bool counts as false.
  bool saved_flag(const char* key) {
    const engine::StoreFile profile = read_profile();
    const engine::StoreValue* value = profile.get("hints", key);
    return value && value->as_bool() && *value->as_bool();
  }
};

TEST_F(ControlHintsTest, TriggersRaiseTheirCardUnlessGatedButAlwaysPulseTheKey) {
  struct Case {
    const char* name;
    std::function<void(Flight&)> arrange;
    void (Flight::*trigger)();
    const char* card_key;  // "" when no card may come up
    double card_time;
    double Flight::*pulse;
  };
  const auto none = [](Flight&) {};
  // The gates differ by control: a learned flag keeps each card down, the tutorial rows cover
  // weapon and dash, and the EMP also needs a bomb in stock. The weapon card stays 7.5 s, the
  // others 6.5 s.
  const Case cases[] = {
      {"weapon", none, &Flight::_trigger_hint_q, "Q", 7.5, &Flight::q_key_pulse},
      {"weapon learned", [](Flight& g) { g.hint_q_done = true; }, &Flight::_trigger_hint_q, "", 0.0,
       &Flight::q_key_pulse},
      {"weapon in the tutorial", [](Flight& g) { g.tutorial_mode = true; }, &Flight::_trigger_hint_q, "", 0.0,
       &Flight::q_key_pulse},
      {"EMP", none, &Flight::_trigger_hint_e, "E", 6.5, &Flight::e_key_pulse},
      {"EMP without a charge", [](Flight& g) { g.bombs = 0; }, &Flight::_trigger_hint_e, "", 0.0, &Flight::e_key_pulse},
      {"EMP learned", [](Flight& g) { g.hint_e_done = true; }, &Flight::_trigger_hint_e, "", 0.0, &Flight::e_key_pulse},
      {"dash", none, &Flight::_trigger_hint_space, "SPACE", 6.5, &Flight::space_key_pulse},
      {"dash in the tutorial", [](Flight& g) { g.tutorial_mode = true; }, &Flight::_trigger_hint_space, "", 0.0,
       &Flight::space_key_pulse},
      {"dash learned", [](Flight& g) { g.hint_space_done = true; }, &Flight::_trigger_hint_space, "", 0.0,
       &Flight::space_key_pulse},
  };
  for (const Case& c : cases) {
    Flight& game = flying();
    // Set before arrange, so that the row without a charge can take the bomb away again.
    game.bombs = 1;
    c.arrange(game);
    (game.*c.trigger)();
    EXPECT_EQ(game.active_hint_key, c.card_key) << c.name;
    EXPECT_EQ(game.active_hint_time, c.card_time) << c.name;
    // Checked on the gated rows too: the key pulses even where no card comes up.
    EXPECT_GE(game.*c.pulse, 5.2) << c.name;
  }

  // The lambda's return type must be spelled out, or it would be deduced as Flight by value
  // instead of a reference to the fixture's game.
  Flight& touch = [&]() -> Flight& {
    engine::PlatformFlags flags;
    flags.touch_preview = true;
    return flying(flags);
  }();
  touch._trigger_hint_q();
  EXPECT_EQ(touch.active_hint_key, "") << "touch controls never show a card";
}

TEST_F(ControlHintsTest, CardTextsNameTheLiveKey) {
  Flight& game = flying();
  game._trigger_hint_space();
  EXPECT_EQ(game.active_hint_text, "弹幕逼近！按 SPACE 相位闪避无敌穿弹");
  EXPECT_FALSE(game.active_hint_sub.empty());
  // The text is built when the card is raised, so the pad has to be active before the trigger for
  // Q to read X / LB.
  game.set_gamepad_active(true);
  game._trigger_hint_q();
  EXPECT_EQ(game.active_hint_text, "按 X / LB 切换主 / 副武器（激光）") << "a newer card replaces the one up";
  EXPECT_EQ(game.active_hint_sub, "激光适合集火精英 · 热量条满后自动切回主炮");
  EXPECT_EQ(game.active_hint_age, 0.0);
}

TEST_F(ControlHintsTest, UsingAControlMarksItLearnedAndShowsADoneCardOnlyForItsOwnCard) {
  struct Case {
    const char* name;
    void (Flight::*raise)();  // the card up before, or null for none
    const char* used;
    const char* card_after;
    const char* done_label;
  };
  // A done card needs the used control's own card to be up. Using E under the Q card leaves that
  // card standing and shows nothing, yet E is still saved as learned.
  const Case cases[] = {
      {"its own card up", &Flight::_trigger_hint_q, "Q", "", "已掌握 · 主副武器切换"},
      {"no card up", nullptr, "Q", "", ""},
      {"another card up", &Flight::_trigger_hint_q, "E", "Q", ""},
      {"dash with its card", &Flight::_trigger_hint_space, "SPACE", "", "已掌握 · 相位闪避"},
      {"EMP with its card", &Flight::_trigger_hint_e, "E", "", "已掌握 · EMP 冲击波"},
  };
  for (const Case& c : cases) {
    // The flag saved by one row would be loaded by the next boot: with q_done left behind, the Q
    // card of a later row would never come up.
    std::filesystem::remove(profile_file());
    Flight& game = flying();
    game.bombs = 1;
    if (c.raise) (game.*c.raise)();
    game.complete_hint(c.used);
    EXPECT_EQ(game.active_hint_key, c.card_after) << c.name;
    EXPECT_EQ(game.hint_done_label, c.done_label) << c.name;
    // An empty label starts with the terminating zero, so the row without a done card expects no
    // time either.
    EXPECT_EQ(game.hint_done_time, *c.done_label ? 1.45 : 0.0) << c.name;
    const std::string key = c.used;
    const char* saved_key = key == "Q" ? "q_done" : key == "E" ? "e_done" : "space_done";
    EXPECT_TRUE(saved_flag(saved_key)) << c.name;
  }
}

TEST_F(ControlHintsTest, LessonsCompleteAtTheirOwnStepWithTheirOwnDoneCard) {
  struct Case {
    const char* key;
    int lesson_step;
    bool Flight::*lesson;
    const char* done_label;
    double done_time;
  };
  const Case cases[] = {
      {"Q", 2, &Flight::tutorial_q_switched, "已切换高能激光 · 体验持续集火（满热自动切回主炮）", 3.2},
      {"SPACE", 4, &Flight::tutorial_dash_done, "相位闪避穿弹成功 · 0.28s 无敌瞬间贴弹擦过即可蓄能过载", 2.6},
      {"E", 5, &Flight::tutorial_bomb_done, "EMP 冲击波生效 · 电磁波前瓦解敌弹并过载敌舰", 2.6},
  };
  for (const Case& c : cases) {
    Flight& game = boot();
    game.start_tutorial(true);
    // Step 3 is no row's lesson step, so the STATS card must survive the control's use.
    game._setup_tutorial_step(3);  // another step's lesson: the control is learned, no lesson done
    game.complete_hint(c.key);
    EXPECT_FALSE(game.*c.lesson) << c.key;
    EXPECT_EQ(game.active_hint_key, "STATS") << c.key;

    game._setup_tutorial_step(c.lesson_step);
    game.tutorial_briefing_active = false;
    // A use 0.2 s into the step is refused, which keeps a key press carried over from before from
    // passing the lesson. The same call at 0.5 s counts, although the control has been marked
    // learned since step 3.
    game.tutorial_step_clock = 0.2;  // inside the grace after the step began
    game.complete_hint(c.key);
    EXPECT_FALSE(game.*c.lesson) << c.key;
    game.tutorial_step_clock = 0.5;
    game.complete_hint(c.key);
    EXPECT_TRUE(game.*c.lesson) << c.key;
    // The time is taken from the step's own clock, not from the run's.
    EXPECT_EQ(game.tutorial_action_done_at, 0.5) << c.key;
    EXPECT_EQ(game.active_hint_key, "") << c.key;
    EXPECT_EQ(game.hint_done_label, c.done_label) << c.key;
    EXPECT_EQ(game.hint_done_time, c.done_time) << c.key;
  }
}

TEST_F(ControlHintsTest, LearnedFlagsSurviveARestartAndKeepTheirCardsDown) {
  Flight& game = flying();
  game.complete_hint("Q");
  game.complete_hint("SPACE");
  EXPECT_TRUE(saved_flag("q_done"));

  // Boots a second game on the same profile; nothing but the file carries the flags over.
  Flight& restarted = flying();
  EXPECT_TRUE(restarted.hint_q_done);
  EXPECT_TRUE(restarted.hint_space_done);
  EXPECT_FALSE(restarted.hint_e_done);
  restarted._trigger_hint_q();
  EXPECT_EQ(restarted.active_hint_key, "");
  // With a bomb in stock, the flag alone decides whether the EMP card comes up.
  restarted.bombs = 1;
  restarted._trigger_hint_e();
  EXPECT_EQ(restarted.active_hint_key, "E");
}

TEST_F(ControlHintsTest, ResetForgetsEveryHintAndTheTutorialAndSaves) {
  // Written before the boot, because that is when the game loads it.
  write_profile("[hints]\nq_done = true\ne_done = true\nspace_done = true\ntutorial_done = true\n[score]\nbest = 77\n");
  Flight& game = boot();
  // Shows that the profile was really loaded; otherwise the false flags after the reset would
  // prove nothing.
  ASSERT_TRUE(game.tutorial_done);
  ASSERT_EQ(game.mode, GameMode::Ready);
  game.selected_start_stage = 2;
  game.laser_tutorial_seen = true;
  game.reset_control_hints();
  EXPECT_FALSE(game.hint_q_done || game.hint_e_done || game.hint_space_done || game.tutorial_done);
  EXPECT_EQ(game.selected_start_stage, 0) << "the hangar offers the tutorial again";
  EXPECT_FALSE(game.laser_tutorial_seen);
  EXPECT_FALSE(saved_flag("q_done") || saved_flag("tutorial_done"));
  EXPECT_EQ(read_profile().get("score", "best")->as_int(), 77) << "other sections survive";

  // A fresh boot shows that the reset reached the file and not just the running game.
  Flight& restarted = boot();
  EXPECT_FALSE(restarted.tutorial_done);
  EXPECT_EQ(restarted.selected_start_stage, 0);
}

TEST_F(ControlHintsTest, DashHintComesOncePerProgramRunUntilTheHintsAreReset) {
  Flight& game = flying();
  game.hint_e_done = true;  // keeps the EMP watch quiet
  const auto fly = [&](double seconds) {
    for (int i = 0; i < int(seconds * 60.0); ++i) game.process(1.0 / 60.0);
  };
  // Moves the run clock to 14.5 s into the stage, just before the dash hint is due, instead of
  // flying there.
  game.run_time = game.stage_started_at + 14.5;
  fly(0.1);
  ASSERT_EQ(game.active_hint_key, "SPACE");
  // 7.0 s outlast the card's 6.5 s, so it goes away without the dash having been used.
  fly(7.0);
  EXPECT_EQ(game.active_hint_key, "") << "timed out, still not learned";
  EXPECT_FALSE(game.hint_space_done);
  fly(1.0);
  EXPECT_EQ(game.active_hint_key, "") << "not raised twice in one run";

  game.reset_control_hints();
  // The reset cleared this flag as well, so the EMP watch has to be silenced again.
  game.hint_e_done = true;
  // The stage clock is already past the hint's due time, so 0.1 s is enough for it to return.
  fly(0.1);
  EXPECT_EQ(game.active_hint_key, "SPACE");
}

}  // namespace
