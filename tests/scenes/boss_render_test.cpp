// Fights each of the four bosses on SDL's offscreen driver with Mesa and writes three pictures per
// boss into the build folder: boss<N>_warning.png (its turrets, the attack's telegraph, a mine and
// a supply crate with their marks), boss<N>_attack.png (the laser sweep, the scissor beams, the
// gravity ring or the magnetic cross, live, with a hull hit's edge glow) and boss<N>_core.png (the
// bay open, the core risen and the crater scars). Look at them. Each picture is checked for light
// where the turrets, the stage-2 gravity ring and the risen core project.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/boss.h"
#include "combat/enemy_frame.h"
#include "combat/enemy_tactics.h"
#include "engine/maths/maths.h"
#include "flight/catalogues.h"
#include "flight/flight.h"
#include "scenes/vfx/boss_arena_vfx.h"
#include "tests/support/offscreen_flight.h"
#include "tests/support/window_capture.h"

namespace {

constexpr int WIDTH = 1440, HEIGHT = 900;
constexpr double STEP = 1.0 / 60.0;

// Frames without drawing, so the explosions and sparks age with the fight: the fight goes on with
// the ship out of harm and no draft opening.
void fight_for(Flight& game, double seconds) {
  for (double t = 0.0; t < seconds; t += STEP) {
    game.invulnerable = 1e9;
    game.upgrade_xp = 0.0;
    game.next_upgrade_at = game.run_time + 1e6;
    game.process(STEP);
  }
}

EnemyRecord* boss_of(Flight& game) {
  for (EnemyRecord& enemy : game.enemies)
    if (enemy.kind == HostileKind::Boss) return &enemy;
  return nullptr;
}

bool capture(Flight& game, const std::string& png) {
  game.draw(WIDTH, HEIGHT);
  return write_window_png(png, WIDTH, HEIGHT);
}

// Whether `part` is shown and lights the frame where `point` projects: the brightest pixel (r + g +
// b) within 4 pixels, drawn from the same state with the part hidden and shown, grows by more than
// 100, unless the frame is already near white there without it.
bool lights(Flight& game, engine::Node& part, glm::vec3 point) {
  if (!part.is_visible_in_tree()) return false;
  const glm::vec2 pixel = game.cam.get()->unproject_position(point, {WIDTH, HEIGHT});
  const auto brightness = [&](bool shown) {
    part.visible = shown;
    game.draw(WIDTH, HEIGHT);
    return brightest_near(read_window_rgba(WIDTH, HEIGHT), WIDTH, HEIGHT, pixel.x, pixel.y);
  };
  const int without = brightness(false);
  const int with = brightness(true);  // and shown again, as the game left it
  return without > 700 || with - without > 100;
}

TEST(BossRender, EveryBossShowsItsTelegraphItsAttackAndItsCore) {
  engine::PlatformFlags flags;
  flags.autotest = true;
  OffscreenWindow window("rovavedur_boss_render", WIDTH, HEIGHT, flags);
  if (!window.has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
  engine::App& app = window.app();
  const std::unique_ptr<Flight> started = start_flight(window, flags, 7);
  Flight& game = *started;
  for (int stage = 1; stage <= 4; ++stage) {
    SCOPED_TRACE(stage);
    game.start_at_stage(stage);
    for (int guard = 0; game.mode == GameMode::Upgrade && guard < 16; ++guard) game.choose_upgrade(0);
    ASSERT_EQ(game.mode, GameMode::Play);
    // A pilot past the control hints and the chapter banner, and the boss alone with its escorts:
    // no hint card over the warning strip, no banner, bounty cruiser or swarm in front of the boss.
    game.hint_q_done = game.hint_e_done = game.hint_space_done = true;
    game.active_hint_time = 0.0;
    game.chapter_banner_clock = 0.0;
    game.bounty_spawned = true;
    game.swarm_waves_triggered = 2;
    game.stage_started_at = game.run_time - BOSS_ARRIVAL;
    fight_for(game, STEP);
    EnemyRecord* boss = boss_of(game);
    ASSERT_NE(boss, nullptr);
    boss->position.z = -18.5f;  // at its holding line at once
    game.boss_laser_clock = game.boss_special_clock = 0.0;

    fight_for(game, 1.2);
    game.spawn_supply({-7.0f, 0.0f, -3.0f}, 2);
    game.enemy_tactics->drop_mine({6.0f, 0.0f, -4.0f});
    app.run_frame(game, STEP);
    EXPECT_TRUE(game._boss_beam_visible() || game.boss_zone_visible);
    EXPECT_TRUE(capture(game, "boss" + std::to_string(stage) + "_warning.png"));
    boss = boss_of(game);
    ASSERT_NE(boss, nullptr);
    for (const BossTurretRecord& turret : boss->turrets)
      EXPECT_TRUE(lights(game, *turret.node.get(), enemy_point_to_world(*boss, turret.offset))) << "a turret";

    fight_for(game, 1.2);
    game.hit_flash = 0.6;  // as if the attack had just struck: the red edge glow
    app.run_frame(game, STEP);
    EXPECT_TRUE(game.boss_laser_active || game.boss_zone_active);
    EXPECT_TRUE(capture(game, "boss" + std::to_string(stage) + "_attack.png"));
    if (stage == 2) {
      // Eight points around the gravity ring; the boss or the overlay may cover one or two.
      int lit = 0;
      for (int k = 0; k < 8; ++k) {
        const float angle = engine::TAU_F * float(k) / 8.0f;
        const glm::vec3 on_ring =
            game.boss_zone_center + float(game.boss_zone_radius) * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
        lit += lights(game, *game.boss_arena_vfx->ring_plane.get(), on_ring);
      }
      EXPECT_GE(lit, 6) << "the gravity ring";
    }

    boss = boss_of(game);
    ASSERT_NE(boss, nullptr);
    for (BossTurretRecord& turret : boss->turrets) combat::_hit_turret(game, *boss, turret, 1e6);
    fight_for(game, 0.6);
    app.run_frame(game, STEP);
    EXPECT_GT(game.boss_exposure, 0.0);
    EXPECT_TRUE(capture(game, "boss" + std::to_string(stage) + "_core.png"));
    boss = boss_of(game);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(lights(game, *boss->core.get(), boss->core->global_position())) << "the core";
  }
  for (const std::string& error : game.renderer->shader_errors()) ADD_FAILURE() << error;
}

}  // namespace
