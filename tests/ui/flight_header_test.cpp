/*
 * Checks the texts and the extent of the flight header by drawing the HUD and searching the
 * recorded canvas. Most cases are rows of one parameterized suite: each arranges a game in play
 * and names one string that must appear, which pins down rounding, padding and clamping. The
 * remaining tests cover texts built from game data, the header under pause, and a wide touch
 * screen. The pause test draws the header alone and compares two whole canvases, while the others
 * go through the full hud.draw().
 */
#include <string>

#include "hud_fixture.h"
#include "hud_recording.h"
#include "ui/hud_screens.h"

namespace {

using hud_recording::drew_text;
using hud_recording::texts;

// One header state and a text it must show.
struct HeaderCase {
  // Becomes the test's name through the generator at the end of the suite, so it must be unique
  // and hold just letters, digits and underscores.
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture anything and work through
  // the game they are given.
  void (*arrange)(Flight&);
  const char* shown;
};

class FlightHeaderShows : public HudTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(FlightHeaderShows, Text) {
  // Play is set before the case is arranged, so a case could still choose another mode.
  game.mode = GameMode::Play;
  GetParam().arrange(game);
  hud.draw();
  EXPECT_TRUE(drew_text(hud.canvas, GetParam().shown)) << ::testing::PrintToString(texts(hud.canvas));
}

// Rows without a body of their own also pin down formats: 6000 seconds read 100:00 because minutes
// don't roll over into hours, a score of 42 is padded to seven digits, and an eight-digit score is
// shown whole.
INSTANTIATE_TEST_SUITE_P(
    States, FlightHeaderShows,
    ::testing::Values(HeaderCase{"title", [](Flight&) {}, "R O V A V E D U R"},
                      HeaderCase{"tutorial_step_past_the_last",
                                 [](Flight& g) {
                                   g.tutorial_mode = true;
                                   // A step past the end is held at the last one, 7 of 7, and
                                   // takes that step's text too.
                                   g.tutorial_step = 9;
                                 },
                                 "步骤 7 / 7 · 教学毕业返航"},
                      HeaderCase{"tutorial_first_step",
                                 [](Flight& g) {
                                   g.tutorial_mode = true;
                                   // A negative step is held at the first, shown as 1 of 7.
                                   g.tutorial_step = -2;
                                 },
                                 "步骤 1 / 7 · 认识经验条与打靶"},
                      HeaderCase{"tutorial_xp_whole_numbers",
                                 [](Flight& g) {
                                   g.tutorial_mode = true;
                                   // Experience is cut to a whole number, not rounded: 7.9 shows
                                   // as 7, so the bar never claims a point that isn't complete.
                                   g.upgrade_xp = 7.9;
                                   g.upgrade_xp_needed = 16.0;
                                 },
                                 "教学经验 7 / 16"},
                      HeaderCase{"tutorial_shows_no_countdown", [](Flight& g) { g.tutorial_mode = true; },
                                 "满条即自动触发三选一抽卡"},
                      HeaderCase{"endless_title",
                                 [](Flight& g) {
                                   g.endless_mode = true;
                                   // The cycle number is padded to two digits, so 2 reads 02.
                                   g.endless_cycle = 2;
                                   g.endless_affix_name = "磁暴";
                                 },
                                 "∞ 无尽澜钺  //  周期 02  ·  磁暴"},
                      HeaderCase{"endless_cycle_start",
                                 [](Flight& g) {
                                   g.endless_mode = true;
                                   g.endless_cycle = 2;
                                   // At clock zero the whole cycle of 50 seconds is still ahead.
                                   g.endless_cycle_clock = 0.0;
                                   g.endless_affix_desc = "敌弹加速";
                                 },
                                 "周期母舰 50s  ·  敌弹加速"},
                      HeaderCase{"endless_last_second",
                                 [](Flight& g) {
                                   g.endless_mode = true;
                                   // 50 - 49.2 leaves 0.8 seconds, which is rounded up to 01, so
                                   // the countdown doesn't read zero while time is left.
                                   g.endless_cycle_clock = 49.2;
                                   g.endless_affix_desc = "敌弹加速";
                                 },
                                 "周期母舰 01s  ·  敌弹加速"},
                      HeaderCase{"endless_mothership_arrived",
                                 [](Flight& g) {
                                   g.endless_mode = true;
                                   g.endless_cycle = 2;
                                   // The clock still has 0.8 seconds to run, yet the spawned boss
                                   // replaces the countdown with the duel text.
                                   g.endless_cycle_clock = 49.2;
                                   g.boss_spawned = true;
                                 },
                                 "周期母舰决战 · 击破晋级"},
                      HeaderCase{"endless_twin_motherships",
                                 [](Flight& g) {
                                   g.endless_mode = true;
                                   // Cycle 3 gives the text for two motherships, where cycle 2 in
                                   // the case before gives the one for a single ship.
                                   g.endless_cycle = 3;
                                   g.boss_spawned = true;
                                 },
                                 "双母舰联合作战 · 击毁全部母舰晋级"},
                      HeaderCase{"endless_banked_and_countdown",
                                 [](Flight& g) {
                                   g.endless_mode = true;
                                   g.endless_chips_banked = 35;
                                   // 21.5 - 10.0 leaves 11.5 seconds, rounded up to 12.
                                   g.run_time = 10.0;
                                   g.next_upgrade_at = 21.5;
                                 },
                                 "已入库 +35 ODC  ·  12s 抽卡"},
                      HeaderCase{"campaign_overdue_draft",
                                 [](Flight& g) {
                                   // The draft is ten seconds overdue; the countdown stops at 0
                                   // instead of showing -10.
                                   g.run_time = 40.0;
                                   g.next_upgrade_at = 30.0;
                                 },
                                 "0s 后模块就绪"},
                      HeaderCase{"campaign_section", [](Flight& g) { g.stage_name = "编队突破"; }, "编队突破"},
                      HeaderCase{"run_minutes_not_wrapped", [](Flight& g) { g.run_time = 6000.0; }, "航程 100:00"},
                      HeaderCase{"stage_timer",
                                 [](Flight& g) {
                                   // The stage time is 200.0 - 70.5 = 129.5 seconds, cut to 129
                                   // and shown as 02:09. Elapsed time is rounded down, unlike the
                                   // countdowns above.
                                   g.run_time = 200.0;
                                   g.stage_started_at = 70.5;
                                 },
                                 "本关 02:09"},
                      HeaderCase{"score_padded", [](Flight& g) { g.score = 42; }, "0000042"},
                      HeaderCase{"score_eight_digits", [](Flight& g) { g.score = 12345678; }, "12345678"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, CampaignTitleNamesTheStage) {
  game.mode = GameMode::Play;
  game.stage = 3;
  hud.draw();
  // The title is read from the game, so renaming a stage doesn't break this test, while the
  // two-digit number is fixed here.
  EXPECT_TRUE(drew_text(hud.canvas, "第 03 关  //  " + game.stage_title()));
}

TEST_F(HudTest, SquadronLineSingleSpacesTheFighterName) {
  game.mode = GameMode::Play;
  hud.draw();
  std::string name(game.current_fighter().name);
  // Erases one space of a pair and searches again from the start, so longer runs shrink to one as
  // well: three spaces take two passes. It works on a copy, and the game's own name stays as it
  // is.
  for (size_t at = name.find("  "); at != std::string::npos; at = name.find("  ")) name.erase(at, 1);
  EXPECT_TRUE(drew_text(hud.canvas, "澜钺突击  //  " + name + " 中队")) << ::testing::PrintToString(texts(hud.canvas));
}

TEST_F(HudTest, PauseDrawsTheHeaderAsInPlay) {
  game.score = 1234;
  game.run_time = 75.0;
  game.mode = GameMode::Play;
  // The header is drawn directly, because a full draw would also bring in whatever else differs
  // between play and pause.
  ui::_draw_flight_header(hud, game, hud.frame_values());
  // The canvas is copied before it is cleared for the second drawing; a reference would leave the
  // pause canvas compared with itself.
  engine::Canvas in_play = hud.canvas;
  hud.canvas.clear();
  game.mode = GameMode::Pause;
  ui::_draw_flight_header(hud, game, hud.frame_values());
  EXPECT_TRUE(hud_recording::same_drawing(in_play, hud.canvas));
}

TEST_F(TouchHudTest, HeaderReachesTheScreenEdges) {
  game.mode = GameMode::Play;
  // At 900 units high the view is 2880 wide, twice the 1440 of the layout. The extra 1440 is split
  // evenly, so the screen runs from -720 to 2160.
  hud.viewport_size = {2880, 900};
  hud.draw();
  // Takes the first rect on the canvas, so the band has to be drawn before any other rect.
  const auto band = hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::Rect).front();
  EXPECT_EQ(band.rect, (engine::Rect2{-720.0f, 0.0f, 2880.0f, 108.0f}));
  const auto score = hud_recording::text_record(hud.canvas, "0000000");
  // The right end of the score keeps 18 units from the settings button. Its left end beyond 1440
  // shows that it has moved out of the central layout with the button.
  EXPECT_NEAR(score.rect.x + score.rect.w, hud.settings_button_rect().x - 18.0f, 0.5f);
  EXPECT_GT(score.rect.x, 1440.0f);
}

}  // namespace
