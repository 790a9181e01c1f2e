// scenes/vfx/cannon_bolt: the visual of one player cannon round, a glowing streak of two crossed
// quads along z drawn by "shaders/cannon_bolt". The projectile code places, scales and turns it
// (-z along the flight); `setup` picks the cyan look or the amber overdrive (heavy) look. Every
// bolt shares one mesh and the two materials, built by the first `setup`.
#pragma once

#include <memory>

#include "engine/mesh/material.h"
#include "engine/scene/visual_nodes.h"

class CannonBolt : public engine::MeshInstanceNode {
 public:
  CannonBolt();
  // Safe to call again on a live bolt: only the look changes, never the mesh or scale.
  void setup(bool overdrive = false);

  struct Looks {
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::ShaderMaterial> cyan;
    std::shared_ptr<engine::ShaderMaterial> amber;
  };
  static const Looks& shared_looks();
};
