// The kill pipeline: a hostile found at zero hit points pays experience, drops, the destruction
// effect, combo, break gauge and score, the bounty reward and the squad wipe bonus; a boss kill
// ends the stage or the endless cycle.
#include "combat/kill_rewards.h"

#include <algorithm>
#include <cstdio>

#include "audio/combat_mix.h"
#include "audio/space_feedback.h"
#include "combat/combat_tables.h"
#include "combat/combat_visuals.h"
#include "combat/enemy_tactics.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"
#include "world/colour.h"

namespace {
// Counts all the supplies present, not just those dropped by elites; with three out, an elite
// drops nothing.
constexpr int ELITE_DROP_CRATE_LIMIT = 3;

// The bounty test comes first, so a bounty that is also a bastion or elite still earns 25.
double break_gain(const EnemyRecord& enemy) {
  if (enemy.is_bounty) return 25.0;
  if (enemy.kind == HostileKind::Bastion || enemy.path == EnemyPath::Elite) return 8.0;
  return 3.5;
}

std::string format_bonus(const char* pattern, int bonus) {
  // Longer text is cut to fit. Patterns must hold one %d and write a literal percent sign as %%.
  char text[96];
  std::snprintf(text, sizeof text, pattern, bonus);
  return text;
}

// Pays only when the combo equals a milestone exactly, so the kills that follow don't pay it
// again. Once the combo has dropped to zero, the same milestone can be earned anew.
void _pay_combo_milestone(Flight& game) {
  if (std::find(COMBO_MILESTONES.begin(), COMBO_MILESTONES.end(), game.combo) == COMBO_MILESTONES.end()) return;
  game.combo_burst_time = 1.15;
  game.play_sound("power");
  if (game.selected_fighter != Fighter::Falcon) return;
  double duration = game.fighter_mastery_level(Fighter::Falcon) >= 2 ? 3.5 : 2.5;
  // Never shortens an overdrive that already has longer to run.
  game.overdrive_time = std::max(game.overdrive_time, duration);
  char text[64];
  std::snprintf(text, sizeof text, "猎隼超频 // 连击过载 %.1fs", duration);
  game.announce(text);
}

// These payments come on top of what every kill earns: at stage 2 the score rises by 3000 in
// _process_kill and by 4400 here. The switch to upgrade mode also stops Flight::damage from
// hurting the player during the draft.
void _pay_bounty_kill(Flight& game, glm::vec3 position) {
  game.bounty_active = false;
  game.bounty_timer = 0.0;
  game.bounty_pods_alive = 0;
  game.bounty_shield_break_time = 0.0;
  game.stage_bounty_killed = true;
  game.health = std::min(game.max_health, game.health + 20.0);
  game._add_break_gauge(30.0);
  game.score += 2200 * game.stage;
  game.explode(position, hex_rgba("ffd86e"), 14);
  game.shake = std::max(game.shake, 0.34);
  game.play_sound("resonance_unlock");
  game.announce("AEGIS-G9 精英旗舰击毁 · 夺得高阶模块空投");
  game.bounty_ever_killed = true;
  game.unlock_story_log("log_07");
  game.upgrades_pending += 1;
  game.bounty_draft_active = true;
  game.roll_upgrades();
  game.mode = GameMode::Upgrade;
}

// Counts one member off and settles the squad when the last is gone. A squad marked as escaped is
// removed without a bonus, and an id with no record is ignored, which covers hostiles outside a
// squad. A swarm wiped out at stage 3 pays 850 * 3 = 2550.
void _pay_squad_member(Flight& game, int squad_id) {
  auto found = game.active_squads.find(squad_id);
  if (found == game.active_squads.end()) return;
  SquadRecord& squad = found->second;
  squad.remaining -= 1;
  if (squad.remaining > 0) return;
  if (!squad.escaped) {
    int bonus = (squad.is_swarm ? 850 : 450) * game.stage;
    game.score += bonus;
    game.upgrade_xp = std::min(game.upgrade_xp_needed, game.upgrade_xp + 1.5);
    game._add_break_gauge(10.0);
    game.play_sound("power");
    game.announce(
        format_bonus(squad.is_swarm ? "蜂群全歼 · +%d 分 · 过载 +10%%" : "编队全歼 · +%d 分 · 过载 +10%%", bonus));
  }
  game.active_squads.erase(found);
}

}  // namespace

namespace combat {

// Returns true for a boss kill and false for any other. The hostile is erased from the list, so
// afterwards the index names the next one, or the end. The flags and position are copied at the
// top because they are needed after other calls have run, and the boss flag even after the erase.
bool _process_kill(Flight& game, size_t index) {
  EnemyRecord& enemy = game.enemies[index];
  bool is_bounty = enemy.is_bounty;
  bool boss = enemy.kind == HostileKind::Boss;
  glm::vec3 position = enemy.position;

  // Experience stops at the amount needed; any surplus is lost.
  game.upgrade_xp = std::min(game.upgrade_xp_needed, game.upgrade_xp + combat::upgrade_xp_reward(enemy));
  if (enemy.path == EnemyPath::Elite && int(game.supplies.size()) < ELITE_DROP_CRATE_LIMIT)
    game.spawn_supply(position, combat::elite_supply_kind(game));
  bool mid_heavy = enemy.kind == HostileKind::Bastion || enemy.path == EnemyPath::Elite || is_bounty;
  game.destroy_effect(position, boss, false, !boss && mid_heavy);

  // Raised before the score is worked out, so this kill counts towards its own multiplier. The
  // division is whole: the kill that brings the combo to 8 pays 1 + 8 / 4 = 3 times the base
  // score, and at 7 it would pay twice.
  game.combo += 1;
  game.stage_max_combo = std::max(game.stage_max_combo, game.combo);
  game.combo_timer = game.combo_duration();
  game._add_break_gauge(break_gain(enemy));
  _pay_combo_milestone(game);
  game.kills += 1;
  EnemyRecord& killed = game.enemies[index];
  game.score += is_bounty ? 1500 * game.stage : combat::ENEMY_KINDS[size_t(killed.kind)].score * (1 + game.combo / 4);

  if (is_bounty) _pay_bounty_kill(game, position);
  _pay_squad_member(game, game.enemies[index].squad_id);

  // The node must go first, as the record holding it is erased next.
  game._free_node(game.enemies[index].node);
  game.enemies.erase(game.enemies.begin() + std::ptrdiff_t(index));
  if (!boss) return false;

  game.stage_boss_killed = true;
  if (!game.endless_mode) {
    game.finish(true);
    return true;
  }
  bool survivor = false;
  // The killed boss is already off the list, so any living boss found here is a true survivor. It
  // takes slot 0, and the endless cycle completes only when none is left.
  for (EnemyRecord& other : game.enemies) {
    if (other.kind != HostileKind::Boss || other.hp <= 0.0) continue;
    other.boss_slot = 0;
    survivor = true;
  }
  if (!survivor) {
    game._complete_endless_cycle();
  } else {
    game.boss_enraged = true;
    game.announce("首舰击沉！剩余母舰进入临界狂暴！");
  }
  return true;
}

}  // namespace combat
