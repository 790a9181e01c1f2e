// flight/flight_state.h: the flight core's fields of the game root, by topic. Flight inherits
// every struct here, so `game.run_time` reads as the game's documents name it. A field that every
// stage puts back sits in its topic's `...StageStart` part with that value as its initialiser; a
// field the campaign checkpoint keeps sits in its topic's `...Checkpoint` part
// (flight/stage_checkpoint.h). Stage start calls each topic's `begin_stage`.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/rng/rng.h"
#include "flight/catalogues.h"
#include "flight/save_reports.h"
#include "flight/stage_checkpoint.h"

// The root's top-level state; exactly one holds at a time.
enum class GameMode { Ready, Play, Pause, Upgrade, Won, Lost };
// The hangar screen shown in "ready", "won" and "lost".
enum class HangarView { Home, Prep };
// What a run flies: a campaign (full length or short timings), the tutorial or the endless cycles.
enum class RunKind { Campaign, ShortMission, Tutorial, Endless };

// RGBA in 0..1.
using Color = glm::vec4;
inline constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// What every stage starts from: the ship at rest, the overlay calm, the camera home.
struct FlightCoreStageStart {
  // Ship velocity on the plane (y forward, toward -z).
  glm::vec2 velocity{0.0f};
  glm::vec3 camera_anchor = CAMERA_HOME;
  std::string stage_name = "编队突破";

  // Overlay feedback levels; they decay in the sub-step.
  double shake = 0.0;
  double flash = 0.0;
  double hit_flash = 0.0;
  double pickup_flash = 0.0;
};

// Run state, clocks and feedback levels shared by many topics. The stage, the hull and the run
// clock are the checkpoint's part (FlightCoreCheckpoint).
struct FlightCoreState : FlightCoreStageStart, FlightCoreCheckpoint {
  GameMode mode = GameMode::Ready;
  HangarView hangar_view_mode = HangarView::Home;

  // Platform flags, fixed when the root is created.
  bool mobile_controls = false;
  bool web_mode = false;
  // Every write of the profile and checkpoint is skipped while false: only a second game on the
  // same data folder turns it off.
  bool persist_results = true;
  SaveReports save_reports;

  // The game's generator; fixed-seed generators live with their users.
  engine::Rng rng{0};
  // Draws that only change what is seen or heard (spark directions, voice pitch, camera shake), so
  // that effects never shift the game's sequence.
  engine::Rng visual_rng{0};

  // Clocks, seconds. `clock` is simulation time and never resets; `frame_clock` is frame time
  // since start-up, running through pause, hit-stop and slow motion, for looks that keep their
  // own pace (and replay alike when the frames do).
  double clock = 0.0;
  double frame_clock = 0.0;
  double stage_started_at = 0.0;

  int stage_start_score = 0;
  int stage_start_kills = 0;
  bool short_mission = false;
  int best = 0;

  // The ship's position before this sub-step.
  glm::vec3 previous_ship_position{0.0f};
  // The play-plane point under the pointer.
  glm::vec3 aim_position{0.0f};

  Color pickup_color = WHITE;
  std::string notice;
  double notice_time = 0.0;

  // Progress.
  int selected_start_stage = 1;
  std::array<bool, MAX_STAGE> cleared_stages{};
  std::array<std::string, MAX_STAGE> best_stage_ranks{};  // "", "C", "B", "A" or "S"
  int starting_draft_total = 0;

  // The stage-start values, and where this stage begins on the run's clock and tallies.
  void begin_stage(int run_score, int run_kills) {
    static_cast<FlightCoreStageStart&>(*this) = {};
    stage_started_at = run_time;
    stage_start_score = run_score;
    stage_start_kills = run_kills;
  }
};

// Player settings, saved in the profile.
struct SettingsState {
  int difficulty = 1;  // 0..2, DIFFICULTY_NAMES
  double aim_sensitivity = 1.0;
  double master_volume = 0.8;  // linear 0..1
  bool audio_muted = false;
  bool camera_shake_enabled = true;
  bool haptics_enabled = true;
  bool mobile_gyro_aim_enabled = false;  // starts on with touch controls where a pad reports tilt
  // The settings console, on every platform; the simulation is frozen while it is open. Every
  // stage starts with it closed.
  bool mobile_settings_open = false;

  void begin_stage() { mobile_settings_open = false; }
};

// Touch and tilt aim as every stage starts them: centred, the tilt waiting for its rest reading.
struct InputDeviceStageStart {
  // Directions on the plane: x right, y forward, length at most 1.
  glm::vec2 touch_direction{0.0f};
  glm::vec2 touch_aim_direction{0.0f};
  bool gyro_aim_calibrated = false;
  glm::vec2 gyro_aim_direction{0.0f};
};

// The live input device, prompt focus, vibration pacing, touch and tilt aim.
struct InputDeviceState : InputDeviceStageStart {
  bool gamepad_active = false;
  int gamepad_device = -1;
  std::string gamepad_style = "xbox";  // or "playstation"
  int64_t last_haptic_ms = -1000;      // wall clock of the last accepted pulse

  int upgrade_focus_index = 1;
  int hangar_focus_row = 0;
  int hangar_focus_col = 0;
  int pause_focus_idx = 0;
  std::string pause_confirm_action;
  double gamepad_nav_cooldown = 0.0;
  // Closed when the right trigger passes 0.45, open again below 0.22.
  bool _rt_dash_latch = false;

  glm::vec2 gyro_aim_baseline{0.0f};  // the rest reading: (gravity x, -gravity y)

  void begin_stage() { static_cast<InputDeviceStageStart&>(*this) = {}; }
};

// The stage-clear sequence as every stage starts it: not running.
struct ClearSequenceStageStart {
  bool clear_active = false;
  double clear_clock = 0.0;
};

// The stage-clear sequence after a won campaign stage.
struct ClearSequenceState : ClearSequenceStageStart {
  int clear_dialogue_step = -1;
  double clear_dialogue_turn_clock = 0.0;
  double clear_dialogue_turn_dur = 5.0;
  bool clear_choice_ready = false;
  int clear_choice_focus = 0;

  void begin_stage() { static_cast<ClearSequenceStageStart&>(*this) = {}; }
};

// Endless runs and their records.
// An endless cycle's affix: row (cycle - 1) mod 4 of the affix table, so each stage keeps its own.
enum class EndlessAffix : int { Overcharge, TwinBounty, MeteorStorm, SwarmSurge };

struct EndlessState {
  bool endless_mode = false;
  int endless_cycle = 1;
  double endless_cycle_clock = 0.0;
  EndlessAffix endless_affix_id = EndlessAffix::Overcharge;
  std::string endless_affix_name;
  std::string endless_affix_desc;
  bool endless_elite_spawned = false;
  bool endless_boss_spawned = false;
  int endless_boss_kills = 0;
  int endless_best_cycle = 0;
  double endless_best_time = 0.0;
  int endless_best_score = 0;
  int endless_chips_banked = 0;
  bool endless_bounty_second_spawned = false;
};

// The campaign checkpoint; `saved_stage` mirrors the file (0 when there is none).
struct CheckpointState {
  std::optional<StageCheckpointRecord> stage_checkpoint;
  std::filesystem::path run_save_path;  // campaign.cfg in the per-user data folder
  int saved_stage = 0;
  bool new_run_confirmation = false;
  bool checkpoint_pending = false;  // capture when the current drafts end
};

// Control hints and their key pulses.
struct HintState {
  bool hint_q_done = false;
  bool hint_e_done = false;
  bool hint_space_done = false;
  std::string active_hint_key;
  std::string active_hint_text;
  std::string active_hint_sub;
  double active_hint_time = 0.0;
  double active_hint_age = 0.0;
  std::string hint_done_label;
  double hint_done_time = 0.0;
  double q_key_pulse = 0.0;
  double e_key_pulse = 0.0;
  double space_key_pulse = 0.0;
  bool _space_pulse_shown = false;

  // Takes the control-hint card down at once.
  void clear_hint_card() {
    active_hint_key.clear();
    active_hint_text.clear();
    active_hint_sub.clear();
    active_hint_time = 0.0;
    active_hint_age = 0.0;
  }
  // Takes the confirmation card down at once.
  void clear_done_card() {
    hint_done_label.clear();
    hint_done_time = 0.0;
  }
  void clear_hint_cards() {
    clear_hint_card();
    clear_done_card();
  }
  // The confirmation card in the hint card's place for `seconds`.
  void replace_hint_with_done(std::string label, double seconds) {
    clear_hint_card();
    hint_done_label = std::move(label);
    hint_done_time = seconds;
  }
};

// The live-fire tutorial (stage 00).
struct TutorialState {
  bool tutorial_mode = false;
  bool tutorial_done = false;
  bool tutorial_from_boot = false;
  double tutorial_skip_hold = 0.0;
  bool tutorial_skip_mouse_held = false;
  int tutorial_step = 0;
  double tutorial_step_clock = 0.0;
  double tutorial_action_done_at = -1.0;
  bool tutorial_briefing_active = false;
  bool tutorial_q_switched = false;
  bool tutorial_stats_opened = false;
  bool tutorial_stats_closed = false;
  bool tutorial_dash_done = false;
  bool tutorial_bomb_done = false;
  std::string tutorial_spotlight;
};
