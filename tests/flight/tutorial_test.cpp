/*
 * Walks the tutorial through its seven steps, 0 to 6, and covers each way of confirming, skipping,
 * restarting or leaving it. The fixture launches the tutorial, sends input events to the game and
 * advances it in fixed frames, so lessons are mostly completed as a player would. Tests about one
 * step jump there with _setup_tutorial_step, and timing tests call _tick_tutorial directly to
 * leave the rest of the world still. A headless launch starts most drills without a briefing,
 * which makes setups shorter. Finishing or skipping stores tutorial_done in the profile, so
 * launched() deletes the profile first.
 */
#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "flight_fixture.h"
#include "ui/hud.h"

namespace {

using engine::GamepadButton;
using engine::InputEvent;

// The fixed step, in seconds, that is passed to process for one frame.
constexpr double FRAME = 1.0 / 60.0;

// The helpers are public because the lambdas in the case tables reach them through a TutorialTest
// reference, and a class derived by TEST_F may not use protected members of its base that way.
class TutorialTest : public FlightTest {
 public:
  // A first boot: no profile, so the hangar preselects the tutorial; Enter on home launches it.
  Flight& launched(const engine::PlatformFlags& flags = desktop()) {
    // Several tests launch once per table row, and a tutorial finished in one row would otherwise
    // stop the next from being preselected.
    std::filesystem::remove(profile_file());
    Flight& game = boot(flags);
    EXPECT_EQ(game.selected_start_stage, flags.headless() ? 1 : 0);
    // Without a display stage 1 is preselected, so the tutorial has to be asked for by name.
    if (flags.headless()) {
      game.launch_from_hangar("tutorial");
    } else {
      tap(SDLK_RETURN);
      // The first launch opens with the prologue; Escape skips it into the tutorial.
      EXPECT_TRUE(game.story_cutscene_active);
      tap(SDLK_ESCAPE);
    }
    EXPECT_TRUE(game.tutorial_mode);
    EXPECT_EQ(game.mode, GameMode::Play);
    return game;
  }

  void add_pad() { input_.add_synthetic_pad(0, "pad"); }
  // The event passes through the input object first, and handle_input gets what inject returns. It
  // needs a game that is already booted.
  void send(const InputEvent& event) { game_->handle_input(input_.inject(event)); }
  void key(int32_t keycode, bool pressed) {
    InputEvent event;
    event.type = InputEvent::Type::Key;
    event.keycode = keycode;
    event.pressed = pressed;
    send(event);
  }
  // Press and release come with no frame between them, so a tap never adds to a hold.
  void tap(int32_t keycode) {
    key(keycode, true);
    key(keycode, false);
  }
  void pad(GamepadButton button, bool pressed = true) {
    InputEvent event;
    event.type = InputEvent::Type::GamepadButton;
    // The same slot that add_pad registers.
    event.device = 0;
    event.pad_button = button;
    event.pressed = pressed;
    send(event);
  }
  void frames(double seconds) {
    // Rounding keeps the count right when the division lands just under a whole number: 0.9 s must
    // give 54 frames, not 53.
    for (int i = 0; i < int(std::lround(seconds / FRAME)); ++i) game_->process(FRAME);
  }
  void destroy_all_hostiles() {
    // Only the hit points are cleared. The records stay in the list until the game deals with
    // them, which is why live_hostiles counts by hit points and not by size.
    for (EnemyRecord& enemy : game_->enemies) enemy.hp = 0.0;
  }
  int live_hostiles() const {
    return int(std::count_if(game_->enemies.begin(), game_->enemies.end(),
                             [](const EnemyRecord& enemy) { return enemy.hp > 0.0; }));
  }
};

// One step of the walk: what the step shows on entry, what the player does, how long the step
// then waits, and where it goes.
struct StepCase {
  // Must equal the game's step when the row begins, so the rows have to stay in playing order.
  int step;
  const char* spotlight;
  bool briefing;
  // Empty when the step shows no hint card; a card that is shown has to stay up practically
  // without limit.
  const char* card_key;
  int hostiles;
  std::function<void(TutorialTest&, Flight&)> act;
  const char* done_label;  // "" for a step that moves on with no done card
  double pause;            // seconds from the action to the next step
};

TEST_F(TutorialTest, EveryStepShowsItsLessonWaitsForItsActionAndMovesOn) {
  Flight& game = launched();
  EXPECT_EQ(game.stage_name, "00 战前实弹教学");
  EXPECT_EQ(game.bombs, 1);
  // Three points fill the bar, and the first step puts up three targets.
  EXPECT_EQ(game.upgrade_xp_needed, 3.0);

  const StepCase steps[] = {
      {0, "xp", true, "ENTER", 3,
       [](TutorialTest& t, Flight& g) {
         t.tap(SDLK_RETURN);  // the briefing's confirm starts the target drill
         EXPECT_FALSE(g.tutorial_briefing_active);
         EXPECT_EQ(g.active_hint_key, "MOVE");
         // An age of zero shows that the drill put up a new card instead of keeping the one from
         // the briefing.
         EXPECT_EQ(g.active_hint_age, 0.0);
         t.frames(0.5);
         EXPECT_EQ(g.tutorial_step, 0) << "targets still flying";
         t.destroy_all_hostiles();
       },
       "经验条已蓄满 · 即将开启三选一抽卡", 1.8},
      {1, "", false, "", 0,
       [](TutorialTest& t, Flight& g) {
         EXPECT_EQ(g.mode, GameMode::Upgrade);
         // The draft is fixed, not random: its first card supplies the laser that the next step
         // asks the player to switch to.
         EXPECT_EQ(g.upgrade_options, (std::array<Card, 3>{Card::ArcLaser, Card::SmartRicochet, Card::PiercingRounds}));
         EXPECT_EQ(g.upgrade_focus_index, 0);
         t.tap(SDLK_1);
       },
       "", 0.0},
      {2, "weapon", true, "Q", 2, [](TutorialTest& t, Flight&) { t.tap(SDLK_q); },
       "已切换高能激光 · 体验持续集火（满热自动切回主炮）", 3.4},
      {3, "stats", true, "STATS", 0,
       [](TutorialTest& t, Flight& g) {
         // The first C opens the console and the second closes it. The step may only move on after
         // the closing one.
         t.tap(SDLK_c);
         EXPECT_TRUE(g.tutorial_stats_opened);
         t.frames(1.0);  // the open console holds the world and the step
         EXPECT_EQ(g.tutorial_step, 3);
         t.tap(SDLK_c);
       },
       "已掌握实时属性页 · 战斗中随时按 C 可暂停查构筑", 2.0},
      {4, "dash", true, "SPACE", 2,
       [](TutorialTest& t, Flight& g) {
         t.tap(SDLK_RETURN);  // starts the drill
         EXPECT_FALSE(g.tutorial_briefing_active);
         EXPECT_EQ(g.active_hint_text, "弹幕逼近！贴近 2.4 米内按 SPACE 触发「完美闪避慢放」");
         // A dash too soon after the confirm is not counted, and by this time the rounds are close
         // enough for a perfect dodge.
         t.frames(0.6);
         t.tap(SDLK_SPACE);
       },
       "完美闪避触发 · 0.95s 子弹时间慢放 + 5m 清弹 + 过载 +26%", 2.8},
      {5, "bomb", true, "E", 14, [](TutorialTest& t, Flight&) { t.tap(SDLK_e); },
       "EMP 冲击波生效 · 电磁波前瓦解敌弹并过载敌舰", 2.8},
      {6, "", false, "", 0, [](TutorialTest&, Flight&) {}, "第 0 关全套仪表与实弹教学完成 · 正在返回主战机库", 2.6},
  };
  for (const StepCase& c : steps) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    ASSERT_EQ(game.tutorial_step, c.step);
    EXPECT_EQ(game.tutorial_spotlight, c.spotlight);
    EXPECT_EQ(game.tutorial_briefing_active, c.briefing);
    EXPECT_EQ(game.active_hint_key, c.card_key);
    if (*c.card_key) {
      EXPECT_GT(game.active_hint_time, 990.0);
    }
    EXPECT_EQ(live_hostiles(), c.hostiles);
    c.act(*this, game);
    if (*c.done_label) {
      // One frame lets the tutorial notice the action and put up the done card.
      frames(FRAME);
      EXPECT_EQ(game.hint_done_label, c.done_label);
      EXPECT_GT(game.hint_done_time, 0.0);
    }
    if (c.pause > 0.0) {
      // Measured on the step clock: the perfect dodge's slow motion stretches it in frames.
      const double since = std::max(game.tutorial_action_done_at, 0.0);
      // Stops 0.15 s short of the pause, and the 0.3 s below carry it across. For a pause of 1.8
      // that means checking at about 1.65 and moving on by 1.95. The limit of 1000 frames guards
      // against a clock that stands still.
      for (int i = 0; i < 1000 && game.tutorial_step_clock - since < c.pause - 0.15; ++i) frames(FRAME);
      EXPECT_EQ(game.tutorial_step, c.step) << "moved on before its pause ran out";
      frames(0.3);
    }
  }
  EXPECT_FALSE(game.tutorial_mode);
  EXPECT_EQ(game.mode, GameMode::Ready);
  EXPECT_EQ(game.hangar_view_mode, HangarView::Home);
  EXPECT_TRUE(game.tutorial_done);
  // With the tutorial done, the hangar moves its selection on to stage 1.
  EXPECT_EQ(game.selected_start_stage, 1);
  EXPECT_EQ(read_profile().get("hints", "tutorial_done")->as_bool(), true);
}

TEST_F(TutorialTest, StepTargetsAndRoundsArePlacedAsTheLessonNeeds) {
  Flight& game = launched(headless_display());
  std::vector<float> xs;
  for (const EnemyRecord& enemy : game.enemies) {
    xs.push_back(enemy.position.x);
    EXPECT_EQ(enemy.kind, HostileKind::Razor);
    EXPECT_EQ(enemy.hp, 14.0);
    EXPECT_EQ(enemy.path, EnemyPath::Gunship);
  }
  EXPECT_EQ(xs, (std::vector<float>{-8.0f, 0.0f, 8.0f}));
  // The middle target, straight ahead at x = 0.
  EXPECT_EQ(game.enemies[1].position.z, -22.5f);

  // Jumping to a step skips the ones before it, so the setup itself has to supply whatever the
  // lesson depends on.
  game._setup_tutorial_step(2);
  ASSERT_EQ(game.enemies.size(), 2u);
  EXPECT_EQ(game.enemies[0].kind, HostileKind::Bastion);
  EXPECT_EQ(game.enemies[0].hp, 42.0);
  // The draft that normally grants this card was never played, so the setup must have added it.
  EXPECT_GE(game.upgrade_stacks[9], 1);
  // The key prompt gets a time long enough to keep pulsing for as long as the lesson lasts.
  EXPECT_EQ(game.q_key_pulse, 999.0);

  game._setup_tutorial_step(4);
  EXPECT_EQ(game.bullets.size(), 7u);
  // The seven rounds start as one straight row, at the same depth.
  for (const BulletRecord& round : game.bullets) EXPECT_EQ(round.position.z, -9.5f);
  EXPECT_EQ(game.space_key_pulse, 999.0);

  game._setup_tutorial_step(5);
  EXPECT_EQ(game.enemies.size(), 14u);
  // With the seven dash rounds left in place there would be 25.
  EXPECT_EQ(game.bullets.size(), 18u) << "the step's setup clears the dash rounds first";
  EXPECT_GE(game.bombs, 2);
}

TEST_F(TutorialTest, WeaponTargetsComeBackWhileTheSwitchIsStillDue) {
  Flight& game = launched(headless_display());
  game._setup_tutorial_step(2);
  destroy_all_hostiles();
  frames(FRAME);
  // Both targets were destroyed, yet one frame later two are alive: the player must have something
  // to try the laser on.
  EXPECT_EQ(live_hostiles(), 2);
  tap(SDLK_q);
  destroy_all_hostiles();
  // Half a second is well inside the 3.4 s pause of this step, so the empty field is not caused by
  // a move to the next one.
  frames(0.5);
  EXPECT_EQ(live_hostiles(), 0) << "no refill once the lesson is done";
}

TEST_F(TutorialTest, WithoutADisplayOnlyTheStatisticsStepKeepsItsBriefing) {
  Flight& game = launched(headless_display());
  struct Case {
    int step;
    bool briefing;
    const char* card_text;
  };
  // The drills of the other steps begin at once without a display. The statistics step has no
  // drill, and its briefing stays until the page is opened.
  const Case cases[] = {
      {0, false, "移动走位 · 自动开火击毁 3 架靶机"},
      {2, false, "认识底部「武器与热量面板」 · 按 Q 切换激光"},
      {3, true, "按 C 打开「04 属性」实时成长面板（手柄按 Y）"},
      {4, false, "弹幕逼近！贴近 2.4 米内按 SPACE 触发完美闪避慢放"},
      {5, false, "敌群压境！认识「装甲 & 冲击波」 · 按 E 释放 EMP 冲击波"},
  };
  for (const Case& c : cases) {
    game._setup_tutorial_step(c.step);
    EXPECT_EQ(game.tutorial_briefing_active, c.briefing) << c.step;
    EXPECT_EQ(game.active_hint_text, c.card_text) << c.step;
  }
}

TEST_F(TutorialTest, ConfirmStartsTheDrillOfTwoBriefingsAndSkipsEveryOtherStep) {
  // On a pad A confirms only the briefings that start a drill; at the statistics briefing it is the
  // dash, so it cannot skip that lesson.
  struct Case {
    const char* name;
    int step;
    std::function<void(TutorialTest&)> press;
    int step_after;
    bool briefing_after;
  };
  const auto enter = [](TutorialTest& t) { t.tap(SDLK_RETURN); };
  const auto pad_a = [](TutorialTest& t) { t.pad(GamepadButton::A); };
  // Steps 0 and 4 stay where they are and only lose their briefing. Enter at 2, 3 or 5 skips to
  // the next step, so the briefing flag then describes that new step: true at 3 and 4, false at 6.
  const Case cases[] = {
      {"Enter at the step 0 briefing", 0, enter, 0, false}, {"A at the step 0 briefing", 0, pad_a, 0, false},
      {"Enter at the step 2 briefing", 2, enter, 3, true},  {"Enter at the step 3 briefing", 3, enter, 4, true},
      {"A at the step 3 briefing", 3, pad_a, 3, true},      {"Enter at the step 4 briefing", 4, enter, 4, false},
      {"A at the step 4 briefing", 4, pad_a, 4, false},     {"Enter at the step 5 briefing", 5, enter, 6, false},
  };
  for (const Case& c : cases) {
    // A new launch for each row, so a step or briefing changed by one press does not reach the
    // next.
    Flight& game = launched();
    game._setup_tutorial_step(c.step);
    ASSERT_TRUE(game.tutorial_briefing_active) << c.name;
    c.press(*this);
    EXPECT_EQ(game.tutorial_step, c.step_after) << c.name;
    EXPECT_EQ(game.tutorial_briefing_active, c.briefing_after) << c.name;
  }
}

TEST_F(TutorialTest, EnterAtGraduationEndsTheTutorial) {
  Flight& game = launched();
  // The last step ends by itself after a pause; Enter only cuts that short and still counts as
  // finishing.
  game._setup_tutorial_step(6);
  tap(SDLK_RETURN);
  EXPECT_FALSE(game.tutorial_mode);
  EXPECT_EQ(game.mode, GameMode::Ready);
  EXPECT_TRUE(game.tutorial_done);
}

TEST_F(TutorialTest, DashLessonCountsDuringItsBriefingButNotRightAfterTheDrillStarts) {
  Flight& game = launched();
  game._setup_tutorial_step(4);
  // The briefing is still open, so this one press has to both close it and complete the lesson.
  tap(SDLK_SPACE);
  EXPECT_TRUE(game.tutorial_dash_done) << "a dash at the briefing is the lesson";
  EXPECT_FALSE(game.tutorial_briefing_active);
  // Just short of the 2.8 s pause after the dash.
  frames(2.7);
  EXPECT_EQ(game.tutorial_step, 4);
  frames(0.2 + PERFECT_SLOWMO_DURATION);  // the lesson's perfect dodge slows the step clock
  EXPECT_EQ(game.tutorial_step, 5);

  Flight& again = launched();
  again._setup_tutorial_step(4);
  tap(SDLK_RETURN);
  // Still within the short time after the confirm in which a dash does not count for the lesson.
  frames(0.2);
  tap(SDLK_SPACE);
  EXPECT_FALSE(again.tutorial_dash_done) << "a press left over from the confirm";
  frames(0.3);
  tap(SDLK_SPACE);
  EXPECT_FALSE(again.tutorial_dash_done) << "that press still dashed: this one falls in its motion or cooldown";
  // Waits out the whole cooldown, so the next press is sure to start a new dash.
  frames(PHASE_DASH_COOLDOWN);
  tap(SDLK_SPACE);
  EXPECT_TRUE(again.tutorial_dash_done);
}

TEST_F(TutorialTest, DashDrillFiresARowAtItsStartAndEveryPeriodAfter) {
  Flight& game = launched(headless_display());
  game._setup_tutorial_step(4);
  std::vector<double> row_times;
  // The setup has already placed one row, so counting starts from there and only later rows are
  // recorded.
  size_t rounds = game.bullets.size();
  for (int i = 0; i < 250; ++i) {
    // Only the tutorial is ticked, so rounds neither move nor expire and a larger count can only
    // mean a new row. The 250 ticks of 0.05 s cover 12.5 s.
    game._tick_tutorial(0.05);
    if (game.bullets.size() > rounds) row_times.push_back(game.tutorial_step_clock);
    rounds = game.bullets.size();
  }
  ASSERT_EQ(row_times.size(), 5u);
  // The first row comes at 0.85 s and the rest every 2.4 s; a sixth at 12.85 s would fall after
  // the last tick.
  const double expected[] = {0.85, 3.25, 5.65, 8.05, 10.45};
  // A row can be seen up to one tick late, so the tolerance is 0.05 s plus a little for rounding.
  for (size_t i = 0; i < row_times.size(); ++i) EXPECT_NEAR(row_times[i], expected[i], 0.051);
}

TEST_F(TutorialTest, BombWaveRefillsWhileFewerThanEightHostilesLive) {
  Flight& game = launched(headless_display());
  game._setup_tutorial_step(5);
  // Starts at 1 to leave a single hostile alive.
  for (size_t i = 1; i < game.enemies.size(); ++i) game.enemies[i].hp = 0.0;
  game._tick_tutorial(FRAME);
  // Each refill adds six: 1 becomes 7, which is still under eight, then 13, where it stops.
  EXPECT_EQ(live_hostiles(), 7);
  game._tick_tutorial(FRAME);
  EXPECT_EQ(live_hostiles(), 13);
  game._tick_tutorial(FRAME);
  EXPECT_EQ(live_hostiles(), 13);
}

TEST_F(TutorialTest, RestartFromThePauseMenuBeginsAtTheFirstStep) {
  Flight& game = launched();
  // Moves away from step 0 first, or a restart that changed nothing would pass.
  game._setup_tutorial_step(3);
  tap(SDLK_ESCAPE);
  ASSERT_EQ(game.mode, GameMode::Pause);
  game.pause_action_restart();
  EXPECT_TRUE(game.tutorial_mode);
  EXPECT_EQ(game.tutorial_step, 0);
  EXPECT_EQ(game.mode, GameMode::Play);
}

TEST_F(TutorialTest, LeavingThroughThePauseMenuTakesTheStepCardAlong) {
  Flight& game = launched();
  game._setup_tutorial_step(3);
  tap(SDLK_ESCAPE);
  game.pause_action_home();
  EXPECT_EQ(game.mode, GameMode::Ready);
  EXPECT_FALSE(game.tutorial_mode);
  EXPECT_FALSE(game.tutorial_done) << "left, not finished";
  // The step's card has a very long time left, so it would stay over the hangar if leaving did not
  // clear it.
  EXPECT_EQ(game.active_hint_time, 0.0);
  EXPECT_EQ(game.tutorial_spotlight, "");
}

TEST_F(TutorialTest, EveryWayOutLeavesNoTutorialStateBehind) {
  struct Case {
    const char* name;
    int step;
    std::function<void(TutorialTest&, Flight&)> leave;
  };
  const Case cases[] = {
      {"pause menu home", 4,
       [](TutorialTest& t, Flight& game) {
         t.tap(SDLK_ESCAPE);
         game.pause_action_home();
       }},
      {"hold to skip", 4,
       [](TutorialTest& t, Flight&) {
         t.key(SDLK_TAB, true);
         t.frames(0.9);
         t.key(SDLK_TAB, false);
       }},
      {"graduation", 6, [](TutorialTest& t, Flight&) { t.frames(2.7); }},
  };
  for (const Case& c : cases) {
    Flight& game = launched();
    game._setup_tutorial_step(c.step);
    // Planted so that each way out has a running pulse to clear, whichever step it leaves from.
    game.q_key_pulse = 0.5;
    c.leave(*this, game);
    ASSERT_EQ(game.mode, GameMode::Ready) << c.name;
    EXPECT_FALSE(game.tutorial_mode) << c.name;
    EXPECT_FALSE(game.tutorial_from_boot) << c.name;
    EXPECT_FALSE(game.tutorial_briefing_active) << c.name;
    EXPECT_EQ(game.tutorial_spotlight, "") << c.name;
    EXPECT_EQ(game.tutorial_skip_hold, 0.0) << c.name;
    EXPECT_EQ(game.active_hint_time, 0.0) << c.name;
    EXPECT_EQ(game.hint_done_time, 0.0) << c.name;
    // Adding them up checks all three key pulses at once.
    EXPECT_EQ(game.q_key_pulse + game.e_key_pulse + game.space_key_pulse, 0.0) << c.name;
  }
}

// ---- hold to skip ----

struct SkipCase {
  const char* name;
  std::function<void(TutorialTest&, Flight&)> hold;     // begins holding
  std::function<void(TutorialTest&, Flight&)> release;  // lets go
  // Seconds between hold and release: 0.5 is too short to skip and 0.9 is long enough.
  double held_for;
  bool skipped;
};

TEST_F(TutorialTest, HoldingASkipInputLongEnoughLeavesForTheHangar) {
  const auto tab_down = [](TutorialTest& t, Flight&) { t.key(SDLK_TAB, true); };
  const auto tab_up = [](TutorialTest& t, Flight&) { t.key(SDLK_TAB, false); };
  // Finds the middle of the skip pill in design coordinates and converts it to window coordinates,
  // which is what real pointer and touch events carry.
  const auto pill_point = [](Flight& g) {
    const engine::Rect2 pill = g.hud->tutorial_skip_rect(1440.0f);
    return g.hud->design_canvas().to_window(pill.position() + pill.size() * 0.5f);
  };
  const auto mouse = [&](InputEvent::Type type, bool pressed, glm::vec2 at) {
    InputEvent event;
    event.type = type;
    event.pressed = pressed;
    event.mouse_button = engine::MouseButton::Left;
    event.position = at;
    return event;
  };
  const SkipCase cases[] = {
      {"TAB held", tab_down, tab_up, 0.9, true},
      {"TAB released early", tab_down, tab_up, 0.5, false},
      {"START held on a pad",
       [](TutorialTest& t, Flight&) {
         // The pad is registered just before its button goes down, and in the same slot that the
         // event names.
         t.add_pad();
         t.pad(GamepadButton::Start, true);
       },
       [](TutorialTest& t, Flight&) { t.pad(GamepadButton::Start, false); }, 0.9, true},
      {"pointer held on the pill",
       [&](TutorialTest& t, Flight& g) { t.send(mouse(InputEvent::Type::MouseButton, true, pill_point(g))); },
       [&](TutorialTest& t, Flight& g) { t.send(mouse(InputEvent::Type::MouseButton, false, pill_point(g))); }, 0.9,
       true},
      {"touch held on the pill",
       [&](TutorialTest& t, Flight& g) {
         InputEvent touch;
         touch.type = InputEvent::Type::Touch;
         touch.touch_phase = InputEvent::TouchPhase::Press;
         touch.position = pill_point(g);
         t.send(touch);
       },
       [&](TutorialTest& t, Flight& g) {
         InputEvent touch;
         touch.type = InputEvent::Type::Touch;
         touch.touch_phase = InputEvent::TouchPhase::Release;
         touch.position = pill_point(g);
         t.send(touch);
       },
       0.9, true},
      {"pointer pressed then moved off the pill",
       [&](TutorialTest& t, Flight& g) {
         t.send(mouse(InputEvent::Type::MouseButton, true, pill_point(g)));
         // The button is never released here, so it is the move away from the pill that ends the
         // hold.
         t.send(mouse(InputEvent::Type::MouseMotion, false, {200.0f, 500.0f}));
       },
       [](TutorialTest&, Flight&) {}, 0.9, false},
      {"pointer pressed beside the pill",
       [&](TutorialTest& t, Flight&) {
         // Holding counts only when the press began on the pill.
         t.send(mouse(InputEvent::Type::MouseButton, true, {200.0f, 500.0f}));
       },
       [&](TutorialTest& t, Flight&) {
         t.send(mouse(InputEvent::Type::MouseButton, false, {200.0f, 500.0f}));
       },
       0.9, false},
  };
  for (const SkipCase& c : cases) {
    Flight& game = launched();
    c.hold(*this, game);
    frames(c.held_for);
    c.release(*this, game);
    EXPECT_EQ(!game.tutorial_mode, c.skipped) << c.name;
    if (c.skipped) {
      EXPECT_EQ(game.mode, GameMode::Ready) << c.name;
      EXPECT_EQ(game.hangar_view_mode, HangarView::Home) << c.name;
      EXPECT_TRUE(game.tutorial_done) << c.name;
      EXPECT_EQ(read_profile().get("hints", "tutorial_done")->as_bool(), true) << c.name;
    } else {
      // Draining 0.5 takes less than 0.3 s, so nothing may be left by then.
      frames(0.3);
      EXPECT_EQ(game.tutorial_skip_hold, 0.0) << c.name << ": a released hold drains";
      EXPECT_EQ(game.tutorial_done, false) << c.name;
    }
  }
}

TEST_F(TutorialTest, ReleasedHoldDrainsFasterThanItFilled) {
  Flight& game = launched();
  key(SDLK_TAB, true);
  frames(0.5);
  key(SDLK_TAB, false);
  // The hold fills at one second per second: 30 frames give 0.5.
  EXPECT_NEAR(game.tutorial_skip_hold, 0.5, 1e-9);
  frames(0.15);
  EXPECT_GT(game.tutorial_skip_hold, 0.0);
  // There is still some left after 0.15 s and nothing after 0.2 s, so it drains between 2.5 and
  // 3.3 times as fast as it fills.
  frames(0.05);
  EXPECT_EQ(game.tutorial_skip_hold, 0.0);
}

TEST_F(TutorialTest, HoldWorksOnTheDraftButNotUnderThePauseDeck) {
  Flight& game = launched();
  game._setup_tutorial_step(1);
  ASSERT_EQ(game.mode, GameMode::Upgrade);
  key(SDLK_TAB, true);
  frames(0.9);
  EXPECT_FALSE(game.tutorial_mode) << "skipped from the draft";

  // Released before the relaunch, so that the second hold starts from nothing.
  key(SDLK_TAB, false);
  game.mode = GameMode::Ready;
  game.launch_from_hangar("tutorial");
  frames(1.0);  // through the launch transition
  ASSERT_TRUE(game.tutorial_mode);
  key(SDLK_TAB, true);
  // Below the time a skip needs. TAB then stays down through the pause, where another second of
  // holding must add nothing.
  frames(0.4);
  tap(SDLK_ESCAPE);
  ASSERT_EQ(game.mode, GameMode::Pause);
  frames(1.0);
  EXPECT_TRUE(game.tutorial_mode);
  EXPECT_EQ(game.tutorial_skip_hold, 0.0) << "pausing resets the hold";
}

TEST_F(TutorialTest, SettingsConsoleFreezesTheHold) {
  Flight& game = launched();
  key(SDLK_TAB, true);
  frames(0.4);
  // The key is already up, so the hold would drain on the next frame; only the open console can
  // keep it as it is.
  key(SDLK_TAB, false);
  const double held = game.tutorial_skip_hold;
  tap(SDLK_F1);
  ASSERT_TRUE(game.mobile_settings_open);
  frames(1.0);
  EXPECT_EQ(game.tutorial_skip_hold, held);
  // Closing the console lets the draining go on.
  tap(SDLK_F1);
  frames(0.3);
  EXPECT_EQ(game.tutorial_skip_hold, 0.0);
}

TEST_F(TutorialTest, AfterASkipTheNextLaunchStartsStageOneAlsoAfterARestart) {
  Flight& game = launched();
  key(SDLK_TAB, true);
  frames(0.9);
  key(SDLK_TAB, false);
  ASSERT_EQ(game.mode, GameMode::Ready);
  EXPECT_EQ(game.selected_start_stage, 1);

  // Uses boot and not launched, which would delete the profile that this second start has to read.
  Flight& restarted = boot();
  EXPECT_TRUE(restarted.tutorial_done);
  EXPECT_EQ(restarted.selected_start_stage, 1);
  tap(SDLK_RETURN);  // home key 01 opens the sortie prep once the tutorial is done
  EXPECT_EQ(restarted.hangar_view_mode, HangarView::Prep);
  // The second Return, on the prep page, launches the preselected stage 1.
  tap(SDLK_RETURN);
  frames(2.0);  // through the launch transition
  EXPECT_EQ(restarted.mode, GameMode::Play);
  EXPECT_FALSE(restarted.tutorial_mode);
  EXPECT_EQ(restarted.stage, 1);
}

}  // namespace
