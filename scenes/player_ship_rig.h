// PlayerShipRig: the player's ship in flight. It holds the selected fighter's hull fitted to a
// size, an engine plume at each engine socket, a muzzle flash at each gun socket and the
// afterburner light, animates them, and recolours the hull for a livery. The game root moves,
// rolls and hides the rig; the rig takes no gameplay decision.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/mesh/material.h"
#include "engine/rng/rng.h"
#include "engine/scene/node.h"
#include "engine/scene/world_nodes.h"
#include "scenes/livery_paint.h"
#include "world/colour.h"

class EngineExhaust;
class MuzzleFlash;

class PlayerShipRig : public engine::Node {
 public:
  static constexpr const char* DEFAULT_LIGHT_TINT = "cfe6ff";

  PlayerShipRig();

  // Rebuilds the whole rig around a fresh hull instance: fits it so its largest side measures
  // `size` with its centre on the rig's origin, mounts plumes and flashes at the sockets, and
  // resets the livery to 0 (the caller applies the livery again).
  void setup_ship(std::shared_ptr<engine::Node> hull, float size = 4.8f,
                  glm::vec3 light_tint = hex_rgb(DEFAULT_LIGHT_TINT));
  void apply_livery(int livery);
  // Every simulation sub-step: thrust 0..1 and the simulation clock in seconds.
  void update_thrusters(double thrust, double clock);
  // At the end of every cannon volley; the flashes draw their looks from `looks`.
  void trigger_muzzle_flash(engine::Rng& looks, bool overdrive = false);

  engine::Node* hull() const { return find_child("HullModel"); }

  // In socket order L, R, L2, R2, C; the stage-clear sequence sets their length itself.
  std::vector<EngineExhaust*> engines;
  std::vector<MuzzleFlash*> muzzles;  // "Gun_L" then "Gun_R"
  engine::OmniLightNode* afterburner_light = nullptr;

 private:
  glm::vec3 base_light_tint_;
  SurfaceMaterialCache base_surface_mats_;
  int current_livery_ = 0;
};
