// The debrief's build card: its height from what it holds, the slide-out with the exploded view,
// the damage split, the mechanism chips, the statistic tiles and the chip award with its goal.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "hangar_hud_fixture.h"
#include "hud_recording.h"
#include "scenes/hangar_showcase.h"
#include "ui/palette.h"

namespace {

using hud_recording::drew_text;
using hud_recording::text_record;

// Left edge and width pick the card's plate out of the other nine-slices; the slide moves the card
// vertically, so both still match while it is under way.
constexpr float CARD_X = 940.0f;
constexpr float CARD_W = 444.0f;

// Starts from a sortie lost at stage 2 with no highlights; a test adds the cards, damage or award
// it is about and then calls drawn().
class BuildCard : public HangarHudTest {
 protected:
  BuildCard() {
    game.mode = GameMode::Lost;
    game.stage = 2;
    game.last_sortie_rank = {.grade = "D", .label = "任务中断", .highlights = {}};
  }

  // Sets a stack of one instead of adding to it, so installing a card twice still leaves one, and
  // cards from earlier calls stay.
  void install(std::initializer_list<Card> cards) {
    for (const Card card : cards) game.upgrade_stacks[size_t(card)] = 1;
  }
  // Returns the HUD's own canvas, not a copy: a reference kept from an earlier call shows the
  // newest frame, so checks on the earlier frame must come before the next drawn().
  const engine::Canvas& drawn() {
    hud.draw();
    return hud.canvas;
  }
  // The card's plate as drawn this frame, if it was.
  std::optional<engine::Rect2> card_plate() const {
    for (const auto& record : hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::NineSlice)) {
      if (record.rect.x == CARD_X && record.rect.w == CARD_W) return record.rect;
    }
    return std::nullopt;
  }
  // The rectangles filled in one colour, left to right as drawn.
  std::vector<engine::Rect2> fills(engine::Color colour) const {
    std::vector<engine::Rect2> found;
    for (const auto& record : hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::Rect)) {
      if (record.color == colour) found.push_back(record.rect);
    }
    return found;
  }
};

// The order matters: a layout case installs the first n, and its expected chips and +n remainder
// follow from that.
constexpr std::array<Card, 8> MECHANISMS = {Card::ArcLaser,      Card::HomingRounds,  Card::TwinArc,
                                            Card::FissionRounds, Card::GrazeCapacitor, Card::SmartRicochet,
                                            Card::EmberWarhead,  Card::ClosedCircuit};

// What the card holds, and the height and chip texts that follow from it.
struct LayoutCase {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  bool highlights;
  int mechanisms;  // the first n of the mechanism cards, in their listing order
  bool award;
  float height;
  std::vector<std::string> chips;
  std::vector<std::string> absent;
};

class BuildCardLayouts : public BuildCard, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BuildCardLayouts, GrowUpwardFromTheFixedLowerEdge) {
  const LayoutCase& c = GetParam();
  if (c.highlights) game.last_sortie_rank.highlights = {"击毁黄金补给舰"};
  for (int i = 0; i < c.mechanisms; ++i) install({MECHANISMS[size_t(i)]});
  if (c.award) game.last_chip_breakdown = ChipBreakdownRecord{.total_odc = 85};
  drawn();
  const std::optional<engine::Rect2> plate = card_plate();
  ASSERT_TRUE(plate.has_value());
  EXPECT_FLOAT_EQ(plate->h, c.height);
  // The lower edge stays at 818, so extra height moves the top up: to 556 for a height of 262, to
  // 462 for 356.
  EXPECT_FLOAT_EQ(plate->y + plate->h, 818.0f);
  for (const std::string& chip : c.chips) EXPECT_TRUE(drew_text(hud.canvas, chip)) << chip;
  for (const std::string& text : c.absent) EXPECT_FALSE(drew_text(hud.canvas, text)) << text;
}

// A row holds three chips, and the last visible chip carries the number left out. With an award
// there is one row, so five cards show three and the third reads +2. Without one there are two
// rows, so eight cards show six and the sixth reads +2. Exactly three cards leave no remainder,
// and no +0 may appear.
INSTANTIATE_TEST_SUITE_P(
    Contents, BuildCardLayouts,
    ::testing::Values(
        LayoutCase{"bare", false, 0, false, 262.0f, {"尚未装配特殊机制改装 · 抽卡可解锁共振体系"}, {"本局回收  +85 ODC"}},
        LayoutCase{"five_cards_and_an_award_keep_one_row",
                   true,
                   5,
                   true,
                   356.0f,
                   {"电弧激光", "追踪弹芯", "双生电弧 +2", "本局回收  +85 ODC", "★ 击毁黄金补给舰"},
                   {"裂变弹芯", "双生电弧"}},
        LayoutCase{"eight_cards_without_an_award_take_two_rows",
                   true,
                   8,
                   false,
                   322.0f,
                   {"电弧激光", "裂变弹芯", "擦弹电容", "智能跳弹 +2"},
                   {"余烬弹头", "闭环电路", "智能跳弹"}},
        LayoutCase{"three_cards_fill_one_row_exactly",
                   false,
                   3,
                   false,
                   262.0f,
                   {"电弧激光", "追踪弹芯", "双生电弧"},
                   {"双生电弧 +0", "尚未装配特殊机制改装 · 抽卡可解锁共振体系"}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(BuildCard, SlidesDownWithTheExplodedViewAndIsGoneFromItsThreshold) {
  const struct {
    float explode;
    std::optional<float> top;
  } cases[] = {
      {0.0f, 818.0f - 262.0f},
      {0.3f, 818.0f - 262.0f + std::pow(0.63f, 2.2f) * (262.0f + 90.0f)},
      {0.5f, 818.0f - 262.0f + 262.0f + 90.0f},
      {0.55f, std::nullopt},
  };
  for (const auto& c : cases) {
    showcase.explode_t = c.explode;
    drawn();
    const std::optional<engine::Rect2> plate = card_plate();
    ASSERT_EQ(plate.has_value(), c.top.has_value()) << c.explode;
    // The assertion above made both optionals agree, so a top that is present means the plate can
    // be dereferenced.
    if (c.top) {
      EXPECT_NEAR(plate->y, *c.top, 0.01f) << c.explode;
    }
  }
}

TEST_F(BuildCard, TheDamageSplitNamesTheTopWeaponAndPaintsEachShareByItsPlace) {
  // The three add up to 1000, so the shares are 62, 30 and 8 percent without rounding.
  game.stage_dmg_cannon = 620.0;
  game.stage_dmg_missile = 300.0;
  game.stage_dmg_laser = 80.0;
  const engine::Canvas& canvas = drawn();
  EXPECT_TRUE(drew_text(canvas, "主力 · 主炮 62%"));
  for (const char* entry : {"主炮 62%", "导弹 30%", "电弧 8%"}) EXPECT_TRUE(drew_text(canvas, entry)) << entry;
  EXPECT_FALSE(drew_text(canvas, "激光电弧 8%"));
  const std::vector<engine::Color> colours = {ui::SHARE_STEEL_BLUE, ui::SHARE_COPPER, ui::SHARE_PINE};
  const std::vector<double> shares = {0.62, 0.30, 0.08};
  float previous_end = 0.0f;
  for (size_t i = 0; i < colours.size(); ++i) {
    // The segment, then the legend's square of the same colour.
    const std::vector<engine::Rect2> painted = fills(colours[i]);
    ASSERT_EQ(painted.size(), size_t(2)) << i;
    const engine::Rect2 segment = painted[0];
    EXPECT_LT(previous_end, segment.x) << i;
    previous_end = segment.x + segment.w;
    // Track 380 wide, less its frame: the share of 378, less the gap.
    EXPECT_NEAR(segment.w, 378.0 * shares[i] - 1.5, 0.01) << i;
  }
  // Without resonance damage its colour must be missing altogether, legend square included.
  EXPECT_TRUE(fills(ui::SHARE_BRASS).empty());
}

TEST_F(BuildCard, ResonanceJoinsTheSplitOnlyAboveHalfAPoint) {
  game.stage_dmg_cannon = 900.0;
  // Exactly half a point is still left out, as the limit is exclusive; later 100 of 1000 gives
  // 10%.
  game.stage_dmg_synergy = 0.5;
  EXPECT_FALSE(drew_text(drawn(), "共振 0%"));
  game.stage_dmg_synergy = 100.0;
  const engine::Canvas& canvas = drawn();
  EXPECT_TRUE(drew_text(canvas, "共振 10%"));
  EXPECT_EQ(fills(ui::SHARE_BRASS).size(), size_t(2));
}

TEST_F(BuildCard, NoDamageLeavesTheGaugeEmptyAndNamesNoTopWeapon) {
  const engine::Canvas& canvas = drawn();
  for (const char* entry : {"主炮 0%", "导弹 0%", "电弧 0%"}) EXPECT_TRUE(drew_text(canvas, entry)) << entry;
  // Searches for the prefix, since the name of a weapon would follow it.
  for (const auto& text : hud_recording::texts(canvas)) EXPECT_EQ(text.find("主力 · "), std::string::npos) << text;
  for (const engine::Color colour : {ui::SHARE_STEEL_BLUE, ui::SHARE_COPPER, ui::SHARE_PINE}) {
    EXPECT_EQ(fills(colour).size(), size_t(1));  // the legend square only
  }
}

TEST_F(BuildCard, AfterTheCampaignTheSplitCoversTheWholeRun) {
  game.mode = GameMode::Won;
  // The stage's figures alone would give the missile 100%; the run's 900 of 1000 give the cannon
  // 90%.
  game.stage = 4;
  game.stage_dmg_missile = 100.0;
  game.run_dmg_cannon = 900.0;
  game.run_dmg_missile = 100.0;
  EXPECT_TRUE(drew_text(drawn(), "主力 · 主炮 90%"));
}

TEST_F(BuildCard, TheAwardSplitsAnAllSBonusAndTheGoalLineFollowsTheWorkshop) {
  game.last_chip_breakdown = ChipBreakdownRecord{.all_s_bonus = 500, .total_odc = 620};
  game.orbital_chips = 0;
  // Expected lines are built from the game's own hint. It is read again once the chips change,
  // because what it says depends on them.
  const MetaGoalRecord far = game.next_meta_goal_hint();
  ASSERT_FALSE(far.affordable);
  const engine::Canvas& canvas = drawn();
  // The all-S bonus is contained in the total, so the rest of the award is 620 - 500 = 120.
  EXPECT_TRUE(drew_text(canvas, "本局 +120  ·  全S王牌 +500 ODC"));
  EXPECT_TRUE(drew_text(canvas, "持有 0 ODC"));
  const std::string gap_line = "距解锁「" + far.name + "」还差 " + std::to_string(far.gap) + " 芯片";
  ASSERT_TRUE(drew_text(canvas, gap_line));
  EXPECT_EQ(text_record(canvas, gap_line).color, ui::GOAL_GAP_BLUE);

  game.orbital_chips = 100000;
  const std::string ready_line = "★ 已可改装「" + game.next_meta_goal_hint().name + "」 · 按 [U] 进入科研工坊";
  ASSERT_TRUE(drew_text(drawn(), ready_line));
  EXPECT_EQ(text_record(hud.canvas, ready_line).color, ui::GOAL_READY_ORANGE);

  // The chips stay at 100000, so it is the finished upgrades that change the line.
  game.meta_protocols = {3, 3, 3, 3, 3, 3};
  game.fighter_mastery = {3, 3, 3};
  ASSERT_TRUE(drew_text(drawn(), "★ 全航电协议与本机专精均已满级"));
  EXPECT_EQ(text_record(hud.canvas, "★ 全航电协议与本机专精均已满级").color, ui::HONEY);
}

TEST_F(BuildCard, TilesReadTheBuild) {
  game.max_health = 137.9;
  game.defense = 15.6;
  // Health and defence are cut to whole numbers, 137.9 to 137 and 15.6 to 15, whereas the
  // reduction is rounded to the nearest percent.
  const std::string armour =
      "生命 137 · 防 15 (减" + std::to_string(std::lround(game.defense_reduction() * 100.0)) + "%)";
  const engine::Canvas& bare = drawn();
  EXPECT_TRUE(drew_text(bare, "未装填导弹"));
  EXPECT_TRUE(drew_text(bare, armour));
  install({Card::MissileRack});
  const engine::Canvas& armed = drawn();
  EXPECT_FALSE(drew_text(armed, "未装填导弹"));
  char missiles[64];
  std::snprintf(missiles, sizeof missiles, "%d枚 / %.2fs", game.missile_count(), game.missile_interval(1));
  EXPECT_TRUE(drew_text(armed, missiles));
}

TEST_F(BuildCard, TopTierChipsSitOnObsidianAndCarryTheirTierTone) {
  install({Card::ArcLaser, Card::GrazeCapacitor});
  const engine::Canvas& canvas = drawn();
  EXPECT_EQ(text_record(canvas, "电弧激光").color, ui::KEY_INK);   // SSR
  EXPECT_EQ(text_record(canvas, "擦弹电容").color, ui::INK);       // SR
  EXPECT_EQ(fills(ui::BUILD_TIER_TONES[3]).size(), size_t(1));
  EXPECT_EQ(fills(ui::BUILD_TIER_TONES[2]).size(), size_t(1));
}

TEST_F(BuildCard, TheElectricFighterListsItsArcLaserInTheDebrief) {
  // No card is installed in this test: the laser comes with the fighter, and this check shows that
  // it was not listed before the switch.
  ASSERT_FALSE(drew_text(drawn(), "电弧激光"));
  game.select_fighter(Fighter::Aegis, true);
  EXPECT_TRUE(drew_text(drawn(), "电弧激光"));
}

TEST_F(BuildCard, TheHeaderTagNamesTheStatisticsKeyExceptOnTouch) {
  // FirepowerBoost is not among MECHANISMS, so the 02 shows that the tag counts other cards too.
  install({Card::ArcLaser, Card::FirepowerBoost});
  EXPECT_TRUE(drew_text(drawn(), "[C] 详单 · 模块 02"));
  game.mobile_controls = true;
  EXPECT_TRUE(drew_text(drawn(), "已装 02 模块"));
}

}  // namespace
