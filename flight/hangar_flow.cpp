// Between sorties: entering and leaving the hangar, its two views, the settings console, the pause
// menu with its two-press confirmations, and turning a launch request into a run.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "combat/enemy_tactics.h"
#include "flight/combat_world.h"
#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "scenes/player_ship_rig.h"
#include "scenes/vfx/boss_arena_vfx.h"
#include "scenes/vfx/phase_dash_vfx.h"
#include "ui/settings_menu.h"
#include "ui/touch_controls.h"
#include "world/flight_trails.h"

namespace {

constexpr int TUTORIAL_STATS_STEP = 3;

// A run launched from the hangar starts behind the showcase's launch transition.
void through_launch_transition(Flight& game, const std::function<void()>& run) {
  HangarShowcase* showcase = game.hangar_showcase.get();
  if (showcase && showcase->is_active() && !game.headless()) {
    showcase->begin_launch_transition(run);
    return;
  }
  // Without a display nothing blends: the run starts at once with the view assembled.
  if (showcase) showcase->set_exploded(false, true);
  run();
}
}  // namespace

void hide_combat_world(Flight& game) {
  for (const EnemyRecord& enemy : game.enemies) game.set_node_visible(enemy.node, false);
  for (const BulletRecord& bullet : game.bullets) game.set_node_visible(bullet.node, false);
  for (const ParticleRecord& particle : game.particles) game.set_node_visible(particle.node, false);
  for (const SupplyCrateRecord& crate : game.supplies) game.set_node_visible(crate.node, false);
  for (const RockFragmentRecord& shard : game.rock_fragments) game.set_node_visible(shard.node, false);
  for (auto& rock : game.scenery) {
    if (auto* node = rock.get()) node->visible = false;
  }
  for (auto& rock : game.distant_scenery) {
    if (auto* node = rock.get()) node->visible = false;
  }
  if (engine::Node* effects = game.vfx_root.get()) {
    for (const auto& effect : effects->children()) effect->visible = false;
  }
  if (game.boss_arena_vfx) game.boss_arena_vfx->hide_all();
  game._hide_beams();
  game.electric_target = NO_ENEMY;
  game.clear_arcs();
  if (game.phase_dash_vfx) game.phase_dash_vfx->reset();
}

void Flight::enter_hangar(bool play_fly_in) {
  if (!hangar_showcase) return;
  hangar_showcase->debrief_framing = mode == GameMode::Won || mode == GameMode::Lost;
  hangar_showcase->workshop_framing = workshop_open;
  hangar_showcase->home_framing = mode == GameMode::Ready && hangar_view_mode == HangarView::Home;
  hangar_showcase->apply_livery(equipped_livery(selected_fighter));
  hangar_showcase->set_active(true, play_fly_in);

  if (ship) ship->visible = false;
  if (auto* planet = jupiter.get()) planet->visible = false;
  if (auto* ring = clear_ring.get()) ring->visible = false;
  hide_combat_world(*this);
  _stop_beam_audio();
  if (flight_trails) flight_trails->reset();
  if (enemy_tactics) enemy_tactics->reset();  // its mines go
  mobile_settings_open = false;
}

bool Flight::launch_transition_running() const { return hangar_showcase && hangar_showcase->launch_active(); }

void Flight::return_to_main_hangar(bool play_fly_in, HangarView target_view) {
  // A launch under way is committed: backing out of the debrief now would leave its run to start
  // from the hangar, a resume or a new campaign in place of the retry.
  if (launch_transition_running()) return;
  close_settings();
  close_workshop();
  // A tutorial left midway must not carry its step card into the next run.
  _leave_tutorial_and_hints();
  endless_mode = false;
  // A run left during its drafts captures no checkpoint later.
  checkpoint_pending = false;
  clear_active = false;
  mode = GameMode::Ready;
  hangar_view_mode = target_view;
  hangar_focus_row = 0;
  hangar_focus_col = 0;
  new_run_confirmation = false;
  if (saved_stage > 0) {
    selected_start_stage = std::clamp(saved_stage, 1, MAX_STAGE);
  } else if (selected_start_stage == 0 && tutorial_done) {
    selected_start_stage = 1;
  }
  enter_hangar(play_fly_in);
}

void Flight::set_hangar_view_mode(HangarView target_view) {
  hangar_view_mode = target_view;
  hangar_focus_row = 0;
  hangar_focus_col = 0;
  new_run_confirmation = false;
  if (hangar_showcase) hangar_showcase->home_framing = mode == GameMode::Ready && target_view == HangarView::Home;
  play_ui_click();
}

void Flight::open_settings(int tab_idx) {
  mobile_settings_open = true;
  if (touch_controls) {
    if (tab_idx >= 0) touch_controls->settings_tab = std::clamp(tab_idx, 0, SettingsMenu::STATS_TAB);
    // No finger may keep steering under the console.
    touch_controls->reset_touches();
    touch_controls->reset_settings_focus();
  }
  // Reopened on the tab it showed last, the console may open on the statistics page as well.
  const int shown_tab = touch_controls ? touch_controls->settings_tab : tab_idx;
  if (tutorial_mode && tutorial_step == TUTORIAL_STATS_STEP && shown_tab == SettingsMenu::STATS_TAB)
    tutorial_stats_opened = true;
}

void Flight::close_settings() {
  mobile_settings_open = false;
  if (touch_controls) {
    SettingsMenu::flush_pending_save(*touch_controls);
    touch_controls->settings_confirm_action.clear();
    touch_controls->settings_kb_nav = false;
  }
  if (!tutorial_mode || tutorial_step != TUTORIAL_STATS_STEP || !tutorial_stats_opened || tutorial_stats_closed) return;
  // Closing the statistics page is the tutorial's lesson; the tutorial moves on two seconds later.
  tutorial_stats_closed = true;
  tutorial_briefing_active = false;
  tutorial_action_done_at = tutorial_step_clock;
  active_hint_time = 0.0;
  active_hint_key.clear();
  char label[160];
  std::snprintf(label, sizeof label, "已掌握实时属性页 · 战斗中随时按 %s 可暂停查构筑", input_glyph("stats").c_str());
  hint_done_label = label;
  hint_done_time = 2.2;
  play_sound("power");
}

void Flight::toggle_stats_panel() {
  if (clear_active || mode == GameMode::Upgrade) return;
  if (!mobile_settings_open) {
    open_settings(SettingsMenu::STATS_TAB);
    return play_ui_click();
  }
  if (!touch_controls || touch_controls->settings_tab == SettingsMenu::STATS_TAB) return close_settings();
  SettingsMenu::switch_tab(*this, *touch_controls, SettingsMenu::STATS_TAB);
  touch_controls->settings_zone = 1;
  touch_controls->queue_redraw();
  if (tutorial_mode && tutorial_step == TUTORIAL_STATS_STEP) tutorial_stats_opened = true;
  play_ui_click();
}

void Flight::pause_game() {
  if (mode != GameMode::Play || clear_active) return;
  mode = GameMode::Pause;
  pause_focus_idx = 0;
  pause_confirm_action.clear();
  play_ui_click();
}

void Flight::resume_game() {
  if (mode != GameMode::Pause) return;
  mode = GameMode::Play;
  pause_confirm_action.clear();
  play_ui_click();
}

void Flight::pause_action_restart() {
  if (!tutorial_mode && pause_confirm_action != "restart") {
    pause_confirm_action = "restart";
    return play_ui_click();
  }
  pause_confirm_action.clear();
  restart_current_stage();
}

void Flight::pause_action_home() {
  if (!tutorial_mode && pause_confirm_action != "home") {
    pause_confirm_action = "home";
    return play_ui_click();
  }
  pause_confirm_action.clear();
  return_to_main_hangar(false, HangarView::Home);
}

void Flight::_activate_pause_focus() {
  switch (std::clamp(pause_focus_idx, 0, 4)) {
    case 0: return resume_game();
    case 1: return pause_action_restart();
    case 2: return pause_action_home();
    case 3: pause_confirm_action.clear(); return toggle_stats_panel();
    default: pause_confirm_action.clear(); return open_settings();
  }
}

void Flight::launch_post_sortie() {
  if (workshop_open) close_workshop();
  if (archive_open) close_archive(false);
  if (mode == GameMode::Won) {
    if (clear_active) return skip_clear_animation();
    if (campaign_complete()) return through_launch_transition(*this, [this] { continue_into_endless(); });
    return through_launch_transition(*this, [this] { next_stage(); });
  }
  if (mode == GameMode::Lost) {
    if (endless_mode) return through_launch_transition(*this, [this] { start_endless_from_hangar(); });
    through_launch_transition(*this, [this] { start_or_retry(); });
  }
}

void Flight::launch_from_hangar(const std::string& kind) {
  // One launch at a time: a second request during the transition changes nothing.
  if (launch_transition_running()) return;
  if (workshop_open) close_workshop();
  if (archive_open) close_archive(false);
  // Like every cutscene, the prologue plays only in a game that keeps what it marks as seen.
  if ((kind == "new" || !story_prologue_seen) && persist_results && !headless()) {
    // The prologue plays first; the cutscene commits the launch when it ends or is skipped.
    story_prologue_seen = true;
    save_meta_progress();
    return start_story_cutscene("prologue", kind);
  }
  if (mode == GameMode::Ready) return through_launch_transition(*this, [this, kind] { _commit_hangar_launch(kind); });
  _commit_hangar_launch(kind);
}

void Flight::_commit_hangar_launch(const std::string& kind) {
  if (kind == "new") {
    short_mission = false;
    return start();
  }
  if (kind == "short") return start_at_stage(std::clamp(selected_start_stage, 1, MAX_STAGE), true);
  if (kind == "tutorial") return start_tutorial(true);
  if (kind == "resume") return start_or_retry();
  // "continue", "stage" and anything unknown.
  if (selected_start_stage == 0) return start_tutorial(true);
  if (selected_start_stage == ENDLESS_STAGE_CODE) return start_endless_from_hangar();
  if (kind != "stage" && saved_stage > 0 && selected_start_stage == saved_stage) return start_or_retry();
  start_at_stage(selected_start_stage, false);
}

void Flight::_run_cutscene_pending_action(const std::string& action) {
  if (action.empty()) return;
  if (action == "debrief") return enter_hangar(true);
  if (action == "endless") return continue_into_endless();
  _commit_hangar_launch(action);
}
