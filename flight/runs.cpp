// Runs and stages: the entries that begin a campaign run (fresh, at a chosen stage, as a retry
// or resume from the stage checkpoint, the next stage after a clear) and the small accessors
// every other topic asks about the current stage.
#include <algorithm>
#include <cstdio>

#include "engine/store/store.h"
#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "world/colour.h"

namespace {

struct StageRow {
  const char* title;
  const char* boss;
  const char* planet;
  int rocks;        // hazard rocks on desktop
  int rocks_touch;  // and on touch devices
};

constexpr StageRow STAGES[MAX_STAGE] = {
    {.title = "木星前哨", .boss = "裂隙母舰", .planet = "assets/jupiter.jpg", .rocks = 3, .rocks_touch = 2},
    {.title = "土星环带", .boss = "环带守卫 · 克洛诺斯", .planet = "assets/saturn.jpg", .rocks = 4, .rocks_touch = 3},
    {.title = "天王星极域", .boss = "极光三叉戟", .planet = "assets/uranus.jpg", .rocks = 4, .rocks_touch = 3},
    {.title = "海王星风暴眼",
     .boss = "风暴双翼 · 涅瑞伊得斯",
     .planet = "assets/neptune.jpg",
     .rocks = 3,
     .rocks_touch = 2},
};

constexpr int TWIN_BOSS_CYCLE = 3;
constexpr int REROLL_PROTOCOL = 0;
constexpr int CONTINGENCY_PROTOCOL = 4;
constexpr int OVERFLOW_SHIELD_MASTERY = 3;

std::string with_cycle(const char* pattern, int cycle) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, cycle);
  return text;
}

const StageRow& stage_row(int stage) { return STAGES[std::clamp(stage, 1, MAX_STAGE) - 1]; }

// A fresh start's opening drafts, or the checkpoint at once when there are none.
void open_drafts_or_capture(Flight& game, int drafts) {
  game.starting_draft_total = drafts;
  if (drafts <= 0) {
    game._capture_stage_checkpoint();
    return;
  }
  game.upgrades_pending = drafts;
  game.checkpoint_pending = true;
  game.roll_upgrades();
  game.mode = GameMode::Upgrade;
}

// A retry or restart flies on as the run it was.
RunKind campaign_kind(const Flight& game) { return game.short_mission ? RunKind::ShortMission : RunKind::Campaign; }

bool holds_checkpoint_of(const Flight& game, int of_stage) {
  const auto& checkpoint = game.stage_checkpoint;
  return checkpoint.has_value() && checkpoint->stage == of_stage && !checkpoint->cleared;
}
}  // namespace

// ---- Stage accessors ----

double Flight::stage_elapsed() const { return run_time - stage_started_at; }

int Flight::stage_variant() const { return std::clamp(stage - 1, 0, 2); }

std::string Flight::stage_title() const {
  if (endless_mode) return with_cycle("无尽澜钺 · 周期 %02d", endless_cycle);
  return stage_row(stage).title;
}

std::string Flight::boss_title() const {
  if (endless_mode && endless_cycle >= TWIN_BOSS_CYCLE)
    return with_cycle("∞ 双母舰联合作战 · 周期 %02d", endless_cycle);
  return stage_row(stage).boss;
}

std::string Flight::planet_path() const { return stage_row(stage).planet; }

int Flight::asteroid_count() const {
  const StageRow& row = stage_row(stage);
  const int base = mobile_controls ? row.rocks_touch : row.rocks;
  if (endless_mode && endless_affix_id == EndlessAffix::MeteorStorm) return base + (mobile_controls ? 2 : 4);
  if (in_ring_storm()) return base + (mobile_controls ? 2 : 3);
  return base;
}

bool Flight::in_ring_storm() const {
  const double arrival = short_mission ? 60.0 : BOSS_ARRIVAL;
  const double elapsed = stage_elapsed();
  return stage_variant() == 1 && elapsed >= arrival / 3.0 && elapsed < arrival * 7.0 / 12.0;
}

bool Flight::campaign_complete() const { return mode == GameMode::Won && stage >= MAX_STAGE; }

// ---- Run entries ----

void Flight::_leave_tutorial_and_hints() {
  tutorial_mode = false;
  tutorial_from_boot = false;
  tutorial_briefing_active = false;
  tutorial_skip_hold = 0.0;
  tutorial_skip_mouse_held = false;
  tutorial_spotlight.clear();
  clear_hint_cards();
  q_key_pulse = 0.0;
  e_key_pulse = 0.0;
  space_key_pulse = 0.0;
}

void Flight::_begin_run(RunKind kind) {
  // A panel left open would stay over the stage and take its clicks and pad presses.
  workshop_open = false;
  archive_open = false;
  if (hangar_showcase) hangar_showcase->workshop_framing = false;
  _leave_tutorial_and_hints();
  tutorial_mode = kind == RunKind::Tutorial;
  endless_mode = kind == RunKind::Endless;
  short_mission = kind == RunKind::ShortMission;
  new_run_confirmation = false;
  // A capture still due from the run left behind must not land in this one.
  checkpoint_pending = false;
  starting_draft_total = 0;
  emp_detonation_window = 0.0;
}

void Flight::start() {
  _begin_run(campaign_kind(*this));
  stage = 1;
  selected_start_stage = 1;
  _begin_stage(false);
  // Without a display a campaign start opens no drafts.
  open_drafts_or_capture(*this, headless() ? 0 : stage_bonus_drafts(1));
}

void Flight::start_at_stage(int target_stage, bool is_short) {
  if (target_stage == ENDLESS_STAGE_CODE) {
    start_endless_from_hangar();
    return;
  }
  _begin_run(is_short ? RunKind::ShortMission : RunKind::Campaign);
  stage = std::clamp(target_stage, 1, MAX_STAGE);
  selected_start_stage = stage;
  _begin_stage(false);
  const int drafts = stage_bonus_drafts(stage);
  if (drafts > 0) rerolls = 1 + meta_protocol_level(REROLL_PROTOCOL);
  open_drafts_or_capture(*this, drafts);
}

void Flight::request_new_run() {
  if (mode != GameMode::Ready || saved_stage <= 0) return;
  if (!new_run_confirmation) {
    new_run_confirmation = true;
    return;
  }
  launch_from_hangar("new");
}

void Flight::next_stage() {
  if (mode != GameMode::Won || clear_active) return;
  stage += 1;
  _begin_stage(true);
  _heal_player(next_stage_repair());
  rerolls = 1 + meta_protocol_level(REROLL_PROTOCOL);
  upgrades_pending = 1;
  checkpoint_pending = true;
  roll_upgrades();
  mode = GameMode::Upgrade;
}

double Flight::next_stage_repair() const { return meta_protocol_level(CONTINGENCY_PROTOCOL) >= 2 ? 35.0 : 20.0; }

void Flight::start_or_retry() {
  if (mode == GameMode::Ready) {
    short_mission = false;  // a resumed campaign always runs full length
    if (load_campaign()) {
      _begin_run(RunKind::Campaign);
      _restore_stage_checkpoint();
      _begin_stage(true);
      if (stage_checkpoint && stage_checkpoint->cleared) {
        mode = GameMode::Won;
        // After the last stage the way on is the endless mode; there is no stage 5. The won
        // campaign leaves nothing to resume, as the last stage's clear would have left.
        if (campaign_complete()) {
          if (persist_results) engine::delete_store(run_save_path);
          saved_stage = 0;
          continue_into_endless();
        } else {
          next_stage();
        }
      }
      return;
    }
  } else if (mode == GameMode::Lost && stage > 1 && stage_checkpoint) {
    _begin_run(campaign_kind(*this));
    _restore_stage_checkpoint();
    _begin_stage(true);
    return;
  }
  start();
}

void Flight::restart_current_stage() {
  close_settings();
  new_run_confirmation = false;
  if (tutorial_mode) {
    start_tutorial(true);
    return;
  }
  if (endless_mode) {
    start_endless_from_hangar();
    return;
  }
  if (stage > 1 && holds_checkpoint_of(*this, stage)) {
    _begin_run(campaign_kind(*this));
    _restore_stage_checkpoint();
    _begin_stage(true);
    return;
  }
  start_at_stage(stage, short_mission);
}

void Flight::start_new_campaign_overwrite() {
  close_settings();
  new_run_confirmation = false;
  short_mission = false;
  if (mode == GameMode::Ready) {
    launch_from_hangar("new");
  } else if (persist_results && !headless()) {
    _stop_beam_audio();
    story_prologue_seen = true;
    save_meta_progress();
    start_story_cutscene("prologue", "new");
  } else {
    start();
  }
}

void Flight::_heal_player(double amount) {
  if (amount <= 0.0) return;
  const double overflow = health + amount - max_health;
  health = std::min(max_health, health + amount);
  if (selected_fighter == Fighter::Vanguard && fighter_mastery_level(Fighter::Vanguard) >= OVERFLOW_SHIELD_MASTERY &&
      overflow > 1.0) {
    shield_time = std::max(shield_time, TEMP_SHIELD_DURATION);
    pickup_color = hex_rgba("ffb84d");
    pickup_flash = 0.45;
  }
}
