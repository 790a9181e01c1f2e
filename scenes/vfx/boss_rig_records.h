// scenes/vfx/boss_rig_records: what the boss rigs build and hand back, kept in the boss's records.
//   TurretMountRecord  one turret mount (its nodes go into the turret's record)
//   CraterRecord       the crater under a turret mount, kept whole in the turret's record
//   CoreBayRecord      the armoured reactor bay of a boss
//   CoreUnitRecord     the reactor core that rises out of the bay while the core is exposed
// Nodes are held as handles; every node here is freed with the boss's root.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/mesh/material.h"
#include "engine/scene/node.h"
#include "engine/scene/particles.h"
#include "engine/scene/world_nodes.h"

struct TurretMountRecord {
  engine::Handle<engine::Node> mount{};         // "BossTurretMount", child of the boss node
  engine::Handle<engine::Node> head{};          // yaws toward the player
  engine::Handle<engine::Node> recoil_pivot{};  // carries the turret model and the glow strips
  std::shared_ptr<engine::StandardMaterial> charge_mat{};
  double recoil = 0.0;
  double charge = 0.0;
};

struct CraterRecord {
  engine::Handle<engine::Node> root{};  // "BossTurretCrater", hidden until the turret first falls
  engine::Handle<engine::Node> ribs{};
  std::shared_ptr<engine::ShaderMaterial> decal_mat{};
  engine::Handle<engine::Node> arcs_group{};
  std::array<engine::Handle<engine::Node>, 3> arc_nodes{};
  engine::Handle<engine::ParticleEmitterNode> vapor{};  // none on touch devices and headless displays
  bool active_damage = false;                           // live: the turret above is destroyed
  double heat = 1.0;
  double arc_timer = 0.12;  // s to the next arc flash
  double arc_flash = 0.0;   // s the current flash still shows
};

struct CoreBayRecord {
  engine::Handle<engine::Node> root{};  // "BossCoreBay"
  std::array<engine::Handle<engine::Node>, 4> doors{};
  std::array<glm::vec3, 4> door_dirs{};  // the diagonal each door slides along
  engine::Handle<engine::Node> seams{};
  double open_t = 0.0;  // 0 shut .. 1 open
};

struct CoreUnitRecord {
  engine::Handle<engine::Node> root{};  // "BossReactorCore", shown only during an exposure
  engine::Handle<engine::Node> lift_root{};
  engine::Handle<engine::Node> outer_ring{};
  engine::Handle<engine::Node> inner_ring{};
  std::shared_ptr<engine::ShaderMaterial> plasma_mat{};
  engine::Handle<engine::OmniLightNode> light{};
};
