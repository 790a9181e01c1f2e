// scenes/vfx/crossed_strips: two crossed quads along z, one in the x-z plane and one in the y-z
// plane, the shape of every streak-like projectile and beam (bolts, lances, the missile's flame,
// the laser, the arc segments). Each strip runs from z = start_z (v = 0) to z = end_z (v = 1) in
// `sections` equal pieces; u runs across from 0 to 1, and the half-width changes linearly from
// start_half_width to end_half_width.
#pragma once

#include <memory>

#include "engine/mesh/mesh.h"

struct CrossedStripsShape {
  float start_z = -1.0f;
  float end_z = 1.0f;
  float start_half_width = 1.0f;
  float end_half_width = 1.0f;
  int sections = 1;
};

std::shared_ptr<engine::Mesh> crossed_strips_mesh(const CrossedStripsShape& shape);
