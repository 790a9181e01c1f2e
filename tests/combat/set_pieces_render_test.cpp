// Lays out a stage-3 field on SDL's offscreen driver with Mesa and writes set_pieces.png into the
// build folder: hostiles in their role models (the sniper's guide showing), mines, the bounty
// cruiser with its pods, tethers and dome, a drone swarm locking behind its dive lines, a crate of
// each kind, and trails behind swooping hostiles and missiles. Look at it.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/enemy_tactics.h"
#include "flight/flight.h"
#include "tests/support/offscreen_flight.h"
#include "tests/support/window_capture.h"
#include "world/flight_trails.h"

namespace {

constexpr int WIDTH = 1440, HEIGHT = 900;
constexpr double FRAME = 1.0 / 60.0;

// Pixels in a square around a window point brighter than the space behind them.
int lit_pixels_around(const std::vector<uint8_t>& picture, glm::vec2 centre, int half) {
  int lit = 0;
  for (int y = int(centre.y) - half; y <= int(centre.y) + half; ++y)
    for (int x = int(centre.x) - half; x <= int(centre.x) + half; ++x) {
      if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT) continue;
      const uint8_t* pixel = &picture[(size_t(y) * WIDTH + size_t(x)) * 4];
      lit += pixel[0] + pixel[1] + pixel[2] > 150;
    }
  return lit;
}

EnemyRecord& place(Flight& game, HostileKind kind, glm::vec3 at, EnemyRole role) {
  game.spawn_enemy(kind, at.z);
  EnemyRecord& enemy = game.enemies.back();
  enemy.position = at;
  enemy.x = enemy.start_x = at.x;
  enemy.hp = enemy.max_hp = 5000.0;  // the cannon wears it down but does not clear the picture
  game.enemy_tactics->assign_role(enemy, role);
  game._sync_enemy_node(enemy);
  return enemy;
}

// Steps the live game frame by frame, keeping the ship unharmed; `at_frame` lays things out.
template <typename AtFrame>
void run(engine::App& app, Flight& game, int frames, AtFrame at_frame) {
  for (int frame = 0; frame < frames; ++frame) {
    game.invulnerable = 10.0;
    at_frame(frame);
    app.run_frame(game, FRAME);
  }
  ASSERT_EQ(game.mode, GameMode::Play);
}

std::vector<uint8_t> capture(Flight& game, const std::string& png) {
  game.draw(WIDTH, HEIGHT);
  for (const std::string& error : game.renderer->shader_errors()) ADD_FAILURE() << error;
  std::vector<uint8_t> picture = read_window_rgba(WIDTH, HEIGHT);
  EXPECT_TRUE(write_rgba_png(png, WIDTH, HEIGHT, picture)) << png;
  return picture;
}

void clear_field(Flight& game) {
  for (EnemyRecord& enemy : game.enemies) game._free_node(enemy.node);
  game.enemies.clear();
  game.active_squads.clear();
  game.enemy_tactics->reset();
  for (SupplyCrateRecord& crate : game.supplies) game._free_node(crate.node);
  game.supplies.clear();
}

TEST(SetPiecesRender, RolesMinesBountySwarmCratesAndTrailsShow) {
  engine::PlatformFlags flags;
  flags.autotest = true;
  OffscreenWindow window("rovavedur_set_pieces_render", WIDTH, HEIGHT, flags);
  if (!window.has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";

  Flight game(flags, window.app().input());
  game.attach_display();
  game.start_up();
  ASSERT_TRUE(game.enemy_tactics);
  game.stage = 3;
  game._begin_stage(false);
  // Only what is laid out here: no timeline arrivals, no draft, no banner over the field.
  game.spawn_timer = 1e9;
  game.bounty_spawned = true;
  game.swarm_waves_triggered = 2;
  game.next_upgrade_at = 1e9;
  game.upgrade_xp_needed = 1e9;
  clear_field(game);
  const auto lit_at = [&](const std::vector<uint8_t>& picture, glm::vec3 world, int half) {
    return lit_pixels_around(picture, game.cam->unproject_position(world, glm::vec2(WIDTH, HEIGHT)), half);
  };

  // Roles, mines, crates and trails.
  const EnemyId sniper = place(game, HostileKind::Flanker, {-9.0f, 0.0f, -13.0f}, EnemyRole::Sniper).id;
  place(game, HostileKind::Razor, {-5.0f, 0.0f, -9.0f}, EnemyRole::Escort);
  place(game, HostileKind::Bastion, {9.0f, 0.0f, -14.0f}, EnemyRole::Minelayer);
  place(game, HostileKind::Razor, {2.0f, 0.0f, -17.0f}, EnemyRole::Summoner);
  for (float z : {-22.0f, -19.0f}) {
    EnemyRecord& swooper = place(game, HostileKind::Razor, {-17.0f, 0.0f, z}, EnemyRole::Fighter);
    swooper.path = EnemyPath::SwoopLeft;
  }
  for (float x : {-4.0f, 5.0f}) game.enemy_tactics->drop_mine({x, 0.0f, -20.0f});
  run(window.app(), game, 78, [&](int frame) {
    game.chapter_banner_clock = 0.0;
    if (frame == 40)
      for (int side : {-1, 1}) game.launch_missile(side, 0);
    if (frame == 66) game.enemy_tactics->drop_mine({1.0f, 0.0f, -14.0f});  // not yet armed
    if (frame == 77)
      for (int kind = 0; kind < 4; ++kind)
        game.spawn_supply(game.ship_position() + glm::vec3(-6.0f + 4.0f * kind, 0.0f, -5.0f), kind);
  });
  ASSERT_FALSE(game.flight_trails->tracks.empty());
  const std::vector<uint8_t> roles = capture(game, "set_pieces_roles.png");
  for (const SupplyCrateRecord& crate : game.supplies)
    EXPECT_GT(lit_at(roles, crate.position, 10), 40) << "crate of kind " << crate.kind;
  for (const MineRecord& mine : game.enemy_tactics->mines) EXPECT_GT(lit_at(roles, mine.position, 4), 4) << "a mine";
  const EnemyRecord* aiming = game.find_enemy(sniper);
  ASSERT_NE(aiming, nullptr);
  EXPECT_TRUE(aiming->guide->visible);

  // The bounty cruiser and a swarm locking onto the ship.
  clear_field(game);
  game._spawn_bounty_cruiser();
  for (EnemyRecord& enemy : game.enemies) {
    if (!enemy.is_bounty) continue;
    enemy.position.z = -27.0f;
    enemy.age = 9.5;  // its sweep comes back to the middle as the picture is taken
  }
  game._spawn_drone_swarm(8, -22.0);
  run(window.app(), game, 80, [&](int) { game.chapter_banner_clock = 0.0; });
  ASSERT_FALSE(game.swarm_dive_lines.empty()) << "the swarm should be locking";
  const std::vector<uint8_t> bounty = capture(game, "set_pieces_bounty.png");
  for (const EnemyRecord& enemy : game.enemies) {
    if (enemy.is_bounty) {
      EXPECT_GT(lit_at(bounty, enemy.position, 20), 200) << "the bounty cruiser";
    }
  }
}

}  // namespace
