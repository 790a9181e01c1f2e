// The weapon damage split of the debrief: booked by source, shared out of the stage or run totals.
#include <numeric>
#include <string>
#include <vector>

#include "combat/weapons.h"
#include "tests/combat/combat_fixture.h"

namespace {

// Checks how damage is booked into four stage buckets and how those become the debrief's shares.
// The first test books hand-picked amounts and compares rows by name and fraction, for the stage
// and for the run. The second runs a simulated fight and compares the buckets with the hit points
// that hulls and pods really lost. Both read the result through the same helper, so a row is a
// name and a fraction of one, not a percentage.
struct Share {
  std::string name;
  double pct;
};

std::vector<Share> split(const Flight& game, bool run_totals) {
  std::vector<Share> rows;
  for (const DamageShareRecord& row : game.weapon_damage_shares(run_totals)) rows.push_back({row.name, row.pct});
  return rows;
}

// The size check comes first because the loop indexes both lists by the wanted length. A failed
// ASSERT leaves only this helper, so the calling test goes on to its next step.
void expect_split(const std::vector<Share>& got, const std::vector<Share>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].name, want[i].name) << what << " row " << i;
    EXPECT_NEAR(got[i].pct, want[i].pct, 1e-9) << what << " row " << i;
  }
}

TEST_F(CombatTest, DamageSplitBooksBySourceAndAddsResonanceOnlyAboveHalfAPoint) {
  expect_split(split(*game, false), {{"主炮", 0.0}, {"导弹", 0.0}, {"激光电弧", 0.0}}, "nothing dealt");

  combat::_record_damage(*game, DamageSource::Penetrate, 30.0);
  combat::_record_damage(*game, DamageSource::Missile, 20.0);
  combat::_record_damage(*game, DamageSource::Beam, 25.0);
  combat::_record_damage(*game, DamageSource::Electric, 25.0);
  // Resonance at exactly 0.5 gets no row but still counts in the divisor, so the three rows are
  // fractions of 30 + 20 + 50 + 0.5 = 100.5 and add up to slightly less than one.
  combat::_record_damage(*game, DamageSource::Synergy, 0.5);
  expect_split(split(*game, false), {{"主炮", 30 / 100.5}, {"导弹", 20 / 100.5}, {"激光电弧", 50 / 100.5}},
               "resonance at 0.5");

  // Brings resonance to 100 and the total to 200, which gives 30/200 = 0.15, 20/200 = 0.1, 50/200
  // = 0.25 and 100/200 = 0.5.
  combat::_record_damage(*game, DamageSource::Synergy, 99.5);
  expect_split(split(*game, false), {{"主炮", 0.15}, {"导弹", 0.1}, {"激光电弧", 0.25}, {"共振", 0.5}},
               "resonance above 0.5");

  // A new stage keeps the run's totals apart from the stage's.
  game->stage_dmg_cannon = game->stage_dmg_missile = game->stage_dmg_laser = game->stage_dmg_synergy = 0.0;
  // Kinetic lands in the same row as Penetrate: the stage holds only these 10 points, while the
  // run reaches 210 with 30 + 10 = 40 for the cannon.
  combat::_record_damage(*game, DamageSource::Kinetic, 10.0);
  expect_split(split(*game, false), {{"主炮", 1.0}, {"导弹", 0.0}, {"激光电弧", 0.0}}, "stage");
  expect_split(split(*game, true), {{"主炮", 40 / 210.0}, {"导弹", 20 / 210.0}, {"激光电弧", 50 / 210.0},
                                    {"共振", 100 / 210.0}},
               "run");
}

// Cannon rounds, missiles and resonance darts on the shielded bounty cruiser and two razors: every
// point taken off a hull or a pod is booked once, in its weapon's bucket, and the split sums to one.
TEST_F(CombatTest, OverAFightEveryPointDealtIsBookedOnceAndTheSplitSumsToOne) {
  tactics();
  game->_spawn_bounty_cruiser();
  while (game->enemies.size() > 1) {  // the charging escorts aside
    // The node is freed before its record goes, since the record holds the handle to it.
    game->_free_node(game->enemies.back().node);
    game->enemies.pop_back();
  }
  for (float x : {-8.0f, 8.0f}) place_enemy(HostileKind::Razor, {x, 0.0f, -18.0f});
  for (EnemyRecord& enemy : game->enemies) {
    if (enemy.is_bounty) enemy.position = {0.0f, 0.0f, -22.0f};
    // Hit points far above what 240 steps can deal keep every hull in the list; a removed record
    // would take its lost points out of the sum below.
    enemy.hp = enemy.max_hp = 10000.0;
    game->_sync_enemy_node(enemy);
  }
  const glm::vec3 ship = game->ship_position();
  for (int step = 0; step < 240; ++step) {
    if (step % 6 == 0) {
      std::vector<glm::vec3> aims;
      for (const EnemyRecord& enemy : game->enemies) {
        aims.push_back(enemy.position);
        for (const ShieldPodRecord& pod : enemy.shield_pods) aims.push_back(enemy_point_to_world(enemy, pod.offset));
      }
      for (glm::vec3 aim : aims) place_shot(ship, glm::normalize(aim - ship) * 90.0f);
    }
    // Eight launches in 240 steps, alternating between the two side arguments.
    if (step % 30 == 0) game->launch_missile(step % 60 == 0 ? -1 : 1);
    if (step % 20 == 0) place_shot(ship, {0.0f, 0.0f, -90.0f}).synergy_source = true;
    game->_update_bullets(1.0 / 60.0);
  }

  double taken = 0.0;
  for (const EnemyRecord& enemy : game->enemies) {
    taken += enemy.max_hp - enemy.hp;
    for (const ShieldPodRecord& pod : enemy.shield_pods) taken += pod.max_hp - pod.hp;
  }
  EXPECT_EQ(game->bounty_pods_alive, 0) << "the pods fell and the hull took the rest";
  const double booked =
      game->stage_dmg_cannon + game->stage_dmg_missile + game->stage_dmg_laser + game->stage_dmg_synergy;
  EXPECT_GT(game->stage_dmg_cannon, 0.0);
  EXPECT_GT(game->stage_dmg_missile, 0.0);
  EXPECT_GT(game->stage_dmg_synergy, 0.5);
  // The tolerance scales with the damage because both sides are sums of many rounded additions.
  EXPECT_NEAR(booked, taken, 1e-6 * taken);
  const std::vector<Share> rows = split(*game, false);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_NEAR(
      std::accumulate(rows.begin(), rows.end(), 0.0, [](double sum, const Share& row) { return sum + row.pct; }), 1.0,
      1e-12);
}

}  // namespace
