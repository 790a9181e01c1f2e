// Endless runs: the two ways in (a fresh build from the hangar, or the won campaign's build), the
// cycle setup with its affix, and the cycle completion that banks chips, raises the bests, repairs
// and opens a high-grade draft before the next cycle begins on the spot. The spawns inside a cycle
// are the endless director's (combat/endless_director.cpp).
#include <algorithm>
#include <array>

#include "flight/flight.h"
#include "scenes/vfx/boss_arena_vfx.h"
#include "ui/text_format.h"
#include "world/colour.h"

namespace {

struct EndlessAffixDef {
  EndlessAffix id;
  const char* name;
  const char* description;
};

// Row (cycle - 1) mod 4, in the order of the stages they ride with.
constexpr std::array<EndlessAffixDef, 4> ENDLESS_AFFIXES = {{
    {EndlessAffix::Overcharge, "磁暴过载", "过载充能速率 +35%"},
    {EndlessAffix::TwinBounty, "双倍赏金", "双 AEGIS-G9 护航精英进场"},
    {EndlessAffix::MeteorStorm, "冰晶陨石风暴", "轨道陨石密度显著提升"},
    {EndlessAffix::SwarmSurge, "超速蜂群潮", "高频 V-04 钳形蜂群突袭"},
}};

constexpr int REROLL_PROTOCOL = 0;
constexpr int HARVEST_PROTOCOL = 2;
constexpr int CONTINGENCY_PROTOCOL = 4;
constexpr int LOG_UNLOCK_CYCLE = 3;
constexpr double COMPLETION_REPAIR_SHARE = 0.30;

// Chips of a completed cycle: (80 + 25 c) x (1 + 0.15 h), halves rounded up. In whole
// hundredths, so 105 x 1.3 lands on 136.5 exactly and rounds to 137.
int cycle_chips(int cycle, int harvest_level) {
  const long hundredths = long(80 + 25 * cycle) * long(100 + 15 * harvest_level);
  return int((hundredths + 50) / 100);
}

// Both ways in: the run kind and the first cycle's counters, before the stage reset.
void enter_endless_run(Flight& game) {
  game._begin_run(RunKind::Endless);
  game.endless_cycle = 1;
  game.endless_chips_banked = 0;
  game.endless_boss_kills = 0;
  game.stage = 1;
}

}  // namespace

void Flight::start_endless_from_hangar() {
  enter_endless_run(*this);
  selected_start_stage = ENDLESS_STAGE_CODE;
  _begin_stage(false);
  _setup_endless_cycle(1);

  starting_draft_total = stage_bonus_drafts(ENDLESS_STAGE_CODE);
  rerolls = 2 + meta_protocol_level(REROLL_PROTOCOL);
  upgrades_pending = starting_draft_total;
  bounty_draft_active = true;
  roll_upgrades();
  mode = GameMode::Upgrade;
}

void Flight::continue_into_endless() {
  enter_endless_run(*this);
  _begin_stage(true);
  _heal_player(meta_protocol_level(CONTINGENCY_PROTOCOL) >= 2 ? 50.0 : 35.0);
  rerolls = 1 + meta_protocol_level(REROLL_PROTOCOL);
  _setup_endless_cycle(1);
  mode = GameMode::Play;
}

void Flight::_setup_endless_cycle(int cyc) {
  endless_cycle = std::max(1, cyc);
  endless_cycle_clock = 0.0;
  endless_elite_spawned = endless_bounty_second_spawned = endless_boss_spawned = false;

  trigger_chapter_banner();
  if (endless_cycle == 1) trigger_story_radio("endless_start");
  if (endless_cycle >= LOG_UNLOCK_CYCLE) unlock_story_log("log_12");

  boss_spawned = false;
  boss_exposure = 0.0;
  boss_phase = 1;
  boss_enraged = false;
  swarm_waves_triggered = 0;

  const int row = (endless_cycle - 1) % int(ENDLESS_AFFIXES.size());
  stage = row + 1;
  _apply_stage_backdrop();

  const EndlessAffixDef& affix = ENDLESS_AFFIXES[size_t(row)];
  endless_affix_id = affix.id;
  endless_affix_name = affix.name;
  endless_affix_desc = affix.description;

  stage_name = ui::format_text("周期 %02d · %s", {endless_cycle, affix.name});
  announce(ui::format_text("∞ 无尽澜钺 · 第 %02d 周期 · %s（%s）", {endless_cycle, affix.name, affix.description}));
}

void Flight::_complete_endless_cycle() {
  // Twins falling in one update reach here twice; the first completion already began the next
  // cycle, whose boss has not come yet.
  if (!endless_mode || !endless_boss_spawned) return;

  const int completed = endless_cycle;
  const int chips = cycle_chips(completed, meta_protocol_level(HARVEST_PROTOCOL));
  orbital_chips += chips;
  total_chips_earned += chips;
  endless_chips_banked += chips;

  endless_boss_kills += 1;
  endless_best_cycle = std::max(endless_best_cycle, completed);
  // The run's own time: a run continued from the campaign started its clock at the campaign's end.
  endless_best_time = std::max(endless_best_time, stage_elapsed());
  endless_best_score = std::max(endless_best_score, score);
  save_meta_progress();

  _heal_player(COMPLETION_REPAIR_SHARE * max_health);
  _shatter_cleared_bullets(ship_position(), 60.0, hex_rgba("ffe28a"), 20);

  _hide_boss_laser_set(0);
  _hide_boss_laser_set(1);
  boss_laser_active = false;
  boss_zone_visible = boss_zone_active = false;
  if (boss_arena_vfx) boss_arena_vfx->hide_all();
  play_sound("resonance_unlock");

  _setup_endless_cycle(completed + 1);
  announce(ui::format_text("周期 %02d 突破！+%d ODC · 回复 30%% 装甲 · 高阶选卡", {completed, chips}));

  upgrades_pending += 1;
  bounty_draft_active = true;
  roll_upgrades();
  mode = GameMode::Upgrade;
  // The next cycle's banner opens the fight after this draft, not behind it.
  chapter_banner_waits_for_draft = true;
}
