// Smart-shot guidance picks the target that a plain search over every hostile picks: the first,
// in list order, of the living hostiles in the forward cone with the lowest score. The search
// under test works in blocks of hostiles and passes over a field wholly behind or out of reach.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "combat/weapons.h"
#include "engine/rng/rng.h"
#include "tests/combat/combat_fixture.h"

namespace {

constexpr double STEP = 1.0 / 60.0;

struct Hostile {
  glm::vec2 place;
  double hp = 10.0;
};

// Every hostile scored in turn, as the round's guidance is defined.
std::optional<size_t> plain_search(const std::vector<Hostile>& hostiles, glm::vec2 origin, glm::vec2 heading) {
  std::optional<size_t> best;
  float best_score = 0.0f;
  for (size_t i = 0; i < hostiles.size(); ++i) {
    glm::vec2 offset = hostiles[i].place - origin;
    float distance_sq = glm::dot(offset, offset);
    if (distance_sq < 0.0001f || distance_sq > 42.0f * 42.0f) continue;
    float along = glm::dot(heading, offset);
    if (along < 0.0f || along * along < 0.25f * 0.25f * distance_sq) continue;
    float distance = std::sqrt(distance_sq);
    float score = distance + 32.0f * (1.0f - along / distance);
    if ((best && score >= best_score) || hostiles[i].hp <= 0.0) continue;
    best = i;
    best_score = score;
  }
  return best;
}

struct SmartShotTest : CombatTest {
  // The round's velocity after one guidance step through the field.
  glm::vec3 guided(const std::vector<Hostile>& hostiles, glm::vec3 from, glm::vec3 vel) {
    game->enemies.clear();
    HostilePlaces places;
    for (const Hostile& hostile : hostiles) {
      EnemyRecord& enemy = game->enemies.emplace_back();
      enemy.position = {hostile.place.x, 0.0f, hostile.place.y};
      enemy.hp = hostile.hp;
      places.add(hostile.place);
    }
    BulletRecord round;
    round.position = from;
    round.vel = vel;
    combat::_guide_cannon_round(*game, round, combat::smart_shot_steer(STEP), places);
    return round.vel;
  }

  void expect_plain_choice(const std::vector<Hostile>& hostiles, glm::vec3 from, glm::vec3 vel) {
    glm::vec2 heading = glm::vec2{vel.x, vel.z} / glm::length(vel);
    std::optional<size_t> expected = plain_search(hostiles, {from.x, from.z}, heading);
    glm::vec3 steered = guided(hostiles, from, vel);
    // Steering toward the expected hostile alone gives the velocity the full field must give.
    glm::vec3 wanted = expected ? guided({hostiles[*expected]}, from, vel) : vel;
    ASSERT_EQ(steered, wanted) << "hostiles " << hostiles.size() << " from " << from.x << "," << from.z
                               << " expected " << (expected ? int(*expected) : -1);
  }
};

TEST_F(SmartShotTest, PicksWhatAPlainSearchPicks) {
  const glm::vec3 ahead{0.0f, 0.0f, -105.0f};
  struct Case {
    const char* name;
    std::vector<Hostile> hostiles;
    glm::vec3 from, vel;
  };
  const Case cases[] = {
      {"the nearer of two in the cone", {{{3.0f, -20.0f}}, {{1.0f, -10.0f}}}, {}, ahead},
      {"a tie goes to the first in the list", {{{-4.0f, -12.0f}}, {{4.0f, -12.0f}}}, {}, ahead},
      {"a dead one is passed over", {{{0.0f, -8.0f}, 0.0}, {{0.0f, -8.0f}}, {{0.0f, -30.0f}}}, {}, ahead},
      {"every one in the cone is dead", {{{0.0f, -8.0f}, 0.0}, {{2.0f, -9.0f}, -1.0}}, {}, ahead},
      {"all behind the round", {{{-5.0f, 10.0f}}, {{5.0f, 3.0f}}}, {}, ahead},
      {"all out of range ahead", {{{0.0f, -50.0f}}, {{8.0f, -60.0f}}}, {}, ahead},
      {"just inside the range", {{{0.0f, -41.99f}}}, {}, ahead},
      {"wide of the cone", {{{20.0f, -4.0f}}, {{-20.0f, -4.0f}}}, {}, ahead},
      {"the box reaches ahead though its nearest corner is behind", {{{-30.0f, 5.0f}}, {{6.0f, -6.0f}}}, {},
       {30.0f, 0.0f, -30.0f}},
      {"on top of the round", {{{0.0f, 0.0f}}, {{0.0f, -6.0f}}}, {}, ahead},
      {"flying sideways", {{{10.0f, 2.0f}}, {{12.0f, -1.0f}}}, {}, {105.0f, 0.0f, 0.0f}},
      {"no hostile", {}, {}, ahead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expect_plain_choice(c.hostiles, c.from, c.vel);
  }
}

TEST_F(SmartShotTest, PicksWhatAPlainSearchPicksInRandomFields) {
  engine::Rng rng(7);
  // Past one block of hostiles too, with duplicated places for ties and some dead.
  for (int field = 0; field < 60; ++field) {
    std::vector<Hostile> hostiles(size_t(rng.randi_range(1, 150)));
    for (Hostile& hostile : hostiles) {
      hostile.place = {float(rng.randf_range(-25.0, 25.0)), float(rng.randf_range(-45.0, 5.0))};
      hostile.hp = rng.randf() < 0.15 ? 0.0 : 10.0;
    }
    for (int copy = 0; copy < 5; ++copy) hostiles[size_t(rng.randi_range(0, int64_t(hostiles.size()) - 1))] = hostiles[0];
    for (int shot = 0; shot < 40; ++shot) {
      glm::vec3 from{float(rng.randf_range(-30.0, 30.0)), 0.0f, float(rng.randf_range(-110.0, 15.0))};
      float turn = float(rng.randf_range(-1.2, 1.2));
      glm::vec3 vel = glm::vec3{std::sin(turn), 0.0f, -std::cos(turn)} * 105.0f;
      expect_plain_choice(hostiles, from, vel);
    }
  }
}

}  // namespace
