// flight/flight_children.h: the objects the game root creates at start-up and owns until exit.
// Each is built by its own folder; the root only holds and calls them.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

class BossArenaVfx;
class CombatMix;
class EnemyTactics;
class FlightTrails;
class HangarShowcase;
class Hud;
class LaserImpact;
class PhaseDashVfx;
class PlayerLaser;
class PlayerShipRig;
class SpaceFeedback;
class TouchControls;

namespace engine {
class CanvasRenderer;
class DataFolderLock;
}  // namespace engine

// Null until start-up creates them, in start-up order.
struct FlightChildren {
  std::unique_ptr<SpaceFeedback> space_feedback;
  std::shared_ptr<FlightTrails> flight_trails;  // a node of the scene
  std::unique_ptr<EnemyTactics> enemy_tactics;
  std::unique_ptr<CombatMix> combat_mix;
  std::shared_ptr<PlayerShipRig> ship;       // a node of the scene
  std::shared_ptr<PlayerLaser> beam;         // a node of the scene
  std::shared_ptr<LaserImpact> beam_impact;  // a node of the scene
  // The two boss laser sets: outer ribbon (child of the root), its core ribbon and charge orb.
  engine::Handle<engine::Node> boss_beam, boss_beam_core, boss_charge;
  engine::Handle<engine::Node> boss_beam_2, boss_beam_2_core, boss_charge_2;
  std::unique_ptr<BossArenaVfx> boss_arena_vfx;
  std::shared_ptr<PhaseDashVfx> phase_dash_vfx;  // a node of the scene
  std::unique_ptr<Hud> hud;
  std::unique_ptr<TouchControls> touch_controls;
  std::unique_ptr<HangarShowcase> hangar_showcase;

  // The window side, present only with a GL context (attach_display): the 3D renderer with the
  // quality start-up chose, and the overlay layer's canvas backend.
  engine::RenderSettings render_settings;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::CanvasRenderer> canvas_renderer;
  size_t shader_errors_told = 0;  // the renderer's shader errors already printed on stderr

  std::unique_ptr<engine::DataFolderLock> data_folder_lock;  // held from claim_data_folder to exit
};
