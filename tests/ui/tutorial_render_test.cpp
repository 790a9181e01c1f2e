// Flies the tutorial on SDL's offscreen driver with Mesa from a fresh profile and writes one
// picture per step into the build folder (tutorial_step0_briefing.png, tutorial_step0_drill.png,
// tutorial_step1.png ... tutorial_step6.png, tutorial_skip_hold.png): the card, the spotlight and
// the skip pill over the live scene. Look at them.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>

#include "flight/flight.h"
#include "tests/support/offscreen_flight.h"
#include "tests/support/window_play.h"
#include "ui/hud.h"

namespace {

constexpr int WIDTH = 1440, HEIGHT = 900;

TEST(TutorialRender, EveryStepShowsItsCardAndSpotlight) {
  engine::PlatformFlags flags;
  OffscreenWindow window("rovavedur_tutorial_render", WIDTH, HEIGHT, flags);
  if (!window.has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
  engine::App& app = window.app();

  Flight game(flags, app.input());
  game.attach_display();
  game.start_up();
  send_key(app, game, SDLK_RETURN, true);  // a fresh profile: key 01 launches the tutorial
  send_key(app, game, SDLK_RETURN, false);
  ASSERT_TRUE(game.story_cutscene_active);  // the first launch opens with the prologue
  send_key(app, game, SDLK_ESCAPE, true);
  send_key(app, game, SDLK_ESCAPE, false);
  ASSERT_TRUE(game.tutorial_mode);
  EXPECT_TRUE(capture(app, game, "tutorial_step0_briefing.png", WIDTH, HEIGHT));
  game.advance_tutorial_step();
  EXPECT_TRUE(capture(app, game, "tutorial_step0_drill.png", WIDTH, HEIGHT));
  for (int step = 1; step <= 6; ++step) {
    if (step == 2) {
      game.choose_upgrade(0);  // the step-1 draft's pick sets up step 2
    } else {
      game._setup_tutorial_step(step);
    }
    EXPECT_TRUE(capture(app, game, "tutorial_step" + std::to_string(step) + ".png", WIDTH, HEIGHT)) << step;
  }

  game.start_tutorial(true);
  game._setup_tutorial_step(2);
  send_key(app, game, SDLK_TAB, true);
  for (int frame = 0; frame < 20; ++frame) app.run_frame(game, 1.0 / 60.0);
  EXPECT_TRUE(capture(app, game, "tutorial_skip_hold.png", WIDTH, HEIGHT));  // half a second held
  for (int frame = 0; frame < 30; ++frame) app.run_frame(game, 1.0 / 60.0);
  send_key(app, game, SDLK_TAB, false);
  EXPECT_FALSE(game.tutorial_mode);
  EXPECT_EQ(game.mode, GameMode::Ready);
}

}  // namespace
