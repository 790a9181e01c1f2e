// scenes/vfx/missile_vfx: the visual of one homing player missile, pointing along -z: a metal hull
// with a red nose and fins, an exhaust flame and a smoke trail left in world space. Meshes and
// materials are shared by every missile, built by the first `setup`. Touch devices leave out the
// nose and fins and thin the smoke; a headless display builds no smoke trail.
#pragma once

#include <memory>

#include "engine/mesh/material.h"
#include "engine/scene/particles.h"
#include "engine/scene/visual_nodes.h"

class MissileVFX : public engine::Node {
 public:
  MissileVFX();
  // Builds the missile's parts as children; call once.
  void setup(bool is_mobile, bool is_headless = false);

  engine::Handle<engine::ParticleEmitterNode> smoke_trail;  // none on a headless display
  bool mobile_mode = false;

  struct Looks {
    std::shared_ptr<engine::Mesh> body_mesh;
    std::shared_ptr<engine::Mesh> nose_mesh;
    std::shared_ptr<engine::Mesh> fin_mesh;
    std::shared_ptr<engine::Mesh> flame_mesh;
    std::shared_ptr<engine::Mesh> smoke_quad;
    std::shared_ptr<engine::StandardMaterial> body_material;
    std::shared_ptr<engine::StandardMaterial> nose_material;
    std::shared_ptr<engine::ShaderMaterial> flame_material;
    std::shared_ptr<engine::StandardMaterial> smoke_material;
  };
  static const Looks& shared_looks();

  static constexpr int SMOKE_PARTICLES = 48;
  static constexpr int SMOKE_PARTICLES_TOUCH = 16;
};
