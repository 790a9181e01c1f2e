// scenes/vfx/boss_arena_vfx: the on-field warnings and hazards of the boss special attacks, on the
// play plane: the Saturn boss's shockwave ring, the Uranus boss's rotating magnetic cross with its
// beacon, and the converging calibration rails that announce a boss laser (a primary pair, and a
// secondary pair for the second scissor beam). It keeps no timer: the attack logic says what shows,
// where and how charged. Built once at start-up under the game root, never freed; hiding everything
// also hides the second boss laser set handed over by bind_scissor_beam.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/mesh/material.h"
#include "engine/scene/node.h"
#include "engine/scene/visual_nodes.h"
#include "engine/scene/world_nodes.h"

class BossArenaVfx {
 public:
  // Builds the three groups under `game_root` (positions are play-field positions) and hides them.
  explicit BossArenaVfx(engine::Node& game_root);

  void bind_scissor_beam(engine::Handle<engine::Node> outer_beam, engine::Handle<engine::Node> core_beam,
                         engine::Handle<engine::Node> charge_orb);
  void hide_all();
  void update_shockwave(bool visible_on, glm::vec3 center, double radius, double half_w, bool is_active,
                        double charge_t, bool inward, double sec_radius = -1.0);
  void update_mag_cross(bool visible_on, glm::vec3 center, double angle, bool is_active, double charge_t,
                        double reverse_flash, double clock);
  void update_calibration_rails(bool visible_on, glm::vec3 origin, glm::vec3 endpoint, double charge_t,
                                bool secondary = false);

  // What the updates drive, for the renderer and for tests.
  engine::Handle<engine::Node> root;
  engine::Handle<engine::MeshInstanceNode> ring_plane;  // "SaturnShockwaveRing3D"
  std::shared_ptr<engine::ShaderMaterial> ring_material;
  engine::Handle<engine::Node> cross_root;  // "UranusMagCross3D"
  engine::Handle<engine::Node> outer_beacon, inner_beacon;
  engine::Handle<engine::MeshInstanceNode> core_orb;
  std::shared_ptr<engine::StandardMaterial> orb_material;
  engine::Handle<engine::OmniLightNode> cross_light;
  std::shared_ptr<engine::ShaderMaterial> beam_material;
  engine::Handle<engine::MeshInstanceNode> beam_a, beam_b;
  engine::Handle<engine::Node> rails_root;  // "LaserCalibrationRails"
  std::array<engine::Handle<engine::MeshInstanceNode>, 2> primary_rails, secondary_rails;  // left, right
  std::shared_ptr<engine::StandardMaterial> rail_material;

 private:
  engine::Handle<engine::Node> scissor_outer_, scissor_core_, scissor_orb_;
};
