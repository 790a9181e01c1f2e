/*
 * Gives a bolt its mesh and one of two shared materials; the constructor sets neither, so setup
 * must run before the bolt can be drawn.
 */
#include "scenes/vfx/cannon_bolt.h"

#include "scenes/vfx/crossed_strips.h"
#include "scenes/vfx/streak_material.h"

CannonBolt::CannonBolt() : engine::MeshInstanceNode("CannonBolt") { cast_shadow = false; }

const CannonBolt::Looks& CannonBolt::shared_looks() {
  // The default strip shape is 2 long and 2 across, leaving the size to the node's scale.
  static const Looks looks{
      .mesh = crossed_strips_mesh({}),
      .cyan = streak_material({1.0f, 0.99f, 0.97f}, {0.42f, 0.8f, 1.0f}, 2.85f),
      .amber = streak_material({1.0f, 0.99f, 0.92f}, {1.0f, 0.76f, 0.32f}, 3.4f),
  };
  return looks;
}

void CannonBolt::setup(bool overdrive) {
  const Looks& looks = shared_looks();
  mesh = looks.mesh;
  material_override = overdrive ? looks.amber : looks.cyan;
}
