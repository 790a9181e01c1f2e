// Enemy roles over scripted steps, and the mines: laid, armed, blown, shot down and expired.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/combat/combat_fixture.h"

namespace {

// Steps hostile roles and mines by hand, mostly with the rest of the game standing still.
// `place_role` adds a hostile and gives it a role, `run_role` calls `update_enemy` for that one
// record, and the results show in its own fields, in `bullets`, in `mines` and as new records in
// `enemies`. The mine tests call `tick_mines` themselves and so decide how old a mine is. Because
// `enemies` may reallocate when a record is added, ids are kept and records looked up again after
// such steps.
constexpr double STEP = 1.0 / 60.0;

struct TacticsTest : CombatTest {
  EnemyTactics* tactics = nullptr;

  void SetUp() override {
    CombatTest::SetUp();
    // Qualified, because the pointer member of the same name hides the base's `tactics()`. The
    // base set-up has to run before the pointer is taken.
    tactics = &CombatTest::tactics();
  }

  // The reference is good until the next hostile is added; a test that goes on adding keeps the
  // id.
  EnemyRecord& place_role(EnemyRole role, HostileKind kind, glm::vec3 at) {
    EnemyRecord& enemy = place_enemy(kind, at);
    tactics->assign_role(enemy, role);
    return enemy;
  }

  // Runs the role step of the record with `id` until its clock has gone `seconds` further.
  void run_role(EnemyId id, double seconds) {
    // Rounds up to whole steps: 3.0 s is 180 of them, and 1.74 s is 105, which makes 1.75 s. The
    // 1e-9 stops rounding in the summed `t` from adding one more. The record is looked up at each
    // step since a summoner's step can append to `enemies`, and it must still exist.
    for (double t = 0.0; t < seconds - 1e-9; t += STEP) tactics->update_enemy(*game->find_enemy(id), STEP);
  }

  int hostile_rounds() const {
    return int(
        std::count_if(game->bullets.begin(), game->bullets.end(), [](const BulletRecord& b) { return !b.friendly; }));
  }
};

struct RoleCase {
  int stage, section, index;
  HostileKind kind;
  EnemyRole role;
};

TEST_F(TacticsTest, RoleForFollowsTheStageAndSectionTable) {
  using K = HostileKind;
  using R = EnemyRole;
  // Two rows for stage 2, section 1, index 0 differ only in kind: the Razor becomes a minelayer
  // and the Charger an interceptor, so the kind can override the place in the table.
  const RoleCase cases[] = {
      {1, 0, 0, K::Razor, R::Fighter},   {1, 1, 0, K::Razor, R::Fighter},       {1, 2, 0, K::Razor, R::Escort},
      {1, 5, 1, K::Razor, R::Fighter},   {2, 0, 0, K::Razor, R::Fighter},       {2, 1, 0, K::Razor, R::Minelayer},
      {2, 1, 1, K::Razor, R::Escort},    {2, 3, 2, K::Flanker, R::Sniper},      {2, 5, 7, K::Razor, R::Fighter},
      {3, 0, 3, K::Razor, R::Sniper},    {3, 1, 0, K::Bastion, R::Summoner},    {3, 2, 5, K::Razor, R::Escort},
      {3, 4, 3, K::Razor, R::Minelayer}, {4, 0, 0, K::Razor, R::Sniper},        {4, 0, 2, K::Razor, R::Interceptor},
      {4, 5, 3, K::Razor, R::Summoner},  {2, 1, 0, K::Charger, R::Interceptor},
  };
  for (const RoleCase& c : cases) {
    EXPECT_EQ(tactics->role_for(c.stage, c.section, c.index, c.kind), c.role)
        << "stage " << c.stage << " section " << c.section << " member " << c.index;
  }
}

TEST_F(TacticsTest, HoldingRolesWearTheirModelAndOnlyTheSniperCarriesAGuide) {
  for (EnemyRole role : {EnemyRole::Sniper, EnemyRole::Minelayer, EnemyRole::Summoner, EnemyRole::Escort}) {
    EnemyRecord& enemy = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f});
    const engine::Node* before = enemy.visual.get();
    tactics->assign_role(enemy, role);
    EXPECT_EQ(enemy.visual.get() != before, role != EnemyRole::Escort);
    EXPECT_EQ(enemy.guide.alive(), role == EnemyRole::Sniper);
    EXPECT_EQ(tactics->update_enemy(enemy, STEP), role != EnemyRole::Escort) << "the holding roles take over the fire";
  }
}

TEST_F(TacticsTest, EscortsKeepStationOnTheFirstLeaderAndFlyTheirPathWithoutOne) {
  EnemyRecord& lead = place_role(EnemyRole::Minelayer, HostileKind::Razor, {2.0f, 0.0f, -30.0f});
  const EnemyId leader = lead.id;
  place_role(EnemyRole::Sniper, HostileKind::Razor, {-9.0f, 0.0f, -30.0f});  // a later leader is not followed
  const EnemyId escort = place_role(EnemyRole::Escort, HostileKind::Razor, {-10.0f, 0.0f, -40.0f}).id;
  EXPECT_EQ(tactics->find_escort_leader(*game->find_enemy(escort))->id, leader);

  // Time enough to arrive: the farther station is 20.7 units away, about 1.2 s at the speed cap,
  // and the remaining 1.8 s shrink the last 4.3 units to about 0.01.
  run_role(escort, 3.0);
  const EnemyRecord& kept = *game->find_enemy(escort);
  // The station is 3.2 to one side of the leader and 4 further along +z, the side depending on
  // whether the node id is odd: x 5.2 or −1.2, z −30 + 4 = −26.
  const float side = kept.node->id() % 2 == 1 ? 1.0f : -1.0f;
  EXPECT_NEAR(kept.position.x, 2.0f + 3.2f * side, 0.05f);
  EXPECT_NEAR(kept.position.z, -26.0f, 0.05f);
  EXPECT_FLOAT_EQ(float(kept.x), kept.position.x) << "its sway restarts from where it stands";

  // The first step covers 1 - e^(-3.2/60) of the way, at most 13.5 units/s.
  EnemyRecord& far = place_role(EnemyRole::Escort, HostileKind::Razor, {-17.0f, 0.0f, -40.0f});
  const glm::vec3 start = far.position;
  tactics->update_enemy(far, STEP);
  // Without the cap the first step would cover about 5.2 % of more than 20 units, over 1 unit; the
  // cap allows 0.225.
  EXPECT_LE(glm::length(game->enemies.back().position - start), 13.5f * float(STEP) + 1e-4f);

  // The leaders stay in the list with no hp, so this checks that a dead one is not followed and
  // that another escort does not count as a leader.
  for (EnemyRecord& enemy : game->enemies)
    if (enemy.role != EnemyRole::Escort) enemy.hp = 0.0;
  EXPECT_FALSE(tactics->has_escort_leader(*game->find_enemy(escort)));
}

TEST_F(TacticsTest, ASniperLocksTheShipShowsItsGuideAndFiresOneLanceAlongIt) {
  game->ship->position = {6.0f, 0.0f, 3.0f};
  const EnemyId id = place_role(EnemyRole::Sniper, HostileKind::Razor, {0.0f, 0.0f, -18.0f}).id;
  run_role(id, 0.9);
  EXPECT_FALSE(game->find_enemy(id)->guide->visible);
  game->ship->position = {-6.0f, 0.0f, 3.0f};  // moves once the lock has closed
  run_role(id, 0.2);
  EXPECT_TRUE(game->find_enemy(id)->guide->visible);
  // By now 1.1 s have run. The copy is the point the lance must head for, and the ship's next move
  // to x 12 shows that the closed lock ignores it.
  const glm::vec3 lock = game->find_enemy(id)->lock_point;
  EXPECT_LT(lock.x, 0.0f) << "the lock still follows the ship until 1.0 s";
  game->ship->position = {12.0f, 0.0f, 3.0f};
  run_role(id, 0.7);
  EXPECT_EQ(hostile_rounds(), 1);
  const BulletRecord& lance = game->bullets.back();
  EXPECT_TRUE(lance.is_lance);
  const glm::vec3 aim = glm::normalize(lock - glm::vec3{0.0f, 0.0f, -18.0f});
  EXPECT_NEAR(glm::dot(glm::normalize(lance.vel), aim), 1.0f, 1e-3f);
  EXPECT_FALSE(game->find_enemy(id)->guide->visible);
  // The clock reaches 3.8 s here, inside the second cycle but too early for its lance: in the
  // first cycle the lance came later than 1.1 s.
  run_role(id, 2.0);
  EXPECT_EQ(hostile_rounds(), 1) << "one lance per 3.6 s cycle";
}

TEST_F(TacticsTest, ASniperStillFarOutSkipsItsShotAndAimsAtTheCentreWhenItNeverLocked) {
  const EnemyId id = place_role(EnemyRole::Sniper, HostileKind::Razor, {0.0f, 0.0f, -30.0f}).id;
  run_role(id, 1.5);
  game->find_enemy(id)->position.z = -20.0f;  // comes in after its lock window
  run_role(id, 0.5);
  ASSERT_EQ(hostile_rounds(), 1);
  EXPECT_NEAR(glm::normalize(game->bullets.back().vel).z, 1.0f, 1e-4f) << "toward (0, 0, 0), straight down the field";

  const EnemyId late = place_role(EnemyRole::Sniper, HostileKind::Razor, {0.0f, 0.0f, -30.0f}).id;
  run_role(late, 1.74);
  // The clock stands at 1.75 s. The sniper moves up to 0.1 short of the firing line and stays
  // outside it, so the one round counted below is still the first sniper's.
  game->find_enemy(late)->position.z = -21.6f;
  run_role(late, 0.1);
  EXPECT_EQ(hostile_rounds(), 1) << "the lance moment passed while it was beyond z -21.5";
}

TEST_F(TacticsTest, AMinelayerLaysAMineEveryThreeAndAHalfSecondsUpToTwelve) {
  const EnemyId id = place_role(EnemyRole::Minelayer, HostileKind::Razor, {4.0f, 0.0f, -18.0f}).id;
  run_role(id, 3.45);
  EXPECT_TRUE(tactics->mines.empty());
  run_role(id, 0.1);
  ASSERT_EQ(tactics->mines.size(), 1u);
  EXPECT_EQ(tactics->mines[0].position, glm::vec3(4.0f, 0.0f, -18.0f));
  EXPECT_EQ(tactics->mines[0].hp, 2.5);

  // With the mine already laid this makes 21 drops; the test pins only the count, not which mines
  // remain.
  for (int i = 0; i < 20; ++i) tactics->drop_mine({0.0f, 0.0f, -10.0f});
  EXPECT_EQ(int(tactics->mines.size()), EnemyTactics::MAX_MINES);
}

TEST_F(TacticsTest, ASummonerCallsAChargerPairEveryFiveAndAHalfSecondsTwiceAtMost) {
  const EnemyId id = place_role(EnemyRole::Summoner, HostileKind::Razor, {16.0f, 0.0f, -18.0f}).id;
  run_role(id, 5.55);
  ASSERT_EQ(game->enemies.size(), 3u);
  const EnemyRecord& left = game->enemies[1];
  const EnemyRecord& right = game->enemies[2];
  EXPECT_EQ(left.kind, HostileKind::Charger);
  EXPECT_EQ(left.role, EnemyRole::Interceptor);
  // The pair appears 3.8 to either side of the summoner: 16 − 3.8 = 12.2, while 16 + 3.8 = 19.8
  // lies past the field limit of 17.5.
  EXPECT_FLOAT_EQ(left.position.x, 12.2f);
  EXPECT_FLOAT_EQ(right.position.x, 17.5f) << "clamped to the field";
  EXPECT_FLOAT_EQ(right.position.z, -21.5f);
  EXPECT_EQ(right.start_x, 17.5);
  // The clock has now run 16.55 s, long enough for a third call, so five records show the limit of
  // two calls and not a lack of time.
  run_role(id, 11.0);
  EXPECT_EQ(game->enemies.size(), 5u) << "two calls, then only the clock runs";
  EXPECT_EQ(game->find_enemy(id)->summons, 2);
}

TEST_F(TacticsTest, ASummonOneBelowTheCapBringsOnlyTheLeftCharger) {
  const int cap = game->enemy_population_cap();
  const EnemyId id = place_role(EnemyRole::Summoner, HostileKind::Razor, {0.0f, 0.0f, -18.0f}).id;
  while (int(game->enemies.size()) < cap - 1) place_enemy(HostileKind::Razor, {0.0f, 0.0f, -40.0f});
  run_role(id, 5.55);
  ASSERT_EQ(int(game->enemies.size()), cap);
  EXPECT_FLOAT_EQ(game->enemies.back().position.x, -3.8f);
  run_role(id, 5.55);
  EXPECT_EQ(int(game->enemies.size()), cap) << "at the cap the call is refused";
  // The first call counts in full although it brought a single charger; the refused one does not
  // count.
  EXPECT_EQ(game->find_enemy(id)->summons, 1);
  EXPECT_LT(game->find_enemy(id)->role_clock, 0.1) << "the clock restarts even when refused";
}

// The summoner's chargers land in `enemies` during the hostile update's walk; a walk that keeps a
// stale reference shows up under the sanitizers here.
TEST_F(TacticsTest, SummonsDuringTheHostileUpdateWaitForTheNextStep) {
  EnemyRecord& summoner = place_role(EnemyRole::Summoner, HostileKind::Razor, {0.0f, 0.0f, -18.0f});
  // Half a step short of 5.5 s, so that the call falls inside the single hostile update below.
  summoner.role_clock = 5.5 - STEP * 0.5;
  summoner.age = 1.0;
  const EnemyId id = summoner.id;
  game->enemies.shrink_to_fit();  // the spawn must reallocate
  game->_update_enemies(STEP);
  ASSERT_EQ(game->enemies.size(), 3u);
  EXPECT_EQ(game->enemies[1].age, 0.0) << "appended records are not stepped in the walk that made them";
  EXPECT_GT(game->find_enemy(id)->motion.z, 0.0f) << "the summoner's own step finished on its moved record";
}

TEST_F(TacticsTest, MinesDriftArmAndBlowOnTheShipOnlyOnceArmed) {
  const glm::vec3 ship = game->ship->position;
  tactics->drop_mine(ship + glm::vec3(0.5f, 0.0f, -0.5f));
  const double full = game->health;
  game->invulnerable = 0.0;
  tactics->tick_mines(0.5);
  EXPECT_EQ(tactics->mines.size(), 1u) << "unarmed, it passes the ship";
  EXPECT_FALSE(tactics->mines[0].armed);
  EXPECT_FLOAT_EQ(tactics->mines[0].position.z, ship.z - 0.5f + 3.25f);
  EXPECT_EQ(game->health, full);

  // Mines drift 6.5 units a second, so 0.45 s brings this one level with the ship in z and leaves
  // it 1.0 to the side. Its age becomes 0.95 s.
  tactics->mines[0].position = ship + glm::vec3(1.0f, 0.0f, -2.925f);
  tactics->tick_mines(0.45);  // armed past 0.9 s, and 1.0 from the ship after its drift
  EXPECT_TRUE(tactics->mines.empty());
  EXPECT_LT(game->health, full);
  EXPECT_EQ(game->stage_hits_taken, 1);
}

TEST_F(TacticsTest, AMineBlowingOnAnUntouchableShipIsSpentWithoutHarm) {
  for (double Flight::*untouchable :
       std::initializer_list<double Flight::*>{&Flight::invulnerable, &Flight::phase_dash_iframe}) {
    (*game).*untouchable = 1.0;
    tactics->drop_mine(game->ship->position);
    // Past the arming age of 0.9 s; a younger mine would pass the ship and not be spent.
    tactics->mines[0].age = 1.0;
    const double full = game->health;
    tactics->tick_mines(STEP);
    EXPECT_TRUE(tactics->mines.empty());
    EXPECT_EQ(game->health, full);
    (*game).*untouchable = 0.0;
  }
}

TEST_F(TacticsTest, MinesExpireAfterNineSecondsOrPastTheShip) {
  // Drifts to z −50 + 9 × 6.5 = 8.5 in nine seconds, short of 16, so only its age can end it. The
  // second mine reaches 16.5 in the first tick.
  tactics->drop_mine({12.0f, 0.0f, -50.0f});
  tactics->drop_mine({-12.0f, 0.0f, 10.0f});
  tactics->tick_mines(1.0);
  ASSERT_EQ(tactics->mines.size(), 1u) << "z beyond 16";
  for (int i = 0; i < 8; ++i) tactics->tick_mines(1.0);
  EXPECT_EQ(tactics->mines.size(), 1u) << "9.0 s is still alive";
  tactics->tick_mines(0.01);
  EXPECT_TRUE(tactics->mines.empty());
}

TEST_F(TacticsTest, AShotStrikesOnlyTheMineNearestItsStartAndShootsItDown) {
  tactics->drop_mine({0.0f, 0.0f, -20.0f});
  // Second in the list and 0.4 off the line, yet struck first, as it lies about 7 from the start
  // and the other 15: neither list order nor a more central hit decides.
  tactics->drop_mine({0.4f, 0.0f, -12.0f});
  const glm::vec3 from{0.0f, 0.0f, -5.0f}, to{0.0f, 0.0f, -30.0f};
  EXPECT_TRUE(tactics->hit_mine_segment(from, to, 1.0));
  EXPECT_EQ(tactics->mines[1].hp, 1.5);
  EXPECT_EQ(tactics->mines[0].hp, 2.5);
  EXPECT_TRUE(tactics->hit_mine_segment(from, to, 2.0));
  ASSERT_EQ(tactics->mines.size(), 1u);
  EXPECT_EQ(tactics->mines[0].position.z, -20.0f);
  EXPECT_FALSE(tactics->hit_mine_segment({1.0f, 0.0f, -5.0f}, {1.0f, 0.0f, -30.0f}, 1.0)) << "0.65 misses at 1.0";

  tactics->reset();
  EXPECT_TRUE(tactics->mines.empty());
}

TEST_F(TacticsTest, AFriendlyRoundThatStrikesAMineEndsThere) {
  tactics->drop_mine({0.0f, 0.0f, -10.0f});
  EnemyRecord& behind = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -14.0f});
  const double hp = behind.hp;
  // One step takes the round 5 units, from z −8 to −13, so it would cross the mine at −10 and end
  // one unit from the hostile behind.
  place_shot({0.0f, 0.0f, -8.0f}, {0.0f, 0.0f, -300.0f});
  game->_update_bullets(STEP);
  EXPECT_LT(tactics->mines[0].hp, 2.5);
  EXPECT_EQ(game->enemies[0].hp, hp);
}

}  // namespace
