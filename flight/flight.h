// flight/flight.h: Flight, the game root. It holds every field of game state (inherited from
// the topic structs of each folder), owns every child object, and carries all behaviour as
// member functions. Each folder declares its operations in its own section below and defines
// them in its own .cpp files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/combat_state.h"
#include "combat/draft_records.h"
#include "engine/app/app.h"
#include "engine/app/platform.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "flight/catalogues.h"
#include "flight/flight_children.h"
#include "flight/flight_state.h"
#include "progression/progression_state.h"
#include "world/hazard_kinds.h"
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
  const engine::Input& input() const { return input_; }
  bool headless() const { return platform_.headless(); }

  // ---- Flight core operations, defined in flight/ ----

  // Frame driver (flight/flight.cpp).
  void handle_input(const engine::InputEvent& event) override;
  void process(double frame_delta) override;
  void draw(int drawable_width, int drawable_height) override;
  void notify(engine::AppNotice notice) override;

  // Display (flight/display.cpp): with a GL context current, makes the renderers; without one
  // the frame still runs and the overlay still builds its draw list.
  void attach_display();
  // Builds what the scene can draw, hidden parts and every game shader included, so no frame
  // stalls on a shader compile or an upload; run at start-up and at each stage start.
  void prepare_display();

  // Start-up (flight/start_up.cpp): builds the game once, then starts a run or opens the
  // hangar. Runs before the first frame.
  void start_up();
  // Tests pin the game's generator; otherwise start-up seeds it unpredictably.
  void use_fixed_seed(uint64_t seed);

  // Frame loop (flight/frame_loop.cpp, flight/play_step_input.cpp).
  void _simulate_step(double delta);
  void _update_camera(double delta);
  void _tick_ability_timers(double delta);
  glm::vec2 _movement_input();
  // The held movement keys alone: x right, y forward, each -1, 0 or 1.
  glm::vec2 movement_keys();
  void _raise_control_hints();
  // Slow motion's strength, 0..1.
  double perfect_slowmo_strength() const;

  // Profile file best.cfg (flight/profile.cpp): read once at start-up; every writer rewrites the
  // whole file with only its own keys changed, and writes nothing while `persist_results` is off.
  static std::filesystem::path profile_path();
  void load_profile();
  void rewrite_profile(const std::function<void(engine::StoreFile&)>& set_own_keys);
  void save_progress_and_hints();
  // The keys a sortie end writes: best score, tilt aim, clears and grades.
  void _save_sortie_profile();
  // Meta economy, endless records and story flags.
  void save_meta_progress();
  // One game at a time saves in the data folder (flight/data_folder_claim.cpp): the first takes
  // its lock; a later one says so on stderr and plays with `persist_results` off.
  void claim_data_folder();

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
  void set_mobile_gyro_aim_enabled(bool enabled, bool save = true);

  // Prompt label of an input action for the live device style (flight/input_glyphs.cpp);
  // an action without a label answers its own name.
  std::string input_glyph(std::string_view action) const;

  // Haptics and the live pad (flight/haptics.cpp).
  void haptic_feedback(int duration_ms, double amplitude, double strong_ratio = 0.72);
  void set_haptics_enabled(bool enabled, bool save = true);
  void set_gamepad_active(bool active, int device = -1);
  void _on_joy_connection_changed(int device, bool connected);
  std::string gamepad_connected_label() const;

  // Continuous pad, pointer and tilt input (flight/aim_input.cpp).
  // Every frame: the trigger dash, the showcase orbit and left-stick menu steps.
  void _poll_gamepad_continuous(double frame_delta);
  // The first pad whose stick is out of the dead zone, through the response curve; +y is down.
  glm::vec2 controller_stick(engine::GamepadAxis x_axis = engine::GamepadAxis::LeftX,
                             engine::GamepadAxis y_axis = engine::GamepadAxis::LeftY, float dead_zone = 0.16f) const;
  glm::vec2 controller_dpad() const;  // up = +y
  // The play-plane point under a pointer position in window pixels; the ship's position when the
  // ray never meets the plane.
  glm::vec3 mouse_world_target(glm::vec2 pointer) const;
  glm::vec3 mouse_world_target() const { return mouse_world_target(input_.mouse_position()); }
  glm::vec3 cannon_direction() const;
  void calibrate_gyro_aim();
  // The smoothed tilt aim after `delta` seconds of frame time.
  glm::vec2 mobile_gyro_aim_direction(float delta);

  // Runs and stages (flight/runs.cpp): the run entries and the current stage's accessors.
  // Every entry that begins a run, of any kind, passes through `_begin_run` before its stage
  // reset: it closes the hangar's panels, ends whatever run was on and sets the run-kind flags.
  void _begin_run(RunKind kind);
  // The one reset of the tutorial's state: every way back to the hangar and every run start
  // take it.
  void _leave_tutorial_and_hints();
  void start();
  void start_at_stage(int target_stage, bool is_short = false);
  void request_new_run();
  void next_stage();
  // The hull the next stage's start gives back, which the debrief announces.
  double next_stage_repair() const;
  void restart_current_stage();
  void start_new_campaign_overwrite();
  void start_or_retry();
  bool campaign_complete() const;
  void _heal_player(double amount);
  double stage_elapsed() const;
  std::string stage_title() const;
  std::string boss_title() const;
  std::string planet_path() const;
  int stage_variant() const;
  int asteroid_count() const;
  bool in_ring_storm() const;

  // Endless runs (flight/endless_cycles.cpp): a fresh build from the hangar or the won campaign's
  // build carried on; each cycle takes the stage and affix of its row, and the kill of its last
  // boss completes it. The run ends only at zero hull.
  void start_endless_from_hangar();
  void continue_into_endless();
  void _setup_endless_cycle(int cyc);
  void _complete_endless_cycle();

  // Stage reset (flight/stage_start.cpp): every topic back to its stage-start values.
  void _begin_stage(bool carry);
  void _reset_stage_hazards();

  // Discrete input (flight/input_dispatch.cpp, flight/pad_dispatch.cpp). Pad button presses;
  // releases are ignored. The early stage has made the pad live already.
  void _handle_joypad_button(const engine::InputEvent& event);
  // Pause menu focus over its five items, and the side-by-side pair of items 3 and 4.
  void _move_pause_focus(int step);
  bool _move_pause_focus_sideways(bool right);
  // The start-stage selector's step over 1 to the highest; from the tutorial, right goes to 1.
  void _step_start_stage(int step);

  // Hangar focus (flight/hangar_focus.cpp). Rows depend on the mode, view and save, so the stored
  // row is clamped on every read.
  std::vector<std::string_view> hangar_rows() const;
  std::string_view hangar_focused_row_id();
  // One step of the hangar focus: rows up (-1) or down (+1), and the focused row's sideways action.
  void _move_hangar_focus_y(int step);
  void _move_hangar_focus_x(int step);
  void _activate_hangar_focus();
  void _flip_showcase_preset();
  // Closes the exploded view, animated, and plays the showcase fly-in again.
  void _replay_showcase_fly_in();

  // Hangar, pause and launch flow (flight/hangar_flow.cpp).
  void enter_hangar(bool play_fly_in = true);
  // The showcase is carrying a launch out: no panel opens over it and nothing calls it back.
  bool launch_transition_running() const;
  void return_to_main_hangar(bool play_fly_in = false, HangarView target_view = HangarView::Home);
  void set_hangar_view_mode(HangarView target_view);
  // A negative tab reopens the console on the tab it showed last.
  void open_settings(int tab_idx = -1);
  void close_settings();
  void toggle_stats_panel();
  void pause_game();
  void resume_game();
  void pause_action_restart();
  void pause_action_home();
  void _activate_pause_focus();
  void launch_post_sortie();
  // Launches a run, through the showcase's launch transition when it is shown on a display.
  // Kinds: "continue", "stage", "resume", "new", "short", "tutorial"; others read as "continue".
  void launch_from_hangar(const std::string& kind = "continue");
  void _commit_hangar_launch(const std::string& kind);
  // What a story cutscene runs when it ends or is skipped: "debrief", "endless", "" or a launch kind.
  void _run_cutscene_pending_action(const std::string& action);

  // Live-fire tutorial (flight/tutorial.cpp, flight/tutorial_skip.cpp): seven steps on stage 1's
  // scene, each waiting for its lesson's action; a briefing freezes the world until it is confirmed.
  void start_tutorial(bool from_boot = false);
  void _setup_tutorial_step(int step_idx);
  void _tick_tutorial(double delta);
  // Enter in the tutorial: starts the drill of a step 0 or 4 briefing, else skips the step.
  void advance_tutorial_step();
  void _spawn_tutorial_bomb_spectacle(bool full_formation);
  // The hold-to-skip, once per frame on frame time.
  void _update_tutorial_skip_hold(double frame_delta);

  // Control hints (flight/control_hints.cpp): the first-use cards of the weapon switch ("Q"), the
  // EMP ("E") and the phase dash ("SPACE"); `complete_hint` takes one of those keys.
  void _trigger_hint_q();
  void _trigger_hint_e();
  void _trigger_hint_space();
  void complete_hint(const std::string& key);
  void reset_control_hints();

  // Operations of other topics that the input and the hangar flow call; their owners define them.
  void open_archive();
  void close_archive(bool click = true);
  void open_workshop();
  void close_workshop();

  // Sortie end (flight/sortie_end.cpp): the one place a sortie ends; a second call does nothing.
  void finish(bool won);
  // Silences the fight but leaves the hangar score playing.
  void _stop_combat_audio_keep_score();
  // The grade of the sortie that just ended (flight/sortie_grade.cpp).
  SortieRankRecord compute_sortie_rank(bool won) const;

  // Campaign checkpoint (flight/campaign_checkpoint.cpp). campaign.cfg is written through a
  // temporary file and read all-or-nothing; short missions never touch it.
  bool load_campaign();
  void save_campaign();
  void clear_saved_campaign();
  void _capture_stage_checkpoint();
  void _restore_stage_checkpoint();
  ChipBreakdownRecord _award_sortie_chips(bool won);

  // Stage-clear sequence (flight/clear_sequence.cpp): the fly-out and the dialogue after a won
  // campaign stage, on frame time. Every operation but the start ignores a call while it is off.
  void _begin_clear_animation();
  void _update_clear_animation(double frame_delta);
  // Confirm: the next turn, or the focused choice once the choice is up.
  void advance_clear_dialogue();
  // Jumps to the last turn with its text complete and the choice up, focused on continue.
  void skip_clear_dialogue_to_choice();
  void choose_clear_continue();
  void choose_clear_hangar();
  // The debrief launch during the sequence: the hangar choice, once 0.5 s have passed.
  void skip_clear_animation();

  // ---- Combat operations, defined in combat/ ----

  // Hostiles (combat/enemy_spawning.cpp). A spawn appends the record last in `enemies`; callers
  // adjust it there. Null for an id that names no hostile on the field.
  void spawn_enemy(HostileKind kind, double z);
  // Reads every model a hostile can wear, at start-up, so that no spawn reads a file inside a frame.
  void _load_hostile_models();
  double boss_base_hp() const;
  double next_upgrade_xp() const;
  // Hides boss laser set 0 (outer ribbon, core, charge orb) or set 1.
  void _hide_boss_laser_set(int set);
  EnemyRecord* find_enemy(EnemyId id);
  double boss_turret_pool_hp() const;

  // Encounters and supplies (combat/encounters.cpp, combat/supplies.cpp).
  void _spawn_encounter(double arrival);
  int encounter_section(double arrival) const;
  double combat_multiplier() const;
  int scheduled_supply_kind() const;
  void spawn_supply(glm::vec3 pos, int kind = 0);
  void _update_supplies(double delta);

  // Hostile update and kill rewards (combat/enemy_update.cpp, combat/kill_rewards.cpp).
  void _update_enemies(double delta);

  // Weapon formulas (combat/weapon_formulas.cpp); previews pass explicit levels.
  double movement_speed() const;
  double missile_interval(int level) const;
  double missile_rate_overflow_multiplier(int level) const;
  int missile_count() const;
  double missile_overflow_multiplier(int extra_level = 0) const;
  int fan_lane_count() const;
  int fan_lane_count(int level) const;
  int cannon_lane_count() const;
  int cannon_lane_count(int main_level, int fan_level) const;
  double cannon_overflow_multiplier() const;
  double cannon_overflow_multiplier(int main_level, int fan_level) const;
  double cannon_fire_interval() const;
  double cannon_rate_overflow_multiplier() const;
  double heat_rate(int level) const;
  double cooling_rate(int level) const;
  double combo_duration() const;
  double electric_acquire_range() const;
  int particle_limit() const;

  // Cannon volleys and the weapon switch (combat/cannon_volley.cpp).
  void fire_cannon_volley();
  void switch_weapon();
  void _show_laser_tutorial();

  // Player laser and electric arcs (combat/player_laser.cpp, combat/electric_arc.cpp): the laser
  // step of every play sub-step, and the hide of every arc segment.
  void _update_player_laser(double delta);
  void clear_arcs();

  // Projectiles (combat/projectiles.cpp, combat/bullet_update.cpp).
  void shoot(glm::vec3 pos, glm::vec3 vel, bool friendly, double hostile_power = 1.0, bool is_lance = false);
  void launch_missile(int side, int pair = 0);
  void _guide_missile(BulletRecord& missile, double delta);
  void _update_bullets(double delta);
  // Lays a beam mesh (spanning −1 to +1 along its length axis) from one point to another.
  void _place_beam(engine::Node& mesh, glm::vec3 from, glm::vec3 to, double width);

  // Damage and hits (combat/damage_entry.cpp, combat/player_damage.cpp). The one damage entry of
  // every player weapon, and the one damage call for the player.
  bool _apply_segment_hit(EnemyRecord& enemy, glm::vec3 from, glm::vec3 to, double amount,
                          DamageSource source = DamageSource::Kinetic);
  bool enemy_segment_hits(const EnemyRecord& enemy, glm::vec3 from, glm::vec3 to) const;
  void damage(double amount);
  // The ship against hazard rocks (combat/rock_contact.cpp) and rocks as targets
  // (combat/rock_targets.cpp).
  bool asteroid_hits_player(const engine::Node& rock) const;
  // The segment strikes the first rock it reaches, of the visible ones in `scenery` order.
  bool _hit_asteroid_segment(glm::vec3 from, glm::vec3 to, double amount);
  void _gather_rock_targets(std::vector<RockTarget>& out) const;
  bool _hit_asteroid_segment(glm::vec3 from, glm::vec3 to, double amount, const std::vector<RockTarget>& rocks);
  void _damage_asteroid(engine::Node& rock, double amount);
  void _update_asteroid_collisions();
  // Hostile rounds whose squared distance from the ship on the play plane is below this.
  int _hostile_rounds_near_ship(double distance_squared) const;

  // Hit and destruction effects (combat/hit_effects.cpp): the only producers of sparks, impact
  // flashes and explosions, and the keepers of their budgets.
  void impact_effect(glm::vec3 pos, DamageSource source, bool armored = false);
  void explode(glm::vec3 pos, Color color, int count);
  void destroy_effect(glm::vec3 pos, bool heavy, bool force_compact = false, bool mid_heavy = false);

  // Steps of the operations above, in the files that define them.
  int _stacks(Card card) const;
  glm::vec3 ship_position() const;
  void _build_boss_fittings(EnemyRecord& boss);
  glm::vec3 _missile_aim_point(const EnemyRecord& target) const;

  // The scene side of the fight (combat/combat_visuals.cpp): records own their placement and
  // their nodes follow it.
  void _free_node(NodeHandle& handle);
  void set_node_visible(const NodeHandle& handle, bool visible);
  void _sync_enemy_node(const EnemyRecord& enemy);
  // Replaces a hostile's model (roles, the bounty flagship, swarm drones, the tutorial): the new
  // model moves under the hostile keeping its local placement, and the hit box follows it.
  void _reskin_enemy(EnemyRecord& enemy, std::string_view asset, double size);

  // Upgrade drafts (combat/upgrade_draft.cpp, combat/upgrade_cards.cpp). An opener sets
  // `upgrades_pending` and its flags, rolls and enters "upgrade"; picks and rerolls outside
  // "upgrade" are ignored.
  void roll_upgrades();
  void choose_upgrade(int choice);
  void reroll_upgrades();
  // None for an empty pool.
  std::optional<Card> weighted_upgrade(const std::vector<Card>& pool);
  double upgrade_weight(Card card) const;
  int growth_phase() const;
  std::string_view upgrade_route(Card card) const;
  int upgrade_rarity(Card card) const;
  // Stacks of every card added up: the modules the build has installed.
  int installed_modules() const;
  std::string_view upgrade_title(Card card) const;
  bool upgrade_available(Card card) const;
  bool upgrade_useful_now(Card card) const;
  // -1 for a card without a cap.
  int upgrade_max_stacks(Card card) const;
  bool upgrade_at_cap(Card card) const;
  bool upgrade_reaches_cap(Card card) const;
  void _apply_upgrade_instant_effect(Card card);
  // The draft card's line of what its next stack changes (combat/upgrade_previews.cpp).
  std::string upgrade_preview(Card card) const;

  // Resonance pairs (combat/synergies.cpp), in table order.
  bool has_synergy(std::string_view id) const;
  std::vector<SynergyDef> active_synergy_list() const;
  // The pair this card's pick would complete; null when none.
  const SynergyDef* synergy_completed_by(Card card) const;
  std::optional<SynergyPartnerRecord> synergy_partner_info(Card card) const;

  // The HUD notice line (combat/notice_line.cpp).
  void announce(const std::string& text);

  // The EMP bomb (combat/emp_bomb.cpp): one charge per press; the wave grows in the play sub-step
  // and every stage start, sortie end and clear sequence cancels it.
  void _build_emp_shockwave_rig();
  void bomb();
  void _update_emp_wave(double delta);
  void _reset_emp_wave();
  // The phase dash (combat/phase_dash.cpp); its motion runs on the player's time step.
  void trigger_phase_dash();
  void _update_phase_dash(double player_time);

  // Damage split by weapon family (combat/damage_statistics.cpp): cannon, missiles, laser and
  // arcs, then resonance only when it dealt more than 0.5; the stage's totals or the run's.
  std::vector<DamageShareRecord> weapon_damage_shares(bool use_run_totals = false) const;

  // Rock shards in flight (combat/rock_targets.cpp), once per sub-step.
  void _update_rock_fragments(double delta);
  // The bounty cruiser and the drone swarm (combat/bounty_cruiser.cpp, combat/drone_swarm.cpp).
  void _spawn_bounty_cruiser();
  // Without a count: 8 drones on difficulty 0, else 10, and an announcement.
  void _spawn_drone_swarm(int count_override = 0, double origin_z = -25.5);
  // Sparks in `particles` (combat/combat_visuals.cpp): life, drift and shrink; a spent spark frees
  // its node.
  void _age_particles(double delta);

  // The endless director (combat/endless_director.cpp), once per sub-step of an endless run.
  void _tick_endless(double delta);

  // Boss combat (combat/boss_combat.cpp, combat/boss_volleys.cpp): the step of one living boss,
  // run by the hostile update as its movement, and the regular volleys of bosses and bastions.
  void _update_boss(EnemyRecord& boss, double delta);
  void _fire_boss_volley(EnemyRecord& boss);
  void _fire_elite_volley(EnemyRecord& bastion);
  void _fire_core_pulse_ring(const EnemyRecord& boss);

  // Fighter traits (combat/fighter_traits.cpp), the graze, break gauge and overdrive
  // (combat/break_gauge.cpp) and the perfect dodge (combat/phase_dash.cpp); the boss rigs and the
  // bounty cruiser's steps are in combat/boss.h and combat/bounty.h.
  void _trigger_fighter_weapon_trait(size_t bullet_index, EnemyId struck);
  void _charge_from_graze();
  void _add_break_gauge(double amount);
  void _add_pulse_arc(glm::vec3 from, glm::vec3 to, double life);
  // Ends the hostile rounds within radius of pos, sparking the first max_sparks; answers how many.
  int _shatter_cleared_bullets(glm::vec3 pos, double radius, Color tint, int max_sparks = 12);
  void _trigger_perfect_phase_dodge();

  // ---- Scene, effects and sound operations, defined in world/, scenes/ and audio/ ----

  // World helpers (world/world_helpers.cpp). The first call with a material key fixes its look.
  std::shared_ptr<engine::StandardMaterial> mat(const std::string& key, Color color, double emission = 0.0);
  std::shared_ptr<engine::StandardMaterial> glow(const std::string& key, Color color);
  // A new node on a shared unit sphere; the caller adds it to the scene. `Small` is for lamps and
  // mines that stay under a metre across: a coarser sphere whose outline cannot be told from the
  // fine one at the few dozen pixels they span, for a third of the triangles.
  enum class SphereDetail { Fine, Small };
  std::shared_ptr<engine::MeshInstanceNode> sphere(glm::vec3 pos, glm::vec3 size,
                                                   std::shared_ptr<engine::Material> material,
                                                   SphereDetail detail = SphereDetail::Fine);
  // A new root under the game root holding one instance of "assets/ASSET.glb", fitted so its
  // largest side measures `size` with its box centred on the root; the instance is child 0.
  engine::Node* model(const std::string& asset, double size);
  // The box of every mesh at or below `node`, in the frame of its parent carried by the transform.
  engine::Aabb model_bounds(const engine::Node& node, const glm::mat4& parent_transform = glm::mat4(1.0f)) const;
  void _hit_overlay(engine::Node& node, bool enabled);

  // Sound table and voices (audio/sound_table.cpp). Tags are those of the table; "laser" is
  // the cannon shot, played from the music mix's cannon streams.
  engine::Mixer& audio_mixer();
  void _set_master_bus(double volume_db, bool muted);
  void _create_sound_players();
  void _create_pooled_voices();
  void play_sound(const std::string& tag);
  void play_ui_click();
  void _stop_beam_audio();

  // Space scene (world/space_scene.cpp).
  void _build_space();
  void _apply_stage_backdrop();
  // Shows the stage-clear planet dressed as the stage's backdrop planet, which it replaces.
  void _show_clear_planet();

  // Start-up builders after the space scene, in start-up order.
  void _create_vfx_root();
  void _build_boss_beams();
  bool in_hangar_view() const;
  // Hazard rocks (world/hazard_rocks.cpp, world/hazard_paint.cpp): the pool (world/scenery.h)
  // built at the end of _build_space, the kind a pooled rock takes in the current stage, switching it (hit points
  // back to full unless the kind stays), its hit half-axes in its own frame, and the number of
  // rocks taking part, kept in line with asteroid_count() every play step.
  HazardKind _stage_hazard_kind(int index) const;
  void _set_hazard_kind(engine::Node& rock, HazardKind kind);
  glm::vec3 _hazard_radii(const engine::Node& rock) const;
  void _sync_stage_asteroids();
  // The material pass of a kind over a node and everything below it.
  void _paint_hazard(engine::Node& node, HazardKind kind);
  // Background rocks (world/distant_rocks.cpp): built after the pool, drifting toward +z and put
  // back far out once past the play area.
  void _advance_distant_rocks(double delta);
  // Hazard rocks, background rocks and the near star field for one sub-step.
  void _advance_scenery(double delta);
  void _advance_hazard_rocks(double delta);
  void _update_flight_trails(double delta);
  // The player laser and its impact flare.
  void _hide_player_laser();
  // The player laser, its impact and both boss laser ribbons.
  void _hide_beams();
  bool _boss_beam_visible() const;
  // The overdrive look of a friendly round's cannon bolt.
  void _show_overdrive_bolt(BulletRecord& round);

  // ---- Progression and story operations, defined in progression/ ----

  const FighterDef& current_fighter() const;
  void trigger_chapter_banner();
  void unlock_story_log(const std::string& id, bool toast = true);
  void start_story_cutscene(const std::string& kind, const std::string& pending_action = "");
  // Ends the cutscene at once and runs its pending action.
  void skip_story_cutscene();
  int meta_protocol_level(int protocol) const;
  // Without a fighter: the selected one. A fighter outside the table answers the base level.
  int fighter_mastery_level() const;
  int fighter_mastery_level(Fighter fighter) const;
  int equipped_livery() const;
  int equipped_livery(Fighter fighter) const;
  bool is_livery_unlocked(Fighter fighter, int livery) const;
  // Chips invested in protocol and mastery levels; liveries do not count.
  int meta_total_spent_chips() const;
  // The workshop's purchases: each answers whether it bought (or equipped) and saves at once.
  bool buy_meta_protocol(int protocol);
  bool upgrade_fighter_mastery(Fighter fighter);
  bool select_or_buy_livery(Fighter fighter, int livery);
  // Refunds every chip spent on levels and resets them; returns the refund.
  int respec_meta_upgrades();
  int stage_bonus_drafts(int stage_code) const;
  int cleared_stage_count() const;
  bool all_stages_s_rank() const;
  bool endless_unlocked() const;
  void select_fighter(Fighter slot, bool animate = true);
  void select_start_stage(int stage_code);
  void _apply_selected_fighter_model();
  void play_story_sfx(const std::string& key, double volume_db = -4.5);
  // Story delivery (progression/story_delivery.cpp). A cutscene ends after its last slide or a
  // skip, and then runs its pending action once.
  void trigger_story_radio(const std::string& id, bool replace = false);
  void _tick_story_radio(double frame_delta);
  void _tick_stage_story_beats();
  double story_cutscene_slide_duration() const;
  void advance_story_cutscene();
  // The workshop purchase to aim for next (progression/chip_award.cpp), afresh at every call.
  MetaGoalRecord next_meta_goal_hint() const;
  bool can_afford_any_meta_upgrade() const;

 private:
  engine::PlatformFlags platform_;
  engine::Input& input_;
  std::optional<uint64_t> fixed_seed_;
};
