// Hazard rocks as weapon targets: a segment damages the rock it reaches first, and a break bursts
// with its kind's effect on the hostiles and shots around it.
#include "tests/combat/combat_fixture.h"

namespace {

struct RockTargetTest : CombatTest {
  engine::Node& add_rock(glm::vec3 at, const char* kind = "meteor", double hp = 10.0) {
    auto node = std::make_shared<engine::Node>("HazardRock");
    node->position = at;
    node->set_meta("radius", 1.0);
    node->set_meta("hazard_kind", std::string(kind));
    node->set_meta("hp", hp);
    engine::Node* rock = game->scene.root().add_child(node);
    game->scenery.emplace_back(rock);
    return *rock;
  }
};

TEST_F(RockTargetTest, ASegmentDamagesOnlyTheRockItReachesFirst) {
  engine::Node& far = add_rock({0.0f, 0.0f, -30.0f});
  engine::Node& near = add_rock({0.0f, 0.0f, -20.0f});
  EXPECT_TRUE(game->_hit_asteroid_segment({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -40.0f}, 4.0));
  EXPECT_EQ(near.meta<double>("hp", 0.0), 6.0);
  EXPECT_EQ(near.meta<double>("hit_time", 0.0), 0.1);
  EXPECT_EQ(far.meta<double>("hp", 0.0), 10.0);

  near.visible = false;  // a broken rock lets the next shot through to the one behind
  EXPECT_TRUE(game->_hit_asteroid_segment({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -40.0f}, 4.0));
  EXPECT_EQ(far.meta<double>("hp", 0.0), 6.0);

  EXPECT_FALSE(game->_hit_asteroid_segment({3.0f, 0.0f, -10.0f}, {3.0f, 0.0f, -40.0f}, 4.0));
  EXPECT_EQ(far.meta<double>("hp", 0.0), 6.0);
}

TEST_F(RockTargetTest, NoDamageOnAHiddenRockOrWithoutAnAmount) {
  engine::Node& rock = add_rock({0.0f, 0.0f, -20.0f});
  game->_damage_asteroid(rock, 0.0);
  game->_damage_asteroid(rock, -3.0);
  rock.visible = false;
  game->_damage_asteroid(rock, 5.0);
  EXPECT_EQ(rock.meta<double>("hp", 0.0), 10.0);
  EXPECT_FALSE(rock.has_meta("hit_time"));
}

TEST_F(RockTargetTest, ABreakingCrystalClearsHostileShotsAroundIt) {
  engine::Node& rock = add_rock({0.0f, 0.0f, -20.0f}, "crystal");
  game->shoot({5.0f, 0.0f, -20.0f}, {0.0f, 0.0f, 10.0f}, false);
  game->shoot({12.0f, 0.0f, -20.0f}, {0.0f, 0.0f, 10.0f}, false);
  game->_damage_asteroid(rock, 10.0);
  EXPECT_FALSE(rock.visible);
  EXPECT_EQ(rock.meta<double>("respawn", 0.0), 8.0);
  ASSERT_EQ(game->bullets.size(), 2u);
  EXPECT_LE(game->bullets[0].life, 0.0);
  EXPECT_GT(game->bullets[1].life, 0.0);
}

TEST_F(RockTargetTest, ABreakingSatelliteShocksTheHostilesNearIt) {
  engine::Node& rock = add_rock({0.0f, 0.0f, -20.0f}, "satellite");
  place_enemy(HostileKind::Razor, {5.0f, 0.0f, -20.0f}).hp = 30.0;
  place_enemy(HostileKind::Razor, {9.0f, 0.0f, -20.0f}).hp = 30.0;
  game->_damage_asteroid(rock, 10.0);
  EXPECT_EQ(game->enemies[0].hp, 22.0);
  EXPECT_EQ(game->enemies[1].hp, 30.0);
  EXPECT_NEAR(game->stage_dmg_laser, 8.0, 1e-9);
}

}  // namespace
