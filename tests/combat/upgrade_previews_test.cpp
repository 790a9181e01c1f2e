// The preview line of every card, for fighter 0 at the start of a fresh run and at the cap or
// deep stacks, and the whole part of a hull with a fraction.
#include <string>

#include "tests/combat/combat_fixture.h"

namespace {

// One row of the table: the card to preview, its own stack count, and the exact text expected. The
// line is compared as a whole string, so a change to a space, an arrow or a rounded digit in
// upgrade_preview() fails the row.
struct PreviewCase {
  Card card;
  int stacks;  // of the card itself, before the pick
  std::string line;
};

// Fighter 0 at a fresh start: full hull 100, no armour, no heat, one missile stack, three EMP charges.
struct PreviewTest : CombatTest, ::testing::WithParamInterface<PreviewCase> {
  // The base SetUp() comes first, so that the values below are written over whatever it prepared.
  void SetUp() override {
    CombatTest::SetUp();
    // Both numbers matter: the armour rows read health on the left and are held at max_health on
    // the right, hence "100 → 100" at a full hull.
    game->max_health = game->health = 100.0;
    // ExtraMissileBay at 0 stacks reads "1 → 2" because of this rack stack. The MissileRack rows
    // overwrite it with their own count.
    game->upgrade_stacks[size_t(Card::MissileRack)] = 1;
  }
};

TEST_P(PreviewTest, Line) {
  const PreviewCase& c = GetParam();
  // Runs after SetUp(), so the row's count wins for its own card while the other cards keep the
  // fixture's stacks.
  game->upgrade_stacks[size_t(c.card)] = c.stacks;
  // GoogleTest numbers the rows by default, so the message adds the card and stack count to find
  // the failing one.
  EXPECT_EQ(game->upgrade_preview(c.card), c.line) << "card " << int(c.card) << " at " << c.stacks;
}

// Deep rows follow from the limit of 20 bolts. FanCannons at 9 has 18 side bolts plus the two
// forward ones, so the limit is met; a tenth stack asks for 22, and the two surplus bolts turn
// into a damage factor of 1.2. LinkedCannon at 18 has 2 + 18 = 20, so its next stack is one over
// and gives 1.1.
INSTANTIATE_TEST_SUITE_P(
    FreshRunAndDeepStacks, PreviewTest,
    ::testing::Values(PreviewCase{Card::FirepowerBoost, 0, "伤害倍率 1.00 → 1.02"},
                      PreviewCase{Card::FanCannons, 0, "侧向弹道 0 → 2 条"},
                      PreviewCase{Card::EmergencySupply, 0, "装甲 100 → 100 · 冲击波 3 → 3"},
                      PreviewCase{Card::PiercingRounds, 0, "穿透敌机 0 → 1 架"},
                      PreviewCase{Card::MissileRack, 1, "每轮导弹 1 → 2 枚"},
                      PreviewCase{Card::LaserHeatSink, 0, "发热 32→30 · 冷却 24→28"},
                      PreviewCase{Card::FusionWarhead, 0, "单枚伤害 5.5 → 11.0"},
                      PreviewCase{Card::ExtraMissileBay, 0, "每轮导弹 1 → 2 枚"},
                      PreviewCase{Card::MissileQuickLoad, 0, "装填 4.00s → 3.64s"},
                      PreviewCase{Card::ArcLaser, 0, "索敌 46m · 传导 1 架 · 满级"},
                      PreviewCase{Card::ChainConduction, 0, "传导1→2架 · 伤害70%→80%"},
                      PreviewCase{Card::ConductionRange, 0, "索敌 46→56米 · 传导 6→8米"},
                      PreviewCase{Card::LaserFocus, 0, "激光伤害 100% → 115%"},
                      PreviewCase{Card::RapidCannon, 0, "机炮射速 100% → 104%"},
                      PreviewCase{Card::ManeuverThrusters, 0, "移动速度 15.5 → 16.7"},
                      PreviewCase{Card::ArmourRepair, 0, "装甲 100 → 100"},
                      PreviewCase{Card::ShieldPlating, 0, "减伤 0% → 13%"},
                      PreviewCase{Card::ReinforcedHull, 0, "生命上限 100 → 120"},
                      PreviewCase{Card::EmergencyWeld, 0, "装甲 100 → 100"},
                      PreviewCase{Card::MagneticAccelerator, 0, "弹丸初速 100% → 106%"},
                      PreviewCase{Card::HeatPurge, 0, "热量 0 → 0"},
                      PreviewCase{Card::MagneticPull, 0, "拾取范围 2.5 → 3.1米"},
                      PreviewCase{Card::ComboExtender, 0, "连击保留 4.00 → 4.75秒"},
                      PreviewCase{Card::HomingRounds, 0, "普通机炮：直线弹道 → 42米曲线追踪 · 满级"},
                      PreviewCase{Card::TwinArc, 0, "满功率主电弧 1 → 2 条"},
                      PreviewCase{Card::LinkedCannon, 0, "普通机炮弹道 2 → 3 条"},
                      PreviewCase{Card::FissionRounds, 0, "分裂侧弹伤害 0% → 45%"},
                      PreviewCase{Card::GrazeCapacitor, 0, "5次擦弹：过载3秒 · 清除20热量 · 满级"},
                      PreviewCase{Card::SmartRicochet, 0, "跳弹伤害 0% → 60%"},
                      PreviewCase{Card::EmberWarhead, 0, "残骸爆炸伤害 0% → 40%"},
                      PreviewCase{Card::ClosedCircuit, 0, "三目标闭环 · 额外100%电击 · 满级"},
                      // at the cap, or deep enough to overflow
                      PreviewCase{Card::ArcLaser, 1, "索敌 46m · 传导 1 架（已达上限）"},
                      PreviewCase{Card::HomingRounds, 1, "普通机炮：42米追踪 → 42米追踪（已达上限）"},
                      PreviewCase{Card::GrazeCapacitor, 1, "擦弹电容已安装（已达上限）"},
                      PreviewCase{Card::ClosedCircuit, 1, "三目标闭环 · 额外100%电击（已达上限）"},
                      PreviewCase{Card::FanCannons, 9, "侧向弹道 18 → 18 条 · 总弹量20，溢出转伤害 1.0→1.2倍"},
                      PreviewCase{Card::LinkedCannon, 18, "普通机炮弹道 20 → 20 条 · 总弹量20，溢出转伤害 1.0→1.1倍"},
                      PreviewCase{Card::MissileRack, 20, "每轮导弹 20 → 20 枚 · 溢出转伤害 1.0→1.1倍"},
                      PreviewCase{Card::ChainConduction, 3, "传导4→5架 · 伤害100%→110%"},
                      PreviewCase{Card::LaserHeatSink, 5, "发热 23→22 · 冷却 42→46"},
                      PreviewCase{Card::SmartRicochet, 2, "跳弹伤害 120% → 180%"}));

// 92.6 tells cutting off from rounding, since rounding to the nearest number would print 93. The
// right side stays at max_health, although only 7.4 points are missing.
TEST_F(CombatTest, AHullWithAFractionShowsItsWholePart) {
  game->max_health = 100.0;
  game->health = 92.6;
  EXPECT_EQ(game->upgrade_preview(Card::EmergencyWeld), "装甲 92 → 100");
  EXPECT_EQ(game->upgrade_preview(Card::ArmourRepair), "装甲 92 → 100");
}

}  // namespace
