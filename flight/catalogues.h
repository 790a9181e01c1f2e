// flight/catalogues.h: the game's constant tables. Nothing writes them at run time.
//   Card, UPGRADES, UPGRADE_RARITIES   the 31 cards; a card's number is its row and is saved in checkpoints
//   RARITY_*                     the five rarity tiers
//   SYNERGIES                    the eight card pairs
//   Fighter, FIGHTERS            the three fighters; the profile saves a fighter's number
//   shared constants             play box, arrival times, dash and slow-motion timings, weapons
#pragma once

#include <algorithm>
#include <array>
#include <glm/vec3.hpp>
#include <string_view>

struct UpgradeDef {
  std::string_view name;  // the card title
  std::string_view desc;  // the card text
};

inline constexpr int UPGRADE_COUNT = 31;

// The cards, in the rows of UPGRADES; the number of a card is what checkpoints store.
enum class Card : int {
  FirepowerBoost,
  FanCannons,
  EmergencySupply,
  PiercingRounds,
  MissileRack,
  LaserHeatSink,
  FusionWarhead,
  ExtraMissileBay,
  MissileQuickLoad,
  ArcLaser,
  ChainConduction,
  ConductionRange,
  LaserFocus,
  RapidCannon,
  ManeuverThrusters,
  ArmourRepair,
  ShieldPlating,
  ReinforcedHull,
  EmergencyWeld,
  MagneticAccelerator,
  HeatPurge,
  MagneticPull,
  ComboExtender,
  HomingRounds,
  TwinArc,
  LinkedCannon,
  FissionRounds,
  GrazeCapacitor,
  SmartRicochet,
  EmberWarhead,
  ClosedCircuit,
};

inline constexpr std::array<UpgradeDef, UPGRADE_COUNT> UPGRADES = {{
    {.name = "火力增幅", .desc = "所有武器伤害 +2%"},
    {.name = "扇形副炮", .desc = "每层增加左右侧弹；单轮20发后转为增伤"},
    {.name = "应急补给", .desc = "回复20装甲；脉冲耗尽时补1次"},
    {.name = "穿甲弹头", .desc = "子弹额外穿透一架敌机"},
    {.name = "导弹挂架", .desc = "每轮多一枚导弹；20枚后转为增伤"},
    {.name = "激光散热", .desc = "每层降低发热并提高冷却，无叠加上限"},
    {.name = "聚变弹头", .desc = "每层增加一倍基础导弹伤害"},
    {.name = "扩容导弹仓", .desc = "每轮多一枚导弹；20枚后转为增伤"},
    {.name = "导弹速装", .desc = "导弹装填冷却持续缩短"},
    {.name = "电弧激光", .desc = "自动寻敌，持续吸附并导电"},
    {.name = "连锁导电", .desc = "多传导一架敌机，传导伤害+10个百分点"},
    {.name = "导电范围", .desc = "索敌+10米，传导距离+2米"},
    {.name = "激光聚焦", .desc = "激光与电弧伤害提高15%"},
    {.name = "高速机炮", .desc = "普通机炮射速提高4%"},
    {.name = "机动推进", .desc = "基础移动速度提高8%"},
    {.name = "装甲修复", .desc = "立即恢复35装甲"},
    {.name = "护盾镀层", .desc = "永久增加15防御，降低受到的伤害"},
    {.name = "强化机体", .desc = "生命上限增加20，并恢复20生命"},
    {.name = "应急焊补", .desc = "立即恢复12装甲"},
    {.name = "电磁加速膛", .desc = "机炮弹丸飞行速度提高6%"},
    {.name = "瞬时排热", .desc = "立即清除25点激光热量"},
    {.name = "磁力牵引", .desc = "补给拾取吸附范围增加0.6米"},
    {.name = "连击续时", .desc = "连击中断宽限时间增加0.75秒"},
    {.name = "追踪弹芯", .desc = "普通机炮弹获得近距曲线追踪"},
    {.name = "双生电弧", .desc = "额外释放一条满功率主电弧"},
    {.name = "联装机炮", .desc = "机炮多一道弹道；单轮20发后转为增伤"},
    {.name = "裂变弹芯", .desc = "机炮命中后分裂两枚45%伤害侧弹"},
    {.name = "擦弹电容", .desc = "每5次擦弹触发3秒全武器过载并散热"},
    {.name = "智能跳弹", .desc = "命中折射18米内邻敌；无邻敌时折返二段打击"},
    {.name = "余烬弹头", .desc = "导弹命中留下残骸，延迟爆炸伤及邻敌"},
    {.name = "闭环电路", .desc = "传导三架敌机时闭环，额外电击连接目标"},
}};

// Cards whose pick puts the weapon switch in reach.
inline constexpr std::array<Card, 7> LASER_SWITCH_CARDS = {
    Card::LaserHeatSink, Card::ArcLaser, Card::ChainConduction, Card::ConductionRange,
    Card::LaserFocus,    Card::TwinArc,  Card::ClosedCircuit};

// Rarity tier of each card, by card number.
inline constexpr std::array<int, UPGRADE_COUNT> UPGRADE_RARITIES = {0, 1, 0, 2, 3, 1, 4, 3, 1, 3, 3, 1, 2, 1, 0, 0,
                                                                    2, 2, 0, 1, 0, 1, 0, 4, 4, 3, 3, 2, 3, 3, 4};

inline constexpr int RARITY_COUNT = 5;
inline constexpr std::array<std::string_view, RARITY_COUNT> RARITY_CODES = {"N", "R", "SR", "SSR", "UR"};
inline constexpr std::array<std::string_view, RARITY_COUNT> RARITY_NAMES = {"N · 常规", "R · 精良", "SR · 稀有",
                                                                            "SSR · 史诗", "UR · 传说"};
// Hexadecimal RGB.
inline constexpr std::array<std::string_view, RARITY_COUNT> RARITY_COLORS = {"c4ccd4", "39c984", "4aa6ff", "ebb036",
                                                                             "f24b30"};
// Base draw weight of a card of each tier.
inline constexpr std::array<double, RARITY_COUNT> RARITY_WEIGHTS = {1.05, 0.82, 0.46, 0.24, 0.065};

// A resonance pair: active while both cards hold a stack. Pair order has no meaning.
struct SynergyDef {
  std::string_view id;
  std::array<Card, 2> pair;
  std::string_view name;
  std::string_view desc;
};

inline constexpr std::array<SynergyDef, 8> SYNERGIES = {{
    {.id = "ric_storm",
     .pair = {Card::FissionRounds, Card::SmartRicochet},
     .name = "弹幕风暴",
     .desc = "裂变侧弹同步继承智能跳弹折射"},
    {.id = "rail_nova",
     .pair = {Card::PiercingRounds, Card::MagneticAccelerator},
     .name = "轨道穿星炮",
     .desc = "每5轮主炮释放贯穿全屏高能磁轨炮"},
    {.id = "thermo_cluster",
     .pair = {Card::FusionWarhead, Card::EmberWarhead},
     .name = "热核集束",
     .desc = "导弹残骸引力聚怪并双倍范围连环爆"},
    {.id = "arc_tempest",
     .pair = {Card::ArcLaser, Card::GrazeCapacitor},
     .name = "超导雷暴",
     .desc = "擦弹或极限闪避触发全屏雷暴清弹"},
    {.id = "swarm_lock",
     .pair = {Card::MissileRack, Card::HomingRounds},
     .name = "追踪蜂群",
     .desc = "导弹齐射附加2枚高速追踪微导"},
    {.id = "twin_prism",
     .pair = {Card::TwinArc, Card::LaserFocus},
     .name = "双联极光",
     .desc = "电弧伤害提升35%并产生高能聚焦灼烧"},
    {.id = "full_salvo",
     .pair = {Card::LinkedCannon, Card::FanCannons},
     .name = "弹幕齐射",
     .desc = "每4轮主炮爆发超宽新月金辉齐射"},
    {.id = "aegis_fortress",
     .pair = {Card::ShieldPlating, Card::ReinforcedHull},
     .name = "反应堡垒",
     .desc = "每18秒自动生成可抵挡1击的能量壁垒"},
}};

// One bar of a fighter's stat sheet in the hangar.
struct FighterStat {
  std::string_view label;
  double fill;  // 0..1
  std::string_view value;
};

struct FighterDef {
  std::string_view code;
  std::string_view name;
  std::string_view short_slot;
  std::string_view role_idle;
  std::string_view role_active;
  std::string_view subtitle;
  std::string_view sig_title;
  std::string_view sig_line1;
  std::string_view sig_line2;
  std::string_view sig_short;
  std::string_view model;  // model name under assets/
  std::array<FighterStat, 3> stats;
  int max_hp;
  int start_defense;
  int start_bombs;
  int start_missiles;  // missile rack stacks a fresh run begins with
  int start_electric;  // arc laser stacks a fresh run begins with
  double speed_mult;
  double dmg_mult;
  double heat_mult;
  double cool_mult;
  std::string_view light_tint;  // hexadecimal RGB
};

// The fighters in the order of FIGHTERS and of every per-fighter array; the profile and the
// livery keys save the underlying number.
enum class Fighter { Falcon, Vanguard, Aegis };
inline constexpr int FIGHTER_COUNT = 3;
inline constexpr std::array<Fighter, FIGHTER_COUNT> ALL_FIGHTERS = {Fighter::Falcon, Fighter::Vanguard, Fighter::Aegis};
// A fighter number from outside the table (a key, a saved value, a step), clamped to the three.
constexpr Fighter fighter_at(int number) { return Fighter(std::clamp(number, 0, FIGHTER_COUNT - 1)); }

inline constexpr std::array<FighterDef, FIGHTER_COUNT> FIGHTERS = {{
    {.code = "CV-07",
     .name = "CV-07  猎隼",
     .short_slot = "01  CV-07",
     .role_idle = "猎隼 · 拦截",
     .role_active = "猎隼 · 出击中",
     .subtitle = "轨道拦截型  ·  均衡高速 · 陶瓷双发构型",
     .sig_title = "连击超频引擎",
     .sig_line1 = "主炮连击加速：每 3 连击射速 +6%（最高 +36%）",
     .sig_line2 = "达 10/20/35/50 连击自动触发 2.5s 金色超频过载",
     .sig_short = "连击越打越快 · 里程碑自动 2.5s 超频过载",
     .model = "falcon_interceptor",
     .stats = {{{"机动", 0.92, "92"}, {"火力", 0.88, "88"}, {"护甲", 0.8, "80"}}},
     .max_hp = 100,
     .start_defense = 0,
     .start_bombs = 3,
     .start_missiles = 1,
     .start_electric = 0,
     .speed_mult = 1.0,
     .dmg_mult = 1.0,
     .heat_mult = 1.0,
     .cool_mult = 1.0,
     .light_tint = "cfe6ff"},
    {.code = "CV-14",
     .name = "CV-14  铁砧",
     .short_slot = "02  CV-14",
     .role_idle = "铁砧 · 重装",
     .role_active = "铁砧 · 出击中",
     .subtitle = "重装突击型  ·  140 装甲 · 双导齐射 · 火力 +14%",
     .sig_title = "琥珀穿甲炮 · 反应装甲",
     .sig_line1 = "重型琥珀主炮自带 +1 穿透与 3.8m 范围高爆溅射",
     .sig_line2 = "受击自动触发反应装甲震散 6.5m 弹幕 · 导弹装填 +15%",
     .sig_short = "琥珀穿甲溅射炮 · 受击反应装甲清弹幕",
     .model = "vanguard_assault",
     .stats = {{{"机动", 0.74, "74"}, {"火力", 0.96, "96"}, {"护甲", 0.96, "96"}}},
     .max_hp = 140,
     .start_defense = 1,
     .start_bombs = 4,
     .start_missiles = 2,
     .start_electric = 0,
     .speed_mult = 0.92,
     .dmg_mult = 1.14,
     .heat_mult = 1.0,
     .cool_mult = 1.0,
     .light_tint = "ffaa55"},
    {.code = "CV-21",
     .name = "CV-21  曜弧",
     .short_slot = "03  CV-21",
     .role_idle = "曜弧 · 电磁",
     .role_active = "曜弧 · 出击中",
     .subtitle = "电磁护卫型  ·  开局电弧激光 · 散热 +35% · 极速",
     .sig_title = "电磁脉冲链 · 再生磁盾",
     .sig_line1 = "冰青脉冲主炮命中自动向 9.5m 邻敌劈出 45% 连锁电弧",
     .sig_line2 = "自带可再生磁盾零伤偏转攻击（8s 或 3 次擦弹充能）",
     .sig_short = "主炮 9.5m 微电弧连锁 · 8s/3擦弹再生磁盾",
     .model = "aegis_escort",
     .stats = {{{"机动", 0.96, "96"}, {"火力", 0.86, "86"}, {"护甲", 0.84, "84"}}},
     .max_hp = 100,
     .start_defense = 0,
     .start_bombs = 3,
     .start_missiles = 1,
     .start_electric = 1,
     .speed_mult = 1.1,
     .dmg_mult = 1.0,
     .heat_mult = 0.75,
     .cool_mult = 1.35,
     .light_tint = "74f0ff"},
}};

// Run flow.
inline constexpr int MAX_STAGE = 4;
inline constexpr int ENDLESS_STAGE_CODE = 5;  // start-stage selector: 0 tutorial, 1..4 stages, 5 endless
inline constexpr std::array<std::string_view, MAX_STAGE> STAGE_SHORT_NAMES = {"木星", "土星", "天王星", "海王星"};
inline constexpr std::array<int, MAX_STAGE> STAGE_START_DRAFTS = {0, 2, 3, 4};
inline constexpr std::array<std::string_view, 3> DIFFICULTY_NAMES = {"轻松", "普通", "地狱"};
inline constexpr std::array<int, 4> COMBO_MILESTONES = {10, 20, 35, 50};
// Timed supply crate kinds in turn: 0 repair, 1 EMP, 2 overdrive, 3 shield.
inline constexpr std::array<int, 6> SUPPLY_ROTATION = {0, 2, 1, 3, 2, 1};

// Timeline, in seconds of stage or run time.
inline constexpr double BOSS_ARRIVAL = 120.0;  // 60 on a short mission
inline constexpr double ENEMY_ENTRY_Z = -44.0;
inline constexpr double UPGRADE_INTERVAL = 52.0;

// Play box and camera, in metres on the x-z play plane.
inline constexpr double PLAYER_X_LIMIT = 15.8;
inline constexpr double PLAYER_Z_MIN = -11.5;
inline constexpr double PLAYER_Z_MAX = 5.4;
inline constexpr double PLAYER_HOME_Z = 4.0;
inline constexpr glm::vec3 CAMERA_HOME{0.0f, 19.5f, 32.0f};
inline constexpr glm::vec3 CAMERA_FOCUS{0.0f, -1.0f, -14.0f};

// Phase dash and perfect dodge, seconds and metres.
inline constexpr double PHASE_DASH_DURATION = 0.22;
inline constexpr double PHASE_DASH_IFRAMES = 0.28;
inline constexpr double PHASE_DASH_COOLDOWN = 4.2;
// The dash, its HUD row and its touch button count as ready from this much cooldown left.
inline constexpr double PHASE_DASH_READY_COOLDOWN = 0.02;
inline constexpr double PERFECT_DODGE_BULLET_RADIUS = 2.35;
inline constexpr double PERFECT_DODGE_ENEMY_RADIUS = 2.9;
inline constexpr double PERFECT_DODGE_MINE_RADIUS = 2.7;
inline constexpr double PERFECT_SLOWMO_DURATION = 0.95;
inline constexpr double PERFECT_SLOWMO_SCALE = 0.26;

// Hit radii, metres.
inline constexpr double PLAYER_HIT_RADIUS = 0.34;
inline constexpr double HOSTILE_RADIUS = 0.26;
inline constexpr double CHARGE_RADIUS = 1.25;

// Weapons.
inline constexpr double CANNON_DAMAGE = 1.35;
inline constexpr int MAX_VOLLEY_PROJECTILES = 20;
inline constexpr double LASER_DPS = 6.5;
inline constexpr double ELECTRIC_DPS = 13.5;
inline constexpr double ELECTRIC_BASE_RANGE = 46.0;
inline constexpr double HEAT_COOLDOWN_DELAY = 1.4;
inline constexpr double MISSILE_DAMAGE = 5.5;
inline constexpr double MISSILE_LOCK_RANGE = 65.0;
inline constexpr double MISSILE_TRAVEL_LIMIT = 140.0;
inline constexpr double MISSILE_LAUNCH_RADIUS = 100.0;

// Boss.
inline constexpr double BOSS_CORE_EXPOSURE = 6.0;
inline constexpr double BOSS_CORE_DAMAGE_MULTIPLIER = 1.4;
inline constexpr double SATURN_RING_WARNING = 2.0;
inline constexpr double SATURN_RING_SWEEP = 3.4;
inline constexpr double SATURN_RING_START = 3.2;
inline constexpr double SATURN_RING_END = 13.5;
inline constexpr double SATURN_RING_HALF_WIDTH = 0.55;

// Supplies, tutorial and scenery.
inline constexpr double TEMP_SHIELD_DURATION = 7.0;
inline constexpr double TEMP_SHIELD_DAMAGE_MULTIPLIER = 0.25;
inline constexpr double TUTORIAL_SKIP_HOLD_SEC = 0.85;
inline constexpr int SCENERY_POOL_SIZE = 10;
