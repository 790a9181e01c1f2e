/*
 * Sets the game root's platform-dependent defaults and save path; the display and data-folder lock
 * come from later calls.
 */
#include "flight/flight.h"

#include "audio/combat_mix.h"
#include "audio/space_feedback.h"
#include "combat/enemy_tactics.h"
#include "scenes/hangar_showcase.h"
#include "scenes/player_ship_rig.h"
#include "scenes/vfx/boss_arena_vfx.h"
#include "scenes/vfx/laser_impact.h"
#include "scenes/vfx/phase_dash_vfx.h"
#include "scenes/vfx/player_laser.h"
#include "ui/hud.h"
#include "ui/touch_controls.h"
#include "world/flight_trails.h"

// Tilt aim starts on only with touch controls; campaign.cfg lies in the folder claim_data_folder()
// locks.
Flight::Flight(const engine::PlatformFlags& flags, engine::Input& input) : platform_(flags), input_(input) {
  mobile_controls = flags.touch_controls();
  web_mode = flags.web;
  mobile_gyro_aim_enabled = mobile_controls;
  run_save_path = engine::user_data_dir() / "campaign.cfg";
}

// Defaulted here, where the includes above complete the child types that destruction needs.
Flight::~Flight() = default;
