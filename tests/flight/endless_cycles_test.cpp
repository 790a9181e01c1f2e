// Endless runs: both ways in, each cycle's stage, affix and scales, and the cycle completion with
// its chips, bests, repair, draft and the next cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "flight_fixture.h"

namespace {

// Sets up endless runs and won campaigns directly, without flying them. The tests share the game's
// rule that a cycle setup prepares the next cycle and a completion pays out, repairs, sets up the
// following cycle and opens one draft.
class EndlessCyclesTest : public FlightTest {
 protected:
  // An endless run in play at `cycle`, its boss out (the completion only follows a boss).
  Flight& flying_cycle(int cycle, const engine::PlatformFlags& flags = desktop()) {
    Flight& game = boot(flags);
    // The start always begins at cycle 1 with eight drafts pending, so the wanted cycle is set up
    // afterwards and the drafts are dropped.
    game.start_endless_from_hangar();
    game._setup_endless_cycle(cycle);
    game.upgrades_pending = 0;
    game.mode = GameMode::Play;
    // Must come after the setup, which clears both flags.
    game.endless_boss_spawned = game.boss_spawned = true;
    return game;
  }
  // The cycle's two motherships, left and right.
  static void place_twins(Flight& game) {
    // Slot -1 stands at x = -8 and slot 1 at x = 8. The left one is spawned first, so in an empty
    // field it is the front of the enemy list.
    for (int slot : {-1, 1}) {
      game.spawn_enemy(HostileKind::Boss, -49.0);
      game.enemies.back().position.x = 8.0f * float(slot);
      game.enemies.back().boss_slot = slot;
    }
  }
  // A won stage 4 of a campaign, as the debrief holds it.
  Flight& won_campaign(const engine::PlatformFlags& flags = headless_display()) {
    Flight& game = boot(flags);
    game.start_at_stage(4);
    game.upgrades_pending = 0;
    // Set directly instead of through finish, which would start the stage-clear sequence. The
    // time, score, cards and hull below are marks by which the tests tell a carried run from a
    // fresh one.
    game.mode = GameMode::Won;
    game.run_time = 900.0;
    game.score = 48000;
    game.upgrade_stacks[size_t(Card::RapidCannon)] = 3;
    game.health = 40.0;
    return game;
  }
};

TEST_F(EndlessCyclesTest, EachCycleTakesTheStageAffixTitlesAndScalesOfItsRow) {
  struct Case {
    int cycle;
    int stage;
    EndlessAffix affix;
    const char* affix_name;
    const char* affix_desc;
    const char* boss_title;
    double health_scale;  // at difficulty 1
    double tempo;
    int rocks;  // on a desktop
  };
  // Stage and affix repeat every four cycles: cycle 11 gives (11 - 1) % 4 + 1 = 3. Hit points grow
  // by 0.42 a cycle, so cycle 11 has 1 + 10 * 0.42 = 5.2. The tempo is a stage factor times 0.9
  // times a bonus of 0.08 a cycle; cycle 11 would reach 1.80 but is held at 1.55.
  const Case cases[] = {
      {1, 1, EndlessAffix::Overcharge, "磁暴过载", "过载充能速率 +35%", "裂隙母舰", 1.0, 0.9, 3},
      {2, 2, EndlessAffix::TwinBounty, "双倍赏金", "双 AEGIS-G9 护航精英进场", "环带守卫 · 克洛诺斯", 1.42,
       1.12 * 0.9 * 1.08, 4},
      {3, 3, EndlessAffix::MeteorStorm, "冰晶陨石风暴", "轨道陨石密度显著提升", "∞ 双母舰联合作战 · 周期 03", 1.84,
       1.25 * 0.9 * 1.16, 8},
      {4, 4, EndlessAffix::SwarmSurge, "超速蜂群潮", "高频 V-04 钳形蜂群突袭", "∞ 双母舰联合作战 · 周期 04", 2.26,
       1.25 * 0.9 * 1.24, 3},
      {5, 1, EndlessAffix::Overcharge, "磁暴过载", "过载充能速率 +35%", "∞ 双母舰联合作战 · 周期 05", 2.68,
       0.9 * 1.32, 3},
      // The tempo bonus stops at +55 %; hit points keep growing.
      {11, 3, EndlessAffix::MeteorStorm, "冰晶陨石风暴", "轨道陨石密度显著提升", "∞ 双母舰联合作战 · 周期 11", 5.2,
       1.25 * 0.9 * 1.55, 8},
  };
  // One game goes through all rows, so each setup also has to replace what the row before left
  // behind.
  Flight& game = boot();
  game.start_endless_from_hangar();
  for (const Case& c : cases) {
    SCOPED_TRACE("cycle " + std::to_string(c.cycle));
    game._setup_endless_cycle(c.cycle);
    EXPECT_EQ(game.endless_cycle, c.cycle);
    EXPECT_EQ(game.stage, c.stage);
    EXPECT_EQ(game.endless_affix_id, c.affix);
    EXPECT_EQ(game.endless_affix_name, c.affix_name);
    EXPECT_EQ(game.endless_affix_desc, c.affix_desc);
    char cycle[8];
    // Padded to two digits, as the game's texts show it: cycle 2 reads 02 and cycle 11 reads 11.
    std::snprintf(cycle, sizeof cycle, "%02d", c.cycle);
    EXPECT_EQ(game.stage_name, std::string("周期 ") + cycle + " · " + c.affix_name);
    EXPECT_EQ(game.notice,
              std::string("∞ 无尽澜钺 · 第 ") + cycle + " 周期 · " + c.affix_name + "（" + c.affix_desc + "）");
    EXPECT_EQ(game.stage_title(), std::string("无尽澜钺 · 周期 ") + cycle);
    EXPECT_EQ(game.boss_title(), c.boss_title);
    EXPECT_NEAR(game.enemy_health_scale(), c.health_scale, 1e-9);
    EXPECT_NEAR(game.enemy_tempo(), c.tempo, 1e-9);
    EXPECT_EQ(game.asteroid_count(), c.rocks);
    EXPECT_EQ(game.chapter_banner_en, std::string("EPILOGUE  //  ETERNAL VIGIL · CYCLE ") + cycle);
  }
  // From the third cycle on the log of the long vigil is open.
  EXPECT_NE(std::find(game.unlocked_story_logs.begin(), game.unlocked_story_logs.end(), "log_12"),
            game.unlocked_story_logs.end());
}

TEST_F(EndlessCyclesTest, ACycleSetupResetsTheCycleButNotTheFieldOrThePool) {
  Flight& game = flying_cycle(2);
  // Each field gets a value unlike its reset value, so the checks below tell a reset from a field
  // left alone.
  game.endless_cycle_clock = 61.0;
  game.endless_elite_spawned = game.endless_bounty_second_spawned = true;
  game.boss_exposure = 3.0;
  game.boss_phase = 3;
  game.boss_enraged = true;
  game.swarm_waves_triggered = 2;
  game.boss_max = 777.0;
  game.spawn_enemy(HostileKind::Razor, -30.0);
  const double stage_start = game.stage_started_at;
  game._setup_endless_cycle(3);
  EXPECT_EQ(game.endless_cycle_clock, 0.0);
  EXPECT_FALSE(game.endless_elite_spawned || game.endless_bounty_second_spawned || game.endless_boss_spawned);
  EXPECT_FALSE(game.boss_spawned || game.boss_enraged);
  EXPECT_EQ(game.boss_exposure, 0.0);
  EXPECT_EQ(game.boss_phase, 1);
  EXPECT_EQ(game.swarm_waves_triggered, 0);
  // The boss's hit point pool, the enemies in the field and the stage's start time outlive a cycle
  // setup.
  EXPECT_EQ(game.boss_max, 777.0);
  EXPECT_EQ(game.enemies.size(), 1u);
  EXPECT_EQ(game.stage_started_at, stage_start);
  game._setup_endless_cycle(0);
  EXPECT_EQ(game.endless_cycle, 1);  // never below the first cycle
}

TEST_F(EndlessCyclesTest, AFreshRunFromTheHangarOpensEightHighGradeDraftsAndNoCheckpoint) {
  Flight& game = boot();
  // At level 2 this protocol gives the four rerolls expected below.
  game.meta_protocols[0] = 2;  // reroll protocol
  game.difficulty = 2;
  game.saved_stage = 0;
  // Leftovers of an earlier run, which a fresh start has to wipe.
  game.upgrade_stacks[size_t(Card::RapidCannon)] = 5;
  game.run_time = 300.0;
  game.start_endless_from_hangar();
  EXPECT_TRUE(game.endless_mode);
  EXPECT_EQ(game.selected_start_stage, ENDLESS_STAGE_CODE);
  EXPECT_EQ(game.stage, 1);
  EXPECT_EQ(game.endless_cycle, 1);
  EXPECT_EQ(game.mode, GameMode::Upgrade);
  EXPECT_EQ(game.upgrades_pending, 8);
  EXPECT_EQ(game.starting_draft_total, 8);
  EXPECT_TRUE(game.bounty_draft_active);
  EXPECT_EQ(game.rerolls, 4);
  EXPECT_FALSE(game.checkpoint_pending);
  EXPECT_EQ(game.upgrade_stacks[size_t(Card::RapidCannon)], 0);  // a fresh build
  EXPECT_EQ(game.run_time, 0.0);
  // 440 * 1.15 = 506.
  EXPECT_NEAR(game.boss_max, 506.0, 1e-9);  // 440 at the hell difficulty's endless scale
  EXPECT_EQ(game.story_radio_id, "endless_start");
  // One pick for each pending draft; play begins after the eighth.
  for (int pick = 0; pick < 8; ++pick) game.choose_upgrade(0);
  EXPECT_EQ(game.mode, GameMode::Play);
  // Checked after the drafts, when play has begun: neither a checkpoint in memory nor a run file
  // may exist by then.
  EXPECT_FALSE(game.stage_checkpoint.has_value());
  EXPECT_FALSE(std::filesystem::exists(game.run_save_path));
}

TEST_F(EndlessCyclesTest, TheWonCampaignCarriesItsBuildIntoEndlessPlay) {
  struct Case {
    int contingency;
    double repaired;
  };
  // Without the protocol the hull goes from 40 to 75, at level 2 to 90, and never above the
  // maximum.
  for (const Case c : {Case{0, 35.0}, Case{2, 50.0}}) {
    Flight& game = won_campaign();
    game.meta_protocols[4] = c.contingency;
    game.meta_protocols[0] = 1;
    game.continue_into_endless();
    EXPECT_TRUE(game.endless_mode);
    EXPECT_EQ(game.mode, GameMode::Play) << "no draft";
    EXPECT_EQ(game.stage, 1);
    EXPECT_EQ(game.endless_cycle, 1);
    EXPECT_EQ(game.upgrade_stacks[size_t(Card::RapidCannon)], 3);
    EXPECT_EQ(game.score, 48000);
    // The run clock goes on from the campaign's 900 s while the stage clock restarts, so the
    // stage's start has to move to 900.
    EXPECT_EQ(game.run_time, 900.0);
    EXPECT_EQ(game.stage_elapsed(), 0.0);
    EXPECT_NEAR(game.health, std::min(game.max_health, 40.0 + c.repaired), 1e-9);
    EXPECT_EQ(game.rerolls, 2);
    EXPECT_EQ(game.endless_affix_name, "磁暴过载");
  }
}

TEST_F(EndlessCyclesTest, EveryWayInReachesTheEndlessRun) {
  struct Case {
    const char* name;
    void (*arrange)(Flight&);
    void (*act)(Flight&);
    bool carried;  // the campaign's build stays
  };
  // The first three ways start a new build and the last two keep the campaign's. As each row
  // begins with a won campaign holding three cannon cards, a count of 0 or 3 afterwards tells
  // which happened.
  const Case cases[] = {
      {"the hangar's endless key", [](Flight& g) { g.selected_start_stage = ENDLESS_STAGE_CODE; },
       [](Flight& g) { g._commit_hangar_launch("continue"); }, false},
      {"the console's stage launch", [](Flight& g) { g.selected_start_stage = ENDLESS_STAGE_CODE; },
       [](Flight& g) { g._commit_hangar_launch("stage"); }, false},
      {"a start at stage code 5", [](Flight&) {}, [](Flight& g) { g.start_at_stage(ENDLESS_STAGE_CODE); }, false},
      {"the debrief after the campaign", [](Flight&) {}, [](Flight& g) { g.launch_post_sortie(); }, true},
      {"the ending's pending action", [](Flight&) {}, [](Flight& g) { g._run_cutscene_pending_action("endless"); },
       true},
  };
  for (const Case& c : cases) {
    Flight& game = won_campaign();
    c.arrange(game);
    c.act(game);
    EXPECT_TRUE(game.endless_mode) << c.name;
    EXPECT_EQ(game.endless_cycle, 1) << c.name;
    // A fresh run waits in its opening drafts, whereas a carried one has none and flies at once.
    EXPECT_EQ(game.mode, c.carried ? GameMode::Play : GameMode::Upgrade) << c.name;
    EXPECT_EQ(game.upgrade_stacks[size_t(Card::RapidCannon)], c.carried ? 3 : 0) << c.name;
  }
}

TEST_F(EndlessCyclesTest, ALostEndlessRunRelaunchesFreshAndARestartDoesToo) {
  for (bool from_pause : {false, true}) {
    Flight& game = flying_cycle(3, headless_display());
    game.upgrade_stacks[size_t(Card::RapidCannon)] = 4;
    if (from_pause) {
      game.pause_game();
      game.pause_action_restart();
      game.pause_action_restart();
    } else {
      game.health = 0.0;
      // The loss is noticed by a simulation step, not by setting the hull to zero.
      game._simulate_step(1.0 / 60.0);
      ASSERT_EQ(game.mode, GameMode::Lost);
      EXPECT_TRUE(game.endless_mode) << "the debrief still knows the run was endless";
      game.launch_post_sortie();
    }
    EXPECT_TRUE(game.endless_mode) << from_pause;
    EXPECT_EQ(game.endless_cycle, 1) << from_pause;
    // Eight drafts at cycle 1 mark a new run rather than a retry of cycle 3.
    EXPECT_EQ(game.upgrades_pending, 8) << from_pause;
    EXPECT_EQ(game.upgrade_stacks[size_t(Card::RapidCannon)], 0) << from_pause;
  }
}

TEST_F(EndlessCyclesTest, ACompletedCycleBanksItsChipsAndMovesOn) {
  struct Case {
    int cycle;
    int harvest;
    int chips;
  };
  // 105 x 1.3 lies halfway and rounds up; 180 x 1.45 = 261.
  for (const Case c : {Case{1, 2, 137}, Case{2, 0, 130}, Case{4, 3, 261}}) {
    SCOPED_TRACE("cycle " + std::to_string(c.cycle));
    Flight& game = flying_cycle(c.cycle);
    game.meta_protocols[2] = c.harvest;
    // Three different starting amounts show that the payout is added to each counter and does not
    // replace it.
    game.orbital_chips = 10;
    game.total_chips_earned = 500;
    game.endless_chips_banked = 7;
    game.max_health = 100.0;
    game.health = 50.0;
    game.score = 12345;
    game.run_time = 200.0;
    game.upgrades_pending = 0;
    game._complete_endless_cycle();
    EXPECT_EQ(game.orbital_chips, 10 + c.chips);
    EXPECT_EQ(game.total_chips_earned, 500 + c.chips);
    EXPECT_EQ(game.endless_chips_banked, 7 + c.chips);
    EXPECT_EQ(game.endless_boss_kills, 1);
    EXPECT_EQ(game.endless_best_cycle, c.cycle);
    EXPECT_EQ(game.endless_best_score, 12345);
    // 30 % of the maximum hull of 100 on top of 50.
    EXPECT_NEAR(game.health, 80.0, 1e-9);
    EXPECT_EQ(game.endless_cycle, c.cycle + 1);
    // The next stage wraps around: after cycle 4 it is 4 % 4 + 1 = 1.
    EXPECT_EQ(game.stage, c.cycle % 4 + 1);
    EXPECT_FALSE(game.boss_spawned || game.endless_boss_spawned);
    char notice[160];
    std::snprintf(notice, sizeof notice, "周期 %02d 突破！+%d ODC · 回复 30%% 装甲 · 高阶选卡", c.cycle, c.chips);
    // Setting up a cycle writes a notice of its own, so the completion's text has to be written
    // after that setup to be the one left standing.
    EXPECT_EQ(game.notice, notice);
    EXPECT_EQ(game.mode, GameMode::Upgrade);
    EXPECT_EQ(game.upgrades_pending, 1);
    EXPECT_TRUE(game.bounty_draft_active);
  }
}

TEST_F(EndlessCyclesTest, ACompletionAtFullHullHealsNothingButRaisesTheVanguardOverflowShield) {
  for (Fighter fighter : {Fighter::Vanguard, Fighter::Falcon}) {
    Flight& game = flying_cycle(1);
    game.selected_fighter = fighter;
    // Both fighters get the same mastery, so the shield can differ through the chosen fighter
    // alone.
    game.fighter_mastery[size_t(Fighter::Vanguard)] = 3;
    game.fighter_mastery[size_t(Fighter::Falcon)] = 3;
    game.health = game.max_health;
    game.shield_time = 0.0;
    game._complete_endless_cycle();
    EXPECT_EQ(game.health, game.max_health);
    EXPECT_EQ(game.shield_time, fighter == Fighter::Vanguard ? 7.0 : 0.0);
  }
}

TEST_F(EndlessCyclesTest, TheBestTimeIsTheEndlessRunsOwnTime) {
  Flight& game = won_campaign();
  game.continue_into_endless();
  // The run clock now stands at 975 s; less the 900 s at the entry into endless play, that leaves
  // 75 s.
  game.run_time += 75.0;  // the campaign took 900 s before
  game.endless_boss_spawned = game.boss_spawned = true;
  game._complete_endless_cycle();
  EXPECT_NEAR(game.endless_best_time, 75.0, 1e-9);
  // The completion has opened a draft, so play is forced again before the run is lost.
  game.mode = GameMode::Play;
  // One step is left out here because the simulation step below adds it: 75 + 40 = 115 s.
  game.run_time += 40.0 - 1.0 / 60.0;
  game.health = 0.0;
  game._simulate_step(1.0 / 60.0);  // the step that ends the run is its last 1/60 s
  EXPECT_EQ(game.mode, GameMode::Lost);
  EXPECT_NEAR(game.endless_best_time, 115.0, 1e-9);
  // A loss counts the cycle that was reached, so the best rises to 2 although just cycle 1 was
  // completed.
  EXPECT_EQ(game.endless_best_cycle, 2);
}

TEST_F(EndlessCyclesTest, TwinsFallingInOneUpdateCompleteOneCycle) {
  Flight& game = flying_cycle(3, headless_display());
  place_twins(game);
  // Both are at zero before the update, so it meets two dead motherships in one pass.
  for (EnemyRecord& twin : game.enemies) twin.hp = 0.0;  // both caught by one blast
  for (int update = 0; update < 3; ++update) {
    // The completion switches to the draft. Forcing play again lets the later updates run, where a
    // second completion would show.
    game.mode = GameMode::Play;
    game._update_enemies(1.0 / 60.0);
  }
  EXPECT_EQ(game.endless_boss_kills, 1);
  EXPECT_EQ(game.endless_cycle, 4);
  EXPECT_EQ(game.upgrades_pending, 1);
}

TEST_F(EndlessCyclesTest, OneTwinFallingEnragesTheOtherAndTheCycleRunsOn) {
  Flight& game = flying_cycle(3, headless_display());
  place_twins(game);
  game.enemies.front().hp = 0.0;
  game._update_enemies(1.0 / 60.0);
  // The completion waits for the last mothership: one kill pays nothing and leaves the cycle at 3.
  EXPECT_EQ(game.endless_boss_kills, 0);
  EXPECT_EQ(game.endless_cycle, 3);
  EXPECT_TRUE(game.boss_enraged);
  ASSERT_EQ(game.enemies.size(), 1u);
  // The survivor gives up its side and takes slot 0.
  EXPECT_EQ(game.enemies.front().boss_slot, 0);
  game.enemies.front().hp = 0.0;
  game._update_enemies(1.0 / 60.0);
  EXPECT_EQ(game.endless_boss_kills, 1);
  EXPECT_EQ(game.endless_cycle, 4);
}

TEST_F(EndlessCyclesTest, LeavingFromThePauseMenuRaisesNoBestAndPaysNoMoreChips) {
  Flight& game = flying_cycle(1, headless_display());
  game.endless_boss_spawned = true;
  game._complete_endless_cycle();
  // Taken after the completion's payout, so that a later difference can come from leaving alone.
  const int chips = game.orbital_chips;
  game.upgrades_pending = 0;
  game.mode = GameMode::Play;
  // Time and score are raised beyond the bests, so that recording them on the way out would be
  // seen.
  game.run_time += 500.0;
  game.score += 90000;
  game.pause_game();
  game.pause_action_home();
  game.pause_action_home();
  EXPECT_EQ(game.mode, GameMode::Ready);
  EXPECT_FALSE(game.endless_mode);
  EXPECT_EQ(game.orbital_chips, chips);
  // The run had moved on to cycle 2, but leaving does not count it as a loss does.
  EXPECT_EQ(game.endless_best_cycle, 1);
  EXPECT_LT(game.endless_best_score, game.score);
}

TEST_F(EndlessCyclesTest, TheBestsSurviveARestart) {
  Flight& game = flying_cycle(2);
  game.score = 4321;
  game.run_time = 88.0;
  game._complete_endless_cycle();
  // This replaces the fixture's game, so the bests are read through game_ and not through the
  // earlier reference.
  boot();
  EXPECT_EQ(game_->endless_best_cycle, 2);
  EXPECT_EQ(game_->endless_best_score, 4321);
  EXPECT_NEAR(game_->endless_best_time, 88.0, 1e-9);
  EXPECT_TRUE(game_->endless_unlocked());
}

TEST_F(EndlessCyclesTest, AResumedLastStageClearContinuesIntoEndlessNeverAFifthStage) {
  Flight& game = boot();
  game.start_at_stage(4);
  // The checkpoint is made and marked as cleared by hand, then saved, so that the launch from the
  // hangar finds a won stage 4 to resume.
  game._capture_stage_checkpoint();
  game.stage_checkpoint->cleared = true;  // as an older game could leave it
  game.save_campaign();
  game.return_to_main_hangar();
  game.start_or_retry();
  EXPECT_TRUE(game.endless_mode);
  EXPECT_EQ(game.stage, 1);
  EXPECT_EQ(game.endless_cycle, 1);
  // Play without drafts shows that the campaign's run was carried on, since a fresh endless run
  // would open in its drafts.
  EXPECT_EQ(game.mode, GameMode::Play);
  // The won campaign is not offered for resuming again.
  EXPECT_EQ(game.saved_stage, 0);
  EXPECT_FALSE(std::filesystem::exists(game.run_save_path));
}

}  // namespace
