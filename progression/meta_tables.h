// progression/meta_tables.h: the research workshop's constant tables. Nothing writes them at run
// time; the game root reaches them as META_WORKSHOP. The struct also names the workshop panel's
// entry points.
//   PROTOCOLS       the six research protocols; a protocol's index is saved in the profile
//   MASTERY_COSTS   chips for the next mastery level, by the current level
//   MASTERY_SPECS   what each fighter's mastery levels give, by fighter slot
//   LIVERIES        the three liveries; a livery's id is its index and is saved in the profile
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/canvas/rect2.h"
#include "engine/input/input_event.h"
#include "flight/catalogues.h"

class Flight;
class TouchControls;

inline constexpr int META_PROTOCOL_COUNT = 6;
inline constexpr int META_MAX_LEVEL = 3;
inline constexpr int LIVERY_COUNT = 3;

struct ProtocolDef {
  std::string_view id;
  std::string_view code;
  std::string_view name;
  std::array<int, META_MAX_LEVEL> costs;  // chips for Lv.1, Lv.2, Lv.3
  std::array<std::string_view, META_MAX_LEVEL> levels;
  std::array<std::string_view, META_MAX_LEVEL> levels_compact;  // what the workshop cards show
  std::string_view short_pitch;
  std::string_view accent;  // hexadecimal RGB
};

// One bar of a fighter's mastery card: its value text and fill (0..1) at Lv.1, Lv.2 and Lv.3.
struct MasteryMetricDef {
  std::string_view label;
  std::array<std::string_view, META_MAX_LEVEL> values;
  std::array<double, META_MAX_LEVEL> fills;
};

struct MasterySpecDef {
  std::string_view code;  // the fighter's code and name
  std::string_view title;
  // A text holding " · " is shown as two lines.
  std::string_view lv1;
  std::string_view lv2;
  std::string_view lv3;
  std::array<MasteryMetricDef, 3> metrics;
};

struct LiveryDef {
  int id;
  std::string_view code;
  std::string_view name;
  std::string_view sub;
  std::string_view material_spec;
  std::string_view coat_label;
  std::string_view plume_label;
  int cost;                                // chips
  std::array<std::string_view, 3> swatch;  // hexadecimal RGB bands, used when the image is missing
};

struct MetaWorkshop {
  // The workshop panel on the touch overlay, whose host keeps its focus: the draw, one event
  // (true when the panel used it) and one pressed pad button.
  static void draw(TouchControls& ui);
  static bool handle_input(TouchControls& ui, const engine::InputEvent& event);
  static void handle_gamepad(TouchControls& ui, engine::GamepadButton button);
  // The tab into range and the focus onto one of the open tab's items (the mastery tab has none),
  // so that what Enter buys is what the outline shows.
  static void clamp_focus(TouchControls& ui);
  // Enter, Space and pad A: buys or equips what the focus names on the open tab.
  static void _activate_focused(TouchControls& ui);
  // Protocol levels plus each fighter's mastery above Lv.1: 0 to 24.
  static int _total_rd_levels(const Flight& game);

  static constexpr int PROTOCOLS_TAB = 0;
  static constexpr int MASTERY_TAB = 1;
  static constexpr int LIVERIES_TAB = 2;
  static constexpr int TAB_COUNT = 3;

  // The panel's rectangles in design units, read alike by the draw pass and the input.
  static constexpr engine::Rect2 FRAME{44, 44, 742, 804};
  static constexpr engine::Rect2 CLOSE_RECT{714, 66, 42, 40};
  static constexpr engine::Rect2 RESPEC_RECT{568, 69, 134, 34};
  static constexpr engine::Rect2 tab_rect(int i) { return {76.0f + 228.0f * i, 150, 218, 44}; }
  // Two columns, three rows, in reading order.
  static constexpr engine::Rect2 protocol_card_rect(int i) {
    return {74.0f + 346.0f * (i % 2), 212.0f + 190.0f * (i / 2), 334, 180};
  }
  static constexpr engine::Rect2 protocol_buy_rect(int i) {
    const engine::Rect2 card = protocol_card_rect(i);
    return {card.x + 12, card.y + card.h - 44, card.w - 24, 34};
  }
  static constexpr engine::Rect2 fighter_pill_rect(int i) { return {74.0f + 230.0f * i, 214, 220, 54}; }
  static constexpr engine::Rect2 MASTERY_BUY_RECT{74, 720, 680, 56};
  static constexpr engine::Rect2 livery_card_rect(int i) { return {74, 286.0f + 164.0f * i, 680, 148}; }
  static constexpr engine::Rect2 livery_btn_rect(int i) {
    const engine::Rect2 card = livery_card_rect(i);
    return {card.x + card.w - 178, card.y + 50, 158, 46};
  }

  static constexpr std::array<ProtocolDef, META_PROTOCOL_COUNT> PROTOCOLS = {{
      {.id = "reroll",
       .code = "P-01",
       .name = "战术重抽扩展",
       .costs = {60, 140, 260},
       .levels = {"每关选卡重抽 +1 次", "每关选卡重抽 +2 次", "每关选卡重抽 +3 次"},
       .levels_compact = {"每关重抽 +1 次", "每关重抽 +2 次", "每关重抽 +3 次"},
       .short_pitch = "提升凑齐双卡共振的构筑掌控力",
       .accent = "f0b44c"},
      {.id = "rarity",
       .code = "P-02",
       .name = "高阶模块谐振",
       .costs = {80, 170, 300},
       .levels = {"SR / SSR / UR 权重 +18%", "SR / SSR / UR 权重 +36%", "SR / SSR / UR 权重 +55%"},
       .levels_compact = {"高阶卡权重 +18%", "高阶卡权重 +36%", "高阶卡权重 +55%"},
       .short_pitch = "显著提升金卡与红卡出现概率",
       .accent = "f0b44c"},
      {.id = "harvest",
       .code = "P-03",
       .name = "轨道芯片回收",
       .costs = {70, 150, 280},
       .levels = {"全局轨道芯片收益 +15%", "全局轨道芯片收益 +30%", "全局轨道芯片收益 +45%"},
       .levels_compact = {"芯片收益 +15%", "芯片收益 +30%", "芯片收益 +45%"},
       .short_pitch = "击毁、过关与无尽循环加速滚雪球",
       .accent = "e8b64c"},
      {.id = "capacitor",
       .code = "P-04",
       .name = "相位电容调校",
       .costs = {75, 160, 280},
       .levels = {"完美闪避减 CD -0.2s · 过载 +12%", "完美闪避减 CD -0.4s · 过载 +24%",
                  "完美闪避减 CD -0.6s · 过载 +36%"},
       .levels_compact = {"CD -0.2s · 过载 +12%", "CD -0.4s · 过载 +24%", "CD -0.6s · 过载 +36%"},
       .short_pitch = "强化极限闪避回报（仍守 ≥2.0s 防无敌底线）",
       .accent = "54d8f5"},
      {.id = "contingency",
       .code = "P-05",
       .name = "战备应急整备",
       .costs = {90, 180, 320},
       .levels = {"出击初始 EMP 冲击波 +1", "过关维修额额外 +15 装甲", "每关首次致命伤触发 3s 应急护盾免死"},
       .levels_compact = {"开局 EMP 冲击波 +1", "过关维修 +15 装甲", "每关 1 次 3s 应急免死"},
       .short_pitch = "高星区容错托底，稳定带回局外战利品",
       .accent = "48d498"},
      {.id = "airdrop",
       .code = "P-06",
       .name = "轨道空投先发",
       .costs = {100, 210, 360},
       .levels = {"第 1 关开局额外赠 1 次选卡", "每轮三选一保底至少 1 张 R+ 模块", "第 1 关开局额外赠 2 次选卡"},
       .levels_compact = {"第 1 关开局赠 1 抽", "三选一保底 1 张 R+", "第 1 关开局赠 2 抽"},
       .short_pitch = "告别前 30 秒慢热，开局即刻成形",
       .accent = "eb5228"},
  }};

  // Index 0 is never charged: a mastery level is at least 1.
  static constexpr std::array<int, META_MAX_LEVEL> MASTERY_COSTS = {0, 180, 420};

  static constexpr std::array<MasterySpecDef, 3> MASTERY_SPECS = {{
      {.code = "CV-07 猎隼",
       .title = "连击超频引擎",
       .lv1 = "每 3 连击射速 +6%（上限 +36%）；里程碑 2.5s 超频",
       .lv2 = "射速上限 +48% · 连击宽限 +0.8s · 里程碑超频延至 3.5s",
       .lv3 = "超频期主炮附带双联金色穿甲光矢 · 完美闪避延长超频 +1.0s",
       .metrics = {{
           {.label = "连击射速上限", .values = {"+36%", "+48%", "+48%"}, .fills = {0.62, 1.0, 1.0}},
           {.label = "里程碑超频", .values = {"2.5 秒", "3.5 秒", "3.5s+闪延"}, .fills = {0.56, 0.82, 1.0}},
           {.label = "双联穿甲光矢", .values = {"Lv.3 解锁", "Lv.3 解锁", "★ 已激活"}, .fills = {0.0, 0.0, 1.0}},
       }}},
      {.code = "CV-14 铁砧",
       .title = "琥珀穿甲炮 · 反应装甲",
       .lv1 = "主炮 +1 穿透与 3.8m 溅射；受击震散 6.5m 弹幕",
       .lv2 = "溅射半径扩至 5.2m · 反应装甲反击 4 枚高爆破片",
       .lv3 = "每第 3 轮主炮齐射热核集束弹（7.5m 清弹爆破）· 溢出维修转临时护盾",
       .metrics = {{
           {.label = "高爆溅射半径", .values = {"3.8 米", "5.2 米", "5.2 米"}, .fills = {0.64, 1.0, 1.0}},
           {.label = "反应装甲反击", .values = {"仅震散", "4 枚破片", "4 枚+溢盾"}, .fills = {0.36, 0.78, 1.0}},
           {.label = "热核集束清弹", .values = {"Lv.3 解锁", "Lv.3 解锁", "7.5m 激活"}, .fills = {0.0, 0.0, 1.0}},
       }}},
      {.code = "CV-21 曜弧",
       .title = "电磁脉冲链 · 再生磁盾",
       .lv1 = "主炮命中 9.5m 跳出 1 条 45% 连锁电弧；8s / 3 擦弹再生磁盾",
       .lv2 = "连锁电弧增至 2 跳（12m / 55% 伤）· 磁盾再生提速至 6s / 2 擦弹",
       .lv3 = "磁盾偏转触发「磁暴反击」：链电 6 敌并赋予 0.45s 战术微慢放",
       .metrics = {{
           {.label = "电弧连锁跃迁", .values = {"1 跳·9.5m", "2 跳·12m", "2 跳·12m"}, .fills = {0.5, 1.0, 1.0}},
           {.label = "再生磁盾周期", .values = {"8s / 3 擦", "6s / 2 擦", "6s / 2 擦"}, .fills = {0.56, 1.0, 1.0}},
           {.label = "磁暴反击慢放", .values = {"Lv.3 解锁", "Lv.3 解锁", "0.45s 激活"}, .fills = {0.0, 0.0, 1.0}},
       }}},
  }};

  static constexpr std::array<LiveryDef, LIVERY_COUNT> LIVERIES = {{
      {.id = 0,
       .code = "L-00",
       .name = "标准航天涂装",
       .sub = "2001 喷砂雪花石膏 · 轨道舰队制式瓷甲",
       .material_spec = "Al2O3 瓷甲 · Ra 0.8",
       .coat_label = "喷砂陶瓷白",
       .plume_label = "离子深蓝尾焰",
       .cost = 0,
       .swatch = {"eae7df", "6c7682", "d63f22"}},
      {.id = 1,
       .code = "L-01",
       .name = "轨道曜黑 · 隐身碳陶",
       .sub = "哑光吸波碳黑装甲 · 国际朱红航电徽标",
       .material_spec = "C-SiC 碳陶 · 哑光吸波",
       .coat_label = "2×2 斜纹碳纤",
       .plume_label = "极寒冰蓝尾焰",
       .cost = 260,
       .swatch = {"1e232b", "d63f22", "54e4ff"}},
      {.id = 2,
       .code = "L-02",
       .name = "澜钺金印 · 王牌传奇",
       .sub = "香槟钛金拉丝主甲 · 全 4 关 S 评免费解锁",
       .material_spec = "Ti-6Al-4V · 拉丝钛金",
       .coat_label = "各向异性钛金",
       .plume_label = "熔金星辉尾焰",
       .cost = 600,
       .swatch = {"d8b878", "f0ece2", "ffb838"}},
  }};
};

inline constexpr MetaWorkshop META_WORKSHOP{};

// How a bought livery is listed in the profile: fighter 1's livery 2 is "1_2".
inline std::string livery_ownership_text(Fighter fighter, int livery) {
  return std::to_string(int(fighter)) + "_" + std::to_string(livery);
}
