// The live-fire tutorial, stage 00: seven steps flown on stage 1's scene. Each step clears the
// field, points the interface's spotlight at one HUD panel, puts up its card, spawns its targets
// and waits for the lesson's action; a short pause later the next step begins. A briefing freezes
// the world (the simulation step only ticks the tutorial) until the player confirms or acts.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "combat/combat_tables.h"
#include "combat/enemy_tactics.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"
#include "ui/text_format.h"

namespace {

// WithDisplay drops the briefing in a headless run, where the drill starts at once; Always keeps
// it there too.
enum class Briefing { None, WithDisplay, Always };

// A card of the hint lane. `headline` and `sub` may hold one %s: the label of `action`.
struct StepCard {
  const char* key;
  const char* headline;
  const char* sub;
  // Empty when the texts hold no %s; with_label then returns them unformatted.
  const char* action;
};

struct TutorialStepDef {
  const char* spotlight;
  Briefing briefing;
  const StepCard* briefing_card;  // null: the drill card shows during the briefing too
  const StepCard* drill_card;     // null: the step shows no card
};

constexpr StepCard XP_BRIEFING{.key = "ENTER",
                               .headline = "认识顶部「经验条」 · 按 ENTER 开始靶机演练",
                               .sub = "击毁敌机蓄满高亮经验条，满条将自动弹出三选一抽卡",
                               .action = ""};
constexpr StepCard XP_DRILL{.key = "MOVE",
                            .headline = "移动走位 · 自动开火击毁 3 架靶机",
                            .sub = "观察顶部经验条随击毁蓄满（按 ENTER 可跳过本步）",
                            .action = ""};
constexpr StepCard WEAPON_CARD{.key = "Q",
                               .headline = "认识底部「武器与热量面板」 · 按 %s 切换激光",
                               .sub = "高亮面板显示当前武器、模块数与热量 · 满热会自动切回主炮",
                               .action = "weapon"};
constexpr StepCard STATS_CARD{.key = "STATS",
                              .headline = "按 %s 打开「04 属性」实时成长面板（手柄按 Y）",
                              .sub = "可随时暂停查看火力倍率、射速、伤害占比与双卡共振 · 看完再按一次返回",
                              .action = "stats"};
constexpr StepCard DASH_BRIEFING{.key = "SPACE",
                                 .headline = "认识「过载槽 & 完美闪避」 · 按 ENTER 或 %s 开始演练",
                                 .sub = "0.28s 无敌穿弹（CD 4.2s）· 贴弹 2.4m 内触发慢放并减免 1.4s 冷却",
                                 .action = "dash"};
// Without a display the briefing is skipped and this drill card shows at once.
constexpr StepCard DASH_DRILL{.key = "SPACE",
                              .headline = "弹幕逼近！贴近 2.4 米内按 %s 触发完美闪避慢放",
                              .sub = "0.28s 无敌穿弹（CD 4.2s）· 贴弹 2.4m 内触发慢放并减免 1.4s 冷却",
                              .action = "dash"};
// The drill card that the confirm of the dash briefing brings up.
constexpr StepCard DASH_CONFIRMED_DRILL{
    .key = "SPACE",
    .headline = "弹幕逼近！贴近 2.4 米内按 %s 触发「完美闪避慢放」",
    .sub = "近距穿弹触发 0.95s 子弹时间慢放 + 清弹 + 过载 +26% + CD 减免（按 ENTER 可跳过）",
    .action = "dash"};
// Both texts hold a %s, and show_card fills them separately from the same action.
constexpr StepCard BOMB_CARD{.key = "E",
                             .headline = "敌群压境！认识「装甲 & 冲击波」 · 按 %s 释放 EMP 冲击波",
                             .sub = "前方 14 架敌机与密集弹幕正压境 · 按 %s 发射电磁冲击波沿途瓦解敌群",
                             .action = "bomb"};

// Indexed by step number, so the order here must match the step constants and the cases of
// _setup_tutorial_step and _tick_tutorial.
constexpr std::array<TutorialStepDef, 7> TUTORIAL_STEPS{{
    {.spotlight = "xp", .briefing = Briefing::WithDisplay, .briefing_card = &XP_BRIEFING, .drill_card = &XP_DRILL},
    {.spotlight = "", .briefing = Briefing::None, .briefing_card = nullptr, .drill_card = nullptr},
    {.spotlight = "weapon", .briefing = Briefing::WithDisplay, .briefing_card = nullptr, .drill_card = &WEAPON_CARD},
    {.spotlight = "stats", .briefing = Briefing::Always, .briefing_card = nullptr, .drill_card = &STATS_CARD},
    {.spotlight = "dash",
     .briefing = Briefing::WithDisplay,
     .briefing_card = &DASH_BRIEFING,
     .drill_card = &DASH_DRILL},
    {.spotlight = "bomb", .briefing = Briefing::WithDisplay, .briefing_card = nullptr, .drill_card = &BOMB_CARD},
    {.spotlight = "", .briefing = Briefing::None, .briefing_card = nullptr, .drill_card = nullptr},
}};

// _tick_tutorial does nothing in this step; the way onward is through the upgrade draft that the
// step opens.
constexpr int DRAFT_STEP = 1;
constexpr int GRADUATION_STEP = 6;
// Seconds from a step's action to the next step.
constexpr double XP_PAUSE = 1.8;
constexpr double WEAPON_PAUSE = 3.4;
constexpr double STATS_PAUSE = 2.0;
constexpr double DASH_PAUSE = 2.8;
constexpr double BOMB_PAUSE = 2.8;
// Counted from the start of the step, because graduation waits for no action.
constexpr double GRADUATION_PAUSE = 2.6;
// A step's card stays for the whole step and needs no entrance.
constexpr double STEP_CARD_TIME = 999.0;
constexpr double STEP_CARD_AGE = 0.26;
// Longer than a step is expected to last, so a later step has to set the pulse back to zero: step
// 3 does it for Q, graduation for all three keys.
constexpr double KEY_PULSE_WHOLE_STEP = 999.0;
constexpr std::array<Card, 3> TUTORIAL_DRAFT = {Card::ArcLaser, Card::SmartRicochet, Card::PiercingRounds};
// The bomb lesson refills its wave while fewer hostiles than this are alive.
constexpr int BOMB_WAVE_FLOOR = 8;
// The dash drill's rows of rounds: the first at this step time, then one every period.
constexpr double DASH_ROW_START = 0.85;
// With the start at 0.85 the rows fall at 0.85, 3.25, 5.65 seconds and so on.
constexpr double DASH_ROW_PERIOD = 2.4;

struct TargetSpawn {
  HostileKind kind;
  double depth;  // where the hostile is spawned before it is placed
  double x;
  double z;
  double hp;
  double timer;
};

// Lets spawn_enemy append an ordinary hostile, then overwrites its place, hit points, path and
// timer, and syncs the node last so that it shows the final values. The returned reference points
// into the enemies vector: use it before the next spawn, which may reallocate the storage.
EnemyRecord& spawn_target(Flight& game, const TargetSpawn& target) {
  game.spawn_enemy(target.kind, target.depth);
  EnemyRecord& hostile = game.enemies.back();
  hostile.x = target.x;
  hostile.start_x = target.x;
  hostile.start_z = target.z;
  hostile.position = {float(target.x), 0.0f, float(target.z)};
  hostile.hp = target.hp;
  hostile.max_hp = target.hp;
  hostile.path = EnemyPath::Gunship;
  hostile.timer = target.timer;
  if (game.enemy_tactics) game.enemy_tactics->assign_role(hostile, EnemyRole::Fighter);
  game._sync_enemy_node(hostile);
  return hostile;
}

// Called at the start of the weapon lesson and again by the tick whenever both targets are
// destroyed before the player has switched weapons.
void spawn_weapon_targets(Flight& game) {
  for (double x : {-5.8, 5.8}) {
    spawn_target(game, {.kind = HostileKind::Bastion, .depth = -22.0, .x = x, .z = -19.0, .hp = 42.0, .timer = 3.6});
  }
}

// A row of seven hostile rounds across the field, from x -9 to 9.
void fire_round_row(Flight& game, double z, double speed, double power) {
  for (int i = 0; i < 7; ++i) {
    const float x = float(-9 + 3 * i);
    game.shoot({x, 0.0f, float(z)}, {0.0f, 0.0f, float(speed)}, false, power);
  }
}

// Records with no hit points left can still be in the list, so its size would overcount.
int live_hostiles(const Flight& game) {
  return int(
      std::count_if(game.enemies.begin(), game.enemies.end(), [](const EnemyRecord& enemy) { return enemy.hp > 0.0; }));
}

// Nodes are freed while the records still refer to them, and only then are the lists emptied. The
// tactics are reset as well, since the hostiles they were assigned to are gone.
void clear_field(Flight& game) {
  for (EnemyRecord& enemy : game.enemies) game._free_node(enemy.node);
  game.enemies.clear();
  for (BulletRecord& bullet : game.bullets) game._free_node(bullet.node);
  game.bullets.clear();
  if (game.enemy_tactics) game.enemy_tactics->reset();
}

std::string with_label(const Flight& game, const char* pattern, const char* action) {
  // A card without an action has no label to look up, so its pattern is returned as it stands.
  if (*action == '\0') return pattern;
  return ui::format_text(pattern, {game.input_glyph(action)});
}

void show_card(Flight& game, const StepCard& card, double age) {
  game.active_hint_key = card.key;
  game.active_hint_text = with_label(game, card.headline, card.action);
  game.active_hint_sub = with_label(game, card.sub, card.action);
  game.active_hint_time = STEP_CARD_TIME;
  game.active_hint_age = age;
}

// True once `pause` seconds of the step have passed since its action.
bool paused_after_action(const Flight& game, double pause) {
  // A negative action time means the action has not happened yet. With the action at 5.0 and a
  // pause of 1.8, this turns true when the step clock reaches 6.8.
  return game.tutorial_action_done_at >= 0.0 && game.tutorial_step_clock >= game.tutorial_action_done_at + pause;
}

// Ends the tutorial for good and goes back to the hangar home with the showcase fly-in; the way
// back takes the tutorial's state along, as every other way out does.
void graduate(Flight& game) { game.return_to_main_hangar(true); }

}  // namespace

// Runs a normal fresh stage reset first and then lays the tutorial's own values over it. The order
// matters: the reset itself sets the bombs, the experience needed and the ship's position, and
// would undo anything set earlier.
void Flight::start_tutorial(bool from_boot) {
  // Before the stage reset, so that it raises the tutorial's banner and not stage 1's.
  _begin_run(RunKind::Tutorial);
  // Set before the reset, which builds its title announcement from the stage number.
  stage = 1;
  selected_start_stage = 1;
  _begin_stage(false);

  tutorial_from_boot = from_boot;
  tutorial_step = 0;
  tutorial_step_clock = 0.0;
  tutorial_action_done_at = -1.0;
  tutorial_briefing_active = false;
  tutorial_q_switched = false;
  tutorial_stats_opened = false;
  tutorial_stats_closed = false;
  tutorial_dash_done = false;
  tutorial_bomb_done = false;

  stage_name = "00 战前实弹教学";
  upgrade_xp = 0.0;
  // One point for each of the three targets of step 0, so the last kill fills the bar.
  upgrade_xp_needed = 3.0;
  bombs = 1;
  if (ship) ship->position = glm::vec3(0.0f, 0.0f, 1.2f);
  previous_ship_position = glm::vec3(0.0f, 0.0f, 1.2f);

  // The stage reset skips the banner in tutorial mode, so it is raised here, once the stage name
  // is in place.
  trigger_chapter_banner();
  trigger_story_radio("tut_0_ai", true);
  trigger_story_radio("tut_0_mono");
  _setup_tutorial_step(0);
}

// The single way into a step, used by the tick and by the player's confirm. It restarts the step
// clock, forgets the last action, clears the field, picks the card and then prepares the lesson.
// An index past the end lands on graduation.
void Flight::_setup_tutorial_step(int step_idx) {
  const int step = std::clamp(step_idx, 0, GRADUATION_STEP);
  tutorial_step = step;
  tutorial_step_clock = 0.0;
  tutorial_action_done_at = -1.0;
  tutorial_briefing_active = false;
  // Has to come before the switch below, which spawns the new step's targets and rounds.
  clear_field(*this);

  const TutorialStepDef& def = TUTORIAL_STEPS[size_t(step)];
  tutorial_spotlight = def.spotlight;
  tutorial_briefing_active = def.briefing == Briefing::Always || (def.briefing == Briefing::WithDisplay && !headless());
  // Step 0 shows XP_BRIEFING with a display and XP_DRILL without one. Step 2 has no briefing card,
  // so WEAPON_CARD serves both cases.
  const StepCard* card = tutorial_briefing_active && def.briefing_card ? def.briefing_card : def.drill_card;
  if (card) {
    show_card(*this, *card, STEP_CARD_AGE);
  } else {
    clear_hint_card();
  }

  switch (step) {
    case 0:
      for (double x : {-8.0, 0.0, 8.0}) {
        spawn_target(*this, {.kind = HostileKind::Razor,
                             .depth = -24.0,
                             .x = x,
                             .z = x == 0.0 ? -22.5 : -21.0,
                             .hp = 14.0,
                             .timer = 3.4});
      }
      break;
    case DRAFT_STEP:
      clear_done_card();
      // Fills the bar even when the player skipped step 0 with targets still alive, so the draft
      // opens on a full bar.
      upgrade_xp = upgrade_xp_needed;
      upgrades_pending = 1;
      upgrade_options = TUTORIAL_DRAFT;
      upgrade_focus_index = 0;
      mode = GameMode::Upgrade;
      break;
    case 2:
      // The lesson needs the laser whichever card was drafted, so at least one stack is granted; a
      // higher count is kept.
      upgrade_stacks[size_t(Card::ArcLaser)] = std::max(upgrade_stacks[size_t(Card::ArcLaser)], 1);
      // Starting on the cannon with no heat makes the player's switch to the laser the action to
      // be learned.
      attack_type = AttackType::Bullets;
      heat = 0.0;
      overheated = false;
      q_key_pulse = KEY_PULSE_WHOLE_STEP;
      trigger_story_radio("tut_2_mono", true);
      trigger_story_radio("tut_2_ai");
      spawn_weapon_targets(*this);
      break;
    case 3:
      // Cleared on entry so that opening or closing the panel during an earlier step does not
      // complete this one.
      tutorial_stats_opened = false;
      tutorial_stats_closed = false;
      q_key_pulse = 0.0;
      attack_type = AttackType::Bullets;
      break;
    case 4:
      // The dash must be ready at once, even if it was used in an earlier step.
      phase_dash_cd = 0.0;
      space_key_pulse = KEY_PULSE_WHOLE_STEP;
      for (double x : {-6.8, 6.8}) {
        spawn_target(*this,
                     {.kind = HostileKind::Flanker, .depth = -22.0, .x = x, .z = -18.0, .hp = 60.0, .timer = 2.8});
      }
      fire_round_row(*this, -9.5, 7.2, 0.8);
      break;
    case 5:
      // Raises the count to two for the lesson without taking away a larger stock.
      bombs = std::max(bombs, 2);
      e_key_pulse = KEY_PULSE_WHOLE_STEP;
      _spawn_tutorial_bomb_spectacle(true);
      break;
    case GRADUATION_STEP:
      q_key_pulse = 0.0;
      e_key_pulse = 0.0;
      space_key_pulse = 0.0;
      // Set before the save and at the start of the step, not after its pause, so the tutorial
      // already counts as done if the player leaves during the closing message.
      tutorial_done = true;
      save_progress_and_hints();
      play_sound("resonance_unlock");
      trigger_story_radio("tut_6_ai", true);
      trigger_story_radio("tut_6_mono");
      replace_hint_with_done("第 0 关全套仪表与实弹教学完成 · 正在返回主战机库", 2.8);
      break;
  }
}

// Advances the step clock, then checks whether the current lesson's action has happened. Most
// steps note the time of the action on the first tick that sees it and move on once the pause has
// passed. The clock also runs during a briefing, which is why a confirm that starts a drill sets
// it back to zero.
void Flight::_tick_tutorial(double delta) {
  // Kept so that the dash drill can tell which row times this tick has crossed.
  const double prev = tutorial_step_clock;
  tutorial_step_clock += delta;
  const double clock_now = tutorial_step_clock;
  switch (tutorial_step) {
    case 0: {
      if (tutorial_briefing_active) return;
      const int alive = live_hostiles(*this);
      // Three targets alive give 0, one gives 2 and none gives 3, a full bar.
      upgrade_xp = std::clamp(3.0 - alive, 0.0, upgrade_xp_needed);
      if (alive > 0) return;
      // True on the first tick with no live target only, so the message and the sound come once.
      if (tutorial_action_done_at < 0.0) {
        tutorial_action_done_at = clock_now;
        replace_hint_with_done("经验条已蓄满 · 即将开启三选一抽卡", 1.85);
        play_sound("power");
      }
      if (paused_after_action(*this, XP_PAUSE)) _setup_tutorial_step(DRAFT_STEP);
      return;
    }
    case 2:
      if (tutorial_briefing_active) return;
      if (tutorial_q_switched) {
        if (tutorial_action_done_at < 0.0) tutorial_action_done_at = clock_now;
        if (paused_after_action(*this, WEAPON_PAUSE)) _setup_tutorial_step(3);
      } else if (live_hostiles(*this) == 0) {
        spawn_weapon_targets(*this);
      }
      return;
    case 3:
      // Waits for the panel to be closed, not just opened, so the player has time to read it.
      if (!tutorial_stats_closed) return;
      if (tutorial_action_done_at < 0.0) tutorial_action_done_at = clock_now;
      if (paused_after_action(*this, STATS_PAUSE)) _setup_tutorial_step(4);
      return;
    case 4: {
      if (tutorial_briefing_active) return;
      // The action time is not noted here, unlike in steps 0, 2 and 3: whatever sets
      // tutorial_dash_done must also set tutorial_action_done_at, or the step does not move on.
      // The bomb step works the same way.
      if (tutorial_dash_done) {
        if (paused_after_action(*this, DASH_PAUSE)) _setup_tutorial_step(5);
        return;
      }
      const bool first_row = prev < DASH_ROW_START && clock_now >= DASH_ROW_START;
      // Compares how many whole periods had passed before and after this tick. From 3.24 to 3.26
      // the count goes from 0 to 1 and a row is fired. At 0.85 both counts are 0, which is why
      // first_row is tested separately. A long tick that crosses several periods still fires one
      // row.
      const bool next_row = clock_now > 1.2 && std::floor((clock_now - DASH_ROW_START) / DASH_ROW_PERIOD) >
                                                   std::floor(std::max(0.0, prev - DASH_ROW_START) / DASH_ROW_PERIOD);
      if (first_row || next_row) fire_round_row(*this, -11.5, 7.6, 0.8);
      return;
    }
    case 5:
      if (tutorial_briefing_active) return;
      if (tutorial_bomb_done) {
        if (paused_after_action(*this, BOMB_PAUSE)) _setup_tutorial_step(GRADUATION_STEP);
      } else if (live_hostiles(*this) < BOMB_WAVE_FLOOR) {
        // Adds the front row of six only: with 7 alive the wave goes back up to 13.
        _spawn_tutorial_bomb_spectacle(false);
      }
      return;
    case GRADUATION_STEP:
      if (clock_now >= GRADUATION_PAUSE) graduate(*this);
      return;
    default: return;  // the step-1 draft is open
  }
}

// The full formation is 6 + 5 + 3 = 14 hostiles, the number promised on BOMB_CARD, so change the
// two together. A refill brings the front row alone, but both fans of rounds are fired either way.
void Flight::_spawn_tutorial_bomb_spectacle(bool full_formation) {
  constexpr std::array<double, 6> FRONT_ROW = {-11.0, -6.6, -2.2, 2.2, 6.6, 11.0};
  for (size_t i = 0; i < FRONT_ROW.size(); ++i) {
    const double x = FRONT_ROW[i];
    // The row bends back towards its ends: z is about -12.35 at x 2.2 and -13.76 at x 11.
    const double z = -12.0 - std::fabs(x) * 0.16;
    EnemyRecord& drone = spawn_target(
        *this,
        {.kind = HostileKind::Razor, .depth = z, .x = x, .z = z, .hp = 26.0, .timer = 2.6 + double(i % 3) * 0.35});
    _reskin_enemy(drone, "enemy_drone_v04", 3.2);
  }
  if (full_formation) {
    constexpr std::array<double, 5> MIDDLE_ROW = {-12.2, -6.2, 0.0, 6.2, 12.2};
    for (size_t i = 0; i < MIDDLE_ROW.size(); ++i) {
      const double x = MIDDLE_ROW[i];
      const double z = x == 0.0 ? -18.2 : -16.8;
      spawn_target(*this, {.kind = i % 2 == 0 ? HostileKind::Flanker : HostileKind::Razor,
                           .depth = z,
                           .x = x,
                           .z = z,
                           .hp = 34.0,
                           .timer = 2.9 + double(i % 2) * 0.4});
    }
    for (double x : {-8.2, 0.0, 8.2}) {
      spawn_target(*this, {.kind = HostileKind::Bastion, .depth = -21.8, .x = x, .z = -21.8, .hp = 46.0, .timer = 3.2});
    }
  }
  // Two fans of rounds: the first converges on the centre line.
  for (int i = 0; i < 10; ++i) {
    // Ten rounds evenly spread from -11.8 to 11.8; the divisor is the number of gaps, one less
    // than the number of rounds.
    const double x = -11.8 + 23.6 * i / 9.0;
    // The sideways speed is proportional to x, so outer rounds drift inwards faster: the one at
    // 11.8 moves at about -0.71, against 5.4 down the field.
    shoot({float(x), 0.0f, float(-8.6 + std::fabs(x) * 0.12)}, {float(-0.06 * x), 0.0f, 5.4f}, false, 0.75);
  }
  for (int i = 0; i < 8; ++i) {
    const double x = -9.6 + 19.2 * i / 7.0;
    shoot({float(x), 0.0f, float(-5.2 - std::fabs(x) * 0.08)}, {0.0f, 0.0f, 5.0f}, false, 0.75);
  }
}

// Handles the player's confirm, which either starts a drill or skips the rest of the step. Outside
// play it does nothing, so the open draft of step 1 cannot be skipped this way.
void Flight::advance_tutorial_step() {
  if (!tutorial_mode || mode != GameMode::Play) return;
  play_ui_click();
  // Steps 0 and 4 take two confirms to pass: the first ends the briefing, and a second during the
  // drill skips to the next step.
  if (tutorial_briefing_active && (tutorial_step == 0 || tutorial_step == 4)) {
    // The confirm of these briefings starts the step's drill.
    tutorial_briefing_active = false;
    // Restarts the drill's timing, so the first timed row of the dash drill comes 0.85 seconds
    // after the confirm however long the briefing was read.
    tutorial_step_clock = 0.0;
    if (tutorial_step == 0) {
      show_card(*this, XP_DRILL, 0.0);
    } else {
      show_card(*this, DASH_CONFIRMED_DRILL, 0.0);
      // This row comes on top of the one fired at setup, so rounds are already close when the
      // drill begins.
      fire_round_row(*this, -10.5, 7.6, 0.8);
    }
    return;
  }
  tutorial_briefing_active = false;
  clear_done_card();
  if (tutorial_step < GRADUATION_STEP) {
    _setup_tutorial_step(tutorial_step + 1);
  } else {
    // A confirm during graduation cuts the closing pause short.
    graduate(*this);
  }
}
