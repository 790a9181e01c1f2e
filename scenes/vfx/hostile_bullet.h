// scenes/vfx/hostile_bullet: the visual of one hostile round. An orb is a hot sphere with a
// camera-facing halo; a lance is a red streak (crossed quads along z, turned along its flight by
// the projectile code) with a small orb at its front end. Meshes and materials are shared by every
// round, built by the first `setup`.
#pragma once

#include <memory>

#include "engine/mesh/material.h"
#include "engine/scene/visual_nodes.h"

class HostileBullet : public engine::MeshInstanceNode {
 public:
  HostileBullet();
  // Call once, before the round enters the scene: it adds the round's one child (halo or tip).
  void setup(bool is_lance = false);

  struct Looks {
    std::shared_ptr<engine::Mesh> orb_mesh;
    std::shared_ptr<engine::Mesh> halo_mesh;
    std::shared_ptr<engine::Mesh> lance_mesh;
    std::shared_ptr<engine::ShaderMaterial> orb_material;
    std::shared_ptr<engine::StandardMaterial> halo_material;
    std::shared_ptr<engine::ShaderMaterial> lance_material;
  };
  static const Looks& shared_looks();

  static constexpr float LANCE_TIP_SCALE = 0.48f;
  static constexpr float LANCE_TIP_Z = -0.52f;
};
