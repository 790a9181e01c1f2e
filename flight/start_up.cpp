// Start-up: the one pass that builds the game before the first frame. The order matters: the
// profile is read before the audio and the ship use its settings, the checkpoint before the
// hangar preselects its stage, and the overlays last, over everything else.
#include <algorithm>
#include <array>
#include <memory>

#include "audio/combat_mix.h"
#include "audio/space_feedback.h"
#include "combat/enemy_tactics.h"
#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "scenes/player_ship_rig.h"
#include "scenes/vfx/boss_arena_vfx.h"
#include "scenes/vfx/laser_impact.h"
#include "scenes/vfx/phase_dash_vfx.h"
#include "scenes/vfx/player_laser.h"
#include "ui/hud.h"
#include "ui/touch_controls.h"
#include "world/flight_trails.h"

void Flight::use_fixed_seed(uint64_t seed) { fixed_seed_ = seed; }

void Flight::start_up() {
  upgrade_stacks.assign(UPGRADE_COUNT, 0);
  // The rocks are targets whose shards strike hostiles, so a fixed seed fixes their layout too.
  if (fixed_seed_) {
    rng.seed_with(*fixed_seed_);
    visual_rng.seed_with(*fixed_seed_);
    scenery_rng.seed_with(*fixed_seed_);
  } else {
    rng.randomize();
    visual_rng.randomize();
    scenery_rng.randomize();
  }
  // A browser renders 3D without multisampling at 0.72 of the window; elsewhere 4x multisampling.
  // The shared hit overlay material is built with the world state.
  render_settings.msaa_samples = web_mode ? 0 : 4;
  render_settings.resolution_scale = web_mode ? 0.72f : 1.0f;
  render_settings.shadows = !web_mode;
  if (renderer) renderer->set_settings(render_settings);
  // Pads plugged in before start-up; later ones arrive as hot-plug events (handle_input). They
  // open before the profile is read: tilt aim defaults on only where a pad can report tilt, or the
  // aim pad would hide behind an aim that never moves.
  input().open_connected_pads();
  if (!input().has_motion_sensor()) mobile_gyro_aim_enabled = false;
  load_profile();
  apply_audio_preferences();
  if (const std::vector<engine::PadInfo> pads = input().connected_pads(); !pads.empty()) {
    set_gamepad_active(true, pads.front().device);
  }

  _build_space();
  _load_hostile_models();
  _create_vfx_root();
  space_feedback = std::make_unique<SpaceFeedback>(&audio_mixer());
  flight_trails = std::make_shared<FlightTrails>(mobile_controls ? 20 : 48);
  scene.root().add_child(flight_trails);
  enemy_tactics = std::make_unique<EnemyTactics>(*this);
  combat_mix = std::make_unique<CombatMix>(audio_mixer());

  if (load_campaign()) selected_start_stage = std::clamp(saved_stage, 1, MAX_STAGE);

  ship = std::make_shared<PlayerShipRig>();
  scene.root().add_child(ship);
  ship->position = glm::vec3(0.0f, 0.0f, float(PLAYER_HOME_Z));
  _apply_selected_fighter_model();
  beam = std::make_shared<PlayerLaser>();
  scene.root().add_child(beam);
  beam_impact = std::make_shared<LaserImpact>(mobile_controls, headless());
  scene.root().add_child(beam_impact);
  _build_boss_beams();
  boss_arena_vfx = std::make_unique<BossArenaVfx>(scene.root());
  boss_arena_vfx->bind_scissor_beam(boss_beam_2, boss_beam_2_core, boss_charge_2);
  _build_emp_shockwave_rig();
  _create_sound_players();
  phase_dash_vfx = std::make_shared<PhaseDashVfx>();
  scene.root().add_child(phase_dash_vfx);
  // The fighter model was fitted before the effects existed, so its hull is handed over here.
  phase_dash_vfx->set_fighter_template(ship->find_child("HullModel"));
  _create_pooled_voices();

  // The touch overlay comes after the HUD so that it draws on top and takes pointer input first.
  hud = std::make_unique<Hud>(*this);
  touch_controls = std::make_unique<TouchControls>(*this);

  hangar_showcase = std::make_unique<HangarShowcase>(scene.root(), model_cache, cam);
  hangar_showcase->select_fighter(selected_fighter, false);
  hangar_showcase->apply_livery(equipped_livery());

  // Hangar decor, hidden; the first stage start frees them.
  constexpr std::array<HostileKind, 4> DECOR_KINDS = {HostileKind::Razor, HostileKind::Flanker, HostileKind::Bastion,
                                                      HostileKind::Razor};
  for (size_t i = 0; i < DECOR_KINDS.size(); ++i) {
    spawn_enemy(DECOR_KINDS[i], -12.0 - 5.0 * double(i));
    if (engine::Node* decor = enemies.back().node.get()) decor->visible = false;
  }

  prepare_display();
  if (platform().autotest) {
    start();
    return;
  }
  if (!tutorial_done && !headless()) selected_start_stage = 0;
  enter_hangar(true);
}
