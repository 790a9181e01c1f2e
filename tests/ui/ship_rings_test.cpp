/*
 * Checks the marks drawn around the ship and on the screen's centre by looking through the
 * recorded canvas for arcs, lines and discs. Most tests set a timer or flag on the game, call one
 * drawing function and pick out its shapes by radius or by distance from the ship's projected
 * point. One test draws the whole HUD in a pause to see that the flashes are still there. Records
 * stay on the canvas between draws, so tests that measure twice clear it first or check that the
 * shape was absent before.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "hud_fixture.h"
#include "hud_recording.h"
#include "ui/hud_screens.h"
#include "ui/world_marks.h"

namespace {

using engine::CanvasRecordKind;
using hud_recording::of_kind;

class ShipMarks : public HudTest {
 protected:
  ShipMarks() {
    game._build_space();
    game.mode = GameMode::Play;
    // The projection returns an optional that is read without a check, so the ship must be in view
    // here. The point is taken once; a test that moves the ship or camera would have to project
    // again.
    ship_point = *ui::project_to_design(hud, game, game.ship_position());
  }

  // Arcs centred on a point at this radius.
  std::vector<engine::CanvasRecord> arcs_at(glm::vec2 center, float radius) const {
    std::vector<engine::CanvasRecord> found;
    for (const auto& arc : of_kind(hud.canvas, CanvasRecordKind::Arc)) {
      // The radius is compared exactly, which works because the expected radii are whole numbers;
      // the centre may be off by less than 0.01.
      if (arc.radius == radius && glm::length(arc.points[0] - center) < 0.01f) found.push_back(arc);
    }
    return found;
  }

  glm::vec2 ship_point{0.0f};
};

TEST_F(ShipMarks, TheShipProjectsOntoTheCanvas) {
  EXPECT_GT(ship_point.x, 0.0f);
  EXPECT_LT(ship_point.x, 1440.0f);
  EXPECT_GT(ship_point.y, 0.0f);
  EXPECT_LT(ship_point.y, 900.0f);
}

// A ring state and the arcs it must draw around the ship.
struct RingCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*arrange)(Flight&);
  float radius;
  int arcs;
};

class ShipRing : public ShipMarks, public ::testing::WithParamInterface<RingCase> {};

TEST_P(ShipRing, DrawsItsSegments) {
  ui::_draw_ship_rings(hud, game, hud.frame_values());
  // Nothing may be drawn at this radius before the state is set, so the arcs counted after the
  // second draw all belong to it.
  EXPECT_TRUE(arcs_at(ship_point, GetParam().radius).empty());
  GetParam().arrange(game);
  ui::_draw_ship_rings(hud, game, hud.frame_values());
  EXPECT_EQ(static_cast<int>(arcs_at(ship_point, GetParam().radius).size()), GetParam().arcs);
}

INSTANTIATE_TEST_SUITE_P(
    States, ShipRing,
    ::testing::Values(RingCase{"parry_shield",
                               [](Flight& g) {
                                 // The parry shield needs both the fighter and the ready flag; the
                                 // test after this table sets the flag alone and expects no ring.
                                 g.selected_fighter = Fighter::Aegis;
                                 g.aegis_shield_ready = true;
                               },
                               44.0f, 6},
                      RingCase{"fortress_barrier", [](Flight& g) { g.fortress_shield_ready = true; }, 52.0f, 4},
                      RingCase{"slow_motion", [](Flight& g) { g.perfect_slowmo_time = 0.5; }, 48.0f, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShipMarks, ParryShieldNeedsTheThirdFighter) {
  game.aegis_shield_ready = true;
  ui::_draw_ship_rings(hud, game, hud.frame_values());
  EXPECT_TRUE(arcs_at(ship_point, 44.0f).empty());
}

TEST_F(ShipMarks, DodgeBracketsCloseInAsTheRingPeaks) {
  // The widest horizontal distance from the ship to the first point of any line, which is half the
  // width of the brackets.
  const auto bracket_half = [&] {
    float half = 0.0f;
    for (const auto& line : of_kind(hud.canvas, CanvasRecordKind::Line)) {
      half = std::max(half, std::abs(line.points[0].x - ship_point.x));
    }
    return half;
  };
  game.perfect_dodge_ring_time = 0.52;
  ui::_draw_ship_rings(hud, game, hud.frame_values());
  EXPECT_NEAR(bracket_half(), 39.0f, 1e-3f);
  EXPECT_NEAR(of_kind(hud.canvas, CanvasRecordKind::Line).front().color.a, 0.9f, 1e-4f);

  // bracket_half takes a maximum over all lines, so those of the first draw must go or they could
  // hide a narrower second result.
  hud.canvas.clear();
  game.perfect_dodge_ring_time = 0.0;
  game.break_burst_ring_time = 0.2;
  ui::_draw_ship_rings(hud, game, hud.frame_values());
  EXPECT_NEAR(bracket_half(), 47.5f, 1e-3f);
}

TEST_F(ShipMarks, PickupBracketsOnlyInFlight) {
  game.pickup_flash = 0.5;
  game.pickup_color = {0.2f, 1.0f, 0.4f, 1.0f};
  ui::_draw_flashes(hud, game, hud.frame_values());
  const auto lines = of_kind(hud.canvas, CanvasRecordKind::Line);
  // Stops the test before lines[0] is read from an empty list.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NEAR(lines[0].points[0].x, ship_point.x - 50.0f, 1e-3f);
  EXPECT_NEAR(lines[0].color.a, 0.5f, 1e-4f);

  hud.canvas.clear();
  game.mode = GameMode::Pause;
  ui::_draw_flashes(hud, game, hud.frame_values());
  EXPECT_TRUE(of_kind(hud.canvas, CanvasRecordKind::Line).empty());
}

TEST_F(ShipMarks, EmpFlashAndDamageArcStayUnderThePauseDeck) {
  game.mode = GameMode::Pause;
  game.flash = 0.26;
  game.hit_flash = 0.6;
  game.damage_direction = {0.0f, -1.0f};  // the shot travelled toward -z: it came from +z, below the ship
  // Draws the full HUD, not just the flashes, so the pause deck is part of the frame.
  hud.draw();
  const auto discs = of_kind(hud.canvas, CanvasRecordKind::Disc);
  const auto emp_ring = std::find_if(discs.begin(), discs.end(), [](const auto& d) { return d.radius == 170.0f; });
  ASSERT_NE(emp_ring, discs.end());
  // The ring's opacity is a twentieth of the flash: 0.26 x 0.05 = 0.013.
  EXPECT_NEAR(emp_ring->color.a, 0.26f * 0.05f, 1e-5f);

  const auto arcs = arcs_at({720.0f, 450.0f}, 230.0f);
  ASSERT_EQ(arcs.size(), 1u);
  // The arc's middle points to where the shot came from, the reverse of its travel: (0, -1)
  // becomes (0, 1), an angle of about 1.571, which is straight down as y grows downwards on the
  // canvas.
  EXPECT_NEAR(0.5f * (arcs[0].start_angle + arcs[0].end_angle), std::atan2(1.0f, 0.0f), 1e-4f);
  EXPECT_NEAR(arcs[0].color.a, 0.6f, 1e-4f);
}

TEST_F(ShipMarks, DamageWithNoSourceDrawsNoArc) {
  game.hit_flash = 0.6;
  // A zero direction has no angle to point at, so no arc is drawn even though the hit flash is
  // running.
  game.damage_direction = {0.0f, 0.0f};
  ui::_draw_flashes(hud, game, hud.frame_values());
  EXPECT_TRUE(arcs_at({720.0f, 450.0f}, 230.0f).empty());
}

}  // namespace
