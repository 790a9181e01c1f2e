// Hazard rocks as weapon targets: a segment damages the rock it reaches first, and a break bursts
// with its kind's effect on the hostiles and shots around it, and throws shards that strike them.
#include "engine/maths/maths.h"
#include "engine/scene/visual_nodes.h"
#include "tests/combat/combat_fixture.h"
#include "world/colour.h"

namespace {

struct RockTargetTest : CombatTest {
  engine::Node& add_rock(glm::vec3 at, const char* kind = "meteor", double hp = 10.0) {
    // The scene tree and the scenery list both receive the rock: weapons search the list, while
    // the tree keeps the node alive after this pointer goes.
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
  // The far rock is added first on purpose. Taking the first match in list order would damage it,
  // so the test passes only if the distance along the segment decides.
  engine::Node& far = add_rock({0.0f, 0.0f, -30.0f});
  engine::Node& near = add_rock({0.0f, 0.0f, -20.0f});
  EXPECT_TRUE(game->_hit_asteroid_segment({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -40.0f}, 4.0));
  EXPECT_EQ(near.meta<double>("hp", 0.0), 6.0);
  EXPECT_EQ(near.meta<double>("hit_time", 0.0), 0.1);
  EXPECT_EQ(far.meta<double>("hp", 0.0), 10.0);

  near.visible = false;  // a broken rock lets the next shot through to the one behind
  EXPECT_TRUE(game->_hit_asteroid_segment({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -40.0f}, 4.0));
  EXPECT_EQ(far.meta<double>("hp", 0.0), 6.0);

  // Passes 3 m to the side of rocks with a radius of 1 m. The false result tells the caller that
  // nothing was struck.
  EXPECT_FALSE(game->_hit_asteroid_segment({3.0f, 0.0f, -10.0f}, {3.0f, 0.0f, -40.0f}, 4.0));
  EXPECT_EQ(far.meta<double>("hp", 0.0), 6.0);
}

TEST_F(RockTargetTest, AStretchedTurnedRockIsStruckOutToTheTipOfItsLongAxis) {
  // Three times longer on its own x axis, which the quarter turn lays along the world's −z: the
  // tip is 3 m beyond the centre, three times the rock's radius.
  engine::Node& rock = add_rock({0.0f, 0.0f, -20.0f});
  rock.scale = {3.0f, 1.0f, 1.0f};
  rock.rotation.y = 0.5f * engine::PI_F;
  // Crosses the long axis at 2.8 m from the centre, inside the 3 m tip, and the second segment
  // crosses at 3.2 m, past it. A plain sphere of radius 1 would miss both.
  EXPECT_TRUE(game->_hit_asteroid_segment({-5.0f, 0.0f, -22.8f}, {5.0f, 0.0f, -22.8f}, 4.0));
  EXPECT_EQ(rock.meta<double>("hp", 0.0), 6.0);
  EXPECT_FALSE(game->_hit_asteroid_segment({-5.0f, 0.0f, -23.2f}, {5.0f, 0.0f, -23.2f}, 4.0));
  EXPECT_EQ(rock.meta<double>("hp", 0.0), 6.0);
}

TEST_F(RockTargetTest, NoDamageOnAHiddenRockOrWithoutAnAmount) {
  engine::Node& rock = add_rock({0.0f, 0.0f, -20.0f});
  game->_damage_asteroid(rock, 0.0);
  // Without the guard a negative amount would add hit points.
  game->_damage_asteroid(rock, -3.0);
  rock.visible = false;
  game->_damage_asteroid(rock, 5.0);
  EXPECT_EQ(rock.meta<double>("hp", 0.0), 10.0);
  // The refused calls return before the hit time is written, so the rock shows no sign of a hit.
  EXPECT_FALSE(rock.has_meta("hit_time"));
}

TEST_F(RockTargetTest, ABreakingCrystalClearsHostileShotsAroundIt) {
  engine::Node& rock = add_rock({0.0f, 0.0f, -20.0f}, "crystal");
  game->shoot({5.0f, 0.0f, -20.0f}, {0.0f, 0.0f, 10.0f}, false);
  game->shoot({12.0f, 0.0f, -20.0f}, {0.0f, 0.0f, 10.0f}, false);
  // The amount equals the rock's 10 hit points, so this one call breaks it.
  game->_damage_asteroid(rock, 10.0);
  EXPECT_FALSE(rock.visible);
  EXPECT_EQ(rock.meta<double>("respawn", 0.0), 8.0);
  ASSERT_EQ(game->bullets.size(), 2u);
  // The shot 5 m away loses its life but keeps its place in the list, and the one 12 m away flies
  // on. The clearing reach lies somewhere between those distances.
  EXPECT_LE(game->bullets[0].life, 0.0);
  EXPECT_GT(game->bullets[1].life, 0.0);
}

TEST_F(RockTargetTest, ABreakingSatelliteShocksTheHostilesNearIt) {
  engine::Node& rock = add_rock({0.0f, 0.0f, -20.0f}, "satellite");
  place_enemy(HostileKind::Razor, {5.0f, 0.0f, -20.0f}).hp = 30.0;
  place_enemy(HostileKind::Razor, {9.0f, 0.0f, -20.0f}).hp = 30.0;
  game->_damage_asteroid(rock, 10.0);
  // The shock costs 8 hit points at 5 m and does not reach 9 m. It is booked as laser damage, and
  // the single 8 there confirms that one hostile was struck.
  EXPECT_EQ(game->enemies[0].hp, 22.0);
  EXPECT_EQ(game->enemies[1].hp, 30.0);
  EXPECT_NEAR(game->stage_dmg_laser, 8.0, 1e-9);
}

TEST_F(RockTargetTest, ABreakThrowsTwelveShardsOfTheKindsDarkenedColourUpToNinetySixAlive) {
  struct Case {
    size_t alive_before, thrown;
  };
  // The cap limits the total and cuts a burst short instead of refusing it: 90 alive leave room
  // for 96 - 90 = 6 of the 12 shards, and 96 leave none.
  const Case cases[] = {{0, 12}, {90, 6}, {96, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alive_before);
    // Blank records are enough to fill the list, because the cap counts records and does not look
    // at their nodes.
    game->rock_fragments.assign(c.alive_before, RockFragmentRecord{});
    game->_damage_asteroid(add_rock({0.0f, 0.0f, -20.0f}, "ice"), 10.0);
    ASSERT_EQ(game->rock_fragments.size(), c.alive_before + c.thrown);
    for (size_t i = c.alive_before; i < game->rock_fragments.size(); ++i) {
      const RockFragmentRecord& shard = game->rock_fragments[i];
      const float speed = glm::length(shard.vel);
      EXPECT_GE(speed, 18.0f);
      EXPECT_LE(speed, 30.0f);
      EXPECT_EQ(shard.life, 1.5);
      // The spin lies along the flight direction with a fixed length of 8, however fast the shard
      // flies.
      EXPECT_LT(glm::distance(shard.spin, shard.vel / speed * 8.0f), 1e-4f);
      const auto* node = shard.node->as<engine::MeshInstanceNode>();
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(node->position, glm::vec3(0.0f, 0.0f, -20.0f));
      EXPECT_GE(node->scale.x, 0.75f);
      EXPECT_LE(node->scale.x, 1.35f);
      const auto* material = dynamic_cast<const engine::StandardMaterial*>(node->material_override.get());
      ASSERT_NE(material, nullptr);
      // The ice colour multiplied by 0.72, compared with a small tolerance for float rounding.
      EXPECT_LT(glm::distance(glm::vec3(material->albedo_color), hex_rgb("d6f4ff") * 0.72f), 1e-5f);
    }
    game->rock_fragments.clear();
  }
}

// Three aimed shards share two hostiles by going round the list again: right, left, right. The
// hostile at z -60 is 40 m from the break and is passed over, even though it stands between the
// other two in the list.
TEST_F(RockTargetTest, TheFirstThreeShardsFlyAtTheHostilesNearTheBreak) {
  place_enemy(HostileKind::Razor, {10.0f, 0.0f, -20.0f});
  place_enemy(HostileKind::Razor, {0.0f, 0.0f, -60.0f});  // beyond 24 m: not aimed at
  place_enemy(HostileKind::Razor, {-10.0f, 0.0f, -20.0f});
  game->_damage_asteroid(add_rock({0.0f, 0.0f, -20.0f}), 10.0);
  ASSERT_EQ(game->rock_fragments.size(), 12u);
  // Shards 0 and 2 at the hostile on the right, shard 1 at the one on the left, each within
  // the ±0.5 m scatter of its aim.
  const float aimed_x[3] = {1.0f, -1.0f, 1.0f};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const glm::vec3 direction = glm::normalize(game->rock_fragments[i].vel);
    // At 10 m a scatter of 0.5 m turns the aim very little: 10 / √(10² + 0.5²) is about 0.999,
    // comfortably above the limit.
    EXPECT_GT(direction.x * aimed_x[i], 0.99f);
    EXPECT_EQ(direction.z, 0.0f);
  }
}

TEST_F(RockTargetTest, AShardStrikesOneHostileForThreeAsCannonDamageAndEnds) {
  place_enemy(HostileKind::Bastion, {0.0f, 0.0f, -20.0f}).hp = 50.0;
  place_enemy(HostileKind::Bastion, {0.0f, 0.0f, -20.0f}).hp = 50.0;
  game->overdrive_time = 5.0;  // the player's damage factor does not reach the shards
  game->_damage_asteroid(add_rock({0.0f, 0.0f, -40.0f}), 10.0);
  game->rock_fragments.resize(1);  // one shard, sent straight through both hostiles
  RockFragmentRecord& shard = game->rock_fragments[0];
  // One second at 24 m/s takes the shard from z -40 to -16, through both hostiles at -20. They
  // share one position, so only the one-strike rule spares the second.
  shard.vel = {0.0f, 0.0f, 24.0f};
  // The difference leaves out whatever cannon damage was booked before the flight.
  const double cannon_before = game->stage_dmg_cannon;
  game->_update_rock_fragments(1.0);
  EXPECT_EQ(game->enemies[0].hp, 47.0);
  EXPECT_EQ(game->enemies[1].hp, 50.0);
  EXPECT_NEAR(game->stage_dmg_cannon - cannon_before, 3.0, 1e-9);
  EXPECT_TRUE(game->rock_fragments.empty());
}

TEST_F(RockTargetTest, AShardFliesSpinsAndIsFreedWhenItsLifeRunsOut) {
  game->_damage_asteroid(add_rock({0.0f, 0.0f, -20.0f}), 10.0);
  game->rock_fragments.resize(1);
  // A copy, because the record is erased by the second update while its velocity, spin and node
  // handle are still needed.
  const RockFragmentRecord shard = game->rock_fragments[0];
  engine::Node& node = *shard.node.get();
  game->_update_rock_fragments(0.5);
  ASSERT_EQ(game->rock_fragments.size(), 1u);
  EXPECT_LT(glm::distance(node.position, glm::vec3(0.0f, 0.0f, -20.0f) + shard.vel * 0.5f), 1e-4f);
  EXPECT_LT(glm::distance(node.rotation, shard.spin * 0.5f), 1e-4f);
  // The life falls by the step: 1.5 - 0.5 = 1.0. The next step of 1.0 brings it to exactly 0,
  // which already counts as run out.
  EXPECT_DOUBLE_EQ(game->rock_fragments[0].life, 1.0);
  game->_update_rock_fragments(1.0);
  EXPECT_TRUE(game->rock_fragments.empty());
  // The copied handle does not keep the node alive. It reports that the node went together with
  // its record, so dropping the record leaves no shard behind in the scene.
  EXPECT_FALSE(shard.node.alive());
}

}  // namespace
