/*
 * Checks the state a Flight is in right after boot and how the profile, display, launch flags and
 * connected pads change it. Whatever start-up reads, a stored profile or a pad, has to be in place
 * before the game is built. One test builds the game by hand to follow the autotest route from
 * launch to a saved loss.
 */
#include "flight_fixture.h"
#include "world/flight_trails.h"

using StartUpTest = FlightTest;

TEST_F(StartUpTest, FirstBootOpensTheHangarWithTheTutorialPreselected) {
  Flight& game = boot();
  EXPECT_EQ(game.mode, GameMode::Ready);
  EXPECT_EQ(game.hangar_view_mode, HangarView::Home);
  // Stage 0 stands for the tutorial.
  EXPECT_EQ(game.selected_start_stage, 0);
  EXPECT_EQ(game.upgrade_stacks, std::vector<int>(UPGRADE_COUNT, 0));
  // The hidden hangar decor hostiles: kinds 0, 1, 2, 0.
  ASSERT_EQ(game.enemies.size(), 4u);
  EXPECT_EQ(game.enemies[3].kind, HostileKind::Razor);
  for (const EnemyRecord& decor : game.enemies) {
    ASSERT_TRUE(decor.node.get());
    EXPECT_FALSE(decor.node->visible);
  }
  EXPECT_EQ(game.flight_trails->max_tracks, 48);
}

TEST_F(StartUpTest, TutorialIsNotPreselectedOnceDoneOrOnAHeadlessDisplay) {
  EXPECT_EQ(boot(headless_display()).selected_start_stage, 1);
  // This second boot has a display, so only the stored flag can be what rules the tutorial out.
  write_profile("[hints]\ntutorial_done = true\n");
  EXPECT_EQ(boot().selected_start_stage, 1);
}

// "--autotest" only skips the hangar: the run claims the data folder and saves as one launched
// from there would.
TEST_F(StartUpTest, AutotestFliesStageOneAndSavesItsCheckpointAndProfile) {
  engine::PlatformFlags flags;
  flags.autotest = true;
  // Built without boot(), so the steps are taken in order here: fix the seed, claim the data
  // folder, then start up.
  game_ = std::make_unique<Flight>(flags, input_);
  Flight& game = *game_;
  game.use_fixed_seed(1234);
  game.claim_data_folder();
  game.start_up();
  ASSERT_TRUE(game.persist_results);
  EXPECT_EQ(game.stage, 1);
  // Takes the first card of any opening draft. The limit of eight turns an endless chain of drafts
  // into a failed check instead of a hang.
  for (int pick = 0; pick < 8 && game.mode == GameMode::Upgrade; ++pick) game.choose_upgrade(0);
  ASSERT_EQ(game.mode, GameMode::Play);

  const engine::StoreLoadResult checkpoint = engine::load_store(data_dir_ / "campaign.cfg");
  ASSERT_TRUE(checkpoint.ok()) << checkpoint.message;
  EXPECT_EQ(checkpoint.file.get("campaign", "checkpoint")->as_map()->at("stage"), engine::StoreValue(1));
  EXPECT_EQ(game.saved_stage, 1);

  game.score = 4321;
  // Setting health to zero does not end the run by itself; a processed frame has to notice it, and
  // ten are allowed.
  game.health = 0.0;
  for (int frame = 0; frame < 10 && game.mode == GameMode::Play; ++frame) game.process(1.0 / 60);
  ASSERT_EQ(game.mode, GameMode::Lost);
  // A loss still stores a new best score.
  EXPECT_EQ(*read_profile().get("score", "best"), engine::StoreValue(4321));
}

TEST_F(StartUpTest, TouchPreviewTurnsOnTouchControlsAndTiltOnlyWhereAPadReportsTilt) {
  struct Case {
    const char* name;
    bool sensor_pad;
  };
  for (const Case& c : {Case{"no motion sensor", false}, Case{"a pad with a motion sensor", true}}) {
    // The pad must be present before boot, which is when the tilt setting is decided.
    input_.add_synthetic_pad(0, "Sony DualSense Wireless Controller", c.sensor_pad);
    engine::PlatformFlags flags;
    flags.touch_preview = true;
    Flight& game = boot(flags);
    EXPECT_TRUE(game.mobile_controls) << c.name;
    // Tilt aim on hides the aim pad: without a sensor it would leave nothing to aim with.
    EXPECT_EQ(game.mobile_gyro_aim_enabled, c.sensor_pad) << c.name;
    // Touch play gets fewer trails than the 48 of a desktop boot.
    EXPECT_EQ(game.flight_trails->max_tracks, 20) << c.name;
  }
}

TEST_F(StartUpTest, PadConnectedAtBootDrivesThePromptsFromTheStart) {
  input_.add_synthetic_pad(4, "Sony DualSense Wireless Controller");
  Flight& game = boot();
  EXPECT_TRUE(game.gamepad_active);
  // The pad's own id is kept, not its place in a list. Only an id and a name are supplied here,
  // and the prompt style comes out as playstation.
  EXPECT_EQ(game.gamepad_device, 4);
  EXPECT_EQ(game.gamepad_style, "playstation");
}
