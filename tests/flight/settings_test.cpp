/*
 * Pins down the numbers that difficulty, stage and endless cycle feed into a fight, along with
 * armour, chain damage and master volume. Most tests set those inputs on a booted Flight and
 * compare the computed factors. Two go further: a difficulty change has to rescale hostiles
 * already in play and reach the stored profile, and a stored volume has to reach the mixer during
 * boot.
 */
#include "flight/settings.h"

#include <cmath>

#include "flight_fixture.h"

using SettingsTest = FlightTest;

TEST_F(SettingsTest, ScalesFollowStageDifficultyAndEndlessCycle) {
  struct Case {
    int stage;
    int difficulty;
    bool endless;
    int cycle;
    double health, tempo, damage;
  };
  // In endless mode the health factor is 1 + 0.42 per cycle after the first: cycle 3 gives 1.84.
  // Tempo grows by 0.08 and damage by 0.12 per cycle, so cycle 20 would reach 2.52 and 3.28
  // without the caps of 1.55 and 1.8.
  const Case cases[] = {
      {1, 1, false, 1, 0.9, 1.0 * 0.9, 0.8},
      {3, 0, false, 1, 1.5, 1.25 * 0.8, 1.45 * 0.65},
      {4, 0, false, 1, 1.5, 1.25 * 0.8, 1.45 * 0.65},  // stage 4 shares stage 3's factor
      {2, 2, false, 1, 1.5, 1.12, 1.2},
      {1, 2, true, 1, 1.15, 1.0, 1.0},
      {1, 1, true, 3, 1.84, 1.16 * 0.9, 1.24 * 0.8},
      {1, 2, true, 20, (1 + 0.42 * 19) * 1.15, 1.55, 1.8},  // tempo and damage bonuses capped
  };
  Flight& game = boot();
  for (const Case& c : cases) {
    game.stage = c.stage;
    game.difficulty = c.difficulty;
    game.endless_mode = c.endless;
    game.endless_cycle = c.cycle;
    EXPECT_NEAR(game.enemy_health_scale(), c.health, 1e-9) << c.stage << "/" << c.difficulty << "/" << c.cycle;
    EXPECT_NEAR(game.enemy_tempo(), c.tempo, 1e-9) << c.stage << "/" << c.difficulty << "/" << c.cycle;
    EXPECT_NEAR(game.enemy_damage_scale(), c.damage, 1e-9) << c.stage << "/" << c.difficulty << "/" << c.cycle;
  }
}

TEST_F(SettingsTest, PopulationCapNeverDropsBelowEight) {
  struct Case {
    int section, stage;
    // Indexed by difficulty 0 to 2; the cap rises along each row.
    std::array<int, 3> by_difficulty;
  };
  const Case cases[] = {
      {0, 1, {8, 10, 12}},  {0, 4, {10, 13, 15}}, {1, 2, {10, 14, 16}}, {1, 3, {11, 14, 17}},
      {2, 1, {13, 17, 20}}, {5, 3, {14, 19, 22}}, {9, 4, {15, 20, 23}},
  };
  Flight& game = boot();
  for (const Case& c : cases) {
    game.stage = c.stage;
    for (int d = 0; d < 3; ++d) {
      game.difficulty = d;
      EXPECT_EQ(game.enemy_population_cap(c.section), c.by_difficulty[size_t(d)])
          << "section " << c.section << " stage " << c.stage << " difficulty " << d;
    }
  }
}

TEST_F(SettingsTest, DifficultyChangeRescalesLiveHostilesAndSaves) {
  Flight& game = boot();
  game.stage = 3;
  game.difficulty = 0;
  // Boot leaves hangar decor in the list; without this clear, index 0 would not be the boss added
  // below.
  game.enemies.clear();
  EnemyRecord boss;
  boss.kind = HostileKind::Boss;
  boss.hp = 30.0;
  boss.max_hp = 60.0;
  boss.turrets.push_back({.hp = 3.0, .max_hp = 6.0});
  game.enemies.push_back(boss);
  // The boss has a second health pool on the game itself, which has to be rescaled together with
  // its record.
  game.boss_health = game.boss_max = 300.0;
  // An out-of-range 9 is clamped to 2. At stage 3 the health scale then grows by 4/3, so 30 of 60
  // becomes 40 of 80 and the boss keeps its share of health.
  game.set_difficulty(9);
  EXPECT_EQ(game.difficulty, 2);
  EXPECT_NEAR(game.enemies[0].hp, 40.0, 1e-9);
  EXPECT_NEAR(game.enemies[0].max_hp, 80.0, 1e-9);
  EXPECT_NEAR(game.enemies[0].turrets[0].hp, 4.0, 1e-9);
  EXPECT_NEAR(game.boss_max, 400.0, 1e-9);
  EXPECT_EQ(*read_profile().get("game", "difficulty"), engine::StoreValue(2));

  game.endless_mode = true;
  // Passing false applies the change without saving, so the profile still holds 2. The endless
  // factors are 1.15 before and 0.85 after, which takes 40 down to about 29.57.
  game.set_difficulty(0, false);
  EXPECT_NEAR(game.enemies[0].hp, 40.0 * 0.85 / 1.15, 1e-9);
  EXPECT_EQ(*read_profile().get("game", "difficulty"), engine::StoreValue(2));
}

TEST_F(SettingsTest, ArmourAndChainFactors) {
  Flight& game = boot();
  EXPECT_EQ(game.defense_reduction(), 0.0);
  // The reduction is d / (d + 100), so it approaches 1 but never reaches it.
  EXPECT_NEAR(game.defense_reduction(15.0), 15.0 / 115.0, 1e-12);
  EXPECT_EQ(game.defense_reduction(100.0), 0.5);
  EXPECT_NEAR(game.chain_damage_multiplier(), 0.7, 1e-12);
  game.upgrade_stacks[size_t(Card::ChainConduction)] = 2;
  // The base is 0.7 and two stacks add 0.2.
  EXPECT_NEAR(game.chain_damage_multiplier(), 0.9, 1e-12);
}

TEST(MasterBus, VolumeInDecibelsAndMute) {
  EXPECT_NEAR(master_bus_volume_db(0.8), 20.0 * std::log10(0.8), 1e-12);
  // The logarithm of zero is minus infinity, so silence is held at a floor of -80 dB.
  EXPECT_NEAR(master_bus_volume_db(0.0), -80.0, 1e-9);
  EXPECT_EQ(master_bus_volume_db(1.0), 0.0);
  // Zero volume counts as muted even when the mute flag is off.
  EXPECT_TRUE(master_bus_muted(false, 0.0));
  EXPECT_TRUE(master_bus_muted(true, 0.8));
  EXPECT_FALSE(master_bus_muted(false, 0.01));
}

TEST_F(SettingsTest, StartUpPutsTheStoredVolumeOnTheMasterBus) {
  // The profile has to exist before boot, because start-up is what reads it.
  write_profile("[audio]\nvolume = 0.5\nmuted = false\n");
  Flight& game = boot();
  EXPECT_NEAR(game.audio_mixer().bus_volume_db(engine::MASTER_BUS), 20.0 * std::log10(0.5), 1e-4);
  EXPECT_FALSE(game.audio_mixer().is_bus_mute(engine::MASTER_BUS));
  game.master_volume = 0.0;
  game.apply_audio_preferences();
  EXPECT_TRUE(game.audio_mixer().is_bus_mute(engine::MASTER_BUS));
}
