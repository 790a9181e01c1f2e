/*
 * Checks the statistics tab by drawing the console and searching the recorded canvas for texts and
 * rectangles. The shared fixture pauses a run and fills the card rack by writing the stack counts
 * directly, so a test decides exactly which cards are installed. Sorting and page counts are read
 * from the menu's own functions, paging goes through the pad handler or clicks, and the hangar
 * tests first leave the run. A change to the game or the page shows on the canvas after the next
 * draw, so tests redraw before they look again.
 */
#include "ui/settings_stats.h"

#include <algorithm>
#include <string>
#include <vector>

#include "hud_recording.h"
#include "settings_fixture.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

using hud_recording::drew_text;
using B = engine::GamepadButton;

// A paused run of stage 2 with five installed cards, one of them capped, and one resonance.
class StatsPage : public SettingsConsoleTest {
 protected:
  StatsPage() {
    game().start_at_stage(2);
    game().mode = GameMode::Pause;
    // Sizes and empties the rack; stack() writes by index and needs it to have its full length.
    // The sort key in the notes below is rarity times 100 plus stacks.
    game().upgrade_stacks.assign(UPGRADE_COUNT, 0);
    stack(Card::FissionRounds, 2);    // rarity 3: key 302
    stack(Card::SmartRicochet, 1);    // rarity 3: key 301, completes 弹幕风暴
    stack(Card::PiercingRounds, 9);   // rarity 2: key 209
    stack(Card::MissileRack, 1);      // rarity 3: key 301, before card 28 by card order
    stack(Card::EmergencySupply, 1);  // rarity 0
    game().open_settings(SettingsMenu::STATS_TAB);
  }
  void stack(Card card, int stacks) { game().upgrade_stacks[size_t(card)] = stacks; }

  // Updates and draws one frame, then returns the panel's own canvas, not a copy. Further checks
  // on the same frame may read ui().canvas directly; after a change, call this again.
  const engine::Canvas& drawn() {
    ui().update();
    ui().draw();
    return ui().canvas;
  }
};

TEST_F(StatsPage, RackSortsByRarityThenStacksThenCardOrder) {
  const std::vector<InstalledModuleRecord> modules = _installed_modules_sorted(game());
  std::vector<Card> order;
  for (const InstalledModuleRecord& module : modules) order.push_back(module.id);
  // Rarity outweighs stacks: nine Piercing Rounds (209) still come after a single Missile Rack
  // (301). The two cards at 301 are settled by card order.
  EXPECT_EQ(order, (std::vector<Card>{Card::FissionRounds, Card::MissileRack, Card::SmartRicochet, Card::PiercingRounds,
                                      Card::EmergencySupply}));
  EXPECT_EQ(SettingsMenu::_stats_page_count(game()), 2);
}

TEST_F(StatsPage, PagesThroughAFullRackByPadAndStopsAtTheEnds) {
  // Five kinds of card and 2 + 1 + 9 + 1 + 1 = 14 stacks.
  EXPECT_TRUE(drew_text(drawn(), "已装硬件卡带  5 项 · 14 层"));
  EXPECT_TRUE(drew_text(ui().canvas, "1/2"));
  EXPECT_TRUE(drew_text(ui().canvas, "裂变弹芯"));
  EXPECT_FALSE(drew_text(ui().canvas, "应急补给"));
  ui().handle_settings_gamepad(B::DpadRight);
  ui().handle_settings_gamepad(B::DpadRight);  // the last page: no wrap
  EXPECT_EQ(ui().settings_stats_page, 1);
  EXPECT_TRUE(drew_text(drawn(), "2/2"));
  EXPECT_TRUE(drew_text(ui().canvas, "应急补给"));
  EXPECT_FALSE(drew_text(ui().canvas, "裂变弹芯"));
  ui().handle_settings_gamepad(B::DpadLeft);
  ui().handle_settings_gamepad(B::DpadLeft);  // page 0, then back to the tab column
  EXPECT_EQ(ui().settings_stats_page, 0);
  EXPECT_EQ(ui().settings_zone, 0);
}

TEST_F(StatsPage, PointerPagesWrapAroundTheRack) {
  // Two units in from the corner is just inside the key's hit area.
  const glm::vec2 before = SettingsMenu::PAGE_BEFORE_HIT.position() + glm::vec2(2.0f);
  const glm::vec2 after = SettingsMenu::PAGE_AFTER_HIT.position() + glm::vec2(2.0f);
  click(before);  // from the first page to the last
  EXPECT_EQ(ui().settings_stats_page, 1);
  EXPECT_TRUE(drew_text(drawn(), "2/2"));
  click(after);  // from the last back to the first
  EXPECT_EQ(ui().settings_stats_page, 0);
  click(after);
  EXPECT_EQ(ui().settings_stats_page, 1);
  // With one page the page keys are not there: the press misses and pages nothing.
  game().upgrade_stacks.assign(UPGRADE_COUNT, 0);
  // The rack has shrunk to one page, so the page is put back to the first before the click.
  ui().settings_stats_page = 0;
  click(after);
  EXPECT_EQ(ui().settings_stats_page, 0);
  EXPECT_TRUE(game().mobile_settings_open);
}

TEST_F(StatsPage, ShowsResonancesMetersAndTheDamageSplit) {
  // The shares are of the sum, 500: 300 is 60%, 100 is 20% and 0 stays listed as 0%.
  game().stage_dmg_cannon = 300.0;
  game().stage_dmg_missile = 100.0;
  game().stage_dmg_laser = 0.0;
  game().stage_dmg_synergy = 100.0;
  game().kills = 12;
  // Differs from the best combo on purpose: the page must show 9, not the current 3.
  game().combo = 3;
  game().stage_max_combo = 9;
  const engine::Canvas& canvas = drawn();
  for (const char* text :
       {"双卡共振  1 / 8", "弹幕风暴", "裂变侧弹同步继承智能跳弹折射", "差 1 张 · 轨道穿星炮", "还需「电磁加速膛」",
        "炮60% 导20% 光0% 共20%", "击毁 12  ·  最高 ×9", "主炮", "导弹", "激光", "装甲"}) {
    EXPECT_TRUE(drew_text(canvas, text)) << text;
  }
  // Damage this small, 0.09 in all, counts as no fighting yet: the page shows the waiting text and
  // no split.
  game().stage_dmg_cannon = game().stage_dmg_missile = game().stage_dmg_synergy = 0.03;
  EXPECT_TRUE(drew_text(drawn(), "等待交火统计"));
}

// The armour meter's lit segments and their colours, read below its tag.
std::vector<engine::Color> armour_segments(const engine::Canvas& canvas) {
  const engine::Rect2 tag = hud_recording::text_record(canvas, "装甲").rect;
  std::vector<engine::Color> lit;
  for (const engine::CanvasRecord& record : hud_recording::of_kind(canvas, engine::CanvasRecordKind::Rect)) {
    // Segments are told from other rectangles by their height of exactly 6 and by lying between
    // the tag's top and 20 units below its bottom. A new segment height in the meter has to be
    // matched here.
    const bool segment = record.rect.h == 6.0f && record.rect.y > tag.y && record.rect.y < tag.y + tag.h + 20.0f;
    // A lit segment is fully opaque, which is what separates it from an unlit one.
    if (segment && record.color.a == 1.0f) lit.push_back(record.color);
  }
  return lit;
}

TEST_F(StatsPage, ArmourMeterAlarmsBelowAThirdOfTheHull) {
  struct Case {
    double hull_fraction;
    size_t lit;
    size_t vermilion;
  };
  // The meter has 24 segments. At 0.3 of the hull 24 x 0.3 = 7.2 lights 7, and all of them turn
  // vermilion; at half the hull none does.
  for (const Case& c : {Case{1.0, 24, 0}, Case{0.5, 12, 0}, Case{0.3, 7, 7}}) {
    game().health = game().max_health * c.hull_fraction;
    const std::vector<engine::Color> lit = armour_segments(drawn());
    EXPECT_EQ(lit.size(), c.lit) << c.hull_fraction;
    EXPECT_EQ(size_t(std::count(lit.begin(), lit.end(), ui::OLED_VERMILION)), c.vermilion) << c.hull_fraction;
  }
}

TEST_F(StatsPage, HangarFormReadsTheFighterArcAndMultiplier) {
  game().return_to_main_hangar();
  game().select_fighter(Fighter::Aegis, false);
  game().open_settings(SettingsMenu::STATS_TAB);
  const FighterDef& fighter = game().current_fighter();
  // The arc line expected below makes sense just for a fighter that starts with an electric
  // charge, so the test stops here if this one has none.
  ASSERT_GT(fighter.start_electric, 0);
  const engine::Canvas& canvas = drawn();
  EXPECT_TRUE(drew_text(canvas, "电弧 100% · 传导 1"));
  EXPECT_TRUE(drew_text(canvas, ui::format_text("×%.2f", {fighter.dmg_mult})));
  EXPECT_TRUE(drew_text(canvas, ui::format_text("%d/%d", {fighter.max_hp, fighter.max_hp})));
}

TEST_F(StatsPage, CappedCardShowsMaxInsteadOfItsStacks) {
  game().upgrade_stacks.assign(UPGRADE_COUNT, 0);
  stack(Card::HomingRounds, 1);  // a single-stack card: at its cap
  ASSERT_TRUE(game().upgrade_at_cap(Card::HomingRounds));
  EXPECT_TRUE(drew_text(drawn(), "MAX"));
  EXPECT_FALSE(drew_text(ui().canvas, "×1"));
  // Takes the capped card out again, so neither MAX nor a count can come from it in the second
  // frame.
  stack(Card::HomingRounds, 0);
  stack(Card::PiercingRounds, 1);  // no cap
  EXPECT_TRUE(drew_text(drawn(), "×1"));
  EXPECT_FALSE(drew_text(ui().canvas, "MAX"));
}

TEST_F(StatsPage, HangarFormShowsTheFighterOnOnePage) {
  game().return_to_main_hangar();
  game().open_settings(SettingsMenu::STATS_TAB);
  // The five cards of the run no longer count once back in the hangar, so one page is left.
  EXPECT_EQ(SettingsMenu::_stats_page_count(game()), 1);
  const engine::Canvas& canvas = drawn();
  const std::string fighter_code(game().current_fighter().code);
  for (const std::string& text :
       {std::string("已装硬件卡带  0 项 · 0 层"), std::string("出击抽卡后，此处以实体硬件卡带图标陈列全部已装模块"),
        fighter_code + "  //  机库待命", std::string("战中按 [C] 随时呼出"), std::string("弹幕风暴")}) {
    EXPECT_TRUE(drew_text(canvas, text)) << text;
  }
  EXPECT_FALSE(drew_text(canvas, "差 1 张 · 轨道穿星炮"));  // missing pairs are a run's hint only
}

}  // namespace
