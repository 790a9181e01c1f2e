// flight/flight.h: Flight, the game root. It holds every field of game state (inherited from
// the topic structs of each folder), owns every child object, and carries all behaviour as
// member functions. Each folder declares its operations in its own section below and defines
// them in its own .cpp files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "combat/combat_state.h"
#include "engine/app/app.h"
#include "engine/app/platform.h"
#include "engine/input/input.h"
#include "flight/catalogues.h"
#include "flight/flight_children.h"
#include "flight/flight_state.h"
#include "progression/progression_state.h"
#include "world/world_state.h"

class Flight : public engine::FrameClient,
               public FlightCoreState,
               public SettingsState,
               public InputDeviceState,
               public ClearSequenceState,
               public EndlessState,
               public CheckpointState,
               public HintState,
               public TutorialState,
               public CombatState,
               public WorldState,
               public ProgressionState,
               public FlightChildren {
 public:
  // The platform flags are fixed here; `input` must outlive the root.
  Flight(const engine::PlatformFlags& flags, engine::Input& input);
  ~Flight() override;
  Flight(const Flight&) = delete;
  Flight& operator=(const Flight&) = delete;

  const engine::PlatformFlags& platform() const { return platform_; }
  engine::Input& input() { return input_; }
  bool headless() const { return platform_.headless(); }

  // ---- Flight core operations, defined in flight/ ----

  // Frame driver (flight/flight.cpp).
  void handle_input(const engine::InputEvent& event) override;
  void process(double frame_delta) override;
  void draw(int drawable_width, int drawable_height) override;
  void notify(engine::AppNotice notice) override;

  // Start-up (flight/start_up.cpp): builds the game once, then starts a run or opens the hangar.
  void start_up();

  // Frame loop (flight/frame_loop.cpp).
  void _simulate_step(double delta);
  void _update_camera(double delta);
  // Slow motion: strength 0..1, the world's rate under it, and the rate the loop uses.
  double perfect_slowmo_strength() const;
  double perfect_time_scale() const;
  double simulation_rate() const;

  // Profile file best.cfg (flight/profile.cpp): read once at start-up; each writer rewrites the
  // whole file with only its own keys changed.
  void load_profile();
  void save_progress_and_hints();

  // Difficulty and settings (flight/settings.cpp).
  double enemy_health_scale() const;
  double enemy_tempo() const;
  double enemy_damage_scale() const;
  int enemy_population_cap(int section = 5) const;
  double chain_damage_multiplier() const;
  // A negative rating means the current `defense`.
  double defense_reduction(double rating = -1.0) const;
  void set_difficulty(int level, bool save = true);
  void apply_audio_preferences();
  void save_settings();

  // Haptics and the live pad (flight/haptics.cpp).
  void haptic_feedback(int duration_ms, double amplitude, double strong_ratio = 0.72);
  void set_haptics_enabled(bool enabled, bool save = true);
  void set_gamepad_active(bool active, int device = -1);
  std::string _detect_gamepad_style(int device) const;
  void _on_joy_connection_changed(int device, bool connected);
  std::string gamepad_connected_label() const;

  // Runs, stages, hangar and sortie end (flight/).
  void start(int start_stage = 1);
  void _begin_stage();
  void enter_hangar(bool fly_in = false, bool debrief = false);
  void finish(bool won);
  double stage_elapsed() const;
  std::string boss_title() const;
  bool load_campaign();
  void set_mobile_gyro_aim_enabled(bool enabled, bool save = true);

  // ---- Combat operations, defined in combat/ ----

  void spawn_enemy(int kind, double z);
  double movement_speed() const;

  // ---- Scene, effects and sound operations, defined in world/, scenes/ and audio/ ----

  // World helpers (world/world_helpers.cpp). The first call with a material key fixes its look.
  std::shared_ptr<engine::StandardMaterial> mat(const std::string& key, Color color, double emission = 0.0);
  std::shared_ptr<engine::StandardMaterial> glow(const std::string& key, Color color);
  // A new node on the shared unit sphere; the caller adds it to the scene.
  std::shared_ptr<engine::MeshInstanceNode> sphere(glm::vec3 pos, glm::vec3 size,
                                                   std::shared_ptr<engine::Material> material);
  // The box of every mesh at or below `node`, in the frame of its parent carried by the transform.
  engine::Aabb model_bounds(const engine::Node& node, const glm::mat4& parent_transform = glm::mat4(1.0f)) const;
  void _hit_overlay(engine::Node& node, bool enabled);

  // Space scene (world/space_scene.cpp).
  void _build_space();
  void _apply_stage_backdrop();
  bool in_hangar_view() const;

  // ---- Interface operations, defined in ui/ ----

  // ---- Progression and story operations, defined in progression/ ----

  const FighterDef& current_fighter() const;
  int meta_protocol_level(int protocol) const;
  // A negative fighter index means the selected fighter.
  int fighter_mastery_level(int fighter = -1) const;
  int equipped_livery(int fighter = -1) const;
  int stage_bonus_drafts(int stage_code) const;
  bool all_stages_s_rank() const;
  bool endless_unlocked() const;
  void select_fighter(int slot, bool animate = true);
  void select_start_stage(int stage_code);
  void _apply_selected_fighter_model();
  void save_meta_progress();
  void play_story_sfx(const std::string& key, double volume_db = -4.5);
  void trigger_story_radio(const std::string& id, bool replace = false);
  void _tick_story_radio(double frame_delta);
  void _tick_stage_story_beats();
  double story_cutscene_slide_duration() const;
  void advance_story_cutscene();

 private:
  engine::PlatformFlags platform_;
  engine::Input& input_;
};
