/*
 * Checks the marks drawn over the 3D scene: health bars, turret arcs, the core lock, the threat
 * ring, dive lines, and the ship's own bars and shield ring. Tests place records straight into the
 * game, call the marker drawing alone, and measure the canvas records. Expected positions come
 * from projecting the same world points with the function the fixture uses for the ship, so they
 * follow the camera instead of being fixed numbers. The scene must be built before anything is
 * projected, which the fixture's constructor sees to.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "combat/enemy_tactics.h"
#include "hud_fixture.h"
#include "hud_recording.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/world_marks.h"

namespace {

using engine::CanvasRecordKind;
using hud_recording::of_kind;

constexpr float PI = std::numbers::pi_v<float>;
// Tells bar backgrounds from other rectangles. The comparison includes alpha, so both parts have
// to match the drawn ground.
constexpr engine::Color DARK = engine::rgb_hex(0x07090c, 0.72f);

class WorldMarkers : public HudTest {
 protected:
  WorldMarkers() {
    game._build_space();
    game.mode = GameMode::Play;
    // Taken once, after the scene is built; it holds as long as a test does not move the ship. The
    // result is dereferenced unchecked, so the ship has to be in view.
    player = *ui::project_to_design(hud, game, game.ship_position());
  }

  // A hostile whose scene node stands at `position`; the test keeps the node alive.
  EnemyRecord& add_enemy(glm::vec3 position, HostileKind kind = HostileKind::Razor) {
    auto node = std::make_shared<engine::Node>("hostile");
    node->position = position;
    nodes_.push_back(node);
    EnemyRecord enemy;
    enemy.node = NodeHandle(node);
    enemy.kind = kind;
    // Starts undamaged, which by itself shows no bar; a test lowers hp to get one.
    enemy.max_hp = 100.0;
    enemy.hp = 100.0;
    game.enemies.push_back(enemy);
    return game.enemies.back();
  }

  void draw() {
    // Cleared by hand because only the markers are drawn here. Without it a second draw would add
    // to the first, and the counts of arcs and bars would be wrong.
    hud.canvas.clear();
    ui::_draw_world_markers(hud, game, hud.frame_values());
  }

  // Filled rects drawn on the dark bar ground: the bar backgrounds.
  std::vector<engine::CanvasRecord> bar_grounds() const {
    std::vector<engine::CanvasRecord> found;
    for (const auto& r : of_kind(hud.canvas, CanvasRecordKind::Rect)) {
      if (r.color == DARK) found.push_back(r);
    }
    return found;
  }

  // The ship's place in design units, from which bar positions and the hit radius are measured.
  glm::vec2 player{0.0f};

 private:
  // Owns the nodes for the length of the test, while the records hold handles to them.
  std::vector<std::shared_ptr<engine::Node>> nodes_;
};

// A hostile and whether it shows a health bar, of which width.
struct HostileBarCase {
  const char* name;
  // Hostiles come in from negative z: at -40 one is still entering, at -30 it is in range, and at
  // 14 it is behind the ship.
  float z;
  double hp;
  EnemyPath path;
  bool bounty;
  float bar_width;  // 0: no bar
};

class HostileBar : public WorldMarkers, public ::testing::WithParamInterface<HostileBarCase> {};

TEST_P(HostileBar, ShowsOnlyForDamagedHostilesInRange) {
  const HostileBarCase& c = GetParam();
  EnemyRecord& enemy = add_enemy({0.0f, 0.0f, c.z});
  enemy.hp = c.hp;
  enemy.path = c.path;
  enemy.is_bounty = c.bounty;
  draw();
  const auto bars = bar_grounds();
  // Zero is the table's mark for no bar and is written literally, so the exact comparison holds.
  if (c.bar_width == 0.0f) {
    EXPECT_TRUE(bars.empty());
  } else {
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].rect.w, c.bar_width);
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, HostileBar,
    ::testing::Values(HostileBarCase{"still_entering", -40.0f, 50.0, EnemyPath::Weave, false, 0.0f},
                      HostileBarCase{"in_range_damaged", -30.0f, 50.0, EnemyPath::Weave, false, 24.0f},
                      HostileBarCase{"full_health", -20.0f, 100.0, EnemyPath::Weave, false, 0.0f},
                      HostileBarCase{"elite", -20.0f, 50.0, EnemyPath::Elite, false, 34.0f},
                      HostileBarCase{"bounty_cruiser", -20.0f, 50.0, EnemyPath::Weave, true, 0.0f},
                      HostileBarCase{"past_the_ship", 14.0f, 50.0, EnemyPath::Weave, false, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldMarkers, TurretBracketsAndHealthArc) {
  EnemyRecord& boss = add_enemy({0.0f, 0.0f, -20.0f}, HostileKind::Boss);
  BossTurretRecord turret;
  turret.max_hp = 100.0;
  turret.hp = 100.0;
  turret.offset = {2.0f, 0.0f, 0.0f};
  boss.turrets.push_back(turret);
  draw();
  EXPECT_EQ(of_kind(hud.canvas, CanvasRecordKind::Arc).size(), 8u);  // dark under-strokes and brackets
  EXPECT_TRUE(of_kind(hud.canvas, CanvasRecordKind::Circle).empty());

  // Damage adds a ninth arc, drawn last. At 40 of 100 it spans 0.4 of a full turn, 144 degrees,
  // starting at -90 degrees.
  game.enemies.back().turrets[0].hp = 40.0;
  draw();
  const auto arcs = of_kind(hud.canvas, CanvasRecordKind::Arc);
  ASSERT_EQ(arcs.size(), 9u);
  const auto& health = arcs.back();
  EXPECT_EQ(health.color, ui::VERMILION);
  EXPECT_NEAR(health.end_angle - health.start_angle, 0.4f * 2.0f * PI, 1e-4f);
  EXPECT_NEAR(health.start_angle, -0.5f * PI, 1e-6f);
}

TEST_F(WorldMarkers, CoreLockClosesInOverTheFirstMoment) {
  EnemyRecord& boss = add_enemy({0.0f, 0.0f, -20.0f}, HostileKind::Boss);
  auto core = std::make_shared<engine::Node>("core");
  // Relative to the boss: its z of -20 plus 1 gives the -19 at which the lock's centre is
  // expected.
  core->position = {0.0f, 0.0f, 1.0f};
  boss.core = NodeHandle(core);
  // Half the lock's width, read as the largest horizontal distance from the centre to a line's
  // first point. All lines on the canvas count, so the scene must hold no others that reach
  // further.
  const auto lock_half = [&] {
    const glm::vec2 centre = *ui::project_to_design(hud, game, {0.0f, 0.0f, -19.0f});
    float half = 0.0f;
    for (const auto& line : of_kind(hud.canvas, CanvasRecordKind::Line)) {
      half = std::max(half, std::abs(line.points[0].x - centre.x));
    }
    return half;
  };
  game.clock = 0.0;
  // Exposure counts down from its full value, so full means the core has just opened. After 0.26
  // the half width has shrunk from 46 to 34.
  game.boss_exposure = BOSS_CORE_EXPOSURE;
  draw();
  EXPECT_NEAR(lock_half(), 46.0f, 1e-3f);
  game.boss_exposure = BOSS_CORE_EXPOSURE - 0.26;
  draw();
  EXPECT_NEAR(lock_half(), 34.0f, 1e-3f);
}

// Hostile rounds and mines around the ship and the threat level they give.
struct ThreatCase {
  const char* name;
  float distance;  // of one hostile round along x; < 0: none
  bool boss_zone;
  // Strength of the ring, which the test reads back from the first disc's alpha as 0.08 times this
  // value.
  float level;         // 0: no ring
  float mine = -1.0f;  // of one mine, not yet armed, along z; < 0: none
};

class ThreatRing : public WorldMarkers, public ::testing::WithParamInterface<ThreatCase> {};

TEST_P(ThreatRing, MarksTheHitboxAsThreatsNear) {
  const ThreatCase& c = GetParam();
  if (c.distance >= 0.0f) {
    BulletRecord round;
    round.position = game.ship_position() + glm::vec3(c.distance, 0.0f, 0.0f);
    game.bullets.push_back(round);
    BulletRecord friendly = round;
    // Sits right on the ship, where a hostile round would give the strongest threat; the expected
    // levels hold only if friendly rounds are skipped.
    friendly.friendly = true;
    friendly.position = game.ship_position();
    game.bullets.push_back(friendly);
  }
  if (c.mine >= 0.0f) {
    // The mines live in the tactics object, so it has to exist before one can be added.
    game.enemy_tactics = std::make_unique<EnemyTactics>(game);
    MineRecord mine;
    mine.position = game.ship_position() + glm::vec3(0.0f, 0.0f, -c.mine);
    game.enemy_tactics->mines.push_back(mine);
  }
  game.boss_zone_visible = c.boss_zone;
  draw();
  const auto discs = of_kind(hud.canvas, CanvasRecordKind::Disc);
  if (c.level == 0.0f) {
    EXPECT_TRUE(discs.empty());
    return;
  }
  ASSERT_FALSE(discs.empty());
  // The hitbox is 0.34 world units in radius; projecting a point that far to the side gives its
  // size in design units.
  const float hit_radius =
      glm::length(*ui::project_to_design(hud, game, game.ship_position() + glm::vec3(0.34f, 0.0f, 0.0f)) - player);
  EXPECT_NEAR(discs[0].radius, hit_radius, 1e-3f);
  EXPECT_NEAR(discs[0].color.a, 0.08f * c.level, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(States, ThreatRing,
                         ::testing::Values(ThreatCase{"half_range_round", 3.25f, false, 0.5f},
                                           ThreatCase{"round_at_range", 6.5f, false, 0.0f},
                                           ThreatCase{"boss_zone_alone", -1.0f, true, 0.85f},
                                           ThreatCase{"just_under_the_threshold", 5.73f, false, 0.0f},
                                           ThreatCase{"nothing", -1.0f, false, 0.0f},
                                           ThreatCase{"unarmed_mine_at_half_range", -1.0f, false, 0.5f, 3.0f},
                                           ThreatCase{"mine_at_range", -1.0f, false, 0.0f, 6.0f},
                                           ThreatCase{"mine_nearer_than_a_round", 5.2f, false, 0.75f, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldMarkers, DiveLinesRunTheirLengthAndFirmUpAsTheLockCloses) {
  const glm::vec3 drone{-8.0f, 0.0f, -18.0f};
  for (double alpha : {0.25, 1.0})
    game.swarm_dive_lines.push_back({.from = drone, .to = drone + glm::vec3(0.0f, 0.0f, 22.0f), .alpha = alpha});
  draw();
  const auto lines = of_kind(hud.canvas, CanvasRecordKind::Line);
  const auto dots = of_kind(hud.canvas, CanvasRecordKind::Disc);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(dots.size(), 2u);
  const glm::vec2 from = *ui::project_to_design(hud, game, drone);
  const glm::vec2 to = *ui::project_to_design(hud, game, drone + glm::vec3(0.0f, 0.0f, 22.0f));
  // Records come in the order the lines were pushed. At alpha 0.25 the line's opacity is 0.52 *
  // 0.25 = 0.13 and the dot's 0.82 * 0.25 = 0.205.
  for (size_t i = 0; i < 2; ++i) {
    const float alpha = i == 0 ? 0.25f : 1.0f;
    EXPECT_EQ(lines[i].color, ui::faded(ui::VERMILION, 0.52f * alpha));
    EXPECT_NEAR(glm::length(lines[i].points[0] - from), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(lines[i].points[1] - to), 0.0f, 1e-3f);
    EXPECT_EQ(dots[i].color, ui::faded(ui::VERMILION, 0.82f * alpha));
    EXPECT_NEAR(glm::length(dots[i].points[0] - from), 0.0f, 1e-3f) << "the dot sits at the drone";
  }
}

TEST_F(WorldMarkers, HeatAndDashBarsShareTheirPlace) {
  game.attack_type = AttackType::Laser;
  game.phase_dash_cd = 2.1;
  draw();
  auto bars = bar_grounds();
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].rect.w, 76.0f);
  // With both bars shown, heat takes the place 44 units from the ship and the dash bar moves 8
  // further down.
  EXPECT_NEAR(bars[0].rect.y, player.y + 44.0f, 1e-3f);
  EXPECT_NEAR(bars[1].rect.y, player.y + 52.0f, 1e-3f);
  // An empty heat bar draws its ground alone.
  EXPECT_EQ(of_kind(hud.canvas, CanvasRecordKind::Rect).size(), 3u);

  // Without the laser the heat bar goes and the dash bar, still cooling down, takes its place at
  // 44.
  game.attack_type = AttackType::Bullets;
  // A refused dash turns the bar's fill vermilion; the fill is the last rectangle drawn.
  game.phase_dash_reject_time = 0.2;
  draw();
  bars = bar_grounds();
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].rect.w, 56.0f);
  EXPECT_NEAR(bars[0].rect.y, player.y + 44.0f, 1e-3f);
  EXPECT_EQ(of_kind(hud.canvas, CanvasRecordKind::Rect).back().color, ui::VERMILION);
}

TEST_F(WorldMarkers, TemporaryShieldRingInGoldAndVermilion) {
  // No hostile is in the scene, so both arcs come from the shield time.
  game.shield_time = 3.0;
  draw();
  const auto arcs = of_kind(hud.canvas, CanvasRecordKind::Arc);
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_NEAR(arcs[0].start_angle, -0.85f * PI, 1e-5f);
  EXPECT_NEAR(arcs[1].end_angle, 1.85f * PI, 1e-5f);
}

}  // namespace
