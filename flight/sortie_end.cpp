// The sortie end: freezes the field, grades the sortie, records progress, writes the checkpoint
// and the profile, then starts the stage-clear sequence or brings up the hangar debrief.
#include <algorithm>
#include <array>
#include <cstdio>

#include "audio/combat_mix.h"
#include "audio/space_feedback.h"
#include "combat/enemy_tactics.h"
#include "flight/flight.h"
#include "progression/story_data.h"
#include "scenes/player_ship_rig.h"
#include "scenes/vfx/boss_arena_vfx.h"
#include "scenes/vfx/laser_impact.h"
#include "scenes/vfx/phase_dash_vfx.h"

namespace {

int grade_order(const std::string& grade) {
  static constexpr std::array<const char*, 5> RANK_ORDER = {"", "C", "B", "A", "S"};
  for (size_t i = 0; i < RANK_ORDER.size(); ++i)
    if (grade == RANK_ORDER[i]) return int(i);
  return 0;
}

// The tapes a won stage unlocks: id, with the new-log notice.
const std::vector<std::pair<const char*, bool>>& stage_win_logs(int stage) {
  static const std::array<std::vector<std::pair<const char*, bool>>, MAX_STAGE> STAGE_WIN_LOGS = {{
      {{"log_04", false}, {"log_06", true}},
      {{"log_05", false}, {"log_07", false}, {"log_08", true}},
      {{"log_09", true}},
      {{"log_10", true}, {"log_11", false}},
  }};
  return STAGE_WIN_LOGS[size_t(std::clamp(stage, 1, MAX_STAGE) - 1)];
}

}  // namespace

void Flight::finish(bool won) {
  if (mode == GameMode::Won || mode == GameMode::Lost) return;

  // Freeze the field.
  if (enemy_tactics) enemy_tactics->reset();
  mode = won ? GameMode::Won : GameMode::Lost;
  hit_flash = flash = pickup_flash = shake = 0.0;
  hit_stop_timer = 0.0;

  // Effects off.
  clear_arcs();
  if (ship) ship->visible = true;
  _hide_player_laser();
  _hide_boss_laser_set(0);
  _hide_boss_laser_set(1);
  if (boss_arena_vfx) boss_arena_vfx->hide_all();
  if (phase_dash_vfx) phase_dash_vfx->reset();
  _reset_emp_wave();
  pulse_arcs.clear();
  missile_remnants.clear();
  swarm_dive_lines.clear();
  perfect_dodge_ring_time = perfect_slowmo_time = perfect_dodge_callout_time = 0.0;
  break_burst_ring_time = resonance_banner_time = 0.0;
  if (beam_impact) beam_impact->visible = false;
  beam_audio.stop();
  boss_zone_visible = boss_zone_active = false;

  // The grade comes before the chips: the award multiplies by it.
  last_sortie_rank = compute_sortie_rank(won);

  bounty_active = false;
  bounty_pods_alive = 0;
  bounty_shield_break_time = 0.0;

  if (endless_mode) {
    endless_best_cycle = std::max(endless_best_cycle, endless_cycle);
    endless_best_time = std::max(endless_best_time, stage_elapsed());  // the endless run's own time
    endless_best_score = std::max(endless_best_score, score);
  }

  const bool won_campaign_stage = won && !endless_mode;
  const int won_stage = std::clamp(stage, 1, MAX_STAGE);
  if (won_campaign_stage) {
    const size_t slot = size_t(won_stage - 1);
    cleared_stages[slot] = true;
    if (grade_order(last_sortie_rank.grade) > grade_order(best_stage_ranks[slot])) {
      best_stage_ranks[slot] = last_sortie_rank.grade;
    }
    _award_sortie_chips(true);
    for (const auto& [log_id, toast] : stage_win_logs(won_stage)) unlock_story_log(log_id, toast);
    last_story_reaction = std::string(STORY_DATA.SORTIE_REACTIONS.stage_won[size_t(won_stage - 1)]);
    if (all_stages_s_rank()) unlock_story_log("log_12", true);
    _begin_clear_animation();
  } else {
    const ChipBreakdownRecord award = _award_sortie_chips(false);
    char line[256];
    std::snprintf(line, sizeof line, std::string(STORY_DATA.SORTIE_REACTIONS.lost).c_str(), stage, award.total_odc);
    last_story_reaction = line;
    enter_hangar(true);
  }

  best = std::max(best, score);

  if (won_campaign_stage) {
    if (won_stage < MAX_STAGE) {
      // A resume of this record moves on to the next stage.
      _capture_stage_checkpoint();
      stage_checkpoint->cleared = true;
      save_campaign();
    } else if (!short_mission && persist_results) {
      // The campaign is won: nothing is left to resume.
      engine::delete_store(run_save_path);
      saved_stage = 0;
    }
  }

  _save_sortie_profile();
}

void Flight::_stop_combat_audio_keep_score() {
  if (combat_mix) {
    combat_mix->stop_combat();
    combat_mix->stop_story_audio();
  }
  if (space_feedback) space_feedback->reset();
  for (engine::AudioPlayer* player : {&sound, &laser_sound, &beam_audio, &ui_sound, &perfect_dodge_sound}) {
    player->stop();
  }
  for (auto* pool : {&cannon_players, &explosion_players, &impact_players})
    for (engine::AudioPlayer& voice : *pool) voice.stop();
}
