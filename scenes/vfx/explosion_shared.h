// The meshes and particle materials every explosion burst uses, built by the
// first burst that enters the scene and kept for the program's life.
#pragma once

#include <memory>

#include "engine/mesh/material.h"
#include "engine/mesh/mesh.h"
#include "engine/render/texture.h"

struct ExplosionShared {
  std::shared_ptr<engine::Mesh> unit_quad;
  std::shared_ptr<engine::Mesh> fireball_sphere;
  std::shared_ptr<engine::Mesh> refraction_sphere;
  std::shared_ptr<engine::Mesh> crossed_jet;  // two upright quads crossed about y, base 0 to tip 1
  std::shared_ptr<engine::Mesh> armour_shard;
  std::shared_ptr<engine::Mesh> needle_quad;
  std::shared_ptr<engine::Mesh> ember_quad;
  std::shared_ptr<engine::Texture> noise_tex;
  std::shared_ptr<engine::Texture> flare_tex;
  std::shared_ptr<engine::ShaderMaterial> flipbook_mat;
  std::shared_ptr<engine::ShaderMaterial> spark_mat;
  std::shared_ptr<engine::ShaderMaterial> ember_mat;
  std::shared_ptr<engine::ShaderMaterial> shrapnel_mat;
};

const ExplosionShared& explosion_shared();

// A new material of the needle-spark shader and texture at that brightness.
std::shared_ptr<engine::ShaderMaterial> make_spark_material(float hdr_boost);

// Procedural meshes, exposed for their tests.
std::shared_ptr<engine::Mesh> make_crossed_jet_mesh();
std::shared_ptr<engine::Mesh> make_armour_shard_mesh();
