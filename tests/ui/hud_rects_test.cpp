/*
 * Pins the HUD's hit rectangles, in design units, for given modes, hangar views and saved stages.
 * The tests write that state straight into the game and ask the HUD for rectangles without drawing
 * a frame, so each answer must follow from the state at the time of the call. The last tests cover
 * which edges count as inside and how right-hand keys move with a wide window. Pointer tests aim
 * at the same rectangles, so a layout change shows up here as numbers and there as routing.
 */
#include "hud_fixture.h"
#include "ui/hit_rect.h"

namespace {

using engine::Rect2;

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores. A saved_stage of 0 means no saved campaign.
struct DeckCase {
  const char* name;
  GameMode mode;
  HangarView view;
  int saved_stage;
  Rect2 deck;
};

// Takes WithParamInterface rather than TestWithParam because HudTest already derives from
// ::testing::Test, and a second Test base would be ambiguous.
class HudRectsTable : public HudTest, public ::testing::WithParamInterface<DeckCase> {};

TEST_P(HudRectsTable, DeckFollowsModeViewAndSave) {
  const DeckCase& c = GetParam();
  game.mode = c.mode;
  game.hangar_view_mode = c.view;
  game.saved_stage = c.saved_stage;
  EXPECT_EQ(hud.title_deck_rect(), c.deck);
}

// A save changes only the prep deck, which starts 40 units higher and grows from 586 to 664. Won
// and Lost share one deck whatever the view, and so do Pause, Play and Upgrade.
INSTANTIATE_TEST_SUITE_P(
    States, HudRectsTable,
    ::testing::Values(DeckCase{"home", GameMode::Ready, HangarView::Home, 0, {56, 224, 384, 412}},
                      DeckCase{"home_saved", GameMode::Ready, HangarView::Home, 2, {56, 224, 384, 412}},
                      DeckCase{"prep", GameMode::Ready, HangarView::Prep, 0, {56, 144, 488, 586}},
                      DeckCase{"prep_saved", GameMode::Ready, HangarView::Prep, 3, {56, 104, 488, 664}},
                      DeckCase{"won", GameMode::Won, HangarView::Prep, 0, {56, 62, 488, 756}},
                      DeckCase{"lost", GameMode::Lost, HangarView::Home, 1, {56, 62, 488, 756}},
                      DeckCase{"pause", GameMode::Pause, HangarView::Home, 0, {456, 174, 528, 548}},
                      DeckCase{"play", GameMode::Play, HangarView::Prep, 2, {456, 174, 528, 548}},
                      DeckCase{"upgrade", GameMode::Upgrade, HangarView::Home, 0, {456, 174, 528, 548}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, PauseDeckKeys) {
  game.mode = GameMode::Pause;
  EXPECT_EQ(hud.pause_btn_rect(0), (Rect2{494, 390, 452, 58}));
  EXPECT_EQ(hud.pause_btn_rect(1), (Rect2{494, 480, 452, 48}));
  EXPECT_EQ(hud.pause_btn_rect(2), (Rect2{494, 544, 452, 48}));
  // An index past the end gives the last key instead of an empty rectangle.
  EXPECT_EQ(hud.pause_btn_rect(9), hud.pause_btn_rect(2));
  EXPECT_EQ(hud.pause_util_rect(0), (Rect2{494, 622, 220, 40}));
  // The two keys and their gap fill the width of the keys above: 220 + 12 + 220 = 452.
  EXPECT_EQ(hud.pause_util_rect(1), (Rect2{726, 622, 220, 40}));
}

TEST_F(HudTest, HomeScreenKeys) {
  game.mode = GameMode::Ready;
  game.hangar_view_mode = HangarView::Home;
  EXPECT_EQ(hud.home_item_rect(0), (Rect2{84, 306, 328, 62}));
  // Keys 1 to 3 are 70 units apart, 56 high plus a gap of 14; key 0 is taller and has 26 below it.
  EXPECT_EQ(hud.home_item_rect(1), (Rect2{84, 394, 328, 56}));
  EXPECT_EQ(hud.home_item_rect(2), (Rect2{84, 464, 328, 56}));
  EXPECT_EQ(hud.home_item_rect(3), (Rect2{84, 534, 328, 56}));
  EXPECT_EQ(hud.hangar_odc_pill_rect(), (Rect2{236, 144, 194, 32}));
  EXPECT_EQ(hud.home_archive_rect(), (Rect2{56, 654, 384, 76}));
  EXPECT_EQ(hud.right_archive_rect(), (Rect2{632, 802, 160, 34}));
  EXPECT_EQ(hud.right_inspect_rect(0), (Rect2{804, 802, 212, 34}));
  EXPECT_EQ(hud.right_inspect_rect(1), (Rect2{1028, 802, 196, 34}));
  EXPECT_EQ(hud.right_inspect_rect(2), (Rect2{1236, 802, 148, 34}));
  EXPECT_EQ(hud.right_inspect_rect(-1), hud.right_inspect_rect(2));
}

TEST_F(HudTest, PrepKeysMoveFortyUnitsWithASavedCampaign) {
  game.mode = GameMode::Ready;
  game.hangar_view_mode = HangarView::Prep;
  for (int saved : {0, 2}) {
    game.saved_stage = saved;
    // y is the deck's top, so the numbers added to it are offsets inside the deck and stay the
    // same with or without a save.
    const float y = saved > 0 ? 104.0f : 144.0f;
    SCOPED_TRACE(saved);
    EXPECT_EQ(hud.prep_back_rect(), (Rect2{86, y + 24, 86, 34}));
    EXPECT_EQ(hud.hangar_odc_pill_rect(), (Rect2{344, y + 24, 128, 34}));
    EXPECT_EQ(hud.hangar_slot_rect(0), (Rect2{94, y + 144, 132, 56}));
    EXPECT_EQ(hud.hangar_slot_rect(2), (Rect2{374, y + 144, 132, 56}));
    EXPECT_EQ(hud.hangar_stage_rect(0), (Rect2{92, y + 370, 79, 56}));
    EXPECT_EQ(hud.hangar_stage_rect(4), (Rect2{428, y + 370, 79, 56}));
    EXPECT_EQ(hud.title_cta_rect(), (Rect2{94, y + 472, 412, 56}));
    EXPECT_EQ(hud.title_new_run_rect(), (Rect2{94, y + 560, 412, 44}));
  }
  // The loop ends with stage 2 saved, so this checks one sum as a plain number: 104 + 560 = 664.
  EXPECT_EQ(hud.title_new_run_rect(), (Rect2{94, 664, 412, 44}));
}

TEST_F(HudTest, DebriefKeys) {
  for (GameMode mode : {GameMode::Won, GameMode::Lost}) {
    game.mode = mode;
    // Slots are 140 units apart, so slot 1 is at 94 + 140 = 234. The debrief deck starts at y =
    // 62, which puts the row 240 below its top, not 144 as in the prep view.
    EXPECT_EQ(hud.hangar_slot_rect(1), (Rect2{234, 302, 132, 56}));
    EXPECT_EQ(hud.hangar_explode_rect(), (Rect2{86, 430, 236, 72}));
    EXPECT_EQ(hud.hangar_preset_rect(), (Rect2{334, 430, 180, 72}));
    EXPECT_EQ(hud.title_cta_rect(), (Rect2{94, 530, 412, 56}));
    EXPECT_EQ(hud.title_new_run_rect(), (Rect2{94, 618, 412, 44}));
    EXPECT_EQ(hud.hangar_workshop_rect(), (Rect2{86, 704, 214, 40}));
    EXPECT_EQ(hud.hangar_replay_rect(), (Rect2{312, 704, 202, 40}));
    EXPECT_EQ(hud.hangar_odc_pill_rect(), (Rect2{344, 86, 128, 34}));
  }
}

TEST_F(HudTest, DraftAndClearScreenKeys) {
  game.mode = GameMode::Upgrade;
  EXPECT_EQ(hud.upgrade_card_rect(0), (Rect2{146, 174, 360, 554}));
  EXPECT_EQ(hud.upgrade_card_rect(1), (Rect2{540, 174, 360, 554}));
  EXPECT_EQ(hud.upgrade_card_rect(2), (Rect2{934, 174, 360, 554}));
  EXPECT_EQ(hud.reroll_key_rect(), (Rect2{609, 768, 222, 46}));
  // The argument is the screen's right edge: the pill ends at 1172 + 232 = 1404, 36 units short of
  // it. In Play the pill sits 98 units lower.
  EXPECT_EQ(hud.tutorial_skip_rect(1440), (Rect2{1172, 22, 232, 34}));
  game.mode = GameMode::Play;
  EXPECT_EQ(hud.tutorial_skip_rect(1440), (Rect2{1172, 120, 232, 34}));
  EXPECT_EQ(hud.clear_skip_rect(1440), (Rect2{1220, 26, 166, 36}));
  EXPECT_EQ(hud.clear_continue_rect(), (Rect2{304, 808, 468, 46}));
  EXPECT_EQ(hud.clear_hangar_rect(), (Rect2{790, 808, 356, 46}));
}

TEST_F(HudTest, HitTestsAreHalfOpen) {
  game.mode = GameMode::Upgrade;
  const Rect2 card0 = hud.upgrade_card_rect(0), card1 = hud.upgrade_card_rect(1);
  EXPECT_FALSE(ui::contains(card0, {506, 300}));  // the right edge is outside
  EXPECT_TRUE(ui::contains(card0, {505.9f, 300}));
  EXPECT_TRUE(ui::contains(card1, {540, 300}));  // the left edge is inside
  EXPECT_TRUE(ui::contains(card0, {146, 174}));
  // 174 + 554 = 728 is the bottom edge, which is outside just as the right edge is.
  EXPECT_FALSE(ui::contains(card0, {200, 174 + 554}));
}

TEST_F(HudTest, RightAnchoredKeysIgnoreWindowWidthOnDesktop) {
  hud.viewport_size = {2400, 1080};
  EXPECT_EQ(hud.settings_button_rect(), (Rect2{1352, 25, 56, 56}));
}

TEST_F(TouchHudTest, RightAnchoredKeysFollowTheWindowEdgeWithTouchControls) {
  // 1080 / 900 = 1.2, so the window is 2400 / 1.2 = 2000 units wide, 560 more than the design's
  // 1440, or 280 on each side. The gear thus moves from 1352 to 1632.
  hud.viewport_size = {2400, 1080};  // scale 1.2, extent 280
  EXPECT_FLOAT_EQ(hud.settings_button_rect().x, 1632.0f);
  // Read after viewport_size is set, since the edge depends on it: 1440 + 280 = 1720.
  const float screen_right = hud.frame_values().screen_right;
  EXPECT_FLOAT_EQ(hud.clear_skip_rect(screen_right).x, 1500.0f);
  EXPECT_FLOAT_EQ(hud.clear_skip_rect(screen_right).x + hud.clear_skip_rect(screen_right).w, 1666.0f);
  EXPECT_FLOAT_EQ(hud.tutorial_skip_rect(screen_right).x, 1452.0f);
}

}  // namespace
