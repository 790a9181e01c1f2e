// The ship against hazard rocks: the swept contact in the rock's own frame, the hit it deals, the
// break of the rock it struck and the loss when the hull runs out.
#include <glm/gtc/matrix_transform.hpp>

#include "tests/combat/combat_fixture.h"
#include "tests/flight/flight_fixture.h"

namespace {

struct RockContactTest : CombatTest {
  glm::vec3 ship() const { return game->ship_position(); }

  // A bare hazard-rock node of the given kind at `at`, taking part in the stage.
  engine::Node& add_rock(glm::vec3 at, double radius, const char* kind = "meteor") {
    // The local pointer ends with this call, but the scene tree holds the node too, so the
    // returned reference stays good until the test frees the rock.
    auto node = std::make_shared<engine::Node>("HazardRock");
    node->position = at;
    node->set_meta("radius", radius);
    node->set_meta("hazard_kind", std::string(kind));
    node->set_meta("hp", 10.0);
    node->set_meta("max_hp", 10.0);
    node->set_meta("stage_enabled", true);
    engine::Node* rock = game->scene.root().add_child(node);
    game->scenery.emplace_back(rock);
    return *rock;
  }
};

TEST_F(RockContactTest, SweptContactInTheRocksFrame) {
  // Offsets and travel are relative to where the ship is now, the end of the step. hit_radii and
  // rock_travel count as unset when zero, and the matching metadata is then not written.
  struct Case {
    const char* name;
    glm::vec3 rock_offset;  // from the ship's current position
    glm::vec3 ship_travel;  // this step's move, ending at the current position
    double radius;
    bool expected;
    const char* kind = "meteor";
    glm::vec3 hit_radii{0.0f};
    glm::vec3 scale{1.0f};
    bool hidden = false;
    bool stage_enabled = true;
    glm::vec3 rock_travel{0.0f};  // the rock's own move this step
  };
  // The ship adds 0.34 m to a radius of 1, so contact ends at 1.34 m: 1.3 touches and 1.4 does
  // not. In the fast pass the ship goes from z 20 to 0 past a rock at 10, with both ends of its
  // path well clear. The moving rock goes from x -10 to 10 across a still ship. The ice radii
  // reach 3 m on x but only 0.5 m on z, before widening.
  const Case cases[] = {
      {"on the ship", {0, 0, 0}, {0, 0, 0}, 1.0, true},
      {"within the radius widened by the ship's", {1.3f, 0, 0}, {0, 0, 0}, 1.0, true},
      {"just beyond the widened radius", {1.4f, 0, 0}, {0, 0, 0}, 1.0, false},
      {"hidden", {0, 0, 0}, {0, 0, 0}, 1.0, false, "meteor", {}, {1, 1, 1}, true},
      {"out of the stage", {0, 0, 0}, {0, 0, 0}, 1.0, false, "meteor", {}, {1, 1, 1}, false, false},
      {"a fast pass straight through", {0, 0, 10}, {0, 0, -20}, 1.0, true},
      {"a fast pass beside it", {3, 0, 10}, {0, 0, -20}, 1.0, false},
      {"the rock sweeping through the still ship",
       {10, 0, 0},
       {0, 0, 0},
       1.0,
       true,
       "meteor",
       {},
       {1, 1, 1},
       false,
       true,
       {20, 0, 0}},
      {"long ellipsoid axis", {2.5f, 0, 0}, {0, 0, 0}, 1.0, true, "ice", {3.0f, 0.5f, 0.5f}},
      {"short ellipsoid axis", {0, 0, 2.5f}, {0, 0, 0}, 1.0, false, "ice", {3.0f, 0.5f, 0.5f}},
      {"a meteor ignores the radii of an earlier kind",
       {2.5f, 0, 0},
       {0, 0, 0},
       1.0,
       false,
       "meteor",
       {3.0f, 0.5f, 0.5f}},
      // Scaled ×2 on x: the ship's 0.34 m widens the local radius by 0.17, so the reach is 2.34 m.
      {"scaled axis, inside", {2.3f, 0, 0}, {0, 0, 0}, 1.0, true, "meteor", {}, {2, 1, 1}},
      {"scaled axis, outside", {2.4f, 0, 0}, {0, 0, 0}, 1.0, false, "meteor", {}, {2, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->scenery.clear();
    engine::Node& rock = add_rock(ship() + c.rock_offset, c.radius, c.kind);
    rock.scale = c.scale;
    rock.visible = !c.hidden;
    rock.set_meta("stage_enabled", c.stage_enabled);
    // Written only where a row gives radii, so the other rows run without this metadata.
    if (c.hit_radii != glm::vec3(0.0f)) rock.set_meta("hit_radii", c.hit_radii);
    if (c.rock_travel != glm::vec3(0.0f)) {
      // Taken after the scale is set, so both transforms carry the same scale and differ by the
      // move alone.
      const glm::mat4 current = rock.global_transform();
      // The shift multiplies from the left and so acts in world space, whatever the rock's scale.
      // A rock now at x 10 with a travel of 20 was at -10 before.
      rock.set_meta("previous_transform", glm::translate(glm::mat4(1.0f), -c.rock_travel) * current);
    }
    // The sweep runs from this point to the present position, so zero travel tests a ship at rest.
    game->previous_ship_position = ship() - c.ship_travel;
    EXPECT_EQ(game->asteroid_hits_player(rock), c.expected);
    rock.free_now();
  }
}

TEST_F(RockContactTest, TheHitScalesWithTheRocksRadiusAndBreaksIt) {
  struct Case {
    double radius;
    double amount;
  };
  // The amounts fit 10 + 3 × radius held between 12 and 20. Radius 0.5 gives 11.5, raised to 12; 1
  // and 2 give 13 and 16; 4 gives 22, cut to 20.
  const Case cases[] = {{0.5, 12.0}, {1.0, 13.0}, {2.0, 16.0}, {4.0, 20.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    game->scenery.clear();
    // Placed slightly ahead rather than on the ship, so that the direction checked below is well
    // defined.
    engine::Node& rock = add_rock(ship() + glm::vec3{0.0f, 0.0f, -0.2f}, c.radius);
    game->health = game->max_health;
    game->invulnerable = 0.0;
    game->_update_asteroid_collisions();
    const double rock_loss = game->max_health - game->health;
    EXPECT_FALSE(rock.visible);
    EXPECT_LE(rock.meta<double>("hp", 1.0), 0.0);
    EXPECT_EQ(rock.meta<double>("respawn", 0.0), 8.0);
    // The rock sits ahead of the ship (−z), so the hit comes from the front.
    EXPECT_NEAR(game->damage_direction.x, 0.0f, 1e-6f);
    EXPECT_NEAR(game->damage_direction.y, 1.0f, 1e-6f);

    // The same hull now takes the expected amount through damage() directly. Comparing the two
    // losses keeps the enemy scale and the armour out of the table. The invulnerability left by
    // the first hit has to go, or this one would cost nothing.
    game->health = game->max_health;
    game->invulnerable = 0.0;
    game->damage(c.amount);
    EXPECT_NEAR(rock_loss, game->max_health - game->health, 1e-9);
    rock.free_now();
  }
}

TEST_F(RockContactTest, TheHitDirectionPointsFromTheRockToTheShipOnThePlayPlane) {
  // From rock to ship is (0.6, -0.5, -0.8). Dropping the height leaves x 0.6 and z -0.8, already
  // of length 1, and z is stored as the direction's y. The centres are about 1.12 m apart, within
  // the 1.34 m reach.
  add_rock(ship() + glm::vec3{-0.6f, 0.5f, 0.8f}, 1.0);
  game->_update_asteroid_collisions();
  EXPECT_NEAR(game->damage_direction.x, 0.6f, 1e-5f);
  EXPECT_NEAR(game->damage_direction.y, -0.8f, 1e-5f);
}

TEST_F(RockContactTest, InvulnerabilityDashAndOtherModesLeaveTheRockWhole) {
  struct Case {
    const char* name;
    double invulnerable;
    double dash_iframe;
    GameMode mode;
  };
  const Case cases[] = {
      {"invulnerable", 0.5, 0.0, GameMode::Play},
      {"dashing", 0.0, 0.3, GameMode::Play},
      {"paused", 0.0, 0.0, GameMode::Pause},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->scenery.clear();
    // Right on the ship, so contact is certain and only the state under test can hold the hit
    // back.
    engine::Node& rock = add_rock(ship(), 1.0);
    game->health = game->max_health;
    // All three states are written in each round, so no guard carries over from the case before.
    game->invulnerable = c.invulnerable;
    game->phase_dash_iframe = c.dash_iframe;
    game->mode = c.mode;
    game->_update_asteroid_collisions();
    EXPECT_EQ(game->health, game->max_health);
    EXPECT_TRUE(rock.visible);
    EXPECT_EQ(rock.meta<double>("hp", 0.0), 10.0);
    rock.free_now();
  }
}

TEST_F(RockContactTest, AShieldedHitStillBreaksTheRock) {
  game->fortress_shield_ready = true;
  engine::Node& rock = add_rock(ship(), 1.0);
  game->_update_asteroid_collisions();
  EXPECT_EQ(game->health, game->max_health);
  EXPECT_FALSE(game->fortress_shield_ready);
  // Breaking the rock depends on the contact, not on hull loss. The barrier takes the damage and
  // the rock is still gone.
  EXPECT_FALSE(rock.visible);
}

TEST_F(RockContactTest, OnlyTheFirstRockInOrderIsStruckPerStep) {
  engine::Node& first = add_rock(ship(), 1.0);
  // At 0.5 m this rock touches the ship as well. It stays whole because the step stops at the
  // first contact, in the order of the scenery list.
  engine::Node& second = add_rock(ship() + glm::vec3{0.5f, 0.0f, 0.0f}, 1.0);
  game->_update_asteroid_collisions();
  EXPECT_FALSE(first.visible);
  EXPECT_TRUE(second.visible);
  EXPECT_EQ(second.meta<double>("hp", 0.0), 10.0);
}

// Boots the whole game instead of the combat fixture, since the change to the lost state is
// checked through a full process() step.
struct RockContactLoss : FlightTest {};

TEST_F(RockContactLoss, ARockThatEmptiesTheHullEndsTheSortie) {
  Flight& game = boot();
  game.start();
  ASSERT_EQ(game.mode, GameMode::Play);
  engine::Node* rock = nullptr;
  // Picks a rock the started stage made itself; when several qualify, the last one is kept.
  for (auto& handle : game.scenery)
    if (handle->visible && handle->meta<bool>("stage_enabled", false)) rock = handle.get();
  ASSERT_NE(rock, nullptr);
  rock->position = game.ship_position();
  // Far more than the hull has left, and the rock still breaks: the contact destroys it outright
  // instead of wearing it down.
  rock->set_meta("hp", 100.0);
  // The tutorial floor would hold the hull at 35 %, the emergency save would catch the lethal hit,
  // and invulnerability would cancel it. Each has to be off for the hull to run out.
  game.tutorial_mode = false;
  game.contingency_save_ready = false;
  game.invulnerable = 0.0;
  game.health = 1.0;
  game.process(1.0 / 60);
  EXPECT_EQ(game.mode, GameMode::Lost);
  EXPECT_FALSE(rock->visible);
}

}  // namespace
