// Encounters: the section clock, the population cap, the pattern rotation, squads and the play
// area of every formation.
#include <set>

#include "tests/combat/combat_fixture.h"

namespace {

// Spawns encounters at chosen stage times and inspects what they leave behind: the section, the
// next spawn delay, the rotating pattern, the squads and each member's entry point. Tests set the
// clock and the pattern number directly and then call the spawn step once, so no formation moves
// before it is checked. The later tests leave encounters aside and spawn or build single hostiles,
// to check hit points, ids, boss turret mounts and the hit box after a change of model.
constexpr double kArrival = 120.0;

struct EncounterTest : CombatTest {
  // With the stage started at zero, the run time is also the time into the stage.
  void at_stage_time(double seconds) {
    game->stage_started_at = 0.0;
    game->run_time = seconds;
  }
};

TEST_F(EncounterTest, SectionsChangeEverySixthOfTheArrivalTime) {
  struct Case {
    double time, arrival;
    int section;
  };
  // For an arrival at 120 a section lasts 20 s: 19.9 is still section 0 and 20.0 opens section 1.
  // Times past the arrival stay in section 5, so 500 does not become 25. With an arrival at 60 the
  // length halves, and 10 s is already section 1.
  for (Case c : {Case{0.0, 120.0, 0}, Case{19.9, 120.0, 0}, Case{20.0, 120.0, 1}, Case{119.0, 120.0, 5},
                 Case{500.0, 120.0, 5}, Case{10.0, 60.0, 1}}) {
    at_stage_time(c.time);
    EXPECT_EQ(game->encounter_section(c.arrival), c.section) << c.time << " of " << c.arrival;
  }
}

TEST_F(EncounterTest, ANewSectionNamesTheStageAndAnnouncesIt) {
  at_stage_time(21.0);
  game->_spawn_encounter(kArrival);
  EXPECT_EQ(game->encounter_index, 1);
  EXPECT_EQ(game->stage_name, "双翼包抄");
  EXPECT_EQ(game->notice, "双翼包抄");
}

TEST_F(EncounterTest, AFullFieldRetriesSoonAndKeepsThePattern) {
  at_stage_time(1.0);
  int cap = game->enemy_population_cap(0);
  for (int i = 0; i < cap; ++i) place_enemy(HostileKind::Razor, {0.0f, 0.0f, -40.0f});
  // A pattern number other than 0, so that both an advance and a reset to the start would show.
  game->formation_index = 3;
  game->_spawn_encounter(kArrival);
  EXPECT_EQ(game->spawn_timer, 0.8);
  EXPECT_EQ(game->formation_index, 3);
  EXPECT_EQ(int(game->enemies.size()), cap);
}

TEST_F(EncounterTest, TheCadenceFollowsTempoAndDifficulty) {
  for (int difficulty : {0, 1, 2}) {
    game->difficulty = difficulty;
    // The field is emptied for each difficulty, since a full one would set the short retry delay
    // instead.
    game->enemies.clear();
    at_stage_time(1.0);
    game->_spawn_encounter(kArrival);
    const double factor[] = {1.2, 1.0, 0.88};
    // Easy stretches 3.1 to 3.72 and hard shortens it to about 2.73, each before the division by
    // the tempo.
    EXPECT_NEAR(game->spawn_timer, 3.1 / game->enemy_tempo() * factor[difficulty], 1e-9);
  }
}

TEST_F(EncounterTest, FormationsOfFourOrMoreBecomeSquads) {
  at_stage_time(1.0);
  game->_spawn_encounter(kArrival);  // pattern 0: a V of five
  ASSERT_EQ(game->enemies.size(), 5u);
  ASSERT_EQ(game->active_squads.size(), 1u);
  // The first squad of a game has id 1.
  const SquadRecord& squad = game->active_squads.at(1);
  EXPECT_EQ(squad.remaining, 5);
  EXPECT_EQ(squad.total, 5);
  EXPECT_FALSE(squad.escaped);
  for (const EnemyRecord& e : game->enemies) EXPECT_EQ(e.squad_id, 1);
  EXPECT_EQ(game->formation_index, 1);
}

TEST_F(EncounterTest, AFormationCutShortByTheCapIsNoSquad) {
  at_stage_time(1.0);
  int cap = game->enemy_population_cap(0);
  // Leaves exactly one free place, so the formation loses all but its first member and is too
  // small to count as a squad.
  for (int i = 0; i < cap - 1; ++i) place_enemy(HostileKind::Razor, {0.0f, 0.0f, -40.0f});
  game->formation_index = 3;  // the pincer still spawns one, on the left
  game->_spawn_encounter(kArrival);
  EXPECT_EQ(int(game->enemies.size()), cap);
  EXPECT_EQ(game->enemies.back().path, EnemyPath::PincerLeft);
  EXPECT_TRUE(game->active_squads.empty());
}

TEST_F(EncounterTest, OnEasyTheVHasFourAndItsThirdMemberIsTheFlankerFromStageTwo) {
  game->difficulty = 0;
  game->stage = 2;
  at_stage_time(1.0);
  // Pattern 0 again, but with four members instead of the five seen above; index 2 is the third.
  game->_spawn_encounter(kArrival);
  ASSERT_EQ(game->enemies.size(), 4u);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(game->enemies[size_t(i)].kind, i == 2 ? HostileKind::Flanker : HostileKind::Razor) << i;
}

TEST_F(EncounterTest, EveryPatternEntersWithinThePlayArea) {
  std::set<EnemyPath> paths;
  for (int pattern = 0; pattern < 6; ++pattern) {
    // The times fall into sections 0, 2 and 5 of the 120 s, so each pattern is checked early,
    // midway and late.
    for (double time : {1.0, 45.0, 110.0}) {
      // Keeps the population cap from blocking the spawn and leaves only the new formation for the
      // checks below.
      game->enemies.clear();
      game->formation_index = pattern;
      at_stage_time(time);
      game->_spawn_encounter(kArrival);
      ASSERT_FALSE(game->enemies.empty());
      for (const EnemyRecord& e : game->enemies) {
        paths.insert(e.path);
        // Swoops and pincers enter from the sides, their outer members out to |x| 44.4.
        EXPECT_LE(std::abs(e.position.x), 44.4f + 1e-4f) << int(e.path);
        EXPECT_GE(e.position.z, -50.0f) << int(e.path);
        EXPECT_LE(e.position.z, -20.0f) << int(e.path);
        EXPECT_EQ(e.position.y, 0.0f);
        // The recorded start must agree with where the hostile really stands on entry.
        EXPECT_FLOAT_EQ(float(e.start_x), e.position.x);
        EXPECT_FLOAT_EQ(float(e.start_z), e.position.z);
      }
    }
  }
  // Gathered over all 18 spawns, so a path that no pattern uses any more fails here even if every
  // position is fine.
  EXPECT_EQ(paths,
            (std::set<EnemyPath>{EnemyPath::VWedge, EnemyPath::SwoopLeft, EnemyPath::SwoopRight, EnemyPath::PincerLeft,
                                 EnemyPath::PincerRight, EnemyPath::Gunship, EnemyPath::Elite, EnemyPath::Formation}));
}

TEST_F(EncounterTest, TheEliteIsTougherAndLarger) {
  at_stage_time(45.0);  // section 2
  game->formation_index = 5;
  game->_spawn_encounter(kArrival);
  const EnemyRecord& elite = game->enemies.front();
  EXPECT_EQ(elite.path, EnemyPath::Elite);
  // The elite has its own base of 31 hit points, still scaled like the others.
  EXPECT_NEAR(elite.hp, 31.0 * game->enemy_health_scale(), 1e-9);
  EXPECT_EQ(elite.max_hp, elite.hp);
  EXPECT_EQ(elite.scale, 1.28);
  EXPECT_EQ(game->enemies.size(), 3u);  // chargers on the wings from section 1 on
  EXPECT_EQ(game->enemies[1].kind, HostileKind::Charger);
}

TEST_F(CombatTest, SpawnedHostilesCarryTheirKindsHitPointsAndAFreshId) {
  // Indexed by the kind's number. The boss's entry is only a filler, because its hit points come
  // from the boss maximum, unscaled.
  const double base[] = {5.5, 8.0, 14.0, 0.0, 8.5};
  game->boss_max = 777.0;
  std::set<EnemyId> ids;
  for (int row = 0; row < 5; ++row) {
    const HostileKind kind = HostileKind(row);
    game->spawn_enemy(kind, -44.0);
    const EnemyRecord& e = game->enemies.back();
    double expected = kind == HostileKind::Boss ? 777.0 : base[row] * game->enemy_health_scale();
    EXPECT_NEAR(e.hp, expected, 1e-9) << row;
    EXPECT_EQ(e.max_hp, e.hp);
    EXPECT_GE(e.timer, 0.75);
    EXPECT_LE(e.timer, 1.55);
    EXPECT_EQ(e.position.z, -44.0f);
    EXPECT_NEAR(e.yaw, 3.14159265, 1e-6);
    if (kind == HostileKind::Boss) {
      EXPECT_EQ(e.position.x, 0.0f);
    }
    ids.insert(e.id);
  }
  // A repeated id would collapse in the set and leave fewer than five.
  EXPECT_EQ(ids.size(), 5u);
}

TEST_F(CombatTest, TurretMountsComeFromTheSocketsFoundWithTheirHeightsLimited) {
  game->stage = 2;
  game->boss_max = 720.0;
  game->spawn_enemy(HostileKind::Boss, -49.0);
  const EnemyRecord& boss = game->enemies.back();
  ASSERT_FALSE(boss.turrets.empty());
  double pool = game->boss_turret_pool_hp();
  for (const BossTurretRecord& t : boss.turrets) {
    EXPECT_GE(t.offset.y, -0.3f);
    EXPECT_LE(t.offset.y, 0.7f);
    // The turrets share one pool evenly, so the number of sockets found changes each turret's
    // share but not the sum.
    EXPECT_NEAR(t.hp, pool / double(boss.turrets.size()), 1e-9);
  }
}

TEST_F(CombatTest, ABossWithoutSocketsGetsTheStagesFixedMounts) {
  game->stage = 2;
  EnemyRecord boss;
  boss.kind = HostileKind::Boss;
  // A bare node has no sockets to find, which forces the fixed mounts. The scene's root takes the
  // node in, and the record refers to it through a handle.
  boss.node = NodeHandle(game->scene.root().add_child(std::make_shared<engine::Node>("bare")));
  game->_build_boss_fittings(boss);
  ASSERT_EQ(boss.turrets.size(), 4u);
  // The mounts above and below the hull end up next to the centre at the limits.
  EXPECT_EQ(boss.turrets[1].offset, glm::vec3(0.0f, 0.7f, 0.0f));
  EXPECT_EQ(boss.turrets[3].offset, glm::vec3(0.0f, -0.3f, 0.0f));
}

}  // namespace

namespace {

TEST_F(CombatTest, ReskinningReplacesTheModelAndItsHitBox) {
  EnemyRecord& razor = place_enemy(HostileKind::Razor, {0.0f, 0.0f, -20.0f});
  // Copied before the call, because the record's own handle is replaced and could no longer show
  // that the old model is gone.
  NodeHandle old_visual = razor.visual;
  game->_reskin_enemy(razor, "enemy_bastion", 5.2);
  EXPECT_FALSE(old_visual.alive());
  ASSERT_TRUE(razor.visual.alive());
  EXPECT_EQ(razor.visual.get()->parent(), razor.node.get());
  EXPECT_NEAR(razor.hit_bounds.longest_side(), 5.2f, 1e-3f);
  // The body test follows the new box: a short segment just inside the padded edge of its local +x
  // side, which the hostile's half turn puts at world −x.
  const engine::Aabb& box = razor.hit_bounds;
  // The box is padded by 0.45, so this point lies 0.05 inside the padded edge, at mid height and
  // mid length.
  glm::vec3 local{box.end().x + 0.45f - 0.05f, box.center().y, box.center().z};
  // A half turn about the vertical axis negates x and z and leaves y as it is.
  glm::vec3 world = razor.position + glm::vec3{-local.x, local.y, -local.z};
  EXPECT_TRUE(game->enemy_segment_hits(razor, world + glm::vec3{0, 0, 0.2f}, world - glm::vec3{0, 0, 0.2f}));
  // Moving 0.2 towards world -x is outward on the hostile's local +x side, which puts the segment
  // 0.15 past the padded edge.
  EXPECT_FALSE(game->enemy_segment_hits(razor, world + glm::vec3{-0.2f, 0, 0.2f}, world + glm::vec3{-0.2f, 0, -0.2f}));
}

}  // namespace
