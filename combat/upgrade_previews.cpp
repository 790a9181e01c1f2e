// The preview line of each draft card: the player's live number now, an arrow, and the number
// after the pick, with the cap marks. It reads the game and changes nothing.
#include <algorithm>
#include <string>

#include "combat/weapons.h"
#include "flight/flight.h"
#include "ui/text_format.h"

namespace {

using ui::format_text;

// The overflow clause of a cannon card, when the volley would pass its cap of 20.
std::string cannon_overflow_clause(const Flight& game, int main_now, int fan_now, int main_next, int fan_next) {
  // The state after the pick decides whether the clause appears. With nine fan stacks, one main
  // stack makes 2 + 1 + 18 = 21 rounds against the cap of 20, so the line shows 1.0→1.1.
  const double next = game.cannon_overflow_multiplier(main_next, fan_next);
  if (next <= 1.0) return "";
  return format_text(" · 总弹量20，溢出转伤害 %.1f→%.1f倍", {game.cannon_overflow_multiplier(main_now, fan_now), next});
}

// `level` is the held stack count and `next` the count after the pick; at the cap both are equal,
// so the arrow joins two equal numbers. Amounts written out here repeat those in
// _apply_upgrade_instant_effect and the stat formulas, and must change together with them.
std::string preview_body(const Flight& game, Card card, int level, int next, bool improving) {
  const int fan = game._stacks(Card::FanCannons), lanes = game._stacks(Card::LinkedCannon);
  const double range = game.electric_acquire_range();
  switch (card) {
    case Card::FirepowerBoost:
      return format_text("伤害倍率 %.2f → %.2f", {game.damage_multiplier, game.damage_multiplier + 0.02});
    case Card::FanCannons:
      // Only the fan level moves. The main lanes are passed unchanged on both sides, so the clause
      // shows the effect of this card alone.
      return format_text("侧向弹道 %d → %d 条", {game.fan_lane_count(level), game.fan_lane_count(next)}) +
             cannon_overflow_clause(game, lanes, level, lanes, next);
    case Card::EmergencySupply:
      // Both halves follow the instant effect: the repair stops at the maximum, and bombs go from
      // 0 to 1 but stay at 3 if there are 3.
      return format_text("装甲 %d → %d · 冲击波 %d → %d", {game.health, std::min(game.max_health, game.health + 20.0),
                                                           game.bombs, std::max(1, game.bombs)});
    case Card::PiercingRounds: return format_text("穿透敌机 %d → %d 架", {level, next});
    case Card::MissileRack:
    // Both cards add one missile to the same volley, so they share a line. At the cap the count
    // stops moving and the overflow clause carries the gain.
    case Card::ExtraMissileBay: {
      std::string line = format_text(
          "每轮导弹 %d → %d 枚", {game.missile_count(), std::min(MAX_VOLLEY_PROJECTILES, game.missile_count() + 1)});
      // Asks for the multiplier with one more stack, without touching the stacks. At exactly the
      // cap it gives 1.1 against 1.0 now.
      const double after = game.missile_overflow_multiplier(1);
      if (after > 1.0) line += format_text(" · 溢出转伤害 %.1f→%.1f倍", {game.missile_overflow_multiplier(), after});
      return line;
    }
    case Card::LaserHeatSink:
      return format_text("发热 %.0f→%.0f · 冷却 %.0f→%.0f", {game.heat_rate(level), game.heat_rate(next),
                                                             game.cooling_rate(level), game.cooling_rate(next)});
    case Card::FusionWarhead:
      // Each stack adds the full base damage again, so the first one doubles it.
      return format_text("单枚伤害 %.1f → %.1f", {MISSILE_DAMAGE * (1.0 + combat::warhead_bonus(level)),
                                                  MISSILE_DAMAGE * (1.0 + combat::warhead_bonus(next))});
    case Card::MissileQuickLoad:
      // missile_interval counts from level 1, hence the + 1. No stack gives the base 4.0 s, and
      // one stack gives 4.0 / 1.1, about 3.64 s, before the fighter and mobile limits.
      return format_text("装填 %.2fs → %.2fs", {game.missile_interval(level + 1), game.missile_interval(next + 1)});
    case Card::ArcLaser: return format_text("索敌 %dm · 传导 1 架", {range});
    case Card::ChainConduction:
      return format_text("传导%d→%d架 · 伤害%d%%→%d%%", {1 + level, 1 + next, 70 + 10 * level, 70 + 10 * next});
    case Card::ConductionRange:
      // The 10 metres are the step per stack in electric_acquire_range. `range` already holds the
      // current stacks, so a single step is added.
      return format_text("索敌 %.0f→%.0f米 · 传导 %d→%d米", {range, range + 10.0, 6 + 2 * level, 6 + 2 * next});
    case Card::LaserFocus: return format_text("激光伤害 %d%% → %d%%", {100 + 15 * level, 100 + 15 * next});
    case Card::RapidCannon: return format_text("机炮射速 %d%% → %d%%", {100 + 4 * level, 100 + 4 * next});
    case Card::ManeuverThrusters:
      // movement_speed reads the held stacks; the free function takes the level, which is what
      // allows a look ahead.
      return format_text("移动速度 %.1f → %.1f", {game.movement_speed(), combat::movement_speed_at(game, next)});
    case Card::ArmourRepair:
      return format_text("装甲 %d → %d", {game.health, std::min(game.max_health, game.health + 35.0)});
    case Card::ShieldPlating:
      return format_text("减伤 %.0f%% → %.0f%%",
                         {game.defense_reduction() * 100.0, game.defense_reduction(game.defense + 15.0) * 100.0});
    case Card::ReinforcedHull: return format_text("生命上限 %d → %d", {game.max_health, game.max_health + 20.0});
    case Card::EmergencyWeld:
      return format_text("装甲 %d → %d", {game.health, std::min(game.max_health, game.health + 12.0)});
    case Card::MagneticAccelerator: return format_text("弹丸初速 %d%% → %d%%", {100 + 6 * level, 100 + 6 * next});
    case Card::HeatPurge: return format_text("热量 %d → %d", {game.heat, std::max(0.0, game.heat - 25.0)});
    case Card::MagneticPull:
      // 0.6 is the step per stack in pickup_radius.
      return format_text("拾取范围 %.1f → %.1f米", {combat::pickup_radius(game), combat::pickup_radius(game) + 0.6});
    case Card::ComboExtender:
      return format_text("连击保留 %.2f → %.2f秒", {game.combo_duration(), game.combo_duration() + 0.75});
    case Card::HomingRounds:
      // The card has a single stack, so the text has two states: the change it brings, or the same
      // tracking on both sides once installed.
      return std::string("普通机炮：") + (improving ? "直线弹道 → 42米曲线追踪" : "42米追踪 → 42米追踪");
    case Card::TwinArc: return format_text("满功率主电弧 %d → %d 条", {1 + level, 1 + next});
    case Card::LinkedCannon:
      // The call without arguments reads the held stacks, the other takes the next main level with
      // the fan level held. Once the volley is full the lane count stays put and the clause shows
      // the gain.
      return format_text("普通机炮弹道 %d → %d 条", {game.cannon_lane_count(), game.cannon_lane_count(next, fan)}) +
             cannon_overflow_clause(game, level, fan, next, fan);
    case Card::FissionRounds: return format_text("分裂侧弹伤害 %d%% → %d%%", {45 * level, 45 * next});
    case Card::GrazeCapacitor: return improving ? "5次擦弹：过载3秒 · 清除20热量" : "擦弹电容已安装";
    case Card::SmartRicochet: return format_text("跳弹伤害 %d%% → %d%%", {60 * level, 60 * next});
    case Card::EmberWarhead: return format_text("残骸爆炸伤害 %d%% → %d%%", {40 * level, 40 * next});
    case Card::ClosedCircuit: return "三目标闭环 · 额外100%电击";
  }
  // Reached by a card without a case above, whose preview stays empty except for the cap marks.
  return "";
}

}  // namespace

std::string Flight::upgrade_preview(Card card) const {
  // The range is checked before the card reaches the text switch, so an outside number gives an
  // empty line without marks.
  if (int(card) < 0 || int(card) >= UPGRADE_COUNT) return "";
  const int level = _stacks(card);
  const int cap = upgrade_max_stacks(card);
  // Clamped so that a capped card does not promise another stack: with a cap of 1 and one stack
  // held, next stays 1.
  const int next = cap >= 0 ? std::min(level + 1, cap) : level + 1;
  const bool at_cap = upgrade_at_cap(card);
  std::string line = preview_body(*this, card, level, next, !at_cap);
  if (at_cap) line += "（已达上限）";
  // Never joins the mark above: that one needs the cap reached, this one needs it still one pick
  // away.
  if (upgrade_reaches_cap(card)) line += " · 满级";
  return line;
}
