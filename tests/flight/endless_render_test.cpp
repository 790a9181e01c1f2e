// Flies the endless mode on SDL's offscreen driver with Mesa as a player who has won the campaign,
// and writes pictures into the build folder: endless_cycle01.png (the first cycle under way),
// endless_cycle01_boss.png and endless_cycle02_boss.png (the motherships),
// endless_cycle01_cleared.png and endless_cycle02_cleared.png (the completion notice over its
// draft) and endless_from_campaign.png (the won campaign carried on past its ending). The cycle
// clock is wound on to the mothership's arrival and each boss is struck down, so two cycles take
// seconds.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/store/store.h"
#include "flight/flight.h"
#include "tests/support/offscreen_flight.h"
#include "tests/support/window_play.h"
#include "ui/hud.h"

namespace {

constexpr int WIDTH = 1440, HEIGHT = 900;

// The profile of a player who has cleared the four stages and seen the prologue, and the ending
// when `ending_seen`.
void write_campaign_won_profile(bool ending_seen) {
  std::filesystem::create_directories(engine::user_data_dir());
  std::ofstream(engine::user_data_dir() / "best.cfg")
      << "[progress]\ncleared_stages = [true, true, true, true]\n[hints]\ntutorial_done = true\n"
      << "[story]\nprologue_seen = true\nending_seen = " << (ending_seen ? "true" : "false") << "\n";
}

void click(engine::App& app, Flight& game, const engine::Rect2& key) {
  engine::InputEvent event;
  event.type = engine::InputEvent::Type::MouseButton;
  event.mouse_button = engine::MouseButton::Left;
  event.position = key.position() + key.size() * 0.5f;
  for (bool pressed : {true, false}) {
    event.pressed = pressed;
    game.handle_input(app.input().inject(event));
  }
}

void tap_key(engine::App& app, Flight& game, int32_t keycode) {
  send_key(app, game, keycode, true);
  send_key(app, game, keycode, false);
}

// Frames until the launch transition has played out and the run's entry has set its mode.
void run_until_flying(engine::App& app, Flight& game) {
  for (int frame = 0; frame < 120 && game.mode == GameMode::Ready; ++frame) app.run_frame(game, 1.0 / 60.0);
}

void take_every_draft(engine::App& app, Flight& game) {
  for (int pick = 0; pick < 12 && game.mode == GameMode::Upgrade; ++pick) tap_key(app, game, SDLK_1);
}

// Frames until the boss is out (at most a second).
void run_until_boss(engine::App& app, Flight& game) {
  for (int frame = 0; frame < 60 && !game.boss_spawned; ++frame) app.run_frame(game, 1.0 / 60.0);
}

// Strikes every boss down and runs the frames that see them fall.
void fell_bosses(engine::App& app, Flight& game) {
  for (EnemyRecord& enemy : game.enemies)
    if (enemy.kind == HostileKind::Boss) enemy.hp = 0.0;
  for (int frame = 0; frame < 10 && game.mode == GameMode::Play; ++frame) app.run_frame(game, 1.0 / 60.0);
}

// Winds the cycle clock to just before the mothership, lets it come, then strikes every boss down.
void fly_to_cycle_end(engine::App& app, Flight& game, const std::string& cycle) {
  game.health = game.max_health;
  game.endless_cycle_clock = 49.5;
  run_until_boss(app, game);
  ASSERT_TRUE(game.boss_spawned) << cycle;
  EXPECT_TRUE(capture(app, game, "endless_cycle" + cycle + "_boss.png", WIDTH, HEIGHT)) << cycle;
  fell_bosses(app, game);
  ASSERT_EQ(game.mode, GameMode::Upgrade) << cycle;
  EXPECT_TRUE(capture(app, game, "endless_cycle" + cycle + "_cleared.png", WIDTH, HEIGHT)) << cycle;
  take_every_draft(app, game);
}

TEST(EndlessRender, TwoCyclesFromTheHangarAndTheBestsSurviveARestart) {
  engine::PlatformFlags flags;
  OffscreenWindow window("rovavedur_endless_render", WIDTH, HEIGHT, flags);
  if (!window.has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
  engine::App& app = window.app();
  write_campaign_won_profile(true);

  auto game = std::make_unique<Flight>(flags, app.input());
  game->attach_display();
  game->start_up();
  ASSERT_TRUE(game->endless_unlocked());
  tap_key(app, *game, SDLK_RETURN);  // the home view's sortie item opens the sortie prep
  ASSERT_EQ(game->hangar_view_mode, HangarView::Prep);
  click(app, *game, game->hud->hangar_stage_rect(MAX_STAGE));
  ASSERT_EQ(game->selected_start_stage, ENDLESS_STAGE_CODE);
  tap_key(app, *game, SDLK_RETURN);
  run_until_flying(app, *game);
  ASSERT_TRUE(game->endless_mode);
  EXPECT_EQ(game->upgrades_pending, 8);
  take_every_draft(app, *game);
  ASSERT_EQ(game->mode, GameMode::Play);
  EXPECT_TRUE(capture(app, *game, "endless_cycle01.png", WIDTH, HEIGHT));

  fly_to_cycle_end(app, *game, "01");
  EXPECT_EQ(game->endless_cycle, 2);
  EXPECT_EQ(game->endless_affix_name, "双倍赏金");
  fly_to_cycle_end(app, *game, "02");
  EXPECT_EQ(game->endless_cycle, 3);
  EXPECT_EQ(game->endless_boss_kills, 2);
  const int chips = game->orbital_chips;

  // A restart reads the bests and the banked chips back.
  game.reset();
  Flight restarted(flags, app.input());
  restarted.start_up();
  EXPECT_EQ(restarted.endless_best_cycle, 2);
  EXPECT_EQ(restarted.orbital_chips, chips);
  EXPECT_GT(restarted.endless_best_time, 0.0);
}

TEST(EndlessRender, TheLastStagesClearGoesOnThroughTheEndingIntoEndlessWithItsBuild) {
  engine::PlatformFlags flags;
  OffscreenWindow window("rovavedur_endless_from_campaign", WIDTH, HEIGHT, flags);
  if (!window.has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
  engine::App& app = window.app();
  write_campaign_won_profile(false);

  Flight game(flags, app.input());
  game.attach_display();
  game.start_up();
  game.start_at_stage(MAX_STAGE);
  take_every_draft(app, game);
  const std::vector<int> build = game.upgrade_stacks;
  game.stage_started_at = game.run_time - 119.5;  // the Neptune boss is due
  run_until_boss(app, game);
  ASSERT_TRUE(game.boss_spawned);
  fell_bosses(app, game);
  ASSERT_TRUE(game.clear_active);

  tap_key(app, game, SDLK_TAB);     // to the choice
  tap_key(app, game, SDLK_RETURN);  // continue: the ending first
  ASSERT_TRUE(game.story_cutscene_active);
  tap_key(app, game, SDLK_ESCAPE);  // skipping it runs its pending way on
  ASSERT_TRUE(game.endless_mode);
  EXPECT_EQ(game.mode, GameMode::Play);
  EXPECT_EQ(game.upgrade_stacks, build);
  EXPECT_TRUE(capture(app, game, "endless_from_campaign.png", WIDTH, HEIGHT));
}

}  // namespace
