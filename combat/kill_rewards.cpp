// The kill pipeline: a hostile found at zero hit points pays experience, drops, the destruction
// effect, combo, break gauge and score, the bounty reward and the squad wipe bonus; a boss kill
// ends the stage or the endless cycle.
#include <algorithm>
#include <cstdio>

#include "audio/combat_mix.h"
#include "audio/space_feedback.h"
#include "combat/combat_tables.h"
#include "combat/enemy_tactics.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"
#include "world/colour.h"

namespace {
constexpr int ELITE_DROP_CRATE_LIMIT = 3;

double break_gain(const EnemyRecord& enemy) {
  if (enemy.is_bounty) return 25.0;
  if (enemy.kind == HostileKind::Bastion || enemy.path == "elite") return 8.0;
  return 3.5;
}

std::string format_bonus(const char* pattern, int bonus) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, bonus);
  return text;
}
}  // namespace

void Flight::_pay_combo_milestone() {
  if (std::find(COMBO_MILESTONES.begin(), COMBO_MILESTONES.end(), combo) == COMBO_MILESTONES.end()) return;
  combo_burst_time = 1.15;
  play_sound("power");
  if (selected_fighter != Fighter::Falcon) return;
  double duration = fighter_mastery_level(Fighter::Falcon) >= 2 ? 3.5 : 2.5;
  overdrive_time = std::max(overdrive_time, duration);
  char text[64];
  std::snprintf(text, sizeof text, "猎隼超频 // 连击过载 %.1fs", duration);
  announce(text);
}

void Flight::_pay_bounty_kill(glm::vec3 position) {
  bounty_active = false;
  bounty_timer = 0.0;
  bounty_pods_alive = 0;
  bounty_shield_break_time = 0.0;
  stage_bounty_killed = true;
  health = std::min(max_health, health + 20.0);
  _add_break_gauge(30.0);
  score += 2200 * stage;
  explode(position, hex_rgba("ffd86e"), 14);
  shake = std::max(shake, 0.34);
  play_sound("resonance_unlock");
  announce("AEGIS-G9 精英旗舰击毁 · 夺得高阶模块空投");
  bounty_ever_killed = true;
  unlock_story_log("log_07");
  upgrades_pending += 1;
  bounty_draft_active = true;
  roll_upgrades();
  mode = GameMode::Upgrade;
}

void Flight::_pay_squad_member(int squad_id) {
  auto found = active_squads.find(squad_id);
  if (found == active_squads.end()) return;
  SquadRecord& squad = found->second;
  squad.remaining -= 1;
  if (squad.remaining > 0) return;
  if (!squad.escaped) {
    int bonus = (squad.is_swarm ? 850 : 450) * stage;
    score += bonus;
    upgrade_xp = std::min(upgrade_xp_needed, upgrade_xp + 1.5);
    _add_break_gauge(10.0);
    play_sound("power");
    announce(format_bonus(squad.is_swarm ? "蜂群全歼 · +%d 分 · 过载 +10%%" : "编队全歼 · +%d 分 · 过载 +10%%", bonus));
  }
  active_squads.erase(found);
}

bool Flight::_process_kill(size_t index) {
  EnemyRecord& enemy = enemies[index];
  bool is_bounty = enemy.is_bounty;
  bool boss = enemy.kind == HostileKind::Boss;
  glm::vec3 position = enemy.position;

  upgrade_xp = std::min(upgrade_xp_needed, upgrade_xp + upgrade_xp_reward(enemy));
  if (enemy.path == "elite" && int(supplies.size()) < ELITE_DROP_CRATE_LIMIT)
    spawn_supply(position, elite_supply_kind());
  bool mid_heavy = enemy.kind == HostileKind::Bastion || enemy.path == "elite" || is_bounty;
  destroy_effect(position, boss, false, !boss && mid_heavy);

  combo += 1;
  stage_max_combo = std::max(stage_max_combo, combo);
  combo_timer = combo_duration();
  _add_break_gauge(break_gain(enemy));
  _pay_combo_milestone();
  kills += 1;
  EnemyRecord& killed = enemies[index];
  score += is_bounty ? 1500 * stage : combat::ENEMY_KINDS[size_t(killed.kind)].score * (1 + combo / 4);

  if (is_bounty) _pay_bounty_kill(position);
  _pay_squad_member(enemies[index].squad_id);

  _free_node(enemies[index].node);
  enemies.erase(enemies.begin() + std::ptrdiff_t(index));
  if (!boss) return false;

  stage_boss_killed = true;
  if (!endless_mode) {
    finish(true);
    return true;
  }
  bool survivor = false;
  for (EnemyRecord& other : enemies) {
    if (other.kind != HostileKind::Boss || other.hp <= 0.0) continue;
    other.boss_slot = 0;
    survivor = true;
  }
  if (!survivor) {
    _complete_endless_cycle();
  } else {
    boss_enraged = true;
    announce("首舰击沉！剩余母舰进入临界狂暴！");
  }
  return true;
}
