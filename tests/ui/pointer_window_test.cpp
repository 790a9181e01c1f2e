// Real window events through SDL's queue: a mouse click on draft card 0 installs it, and on a
// 2560 x 1080 touch screen injected fingers fly, aim, dash, bomb and pause. Writes
// touch_overlay_flight.png and touch_overlay_aim.png into the build folder: look at them.
#include <SDL.h>
#include <gtest/gtest.h>

#include "flight/flight.h"
#include "tests/support/offscreen_flight.h"
#include "tests/support/window_capture.h"
#include "ui/hud.h"
#include "ui/touch_controls.h"

namespace {

// Queues one left-button event at a window position. SDL copies the event, so the local may go out
// of scope. A button event carries whole pixels, so the fraction of `at` is cut off.
void push_mouse_button(glm::vec2 at, bool pressed) {
  SDL_Event event{};
  event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = int(at.x);
  event.button.y = int(at.y);
  SDL_PushEvent(&event);
}

// A finger on a touch screen; positions arrive normalised to the window.
void push_finger(Uint32 type, SDL_FingerID finger, glm::vec2 at, glm::vec2 window) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  // SDL reports a finger as a fraction of the window, so pixel 1280 of a 2560 wide window is sent
  // as 0.5. `window` must be the size the test window was opened with.
  event.tfinger.x = at.x / window.x;
  event.tfinger.y = at.y / window.y;
  SDL_PushEvent(&event);
}

glm::vec2 middle(const engine::Rect2& rect) { return {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}; }

// Sets up a draft by hand on a started stage 1. Only one pick is pending, which is why the click
// test expects a single install to lead back to Play.
void open_draft(Flight& game) {
  game.start_at_stage(1);
  game.upgrades_pending = 1;
  game.roll_upgrades();
  game.mode = GameMode::Upgrade;
}

TEST(PointerWindow, AClickOnDraftCardZeroInstallsIt) {
  engine::PlatformFlags flags;
  OffscreenWindow window("rovavedur_pointer_window", 1440, 900, flags);
  if (!window.has_window()) GTEST_SKIP() << "no window with the offscreen driver";
  engine::App& app = window.app();
  Flight game(flags, app.input());
  game.start_up();
  game.story_prologue_seen = true;
  open_draft(game);
  // Card and stack count are noted before the click, since installing the card is what changes the
  // count.
  const Card card = game.upgrade_options[0];
  const int stacks_before = game.upgrade_stacks[size_t(card)];
  app.run_frame(game, 1.0 / 60.0);

  // The card rect is in design units while mouse events are in window pixels, so its middle goes
  // through the design canvas first.
  const glm::vec2 at = game.hud->design_canvas().to_window(middle(game.hud->upgrade_card_rect(0)));
  // Press and release are both queued before one frame, so that single frame has to handle the
  // whole click.
  push_mouse_button(at, true);
  push_mouse_button(at, false);
  app.run_frame(game, 1.0 / 60.0);
  EXPECT_EQ(game.upgrade_stacks[size_t(card)], stacks_before + 1);
  EXPECT_EQ(game.mode, GameMode::Play);
}

TEST(PointerWindow, InjectedFingersFlyAimAndFireOnAWideTouchScreen) {
  constexpr int WIDTH = 2560, HEIGHT = 1080;
  const glm::vec2 size(WIDTH, HEIGHT);
  engine::PlatformFlags flags;
  // Set before the window and the game are built, because both take `flags` in their constructors.
  flags.touch_preview = true;
  OffscreenWindow window("rovavedur_touch_window", WIDTH, HEIGHT, flags);
  if (!window.has_window()) GTEST_SKIP() << "no window with the offscreen driver";
  engine::App& app = window.app();
  Flight game(flags, app.input());
  game.attach_display();
  game.start_up();
  game.story_prologue_seen = true;
  game.start_at_stage(1);
  // With gyro aim off, the aim direction checked below is left to finger 2.
  game.set_mobile_gyro_aim_enabled(false, false);
  app.run_frame(game, 1.0 / 60.0);
  TouchControls& host = *game.touch_controls;
  const auto window_of = [&](glm::vec2 design) { return host.design_canvas().to_window(design); };

  const glm::vec3 ship_before = game.ship_position();
  // Finger 1 lands on the stick's centre and drags 80 design units right. Finger 2 lands 100 units
  // left of the aim centre and sends no motion, so the touch alone has to aim. The 30 frames make
  // half a second of flight.
  push_finger(SDL_FINGERDOWN, 1, window_of(host.stick_center), size);
  push_finger(SDL_FINGERMOTION, 1, window_of(host.stick_center + glm::vec2(80, 0)), size);
  push_finger(SDL_FINGERDOWN, 2, window_of(host.aim_center + glm::vec2(-100, 0)), size);
  for (int frame = 0; frame < 30; ++frame) app.run_frame(game, 1.0 / 60.0);
  EXPECT_GT(game.ship_position().x, ship_before.x + 1.0f);
  // The aim must point almost straight left, while the cannon only has to have turned to the left
  // side by now.
  EXPECT_LT(game.touch_aim_direction.x, -0.9f);
  EXPECT_LT(game.cannon_direction().x, 0.0f);
  game.draw(WIDTH, HEIGHT);
  EXPECT_TRUE(write_rgba_png("touch_overlay_flight.png", WIDTH, HEIGHT, read_window_rgba(WIDTH, HEIGHT)));

  push_finger(SDL_FINGERUP, 1, window_of({700, 100}), size);  // lifted far from the stick
  push_finger(SDL_FINGERUP, 2, window_of({700, 100}), size);
  app.run_frame(game, 1.0 / 60.0);
  EXPECT_EQ(game.touch_direction, glm::vec2(0.0f));
  EXPECT_EQ(host.aim_finger, -1);

  const int bombs_before = game.bombs;
  const AttackType weapon_before = game.attack_type;
  for (const TouchButton& button : host.actions) {
    // Pause would stop the run before the other buttons are tried, so it is tapped last. Each
    // remaining button gets its own frame, which keeps one tap from hiding another.
    if (button.id == TouchAction::Pause) continue;
    push_finger(SDL_FINGERDOWN, 3, window_of(button.center), size);
    push_finger(SDL_FINGERUP, 3, window_of(button.center), size);
    app.run_frame(game, 1.0 / 60.0);
  }
  EXPECT_NE(game.attack_type, weapon_before);
  EXPECT_EQ(game.bombs, bombs_before - 1);
  EXPECT_GT(game.phase_dash_cd, 0.0);
  game.draw(WIDTH, HEIGHT);
  EXPECT_TRUE(write_rgba_png("touch_overlay_aim.png", WIDTH, HEIGHT, read_window_rgba(WIDTH, HEIGHT)));

  // Taken by index, not by id as in the loop, so the Pause button has to stay fourth in `actions`.
  push_finger(SDL_FINGERDOWN, 4, window_of(host.actions[3].center), size);
  push_finger(SDL_FINGERUP, 4, window_of(host.actions[3].center), size);
  app.run_frame(game, 1.0 / 60.0);
  EXPECT_EQ(game.mode, GameMode::Pause);
}

}  // namespace
