/*
 * Checks the hangar's home screen by arranging a profile in the game state, drawing the HUD and
 * looking up the recorded texts, textures and frames. Two parameterised suites do most of the
 * work: one lists the texts that must and must not appear for a profile, the other says which menu
 * key the focus frames for a device and row. Single tests cover colours, LEDs, the archive card
 * and the tape count, and one tests the hex colour parser without any HUD. The arranging functions
 * run on top of the fixture's state, so a case sets just what it depends on.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "flight/catalogues.h"
#include "hud_fixture.h"
#include "hud_recording.h"
#include "progression/story_data.h"
#include "ui/ceramic_ui.h"
#include "ui/palette.h"

namespace {

using hud_recording::drew_text;
using hud_recording::text_record;

class HomeScreen : public HudTest {
 protected:
  // Ready mode together with the Home view is what brings up this screen; parameterised cases
  // start from here before their own arrange step.
  HomeScreen() {
    game.mode = GameMode::Ready;
    game.hangar_view_mode = HangarView::Home;
  }

  // The one menu key framed by the focus, or -1.
  int framed_item() const {
    // The search stops at the lowest framed index, so a second framed key would go unnoticed.
    for (int i = 0; i < 4; ++i) {
      if (hud_recording::framed(hud.canvas, hud.home_item_rect(i))) return i;
    }
    return -1;
  }
};

// Stage 0 with the tutorial not done is the pair that makes the first menu key offer the live-fire
// lesson; changing either one turns it into the sortie key.
void first_boot(Flight& game) {
  game.tutorial_done = false;
  game.selected_start_stage = 0;
}

void tutorial_done(Flight& game) {
  game.tutorial_done = true;
  game.selected_start_stage = 1;
}

// One profile state and what the home screen must and must not draw in it.
struct HomeCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything and must build
  // their state from the Flight they are given.
  void (*arrange)(Flight&);
  std::vector<std::string> drawn;
  std::vector<std::string> absent;
};

class HomeStates : public HomeScreen, public ::testing::WithParamInterface<HomeCase> {};

// Each failure prints the text concerned, since one case checks many texts after a single draw.
TEST_P(HomeStates, DrawTheirTexts) {
  GetParam().arrange(game);
  hud.draw();
  for (const std::string& value : GetParam().drawn) EXPECT_TRUE(drew_text(hud.canvas, value)) << value;
  for (const std::string& value : GetParam().absent) EXPECT_FALSE(drew_text(hud.canvas, value)) << value;
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, HomeStates,
    ::testing::Values(HomeCase{"first_boot",
                               first_boot,
                               {"R O V A V E D U R", "澜钺突击  ·  CV-07  猎隼", "01  战前实弹教学",
                                "首次航程推荐 · 第 0 关全仪表演练", "ENTER →", "02  科研工坊", "03  实弹教学",
                                "04  系统设置", "F1", "F2", "ODC", "0 芯片", "[U] 0", "[L] 查阅 / 序幕 ›",
                                "CORVALENT // CV-07   ·   ORBITAL COMMAND HOME",
                                "拖动右侧深空 360° 环绕鉴赏  ·  [L] 黑匣子档案  ·  [U] 科研工坊"},
                               {"01  战备出击", "★ ACE"}},
                      HomeCase{"tutorial_done_nothing_cleared",
                               tutorial_done,
                               {"01  战备出击", "已通 0/4 星区 · 换机与选区"},
                               {"01  战前实弹教学"}},
                      HomeCase{"stepped_off_stage_zero_before_the_tutorial",
                               [](Flight& g) {
                                 first_boot(g);
                                 // The tutorial is still not done, so this shows that the chosen
                                 // stage alone is enough to drop the lesson from the first key.
                                 g.selected_start_stage = 2;
                               },
                               {"01  战备出击"},
                               {"01  战前实弹教学"}},
                      HomeCase{"saved_campaign_beats_the_endless_note",
                               [](Flight& g) {
                                 tutorial_done(g);
                                 g.saved_stage = 3;
                                 // All four stages are cleared, which would earn the endless note,
                                 // yet the saved stage 3 has to win the line.
                                 g.cleared_stages = {true, true, true, true};
                               },
                               {"可续第 3 关 · 天王星  ·  换机与选区"},
                               {"已通 4/4 星区 · ∞ 无尽已解锁 · 换机与选区"}},
                      HomeCase{"saved_stage_out_of_range_takes_the_nearest_name",
                               [](Flight& g) {
                                 tutorial_done(g);
                                 // The number is printed as saved, 7, while the planet name is
                                 // taken from the nearest valid stage.
                                 g.saved_stage = 7;
                               },
                               {"可续第 7 关 · 海王星  ·  换机与选区"},
                               {}},
                      HomeCase{"two_cleared_and_chips_held",
                               [](Flight& g) {
                                 tutorial_done(g);
                                 g.cleared_stages = {true, true, false, false};
                                 // Five digits show that the count is written without a thousands
                                 // separator.
                                 g.orbital_chips = 12345;
                               },
                               {"已通 2/4 星区 · 换机与选区", "12345 芯片"},
                               {"12,345 芯片"}},
                      HomeCase{"campaign_cleared_opens_endless",
                               [](Flight& g) {
                                 tutorial_done(g);
                                 g.cleared_stages = {true, true, true, true};
                               },
                               {"已通 4/4 星区 · ∞ 无尽已解锁 · 换机与选区"},
                               {}},
                      HomeCase{"every_stage_graded_s_and_chips_to_spend",
                               [](Flight& g) {
                                 tutorial_done(g);
                                 g.best_stage_ranks = {"S", "S", "S", "S"};
                                 // Enough chips to pay for an upgrade, so the workshop key swaps
                                 // its plain [U] count for the refit tag. The S grades above are
                                 // what replace ODC with the ACE mark.
                                 g.orbital_chips = 100000;
                               },
                               {"★ ACE", "100000 芯片", "★ 可改装"},
                               {"ODC", "[U] 100000"}},
                      HomeCase{"other_fighter",
                               [](Flight& g) { g.selected_fighter = Fighter::Aegis; },
                               {"澜钺突击  ·  " + std::string(FIGHTERS[2].name),
                                "CORVALENT // " + std::string(FIGHTERS[2].code) + "   ·   ORBITAL COMMAND HOME"},
                               {}}),
    [](const ::testing::TestParamInfo<HomeCase>& info) { return std::string(info.param.name); });

TEST_F(HomeScreen, ZeroChipsShowTheWorkshopTagInAmber) {
  // The same zero is drawn in two places with different colours: the workshop tag and the chip
  // balance.
  game.orbital_chips = 0;
  hud.draw();
  ASSERT_TRUE(drew_text(hud.canvas, "[U] 0"));
  EXPECT_EQ(text_record(hud.canvas, "[U] 0").color, ui::OCHRE);
  EXPECT_EQ(text_record(hud.canvas, "0 芯片").color, ui::HONEY);
}

TEST_F(HomeScreen, WithAPadTheFooterNamesItsButtonsWhileKeyOneKeepsEnter) {
  game.set_gamepad_active(true);
  hud.draw();
  // If the pad's confirm glyph were also ENTER, the checks below could not tell the footer's
  // button name from the fixed text on the first key.
  ASSERT_NE(game.input_glyph("confirm"), "ENTER");
  EXPECT_TRUE(drew_text(hud.canvas, "上下键选择  ·  右摇杆 360° 环绕  ·  [" + std::string(game.input_glyph("confirm")) +
                                        "] 确认  ·  [" + std::string(game.input_glyph("explode")) + "] 拆解"));
  EXPECT_TRUE(drew_text(hud.canvas, "ENTER →"));
}

// The LED at the left of each menu key: lit as the key's own rule says, or under the pointer.
TEST_F(HomeScreen, MenuKeyLedsFollowTheirRules) {
  // Without a loaded texture, a record holding a null texture would compare equal and pass as a
  // lit LED.
  ASSERT_NE(CeramicUI::tex_led_on, nullptr);
  const auto led_lit = [&](int item) {
    const engine::Rect2 key = hud.home_item_rect(item);
    // The LED has no name in the records, so it is found by its centre: 22 units in from the key's
    // left edge and halfway down. The comparison is exact, and a key with no texture there counts
    // as unlit.
    const glm::vec2 centre{key.x + 22.0f, key.y + key.h * 0.5f};
    for (const auto& record : hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::Texture)) {
      if (record.rect.position() + record.rect.size() * 0.5f == centre) return record.texture == CeramicUI::tex_led_on;
    }
    return false;
  };
  struct Case {
    const char* name;
    bool tutorial_done;
    int chips;
    std::array<bool, 4> lit;
  };
  // The first key is lit in all three cases. The third key is lit while the tutorial is not done,
  // and the second once there are 100000 chips.
  for (const Case& c : {Case{"first_flight", false, 0, {true, false, true, false}},
                        Case{"tutorial_done", true, 0, {true, false, false, false}},
                        Case{"upgrade_affordable", true, 100000, {true, true, false, false}}}) {
    game.tutorial_done = c.tutorial_done;
    game.orbital_chips = c.chips;
    hud.draw();
    for (int item = 0; item < 4; ++item) EXPECT_EQ(led_lit(item), c.lit[size_t(item)]) << c.name << " key " << item;
  }
}

TEST_F(HomeScreen, ArchiveCardTakesItsChannelColourAndCutsALongLine) {
  hud.draw();
  // Asked for after the draw, with the game state unchanged by the test, so it should be the same
  // line the card has just shown.
  const TelemetryLineRecord line = StoryData::hangar_telemetry_line(game);
  const engine::Color accent = ui::colour_from_hex(StoryData::channel(line.ch).color, ui::WHITE);
  const engine::Rect2 card = hud.home_archive_rect();
  bool accent_bar = false;
  for (const auto& record : hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::Rect)) {
    // The bar must match the card's left edge and full height exactly. Assigning instead of
    // accumulating means the last rectangle drawn there decides, which is the one left visible.
    if (record.rect == engine::Rect2{card.x, card.y, 3.5f, card.h}) accent_bar = record.color == accent;
  }
  EXPECT_TRUE(accent_bar);
  ASSERT_TRUE(drew_text(hud.canvas, line.text));
  const engine::CanvasRecord text = text_record(hud.canvas, line.text);
  // A long line is cut by the clip width, 28 units less than the card, while its size must stay at
  // 9 or more.
  EXPECT_EQ(text.clip_width, card.w - 28.0f);
  EXPECT_GE(text.size, 9.0f);
}

TEST_F(HomeScreen, TapeCountIsAlwaysTwoDigits) {
  hud.draw();
  const int unlocked = StoryData::unlocked_log_count(game);
  // The expected text puts a literal 0 before the count, which gives two digits only for counts
  // below ten.
  ASSERT_LT(unlocked, 10);
  EXPECT_TRUE(drew_text(hud.canvas, "黑匣子磁带档案  ·  0" + std::to_string(unlocked) + " / 12"));
}

TEST(HexColour, ReadsSixDigitsAndFallsBackOnAnythingElse) {
  const engine::Color fallback = ui::WHITE;
  const struct {
    const char* hex;
    engine::Color expected;
  } cases[] = {
      {"54e2ff", engine::rgb_hex(0x54e2ff)},
      {"FFFFFF", engine::rgb_hex(0xffffff)},
      {"", fallback},
      {"54e2f", fallback},
      {"54e2ffa", fallback},
      {"zz0000", fallback},
      {"-12345", fallback},
  };
  // Strings of the wrong length or with a non-hex character give the fallback. "-12345" has the
  // right length, but a number parser that accepts a sign would let it through.
  for (const auto& c : cases) EXPECT_EQ(ui::colour_from_hex(c.hex, fallback), c.expected) << c.hex;
}

// Which control the hangar focus frames, by screen, device and focus.
struct FocusCase {
  const char* name;
  bool gamepad;
  int focus_row;
  int framed_home_item;  // -1: none of the menu keys
};

class HomeFocus : public HomeScreen, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(HomeFocus, FramesTheFocusedKey) {
  // The device is set before the row, and both before the draw, because the frame depends on the
  // two together.
  const FocusCase c = GetParam();
  game.set_gamepad_active(c.gamepad);
  game.hangar_focus_row = c.focus_row;
  hud.draw();
  EXPECT_EQ(framed_item(), c.framed_home_item);
}

// Row 0 is framed for a pad but not for the keyboard, where the other rows still are. A row of 9
// lands on the last key, index 3.
INSTANTIATE_TEST_SUITE_P(Devices, HomeFocus,
                         ::testing::Values(FocusCase{"keyboard_sortie_is_lit_not_framed", false, 0, -1},
                                           FocusCase{"keyboard_workshop", false, 1, 1},
                                           FocusCase{"keyboard_settings", false, 3, 3},
                                           FocusCase{"pad_sortie", true, 0, 0},
                                           FocusCase{"pad_row_past_the_end_clamps", true, 9, 3}),
                         [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

// Goes through the game's own focus move instead of writing the row, so it ties the input step to
// the frame that gets drawn.
TEST_F(HomeScreen, KeyboardDownMovesTheFrameToTheWorkshop) {
  game._move_hangar_focus_y(1);
  hud.draw();
  EXPECT_EQ(framed_item(), 1);
}

}  // namespace
