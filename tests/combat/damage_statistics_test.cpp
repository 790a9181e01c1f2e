// The weapon damage split of the debrief: booked by source, shared out of the stage or run totals.
#include <string>
#include <vector>

#include "combat/weapons.h"
#include "tests/combat/combat_fixture.h"

namespace {

struct Share {
  std::string name;
  double pct;
};

std::vector<Share> split(const Flight& game, bool run_totals) {
  std::vector<Share> rows;
  for (const DamageShareRecord& row : game.weapon_damage_shares(run_totals)) rows.push_back({row.name, row.pct});
  return rows;
}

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
  combat::_record_damage(*game, DamageSource::Synergy, 0.5);
  expect_split(split(*game, false), {{"主炮", 30 / 100.5}, {"导弹", 20 / 100.5}, {"激光电弧", 50 / 100.5}},
               "resonance at 0.5");

  combat::_record_damage(*game, DamageSource::Synergy, 99.5);
  expect_split(split(*game, false), {{"主炮", 0.15}, {"导弹", 0.1}, {"激光电弧", 0.25}, {"共振", 0.5}},
               "resonance above 0.5");

  // A new stage keeps the run's totals apart from the stage's.
  game->stage_dmg_cannon = game->stage_dmg_missile = game->stage_dmg_laser = game->stage_dmg_synergy = 0.0;
  combat::_record_damage(*game, DamageSource::Kinetic, 10.0);
  expect_split(split(*game, false), {{"主炮", 1.0}, {"导弹", 0.0}, {"激光电弧", 0.0}}, "stage");
  expect_split(split(*game, true), {{"主炮", 40 / 210.0}, {"导弹", 20 / 210.0}, {"激光电弧", 50 / 210.0},
                                    {"共振", 100 / 210.0}},
               "run");
}

}  // namespace
